// The shelves of a dressing scene (the makeup table, the dress-up room): category buttons shown
// a group at a time, with two group arrows; one shelf of items per category, paged by a Pager
// with the scene's two page arrows; a close button; the pulses of the chosen items; and the
// completion check. The scene keeps its tables and what a tapped item applies.
//
//   shelves.addButton(category, group, menu, at);        the category buttons' one-item menus
//   shelves.setGroupArrows(next, nextAt, previous, previousAt, touched);
//   shelves.setPageArrows(forward, forwardAt, back, backAt);
//   shelves.setCloseButton(close, closeAt, stopsPulses);
//   Item& item = shelves.addItem(category, tag, layers); shelves.place(category, page, item, at);
//   shelves.showGroup(1);
//   a button's callback: shelves.open(category, code);
//   touchBegan: shelves.touchBegan(p);   the open shelf's arrows, then the close button
//   an item's callback: shelves.choose(category, tag), its pulse; shelves.markUsed(category);
//   every frame: if (shelves.complete()) celebrateCompletion(button);
//
// Every item of every shelf waits parked (its panels deaf or not, as the scene built them);
// opening a shelf hears its panels, puts the category buttons and the group arrows away, places
// the close button and shows page 1. Closing shows page 1 once more, parks every item, the page
// arrows and the close button, and brings back the group that was showing.
#pragma once
#include <vector>

#include "GameLayer.h"
#include "MenuPanel.h"
#include "Pager.h"
#include "scene/MenuItem.h"

class CategoryShelves {
public:
    // One item: the pictures of its stack, bottom to top, each alone in a panel of its own; the
    // top one carries the tag and the tap.
    struct Item {
        int tag = 0;
        std::vector<MenuPanel*> panels;
        std::vector<eng::MenuItemSprite*> items;
        eng::MenuItemSprite* top() const { return items.back(); }
        MenuPanel* panel() const { return panels.back(); }
    };
    struct Shelf {
        std::vector<Item> items;  // in tag order
        Pager pager{Pager::Park};
    };
    // A picture of an item's stack and its z.
    struct Layer {
        eng::MenuItemSprite* item;
        int z;
    };
    // How the category buttons that are not on show go away: hidden where they are (and deaf),
    // or parked.
    enum class Away { Hidden, Parked };

    CategoryShelves(GameLayer* layer, int categories, int groups, Away away);

    // ---- build --------------------------------------------------------------------------------
    // A category button's menu, in group 1..groups; `at` (the layer's points) is where it shows.
    void addButton(int category, int group, eng::Menu* menu, eng::Vec2 at);
    // Touched: the scene's touchBegan turns the groups by the arrows' boxes; otherwise the
    // arrows are menus whose taps call nextGroup() and previousGroup().
    void setGroupArrows(eng::Node* next, eng::Vec2 nextAt, eng::Node* previous, eng::Vec2 previousAt, bool touched);
    void setPageArrows(eng::Node* forward, eng::Vec2 forwardAt, eng::Node* back, eng::Vec2 backAt);
    // stopsPulses: closing stops every item's pulse (the makeup table); otherwise the choices
    // go on pulsing (the dress-up room).
    void setCloseButton(eng::Node* close, eng::Vec2 at, bool stopsPulses);
    // The item's panels made, parked and added to the layer.
    Item& addItem(int category, int tag, const std::vector<Layer>& layers);
    // The item shown on that page of its shelf, at a point in the layer's points.
    void place(int category, int page, const Item& item, eng::Vec2 at);

    // ---- groups -------------------------------------------------------------------------------
    // Group g's buttons alone on show, with the arrows that lead to the groups beside it.
    void showGroup(int g);
    // One group on, or back; at the ends the buttons on show stay.
    void nextGroup();
    void previousGroup();
    // Every category button away.
    void hideButtons();
    int group() const { return group_; }

    // ---- shelves ------------------------------------------------------------------------------
    // `code` is what the scene calls the open shelf (openCode() reads it back; 0 is none).
    void open(int category, int code);
    void close();
    // The open shelf's arrows turn its pages, then the close button closes it; with touched
    // group arrows, then those.
    void touchBegan(eng::Vec2 p);
    int openCode() const { return openCode_; }
    // The open shelf's page (1 while none is open).
    int page() const;
    // Every item of every shelf parked.
    void hideAllItems();
    const Shelf& shelf(int category) const { return shelves_[size_t(category)]; }

    // ---- choices ------------------------------------------------------------------------------
    Item* item(int category, int tag);
    // A tap on an item: the shelf's pulses stopped; the item of that tag (null for none), which
    // the scene then pulses as its rule says.
    Item* choose(int category, int tag);
    void stopPulses(int category);
    void stopAllPulses();

    // ---- completion ---------------------------------------------------------------------------
    void markUsed(int category) { used_[size_t(category)] = true; }
    bool used(int category) const { return used_[size_t(category)]; }
    // True once every category has been used; the marks then start over.
    bool complete();

private:
    struct Button {
        eng::Menu* menu = nullptr;
        int group = 0;
        eng::Vec2 at;
    };
    void showButton(const Button& b, bool shown) const;
    void showArrow(eng::Node* arrow, eng::Vec2 at, bool shown) const;
    Shelf* openShelf();

    GameLayer* layer_;
    int groups_;
    Away away_;
    std::vector<Button> buttons_;
    std::vector<Shelf> shelves_;
    std::vector<bool> used_;
    eng::Node *groupNext_ = nullptr, *groupPrevious_ = nullptr, *close_ = nullptr;
    eng::Node *pageForward_ = nullptr, *pageBack_ = nullptr;
    eng::Vec2 groupNextAt_, groupPreviousAt_, closeAt_;
    bool groupArrowsTouched_ = false, closeStopsPulses_ = false;
    int group_ = 1;
    int openCode_ = 0;
    int openCategory_ = -1;
};
