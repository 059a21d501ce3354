/*
 * Switches a scene between two states: a group of category buttons on show, or one category's
 * shelf of items open. openCategory_ tells them apart, at -1 while no shelf is open and otherwise
 * an index into shelves_. group_ is left alone while a shelf is open, which is how close() finds
 * its way back. Panels are made once, in addItem(); after that, showing and hiding only move nodes
 * or switch their flags.
 */
#include "CategoryShelves.h"

#include <algorithm>

using namespace eng;

// Categories count from 0 and index all three vectors unchecked, while groups count from 1.
// Nothing is shown until showGroup() is called.
CategoryShelves::CategoryShelves(GameLayer* layer, int categories, int groups, Away away)
    : layer_(layer), groups_(groups), away_(away), buttons_(size_t(categories)), shelves_(size_t(categories)),
      used_(size_t(categories), false) {}

// ---- build ----------------------------------------------------------------------------------------

void CategoryShelves::addButton(int category, int group, Menu* menu, Vec2 at) {
    buttons_[size_t(category)] = {menu, group, at};
}

void CategoryShelves::setGroupArrows(Node* next, Vec2 nextAt, Node* previous, Vec2 previousAt, bool touched) {
    groupNext_ = next;
    groupPrevious_ = previous;
    groupNextAt_ = nextAt;
    groupPreviousAt_ = previousAt;
    groupArrowsTouched_ = touched;
}

void CategoryShelves::setPageArrows(Node* forward, Vec2 forwardAt, Node* back, Vec2 backAt) {
    pageForward_ = forward;
    pageBack_ = back;
    // Every shelf's pager shares the same two arrow nodes, so only the open shelf's pager may be
    // asked to show or turn a page.
    for (Shelf& s : shelves_) s.pager.setArrows(forward, forwardAt, back, backAt);
}

void CategoryShelves::setCloseButton(Node* close, Vec2 at, bool stopsPulses) {
    close_ = close;
    closeAt_ = at;
    closeStopsPulses_ = stopsPulses;
}

CategoryShelves::Item& CategoryShelves::addItem(int category, int tag, const std::vector<Layer>& layers) {
    Item item;
    item.tag = tag;
    for (const Layer& l : layers) {
        MenuPanel* panel = MenuPanel::create({l.item});
        GameLayer::park(panel);
        layer_->addChild(panel, l.z);
        item.panels.push_back(panel);
        item.items.push_back(l.item);
    }
    std::vector<Item>& items = shelves_[size_t(category)].items;
    items.push_back(std::move(item));
    // The reference points into the shelf's vector: another addItem() for the same category may
    // reallocate it, so place the item first.
    return items.back();
}

void CategoryShelves::place(int category, int page, const Item& item, Vec2 at) {
    // All the panels of a stack get the same page and point, so its pictures stay aligned.
    for (MenuPanel* panel : item.panels) shelves_[size_t(category)].pager.add(page, panel, at);
}

// ---- groups ---------------------------------------------------------------------------------------

void CategoryShelves::showButton(const Button& b, bool shown) const {
    // A category that was never given a button still has its default entry, with a null menu.
    if (!b.menu) return;
    if (away_ == Away::Parked) {
        if (shown) b.menu->setPosition(b.at);
        else GameLayer::park(b.menu);
        return;
    }
    // The menu stays where the scene put it, so `at` has no effect in this mode.
    b.menu->setVisible(shown);
    b.menu->setEnabled(shown);
}

// Hidden buttons go with arrows that hide and park; parked buttons with arrows that only park.
void CategoryShelves::showArrow(Node* arrow, Vec2 at, bool shown) const {
    if (!arrow) return;
    if (shown) arrow->setPosition(at);
    else GameLayer::park(arrow);
    if (away_ == Away::Hidden) arrow->setVisible(shown);
}

void CategoryShelves::hideButtons() {
    for (const Button& b : buttons_) showButton(b, false);
}

void CategoryShelves::showGroup(int g) {
    hideButtons();
    for (const Button& b : buttons_)
        if (b.group == g) showButton(b, true);
    // With 3 groups, group 1 shows only the next arrow, group 2 both and group 3 only the previous
    // one.
    showArrow(groupNext_, groupNextAt_, g < groups_);
    showArrow(groupPrevious_, groupPreviousAt_, g > 1);
    // Stored as given; only nextGroup() and previousGroup() check the range.
    group_ = g;
}

