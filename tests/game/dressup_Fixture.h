// Boots the game and opens the dress-up room; shelves opened through their group and category
// buttons, items found by tag, paged to and tapped where the player would.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "GameTest.h"
#include "dressup_girl1.h"

class DressupTest : public testsupport::GameTest {
protected:
    dressup_girl1* room = nullptr;

    void openRoom() {
        boot();
        reopen();
    }
    // A fresh room in the running game (the shared state as it is now).
    void reopen() {
        open("dressup_girl1");
        room = dynamic_cast<dressup_girl1*>(runningLayer());
        ASSERT_NE(room, nullptr);
    }
    void showGroup(int group) {
        for (int i = 0; i < 3 && room->group() < group; ++i) tapNode(room->groupDown);
        for (int i = 0; i < 3 && room->group() > group; ++i) tapNode(room->groupUp);
        ASSERT_EQ(room->group(), group);
    }
    void openShelf(dressup::Category c) {
        showGroup(dressup::shelf(c).group);
        tapNode(room->categoryMenu(c)->getChildren().front());
        ASSERT_EQ(room->openShelfCode(), dressup::shelf(c).code());
    }
    const dressup_girl1::Item& item(dressup::Category c, int tag) {
        for (const auto& i : room->shelfView(c).items)
            if (i.tag == tag) return i;
        ADD_FAILURE() << "no item " << tag;
        return room->shelfView(c).items.front();
    }
    static int pageOf(dressup::Category c, int tag) {
        const dressup::Shelf& s = dressup::shelf(c);
        for (int p = 1; p <= s.pages(); ++p)
            if (tag - s.firstTag < s.firstOnPage(p) + s.shownOnPage(p)) return p;
        return 0;
    }
    // Opens the shelf, pages down to the item, taps it; the shelf stays open.
    void tapItem(dressup::Category c, int tag) {
        if (room->openShelfCode() != dressup::shelf(c).code()) {
            if (room->openShelfCode()) tapNode(room->closeButton);
            openShelf(c);
        }
        const int page = pageOf(c, tag);
        ASSERT_GT(page, 0) << "item " << tag << " is on no page";
        for (int i = 0; i < 8 && room->shelfPage() > page; ++i) tapNode(room->pageUp);
        for (int i = 0; i < 8 && room->shelfPage() < page; ++i) tapNode(room->pageDown);
        ASSERT_EQ(room->shelfPage(), page);
        tapNode(item(c, tag).top());
    }
    // Puts the item on and closes the shelf again.
    void wear(dressup::Category c, int tag) {
        tapItem(c, tag);
        tapNode(room->closeButton);
    }

    static bool onScreen(eng::Node* n) { return !GameLayer::isParked(n) && n->isVisible(); }
    // The node's position in the layer, which is in design points.
    static eng::Vec2 at(eng::Node* n) { return n->getPosition(); }
    std::vector<dressup::Category> shownButtons() const {
        std::vector<dressup::Category> shown;
        for (int c = 0; c < dressup::kCategories; ++c)
            if (!GameLayer::isParked(room->categoryMenu(dressup::Category(c)))) shown.push_back(dressup::Category(c));
        return shown;
    }
};
