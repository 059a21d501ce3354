// The hair salon, third of the five activities. The bride sits facing the player and her hair
// is eight sections (R1 R2 R3 RB on her right, the screen's left; L1 L2 L3 LB on her left), each
// with a length level (3 long, 2 medium, 1 short) and a style code (0 natural, 1 curly,
// 2 straight, 3 big-roller waves, 4 small-roller curls); a section always shows the picture of
// the picture table for its style and length. Invisible markers are the hot zones the tools
// test. The shelf at the bottom has four pages; an item selects a tool (its flag stays set until
// the tool is put back, so two tools can be selected at once and the order of the tool table
// decides), or opens the washing or the colouring mode, which the close button ends.
//
// Files: new_hair_sallon.cpp (tables, build, the hair-state rules, the shelf, the dispatch),
// new_hair_sallon_washing.cpp (shampoo, brush, shower, towel, the close button),
// new_hair_sallon_styling.cpp (straightener, curler, rollers, comb, dryer, braids),
// new_hair_sallon_cutting.cpp (scissors and cut pieces),
// new_hair_sallon_colouring.cpp (the colouring mode and its swatches).
#pragma once
#include <vector>

#include "CarriedTools.h"
#include "GameLayer.h"
#include "Pager.h"
#include "actions/Animate.h"
#include "base/Ref.h"
#include "scene/Label.h"
#include "scene/Menu.h"
#include "scene/ParticleSystem.h"

class new_hair_sallon : public GameLayer {
public:
    static new_hair_sallon* create() { return createLayer<new_hair_sallon>(); }
    static eng::Scene* scene() { return sceneWith<new_hair_sallon>(); }
    bool init() override;
    void onExit() override;
    ~new_hair_sallon() override;
    const char* className() const override { return "new_hair_sallon"; }

    // The sections in the order every tool tests them.
    enum Section { R1, R2, R3, RB, L1, L2, L3, LB, kSections };
    enum Style { Natural, Curly, Straight, BigRolled, SmallRolled, kStyles };
    // A section's length level; a cut takes it one down, never below Short.
    enum Length { Short = 1, Medium = 2, Long = 3 };
    // The shelf items in the order of the shelf table.
    enum Item {
        ShampooItem, CombItem, DryerItem, ScissorsItem, StraightenerItem, CurlerItem,
        BigRollerItem, SmallRollerItem, DoubleBraidItem, SingleBraidItem, ColourItem, kItems
    };
    // The tools an item selects: each has a flag, a dragged sprite and its own item.
    enum Tool { Scissors, Straightener, Curler, Dryer, Comb, DoubleBraid, SingleBraid, BigRoller, SmallRoller, kTools };
    enum Foam { TopFoam, RightFoam, LeftFoam, kFoams };
    enum Side { RightSide, LeftSide };
    static constexpr int kSplashes = 4;
    static constexpr int kSwatches = 23;
    static constexpr int kMaxCutPieces = 32;  // 8 sections x 2 cuts x 2 pieces
    static constexpr int kFoamFull = 250;
    // Tools wait far from the markers' parking point, so a parked tool never meets a parked marker.
    static constexpr eng::Vec2 kToolParkedPoint = parked::kSalonTools;
    // Raw points where the pour animation waits between pours.
    static constexpr eng::Vec2 kPourParkedPoint = parked::kSalonPour;

    // The picture table's entry; nullptr for a style or length outside the table.
    static const char* picture(int section, int style, int length);

    // ---- the selection callbacks (shelf items) -------------------------------------------------
    void shampoo_method();
    void comb_method();
    void dryer_method();
    void sciccer_method();
    void strgtner_method();
    void culer_method();
    void bigrol_method();
    void smallrol_method();
    void choticomb_method();
    void singlechoticomb_method();
    void color_method();
    // Parks and disables every shelf menu.
    void method_hide_buttons();
    // End of the pour.
    void stop_anim();
    void more_color(eng::MenuItem* chosen);
    void method_show_color();
    void method_hide_color();

    // ---- the hair-state rules ----------------------------------------------------------------
    // R3 short hides R3 and RB; L3 short hides L3 and LB.
    void applyShortHairRule();
    // All eight shown, both braids hidden, then the short-hair rule.
    void resetHairView();
    void setEyesOpen(bool open);
    // The section's picture from the table for its style and length.
    void showPicture(int section);

    void touchBegan(eng::Vec2 p) override;
    void touchMoved(eng::Vec2 p) override;
    void touchEnded(eng::Vec2 p) override;

    // ---- state (what tests look at) ----------------------------------------------------------
    int lengthLevel[kSections] = {};  // a Length each
    int styleCode[kSections] = {};
    int toolFlag[kTools] = {};
    int washingMode = 0, colouringMode = 0;
    int shampooState = 0;  // 0 none, 1 bottle over the head, 2 poured
    int foamCounter[kFoams] = {};
    ToolState bottleFlag = kToolUnused, brushFlag = kToolUnused, showerFlag = kToolUnused, towelFlag = kToolUnused;
    int cutX = 0, cutY = 0;
    eng::Color3B cutColour{};
    int cutPieceCount = 0;

