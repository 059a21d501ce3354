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
    if (int(pages_.size()) < page) pages_.resize(size_t(page));
    pages_[size_t(page - 1)].push_back({node, at});
}

void Pager::show(const Placed& p, bool shown) const {
    if (!p.node) return;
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
    if (p <= pageCount())
        for (const Placed& n : pages_[size_t(p - 1)]) show(n, true);
}

void Pager::showPage(int p) {
    if (p < 1 || p > std::max(pageCount(), 1)) return;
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
    if (page_ == 1) show(back_, true);
    showNodesOf(page_ + 1);
    if (page_ == pageCount()) show(forward_, false);
}

void Pager::back() {
    if (page_ <= 1) return;
    if (page_ == pageCount()) show(forward_, true);
    showNodesOf(page_ - 1);
    if (page_ == 1) show(back_, false);
}

void Pager::showArrow(Node* arrow, bool shown) {
    if (arrow == forward_.node) show(forward_, shown);
    else if (arrow == back_.node) show(back_, shown);
}
