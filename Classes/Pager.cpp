/*
 * Keeps one page of nodes on show by putting every page away and then showing the wanted one.
 * Turns go through forward and back, which change the page first and then settle the arrows,
 * respecting any arrow the scene put away itself. A direct jump with showPage forgets those
 * requests.
 */
#include "Pager.h"

#include <algorithm>

#include "GameLayer.h"
#include "scene/Menu.h"

using namespace eng;

void Pager::setArrows(Node* forward, Vec2 forwardAt, Node* back, Vec2 backAt) {
    forward_ = {forward, forwardAt};
    back_ = {back, backAt};
}

void Pager::add(int page, Node* node, Vec2 at) {
    if (page < 1) return;
    // Pages may be added in any order; a skipped number becomes an empty page that still counts.
    if (int(pages_.size()) < page) pages_.resize(size_t(page));
    pages_[size_t(page - 1)].push_back({node, at});
}

void Pager::show(const Placed& p, bool shown) const {
    if (!p.node) return;
    // Comes before the hiding choice, so a menu is switched on or off in both modes.
    if (auto* menu = dynamic_cast<Menu*>(p.node.get())) menu->setEnabled(shown);
    if (hiding_ == Park) {
        if (shown) p.node->setPosition(p.at);
        else GameLayer::park(p.node.get());
        return;
    }
    p.node->setVisible(shown);
}

void Pager::showNodesOf(int p) {
    page_ = p;
    // Everything away first, then the page: a node on two pages ends up shown.
    hideAll();
    // Guards the pager without pages, where page 1 is accepted but has no entry to read.
    if (p <= pageCount())
        for (const Placed& n : pages_[size_t(p - 1)]) show(n, true);
}

void Pager::showPage(int p) {
    if (p < 1 || p > std::max(pageCount(), 1)) return;
    forwardAway_ = backAway_ = false;
    showNodesOf(p);
    show(forward_, p < pageCount());
    show(back_, p > 1);
}

void Pager::hideAll() {
    for (auto& nodes : pages_)
        for (const Placed& n : nodes) show(n, false);
}

bool Pager::turn(Vec2 touch) {
    if (forward_.node && GameLayer::hits(forward_.node.get(), touch)) {
        forward();
        return true;
    }
    if (back_.node && GameLayer::hits(back_.node.get(), touch)) {
        back();
        return true;
    }
    return false;
}

void Pager::forward() {
    if (page_ >= pageCount()) return;
    // Must be read before showNodesOf changes page_.
    const bool leavesFirst = page_ == 1;
    showNodesOf(page_ + 1);
    showArrows(false, leavesFirst);
}

void Pager::back() {
    if (page_ <= 1) return;
    const bool leavesLast = page_ == pageCount();
    showNodesOf(page_ - 1);
    showArrows(leavesLast, false);
}

// By the ends, except that an arrow the scene put away stays away unless this turn has just
// left the end it leads back to.
void Pager::showArrows(bool leftLast, bool leftFirst) {
    const bool forward = page_ < pageCount(), back = page_ > 1;
    // With the forward arrow put away on page 2 of 3, turning to page 1 leaves it away, but
    // turning back from page 3 brings it out again.
    if (!forwardAway_ || leftLast || !forward) show(forward_, forward);
    if (!backAway_ || leftFirst || !back) show(back_, back);
    if (forward && (leftLast || !forwardAway_)) forwardAway_ = false;
    if (back && (leftFirst || !backAway_)) backAway_ = false;
}

void Pager::showArrow(Node* arrow, bool shown) {
    if (arrow == forward_.node) {
        show(forward_, shown);
        forwardAway_ = !shown;
    } else if (arrow == back_.node) {
        show(back_, shown);
        backAway_ = !shown;
    }
}
