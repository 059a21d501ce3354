// The facial spa, second of the five activities: the chosen bride's face in close-up and a
// three-page tool shelf along the bottom edge. Four cream masks (blue 10, foundation 20, red 30,
// green 40), each painted on with its brush, rinsed off with its hand shower and dried with its
// towel; and five treatments: the eyebrow cutter, the pimple remover, the wrinkle cleaner, the
// steamer and cucumber slices. Every finished step plays a chime and a sparkle at the window
// centre; once all seventeen are done the next button pulses and a big burst plays.
//
// Painting draws no colour: the cream's mask lies whole under the face snapshot, a full-window
// render texture holding a picture of the face layers, and the brush erases the snapshot's
// alpha so the mask shows through. 36 invisible points on the face measure the coverage.
// Where the snapshot is opaque it hides everything under it, so the layers under it are drawn
// only where the brush has erased it (or everywhere once it is cleared).
//
// Files: facial_spa.cpp the scene, the shelf and the dispatch; facial_spa_masks.cpp painting,
// rinsing and drying; facial_spa_treatments.cpp the five treatments.
// The brushes, the showers and the towels are picked-up tools, each kind in a tool table of its
// own, since one touch can hold one of each: touch began runs paging, the close button, brushes
// (then the cutter), showers, towels (then the remover) one after the other. Touch moved paints,
// wipes, rinses (a shower held high stops the event there), works the treatment tool, then
// rinses the mask.
#pragma once
#include <vector>

#include "CarriedTools.h"
#include "GameLayer.h"
#include "Pager.h"
#include "scene/ParticleSystem.h"
#include "scene/RenderTexture.h"
#include "scene/Sprite.h"

class facial_spa : public GameLayer {
public:
    static facial_spa* create() { return createLayer<facial_spa>(); }
    static eng::Scene* scene() { return sceneWith<facial_spa>(); }
    bool init() override;
    ~facial_spa() override;
    const char* className() const override { return "facial_spa"; }

    // The cream ids, used for every per-cream state (0 is "none").
    static constexpr int kBlue = 10, kFoundation = 20, kRed = 30, kGreen = 40;
    static constexpr int kCreams = 4, kShelfItems = 9, kDrops = 11, kPimples = 11;
    static constexpr int kHairs = 19, kLeftHairs = 10, kHiddenPoints = 36;
    // The shelf items in the shelf table's order (three to a page).
    enum Item { kBlueItem, kFoundationItem, kRedItem, kGreenItem, kCutterItem, kPimpleItem,
                kCucumberItem, kSteamItem, kWrinkleItem };
    // Where the cream tools wait until a cream is chosen.
    static constexpr eng::Vec2 kToolRest = parked::kSpaTools;
    // Rest points of the brush, towel and shower of an open cream, and the close button's place.
    static constexpr eng::Vec2 kBrushAt{172, 101}, kTowelAt{434, 59}, kShowerAt{652, -190};
    static constexpr eng::Vec2 kShowerAfterRinse{652, 40}, kCloseAt{714, 219};

    // ---- the shelf (its nine callbacks) -------------------------------------------------------
    void bluemask_cream1() { chooseCream(0); }
    void foundation_cream2() { chooseCream(1); }
    void redmask_cream3() { chooseCream(2); }
    void greenmask_cream4() { chooseCream(3); }
    void method_eyebrowcutter();
    void method_pimpleremover();
    void method_wrinklecleaner();
    void method_steam();
    void method_cucumber();
    // Hides and disables the nine shelf menus.
    void method_hide_buttons();
    // The chime and a sparkle burst at a design point.
    void ParticleOnScreen(eng::Vec2 designPoint);
    // Every frame: once all seventeen steps are done, the celebration.
    void method_zoom_in_zoom_out();

