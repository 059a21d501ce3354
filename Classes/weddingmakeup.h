// The makeup table, fourth of the five activities. The bride sits half-length at her mirror; a
// shelf along the bottom shows three or four category buttons at a time (four groups, paged by
// the group arrows). A category button fills the shelf with that category's swatches: tinted
// tools for the makeup, small pictures for the hair and the jewellery. Tapping a swatch applies
// it at once (a face layer is tinted or a worn picture swapped), makes it pulse and writes the
// choice into the shared state, where the dress-up room finds it. Once something from each of
// the twelve categories has been applied the next button pulses and a burst celebrates.
//
// The room is a layout table; the thirteen shelves (MakeupShelf.h) are built once, every swatch
// layer a MenuPanel of its own parked off-screen, each shelf paged by a Pager. Touch began tests
// the shelf arrows, then the close button, then the group arrows; the swatches' own taps run
// through their panels, which never take the touch from the layer.
#pragma once
#include <vector>

#include "GameLayer.h"
#include "MakeupShelf.h"
#include "MenuPanel.h"
#include "Pager.h"
#include "scene/MenuItem.h"
#include "scene/Sprite.h"

class weddingmakeup : public GameLayer {
public:
    static weddingmakeup* create() { return createLayer<weddingmakeup>(); }
    static eng::Scene* scene() { return sceneWith<weddingmakeup>(); }
    bool init() override;
    const char* className() const override { return "weddingmakeup"; }

    static constexpr int kGroups = 4;

    // ---- shelves -------------------------------------------------------------------------
    // One swatch: its stacked layers, bottom to top; the top item carries the callback and tag.
    struct Swatch {
        int tag = 0;
        std::vector<MenuPanel*> panels;
        std::vector<eng::MenuItemSprite*> items;
        eng::MenuItemSprite* top() const { return items.back(); }
    };
    struct ShelfView {
        const makeup::Shelf* shelf = nullptr;
        std::vector<Swatch> swatches;  // in tag order
        Pager pager{Pager::Park};
    };

    void create_all_item_objects();
    // The category buttons' callbacks: each opens its shelf.
    void blush_method() { openShelf(1); }
    void earring_method() { openShelf(2); }
    void eyebrow_method() { openShelf(3); }
    void eyes_metohd() { openShelf(4); }
    void hair_metohd() { openShelf(5); }
    void eyelash_metohd() { openShelf(6); }
    void eyeliner_method() { openShelf(7); }
    void eyeshadow_method() { openShelf(8); }
    void lipstick_method() { openShelf(9); }
    void nackless_method() { openShelf(10); }
    void crown_method() { openShelf(11); }
    void lipstickstar_method() { openShelf(13); }
    void openShelf(int code);
    void closeShelf();
    // Hides and disables all twelve category buttons.
    void method_hide_buttons();
    // Every swatch of every shelf off-screen.
    void hide_all_items();
    // The completion check, every frame.
    void method_zoom_in_zoom_out();

    void touchBegan(eng::Vec2 p) override;

    // ---- what a swatch applies (the tapped item's tag selects it) --------------------------
    void change_lipstick(eng::MenuItem* item);
    void change_starlipstick(eng::MenuItem* item);
    void change_eyeliner(eng::MenuItem* item);
    void change_eyeshadow(eng::MenuItem* item);
    void change_eyelashes(eng::MenuItem* item);
    void change_eyes(eng::MenuItem* item);
    void change_eyebrows(eng::MenuItem* item);
    void change_blushes(eng::MenuItem* item);
    void change_crown(eng::MenuItem* item);
    void change_earring(eng::MenuItem* item);
    void change_nackless(eng::MenuItem* item);
    void change_hair(eng::MenuItem* item);

    // ---- what tests look at ---------------------------------------------------------------
    int openShelfCode() const { return openCode; }
    int shelfPage() const;
    int group() const { return groupOnShow; }
    bool used(makeup::Category c) const { return usedFlags[c]; }
    int chosenTag(makeup::Category c) const { return chosen[c]; }
    const ShelfView& shelfView(makeup::Category c) const { return views[c]; }
    eng::Menu* categoryMenu(makeup::Category c) const { return categoryMenus[c]; }
    eng::MenuItemSprite* nextItem() const { return nextButton; }

    // The room (filled in from the layout table while building).
    eng::Sprite *background = nullptr, *dress = nullptr, *bride = nullptr;
    eng::Sprite *eyebrowBase = nullptr, *eyeWhites = nullptr, *irisBase = nullptr, *eyeLineBase = nullptr;
    eng::Sprite *shadowBase1 = nullptr, *shadowBase2 = nullptr, *shadowBase3 = nullptr, *shadowBase4 = nullptr;
    eng::Sprite *eyelashes = nullptr, *lipsA = nullptr, *lipsAHighlight = nullptr, *lipsAGlitter = nullptr;
    eng::Sprite *irisColour = nullptr, *lipstickLayer = nullptr, *glitterLayer = nullptr;
    eng::Sprite *glitterHighlight = nullptr, *eyebrowColour = nullptr, *blushGlow = nullptr;
    eng::Sprite *shadowColour1 = nullptr, *shadowColour2 = nullptr, *shadowColour3 = nullptr;
    eng::Sprite* shadowColour4 = nullptr;
    eng::Sprite *eyelinerLayer = nullptr, *hair = nullptr, *earrings = nullptr, *necklace = nullptr;
    eng::Sprite *crown = nullptr, *closeButton = nullptr, *shelfNext = nullptr, *shelfPrevious = nullptr;
    eng::Sprite *groupNext = nullptr, *groupPrevious = nullptr, *shelfBoard = nullptr;

private:
    const char* nextScene() const override { return "dressup_girl1"; }
    void addWorn();
    void addCategoryButtons();
    void buildShelf(ShelfView& view);
    Swatch makeSwatch(const makeup::Shelf& shelf, int tag);
    void showGroup(int group);
    void showAt(eng::Node* n, eng::Vec2 designPoint);
    void hide(eng::Node* n);
    ShelfView* openView();

    // The pulse step every operation begins with; true when the tag is a colour (not none).
    bool choose(makeup::Category c, eng::MenuItem* item);
    Swatch* swatchOf(makeup::Category c, int tag);
    void stopShelfPulses(makeup::Category c);
    void celebrate();
    // Tints the sprite with the tag's colour (a tag outside the palette keeps the colour).
    void tint(eng::Sprite* s, makeup::Category c, int tag);
    void wear(makeup::Category c, int tag);

    static const Row<weddingmakeup> kFace[26];
    static const Row<weddingmakeup> kFixed[6];

    int openCode = 0;  // 0 while no shelf is open
    int groupOnShow = 1;
    bool usedFlags[makeup::kCategories] = {};
    int chosen[makeup::kCategories] = {};
    eng::Color3B eyelashColour{0, 0, 0};
    ShelfView views[makeup::kCategories];
    eng::Menu* categoryMenus[makeup::kCategories] = {};
};
