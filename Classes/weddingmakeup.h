// The makeup table, fourth of the five activities. The bride sits half-length at her mirror; a
// shelf along the bottom shows three or four category buttons at a time (four groups, paged by
// the group arrows). A category button fills the shelf with that category's swatches: tinted
// tools for the makeup, small pictures for the hair and the jewellery. Tapping a swatch applies
// it at once (a face layer is tinted or a worn picture swapped), makes it pulse and writes the
// choice into the shared state, where the dress-up room finds it. Once something from each of
// the twelve categories has been applied the next button pulses and a burst celebrates.
//
// The room is a layout table and the scene's CategoryShelves; the thirteen shelves (MakeupShelf.h)
// are built once, every swatch layer a MenuPanel of its own parked off-screen. Touch began tests
// the shelf arrows, then the close button, then the group arrows; the swatches' own taps run
// through their panels, which never take the touch from the layer. What a colour swatch applies
// is a row of one table per category; the accessories swap a worn picture.
#pragma once
#include "CategoryShelves.h"
#include "GameLayer.h"
#include "MakeupShelf.h"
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
    using Swatch = CategoryShelves::Item;
    using ShelfView = CategoryShelves::Shelf;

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
    void method_hide_buttons() { categoryShelves.hideButtons(); }
    // Every swatch of every shelf off-screen.
    void hide_all_items() { categoryShelves.hideAllItems(); }
    // The completion check, every frame.
    void method_zoom_in_zoom_out();

    void touchBegan(eng::Vec2 p) override { categoryShelves.touchBegan(p); }

    // ---- what a swatch applies (the tapped item's tag selects it) --------------------------
    void change_lipstick(eng::MenuItem* item) { applyColour(makeup::Lipstick, item); }
    void change_starlipstick(eng::MenuItem* item) { applyColour(makeup::Glitter, item); }
    void change_eyeliner(eng::MenuItem* item) { applyColour(makeup::Eyeliner, item); }
    void change_eyeshadow(eng::MenuItem* item) { applyColour(makeup::Eyeshadow, item); }
    void change_eyelashes(eng::MenuItem* item) { applyColour(makeup::Eyelashes, item); }
    void change_eyes(eng::MenuItem* item) { applyColour(makeup::EyeColour, item); }
    void change_eyebrows(eng::MenuItem* item) { applyColour(makeup::Eyebrows, item); }
    void change_blushes(eng::MenuItem* item) { applyColour(makeup::Blush, item); }
    void change_crown(eng::MenuItem* item) { wear(makeup::Crown, item); }
    void change_earring(eng::MenuItem* item) { wear(makeup::Earrings, item); }
    void change_nackless(eng::MenuItem* item) { wear(makeup::Necklace, item); }
    void change_hair(eng::MenuItem* item) { wear(makeup::Hair, item); }

    // ---- what tests look at ---------------------------------------------------------------
    int openShelfCode() const { return categoryShelves.openCode(); }
    int shelfPage() const { return categoryShelves.page(); }
    int group() const { return categoryShelves.group(); }
    bool used(makeup::Category c) const { return categoryShelves.used(c); }
    int chosenTag(makeup::Category c) const { return chosen[c]; }
    const ShelfView& shelfView(makeup::Category c) const { return categoryShelves.shelf(c); }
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
    void addWorn();
    void addCategoryButtons();
    void buildShelf(const makeup::Shelf& shelf);
    void addSwatch(const makeup::Shelf& shelf, int tag);

    // The pulse step every operation begins with; true when the tag is a colour (not none).
    bool choose(makeup::Category c, eng::MenuItem* item);
    void applyColour(makeup::Category c, eng::MenuItem* item);
    void wear(makeup::Category c, eng::MenuItem* item);

    static const Row<weddingmakeup> kFace[26];
    static const Row<weddingmakeup> kFixed[6];

    CategoryShelves categoryShelves{this, makeup::kCategories, kGroups, CategoryShelves::Away::Hidden};
    int chosen[makeup::kCategories] = {};
    eng::Menu* categoryMenus[makeup::kCategories] = {};
};