    // ---- masks ----------------------------------------------------------------------------
    // Repaints the face snapshot from the face layers (never the mask).
    void reset();
    void Arrange_Hidden_Points();
    void InterSect_Hidden_Points(eng::Sprite* marker);
    // Logs "%d of %lu"; true when at most one point is still uncovered.
    bool Check_Hidden_Points();
    void Reset_Hidden_Points();
    void check_showeropacity();
    void water_drop_opacitydown(int cream);
    // Sets the painted marker of the held brush's cream and erases once under the stamp.
    void drawTexture();

    // ---- treatments -----------------------------------------------------------------------
    void check_eyebrow_hair();
    void check_pimples();
    void check_opacity();
    void steam_done();

    // The layers under the snapshot only where it lets them show.
    void visit(eng::Renderer& renderer, const eng::Affine& parentWorld) override;

    // ---- touches --------------------------------------------------------------------------
    void touchesMoved(const eng::TouchSet& touches) override;
    void touchBegan(eng::Vec2 p) override;
    void touchMoved(eng::Vec2 p) override;
    void touchEnded(eng::Vec2 p) override;

    // ---- state (what tests look at) -------------------------------------------------------
    int page() const { return pager.page(); }
    int brushHeld = 0, currentCream = 0, showerHeld = 0, lastShowerUsed = 0, towelHeld = 0;
    ToolState cutterState = kToolUnused, removerState = kToolUnused;
    ToolState cleanerState = kToolUnused, steamerState = kToolUnused;
    bool cucumbersOn = false;
    int hairsCut = 0, pimplesRemoved = 0, rinseCounter = 255, touchEnds = 0;
    bool leftWrinkleClean = false, rightWrinkleClean = false;
    // The seventeen completion flags, per cream in the order 10, 20, 30, 40.
    bool painted[kCreams] = {}, rinsed[kCreams] = {}, dried[kCreams] = {};
    bool eyebrowsDone = false, pimplesDone = false, cucumberDone = false, steamDone = false;
    bool wrinklesDone = false;
    // Set once a cream's mask has been painted; its rinse and the close button read it.
    bool paintedMarker[kCreams] = {};
    eng::Vec2 previousBrushPoint;

    // ---- sprites --------------------------------------------------------------------------
    eng::Sprite *background = nullptr, *bride = nullptr, *eyeBack = nullptr, *eyeballs = nullptr;
    eng::Sprite *lips = nullptr, *eyeOutline = nullptr, *headTowel = nullptr, *eyebrows = nullptr;
    eng::Sprite *tipMarker = nullptr, *shelf = nullptr, *forwardArrow = nullptr, *backArrow = nullptr;
    eng::Sprite *dirty1 = nullptr, *dirty2 = nullptr, *dirty3 = nullptr, *dirty4 = nullptr;
    eng::Sprite *wrinkleLeft = nullptr, *wrinkleRight = nullptr;
    eng::Sprite *cutter = nullptr, *remover = nullptr, *cleaner = nullptr, *steamer = nullptr;
    eng::Sprite *cutterDot = nullptr, *removerDot = nullptr, *cleanerDot = nullptr, *rinseMarker = nullptr;
    eng::Sprite *closeButton = nullptr, *mask = nullptr, *eraser = nullptr;
    eng::Sprite *cucumberLeft = nullptr, *cucumberRight = nullptr;
    eng::Sprite* brushes[kCreams] = {};
    eng::Sprite* towels[kCreams] = {};
    eng::Sprite* showers[kCreams] = {};
    eng::Sprite* wipes[kCreams] = {};
    eng::Sprite* drops[kDrops] = {};
    eng::Sprite* pimples[kPimples] = {};
    eng::Sprite* hairs[kHairs] = {};
    eng::Sprite* hiddenPoints[kHiddenPoints] = {};
    std::vector<eng::Vec2> hiddenPointList;
    eng::Menu* shelfMenus[kShelfItems] = {};
    eng::MenuItemSprite* shelfItems[kShelfItems] = {};
    eng::RenderTexture* snapshot = nullptr;
    eng::ParticleSystem *spray = nullptr, *steam = nullptr;
    // Where the snapshot's alpha may be below one (layer points): nothing after a repaint, the
    // boxes of the stamps since; snapshotClear once it was cleared to transparent.
    eng::Rect seeThrough;
    bool snapshotClear = false;
    bool watchingContext = false;  // a new GL context makes everything under the snapshot show
    // The bride's face as a build paints it, kept by the texture cache from her first visit on:
    // shown in the snapshot's place until the snapshot is first repainted, so a later visit's
    // switch paints no snapshot.
    eng::RefPtr<eng::Sprite> keptFace;