    eng::Sprite* section[kSections] = {};
    eng::Sprite* marker[kSections] = {};
    eng::Sprite* companion[2] = {};  // right, left
    eng::Sprite* backLayer[2] = {};  // the big-rolled R2's and L2's
    eng::Sprite* braid[2] = {};      // right, left
    eng::Sprite* toolSprite[kTools] = {};
    eng::Menu* itemMenu[kItems] = {};
    eng::MenuItemSprite* item[kItems] = {};
    eng::Menu* swatchMenu[kSwatches] = {};
    eng::MenuItemSprite* swatch[kSwatches] = {};
    eng::Sprite* foamLayer[kFoams] = {};
    eng::Sprite* splash[kSplashes] = {};
    eng::Sprite* cutPiece[kMaxCutPieces] = {};
    eng::Label* label = nullptr;
    eng::ParticleSystem* stream = nullptr;
    Pager shelf{Pager::Park};
    Pager colours{Pager::Park};  // the colouring mode's three pages of swatches
    int colourPage() const { return colours.page(); }

    eng::Sprite *body = nullptr, *openEyes = nullptr, *closedEyes = nullptr, *eyeball = nullptr, *eyelash = nullptr;
    eng::Sprite *pourSprite = nullptr, *pourTarget = nullptr, *closeButton = nullptr;
    eng::Sprite *bottle = nullptr, *brush = nullptr, *showerHead = nullptr, *streamAnchor = nullptr;
    eng::Sprite *waterProbe = nullptr, *towel = nullptr;
    eng::Sprite *rightArrow = nullptr, *leftArrow = nullptr, *colourRight = nullptr, *colourLeft = nullptr;

    // Where a marker goes when a tool places the markers (a negative point leaves it be).
    struct MarkerPlace {
        eng::Vec2 at{-1, -1};
        float rotation = 0;
        bool wide = false;  // scaled (sx + 1, sy + 3): the scissors' and colouring's RB and LB
    };
    using MarkerSet = MarkerPlace[kSections];
    // The markers a closing mode and the dryer's put-back give back.
    static const MarkerSet kHomeMarkers;
    // The braid combs' two: R1 and L1.
    static const MarkerSet kBraidMarkers;

private:
    struct ToolRow;
    struct ItemRow;
    struct Selection;
    using Tools = CarriedTools<new_hair_sallon>;

    // build
    void addBride();
    void addHair();
    void addMarkers();
    void addShelf();
    void addSwatches();
    // The chosen bride's picture for the body or an eyes slot ("" for the table's).
    static std::string bridePicture(eng::Sprite* new_hair_sallon::*slot);
    void placeMarkers(const MarkerSet& set);
    void parkTool(eng::Node* n) { n->setPosition(kToolParkedPoint); }
    void parkLabel() { park(label); }
    void showLabel() { label->setPosition(windowCentre()); }
    void companionsHome();

    // shelf and selection
    void select(Tool t);
    void enableShelfItems(bool enabled);
    void disableShelfItemsForMove(Tool t);
    void showItem(Item i, bool shown);
    void markSelectedTools();

    // dispatch: the hooks of the shelf tools in the tool table
    bool turnShelf(eng::Vec2 p);
    template <Tool T> static constexpr Tools::Tool shelfTool();
    template <Tool T> void toolMoved(eng::Vec2 p) { moveTool(T, p); }
    template <Tool T> void toolPutBack() { putBack(T); }
    void moveTool(Tool t, eng::Vec2 p);
    void putBack(Tool t);
    bool inShelfStrip(eng::Vec2 p);

    // washing (new_hair_sallon_washing.cpp)
    void close();
    void bottlePickedUp();
    void bottleMoved(eng::Vec2 p);
    void pour();
    void brushPickedUp();
    void brushMoved(eng::Vec2 p);
    void showerPickedUp();
    bool showerHeadFollows(eng::Vec2 p);
    void showerMoved(eng::Vec2 p);
    void showerPutBack();
    void towelPickedUp();
    void towelMoved(eng::Vec2 p);
    void propPutDown();
    bool foamCounts(Foam f) const;
    void hideFoam();

    // styling (new_hair_sallon_styling.cpp)
    void restyleMove(Tool t, eng::Vec2 p);
    void restyle(int s, Tool t);
    void combMove(eng::Vec2 p);
    void dryerMove(eng::Vec2 p);
    void dryerPutBack();
    void wiggle(int s);
    void doubleBraidMove(eng::Vec2 p);
    void singleBraidMove(eng::Vec2 p);
    void braidRefused(Tool t);

    // cutting (new_hair_sallon_cutting.cpp)
    void scissorsMove(eng::Vec2 p);
    void cutAttempt(eng::Vec2 p);
    void haircut(eng::Vec2 p);
    void cut(int s, eng::Vec2 p);
    void hair_particals();

    // colouring (new_hair_sallon_colouring.cpp)
    bool turnColourPage(eng::Vec2 p);
    void colourTap(eng::Vec2 p);
    void stopSwatchPulses();

    static const Row<new_hair_sallon> kRows[18];
    static const Tools::Tool kCarried[4 + kTools];
    static const ToolRow kToolRows[kTools];
    static const ItemRow kItemRows[kItems];
    static const Selection kSelections[9];
    Tools carried{this, kCarried};

    eng::RefPtr<eng::Animation> pourFrames, scissorFrames;
};
