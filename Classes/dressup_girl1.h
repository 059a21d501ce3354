// The dress-up room, fifth and last of the activities. The bride stands full length in the
// middle of the boutique with the face made up at the makeup table (rebuilt from the shared
// state when the room is built) and the hair, crown, earrings and necklace chosen before. On
// the right a tall shelf shows three category buttons at a time; two arrows page between the
// three groups. A category button fills the shelf with that category's items, a column of
// pictures paged by the down and up arrows, and the close button brings the buttons back.
// Tapping an item dresses the bride at once: the wear layer takes the item's picture, the item
// pulses and a sparkle flies to where it is worn. Once something from all nine categories has
// been put on, the paint button pulses and a burst celebrates. The paint button captures the
// dressed bride, without any control, into the saved picture and opens the design canvas.
//
// The room is a layout table and the scene's CategoryShelves, the nine shelves a data table
// (DressupShelf.h), built once; every item is a MenuPanel of its own, parked and deaf until its
// shelf opens. Touch began tests the page arrows, then the close button; the items, category
// buttons, group buttons and the paint button are menus and run their own taps.
#pragma once
#include <vector>

#include "CategoryShelves.h"
#include "DressupShelf.h"
#include "GameLayer.h"
#include "scene/MenuItem.h"
#include "scene/ParticleSystem.h"
#include "scene/Sprite.h"

class dressup_girl1 : public GameLayer {
public:
    static dressup_girl1* create() { return createLayer<dressup_girl1>(); }
    static eng::Scene* scene() { return sceneWith<dressup_girl1>(); }
    bool init() override;
    const char* className() const override { return "dressup_girl1"; }

    // ---- shelves -------------------------------------------------------------------------
    using Item = CategoryShelves::Item;
    using ShelfView = CategoryShelves::Shelf;

    void create_all_items();
    // The category buttons' callbacks: each opens its shelf.
    void display_braclete() { openShelf(dressup::Bracelets); }
    void display_dress() { openShelf(dressup::Dresses); }
    void display_hair() { openShelf(dressup::Hairstyles); }
    void display_nackless() { openShelf(dressup::Necklaces); }
    void display_earring() { openShelf(dressup::Earrings); }
    void display_crown() { openShelf(dressup::Crowns); }
    void display_flower() { openShelf(dressup::Flowers); }
    void display_valies() { openShelf(dressup::Veils); }
    void display_shoues() { openShelf(dressup::Shoes); }
    void openShelf(dressup::Category c) { categoryShelves.open(c, dressup::shelf(c).code()); }
    void closeShelf() { categoryShelves.close(); }
    // The group buttons: the next group down the list and the one before it. At the last group
    // (and the first, going back) the arrow is out of reach anyway; called there all the same,
    // the buttons on show stay instead of all going away.
    void method_next() { categoryShelves.nextGroup(); }
    void method_previous() { categoryShelves.previousGroup(); }
    // All nine category buttons off-screen.
    void method_hide_buttons() { categoryShelves.hideButtons(); }
    // Every item of every shelf off-screen.
    void hide_all_items() { categoryShelves.hideAllItems(); }

    void touchBegan(eng::Vec2 p) override { categoryShelves.touchBegan(p); }

    // ---- dressing (the tapped item's tag selects the picture) -----------------------------
    void change_braclet(eng::MenuItem* item) { dress(dressup::Bracelets, item); }
    void change_dress(eng::MenuItem* item) { dress(dressup::Dresses, item); }
    void change_hair(eng::MenuItem* item) { dress(dressup::Hairstyles, item); }
    void change_nackless(eng::MenuItem* item) { dress(dressup::Necklaces, item); }
    void change_earring(eng::MenuItem* item) { dress(dressup::Earrings, item); }
    void change_crown(eng::MenuItem* item) { dress(dressup::Crowns, item); }
    void change_flower(eng::MenuItem* item) { dress(dressup::Flowers, item); }
    void change_velis(eng::MenuItem* item) { dress(dressup::Veils, item); }
    void change_shoes(eng::MenuItem* item) { dress(dressup::Shoes, item); }
    // The completion check, every frame.
    void method_zoom_in_zoom_out();
    // The paint button: the capture, then the design canvas.
    void method_paint();

    // ---- what tests look at ---------------------------------------------------------------
    int openShelfCode() const { return categoryShelves.openCode(); }
    int shelfPage() const { return categoryShelves.page(); }
    int group() const { return categoryShelves.group(); }
    bool used(dressup::Category c) const { return categoryShelves.used(c); }
    const ShelfView& shelfView(dressup::Category c) const { return categoryShelves.shelf(c); }
    eng::Menu* categoryMenu(dressup::Category c) const { return categoryMenus[c]; }
    eng::Sprite* wearLayer(dressup::Category c) const { return worn[c]; }
    eng::ParticleSystem* sparkleSystem() const { return sparkle; }

    // The room (filled in from the layout table while building).
    eng::Sprite *background = nullptr, *bride = nullptr, *eyeWhites = nullptr, *iris = nullptr;
    eng::Sprite *eyebrows = nullptr, *lips = nullptr, *lipsHighlight = nullptr, *glitterLips = nullptr;
    eng::Sprite *eyeliner = nullptr, *blushA = nullptr, *blushB = nullptr;
    eng::Sprite *shadow1 = nullptr, *shadow2 = nullptr, *shadow3 = nullptr, *shadow4 = nullptr;
    eng::Sprite *eyelashes = nullptr, *shelfBoard = nullptr, *closeButton = nullptr;
    eng::Sprite *pageDown = nullptr, *pageUp = nullptr;
    eng::Menu* paintMenu = nullptr;
    eng::MenuItemSprite* paintButton = nullptr;
    eng::Menu *groupUpMenu = nullptr, *groupDownMenu = nullptr;
    eng::MenuItemSprite *groupUp = nullptr, *groupDown = nullptr;

private:
    void addWear(dressup::Category c);
    void addPaintButton();
    void addGroupButtons();
    void addCategoryButtons();
    // The chosen bride's picture for the bride or eye-whites slot ("" for the table's).
    static std::string bridePicture(eng::Sprite* dressup_girl1::*slot);
    void buildShelf(const dressup::Shelf& shelf);

    // The makeup carried over from the makeup table, in the order the table's layers stack.
    void carryOverMakeup();
    void carryOverLips();
    void carryOverEyes();

    void dress(dressup::Category c, eng::MenuItem* item);
    void flySparkle(eng::Vec2 designPoint);
    // Every control out of the picture.
    void hideControls();
    // What the capture makes invisible (the rest it parks).
    std::vector<eng::Node*> hiddenForThePicture() const;

    static const Row<dressup_girl1> kRoom[1];
    static const Row<dressup_girl1> kFace[17];
    static const Row<dressup_girl1> kArrows[2];

    CategoryShelves categoryShelves{this, dressup::kCategories, dressup::kGroups, CategoryShelves::Away::Parked};
    eng::Sprite* worn[dressup::kCategories] = {};
    eng::Menu* categoryMenus[dressup::kCategories] = {};
    eng::ParticleSystem* sparkle = nullptr;
};