    // The four creams in the order of their ids: shelf item, brush, mask, the turn the brush
    // makes when chosen, the dirty layer its rinse takes away, and the offsets (design points)
    // of the eraser stamp and of the brush tip marker from the finger.
    struct Cream {
        int id;
        const char* brush;
        const char* mask;
        bool turns;
        float turnTo;
        int dirtyLayer;
        eng::Vec2 eraserOffset, markerOffset;
    };
    static const Cream kCreamTable[kCreams];

    // Index 0..3 of a cream id, -1 for anything else.
    static int creamIndex(int id) { return id == kBlue ? 0 : id == kFoundation ? 1 : id == kRed ? 2 : id == kGreen ? 3 : -1; }
    static int creamId(int index) { return (index + 1) * 10; }
    eng::Sprite* dirtyLayer(int n) const;
    eng::Sprite* dirtyLayerOf(int cream) const;
    eng::MenuItemSprite* nextItem() const { return nextButton; }

private:
    void addElements();
    void addShelf();
    void addCreamTools();
    void addSnapshot();
    void showFace();  // the build's face: the kept one, or the snapshot painted (and kept)
    void startOver(); // what a repaint of the snapshot resets
    void addDrops();
    void addMarks();

    // The shelf.
    void chooseCream(int index);
    void closeCream();
    void putCucumbersAway();
    void enableItems(std::initializer_list<int> items, bool enabled);
    void enableAllItemsBut(int item, bool enabled);
    void showItem(int item, bool shown);
    void showMenu(int item, bool shown);
    void celebrate(bool& flag);
    bool allStepsDone() const;

    // Painting, rinsing and drying (one move event each), the hooks of the cream tools.
    void brushTaken();
    template <int C> void brushPutBack();
    void paint(eng::Vec2 p);
    void towelTaken();
    bool towelStays(eng::Vec2) { return false; }  // only its wipe follows the finger
    void wipe(eng::Vec2 p);
    template <int C> void towelPutBack();
    bool showerLowEnough(eng::Vec2 p);  // no: the shower is held too high, the rest of the event is skipped
    void rinse(eng::Vec2 p);
    void showerPutBack();
    void rinseMask();
    void finishRinse(int cream);
    void eraseAt(eng::Vec2 p);
    void stamp();  // the eraser once, where it is, into the snapshot (drawing)
    void clearSnapshot();
    void parkDirtyLayer(int cream);

    // The treatments' rules (hooks of the tool table).
    void cutHairs(eng::Vec2 p);
    void cutterPutBack();
    void removePimple(eng::Vec2 p);
    void removerPutBack();
    void cleanWrinkles(eng::Vec2 p);
    void cleanerPutBack();
    void steamFace(eng::Vec2 p);
    void steamerPutBack();
    void takeCucumbersOff(eng::Vec2 p);

    static const Row<facial_spa> kFace[8], kShelfRows[4], kDirt[6], kTreatmentTools[8], kCucumbers[2];
    using Tools = CarriedTools<facial_spa>;
    static const Tools::Tool kTreatments[4], kBrushes[kCreams], kShowers[kCreams], kTowels[kCreams];
    template <int C> static constexpr Tools::Tool brushRow();
    template <int C> static constexpr Tools::Tool showerRow();
    template <int C> static constexpr Tools::Tool towelRow();
    Tools treatments{this, kTreatments};
    Tools brushTools{this, kBrushes}, showerTools{this, kShowers}, towelTools{this, kTowels};
    Pager pager{Pager::Hide};
};