void CategoryShelves::nextGroup() {
    if (group_ < groups_) showGroup(group_ + 1);
}

void CategoryShelves::previousGroup() {
    if (group_ > 1) showGroup(group_ - 1);
}

// ---- shelves --------------------------------------------------------------------------------------

CategoryShelves::Shelf* CategoryShelves::openShelf() {
    return openCategory_ < 0 ? nullptr : &shelves_[size_t(openCategory_)];
}

int CategoryShelves::page() const { return openCategory_ < 0 ? 1 : shelves_[size_t(openCategory_)].pager.page(); }

void CategoryShelves::hideAllItems() {
    for (const Shelf& s : shelves_)
        for (const Item& i : s.items)
            for (MenuPanel* panel : i.panels) GameLayer::park(panel);
}

// Opening and closing leave the group alone: closing comes back to it.
void CategoryShelves::open(int category, int code) {
    Shelf& shelf = shelves_[size_t(category)];
    for (const Item& i : shelf.items)
        for (MenuPanel* panel : i.panels) panel->setEnabled(true);
    hideButtons();
    // Must run before showPage(1), or the page just placed would be parked again. It also clears a
    // shelf left open by an earlier call.
    hideAllItems();
    if (close_) close_->setPosition(closeAt_);
    for (Node* arrow : {groupNext_, groupPrevious_})
        if (arrow) GameLayer::park(arrow);
    // The pager puts the page arrows where the page says.
    for (Node* arrow : {pageForward_, pageBack_})
        if (arrow) arrow->setVisible(true);
    openCode_ = code;
    openCategory_ = category;
    shelf.pager.showPage(1);
}

void CategoryShelves::close() {
    if (closeStopsPulses_) stopAllPulses();
    // Needs openCategory_ still set, and must precede hideAllItems(), which parks the page this
    // shows.
    if (Shelf* shelf = openShelf()) shelf->pager.showPage(1);  // back to page 1, then away
    hideAllItems();
    for (Node* n : {pageForward_, pageBack_, close_})
        if (n) GameLayer::park(n);
    openCode_ = 0;
    openCategory_ = -1;
    showGroup(group_);
}

void CategoryShelves::touchBegan(Vec2 p) {
    // The page arrows page only the open shelf (they are out of reach while none is open).
    if (Shelf* shelf = openShelf()) shelf->pager.turn(p);
    // close() puts the group arrows back at once, so with touched arrows the same point is then
    // tested against them.
    if (close_ && GameLayer::hits(close_, p)) close();
    if (!groupArrowsTouched_) return;
    if (groupNext_ && GameLayer::hits(groupNext_, p)) nextGroup();
    else if (groupPrevious_ && GameLayer::hits(groupPrevious_, p)) previousGroup();
}

// ---- choices --------------------------------------------------------------------------------------

CategoryShelves::Item* CategoryShelves::item(int category, int tag) {
    // The first match wins if a tag is repeated.
    for (Item& i : shelves_[size_t(category)].items)
        if (i.tag == tag) return &i;
    return nullptr;
}

void CategoryShelves::stopPulses(int category) {
    for (const Item& i : shelves_[size_t(category)].items)
        for (MenuItemSprite* layer : i.items) layer_->stopPulse(layer);
}

void CategoryShelves::stopAllPulses() {
    for (int c = 0; c < int(shelves_.size()); ++c) stopPulses(c);
}

CategoryShelves::Item* CategoryShelves::choose(int category, int tag) {
    // Pulses stop even when no item has the tag and null is returned.
    stopPulses(category);
    return item(category, tag);
}

// ---- completion -----------------------------------------------------------------------------------

bool CategoryShelves::complete() {
    // With no categories at all this test passes on every call.
    if (!std::all_of(used_.begin(), used_.end(), [](bool u) { return u; })) return false;
    // Clearing the marks makes a completion count once: with 3 categories, the call after the
    // third mark returns true and the next returns false.
    std::fill(used_.begin(), used_.end(), false);
    return true;
}
