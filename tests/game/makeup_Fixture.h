// Boots the game and opens the makeup table; taps in design points, shelves opened through
// their category buttons, swatches found by tag and tapped where the player would.
#pragma once
#include <gtest/gtest.h>

#include "GameTest.h"
#include "weddingmakeup.h"

class MakeupTest : public testsupport::GameTest {
protected:
    weddingmakeup* table = nullptr;

    void openTable() {
        boot();
        open("weddingmakeup");
        table = dynamic_cast<weddingmakeup*>(runningLayer());
        ASSERT_NE(table, nullptr);
    }
    // The group arrows until `group` shows, then its category button.
    void openShelf(makeup::Category c) {
        const int group = groupOf(c);
        while (table->group() < group) tapNode(table->groupNext);
        while (table->group() > group) tapNode(table->groupPrevious);
        tapNode(table->categoryMenu(c)->getChildren().front());
        ASSERT_EQ(table->openShelfCode(), makeup::shelf(c).code);
    }
    static int groupOf(makeup::Category c) {
        using namespace makeup;
        switch (c) {
            case Blush: case Earrings: case Eyebrows: return 1;
            case EyeColour: case Hair: case Eyelashes: return 2;
            case Eyeliner: case Eyeshadow: case Lipstick: case Necklace: return 3;
            default: return 4;
        }
    }
    const weddingmakeup::Swatch& swatch(makeup::Category c, int tag) {
        for (const auto& s : table->shelfView(c).items)
            if (s.tag == tag) return s;
        ADD_FAILURE() << "no swatch " << tag;
        return table->shelfView(c).items.front();
    }
    // Opens the shelf, pages to the swatch, taps it and closes the shelf again.
    void apply(makeup::Category c, int tag) {
        openShelf(c);
        const makeup::Shelf& shelf = makeup::shelf(c);
        const int page = (tag - shelf.firstTag) / shelf.perPage + 1;
        while (table->shelfPage() < page) tapNode(table->shelfNext);
        tapNode(swatch(c, tag).top());
        tapNode(table->closeButton);
    }
    // Calls the operation of the category's swatches directly with an item of that tag.
    void call(makeup::Category c, int tag) {
        eng::MenuItemSprite* item = swatch(c, tag).top();
        item->activate();
    }
    static eng::Vec2 at(eng::Node* n) { return n->getPosition(); }
};
