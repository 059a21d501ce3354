// The kit's category shelves on a small scene of their own: three categories in two groups,
// group arrows that are touched, two page arrows and a close button; the buttons hidden where
// they stand or parked, as the two dressing scenes have them.
#include <gtest/gtest.h>

#include "CategoryShelves.h"
#include "GameLayer.h"
#include "GameTest.h"
#include "director/Director.h"

using testsupport::GameTest;

namespace {

// Runs CategoryShelves inside a minimal layer and checks it through taps and direct calls, once
// for each way of putting buttons away. The fixture stores the wanted way in a static, then builds
// the scene; init creates the sprites, registers arrows, buttons and items, and shows group 1
// last. Touches on arrows and the close button reach the shelves through touchBegan, while
// category buttons are menus whose callback ends in open.
class ShelvesProbe : public GameLayer {
public:
    // Static because the layer is created without arguments. The shelves member reads it while the
    // layer is constructed, so it has to be set before scene() is called.
    static CategoryShelves::Away away;
    static ShelvesProbe* create() { return createLayer<ShelvesProbe>(); }
    static eng::Scene* scene() { return sceneWith<ShelvesProbe>(); }
    const char* className() const override { return "ShelvesProbe"; }

    static constexpr int kCategories = 3;
    eng::Sprite *next = nullptr, *previous = nullptr, *forward = nullptr, *back = nullptr, *close = nullptr;
    eng::Menu* buttons[kCategories] = {};
    // Stays at -1 until a category is opened, which keeps "nothing tapped" apart from category 0.
    int opened = -1;
    CategoryShelves shelves{this, kCategories, 2, away};

    // addRows has to run first: it fills the five sprite pointers that the arrow and close button
    // calls then hand over.
    bool init() override {
        initFrame(nullptr);
        addRows(kRows);
        shelves.setGroupArrows(next, {700, 900}, previous, {60, 900}, true);
        shelves.setPageArrows(forward, {700, 100}, back, {60, 100});
        shelves.setCloseButton(close, {700, 500}, true);
        for (int c = 0; c < kCategories; ++c) {
            // The x values are 150, 350 and 150 again: categories 0 and 2 share a place, which
            // works because they are in different groups and are not shown together.
            const eng::Vec2 at{150.0f + 200 * float(c % 2), 700};
            const Button b = addButton("Icon-72.png", at, 10, Fit::axes(), [this, c](eng::MenuItem*) { open(c); });
            buttons[c] = b.menu;
            shelves.addButton(c, c < 2 ? 1 : 2, b.menu, at);
            // Three single-picture items, two on page 1 and one on page 2.
            for (int tag = 0; tag < 3; ++tag) {
                auto* item = eng::MenuItemSprite::create("Icon.png", "Icon.png", nullptr);
                item->setTag(tag);
                const CategoryShelves::Item& i = shelves.addItem(c, tag, {{item, 20}});
                // Tag 0 goes to (200, 300) and tag 1 to (400, 300) on page 1; tag 2 takes the
                // place of tag 0, but on page 2.
                shelves.place(c, tag < 2 ? 1 : 2, i, {200.0f + 200 * float(tag % 2), 300});
            }
        }
        shelves.showGroup(1);
        return true;
    }
    void open(int c) {
        opened = c;
        // The code is the category plus one, because openCode returns 0 when no shelf is open and
        // category 0 must differ from that.
        shelves.open(c, c + 1);
    }
    // The arrows and the close button are plain sprites without callbacks, so without this
    // forwarding a tap on them would do nothing.
    void touchBegan(eng::Vec2 p) override { shelves.touchBegan(p); }
    static const Row<ShelvesProbe> kRows[5];
};
CategoryShelves::Away ShelvesProbe::away = CategoryShelves::Away::Hidden;

// Each row names the member pointer it fills. Only the next arrow starts in place, matching group
// 1; the page arrows start both parked and invisible, so opening a shelf has to make them visible
// as well as move them.
const GameLayer::Row<ShelvesProbe> ShelvesProbe::kRows[] = {
    {&ShelvesProbe::next, {"Icon.png", {700, 900}}},
    {&ShelvesProbe::previous, {"Icon.png", kParkedPoint}},
    {&ShelvesProbe::forward, {.picture = "Icon.png", .at = kParkedPoint, .shown = false}},
    {&ShelvesProbe::back, {.picture = "Icon.png", .at = kParkedPoint, .shown = false}},
    {&ShelvesProbe::close, {"Icon.png", kParkedPoint}},
};

}  // namespace

class CategoryShelvesTest : public GameTest, public ::testing::WithParamInterface<CategoryShelves::Away> {
protected:
    ShelvesProbe* probe = nullptr;
    // Sets the parameter before the scene is built, then runs a frame so the new scene is in place
    // when the running layer is asked for.
    void openProbe() {
        ShelvesProbe::away = GetParam();
        boot();
        director()->replaceScene(ShelvesProbe::scene());
        frames(1);
        probe = dynamic_cast<ShelvesProbe*>(runningLayer());
        ASSERT_NE(probe, nullptr);
    }
    // Parked buttons are judged by position alone. Hidden ones keep their place, so they count as
    // shown only when they are both visible and enabled.
    bool shown(eng::Menu* button) const {
        return GetParam() == CategoryShelves::Away::Parked ? !GameLayer::isParked(button)
                                                           : button->isVisible() && button->isEnabled();
    }
    // Indexing by tag works because init adds tags 0, 1 and 2 to each category in that order.
    const CategoryShelves::Item& item(int c, int tag) { return probe->shelves.shelf(c).items[size_t(tag)]; }
    void tapAt(eng::Vec2 p) {
        touch(0, 0, p.x, p.y);
        frames(1);
        touch(2, 0, p.x, p.y);
        frames(1);
    }
};

TEST_P(CategoryShelvesTest, AGroupShowsItsButtonsAndTheArrowsToItsNeighbours) {
    openProbe();
    EXPECT_TRUE(shown(probe->buttons[0]) && shown(probe->buttons[1]));
    EXPECT_FALSE(shown(probe->buttons[2]));
    EXPECT_FALSE(GameLayer::isParked(probe->next));
    EXPECT_TRUE(GameLayer::isParked(probe->previous));
    tapAt({700, 900});
    EXPECT_EQ(probe->shelves.group(), 2);
    EXPECT_TRUE(shown(probe->buttons[2]));
    EXPECT_FALSE(shown(probe->buttons[0]));
    EXPECT_TRUE(GameLayer::isParked(probe->next)) << "the last group has no next";
    EXPECT_FALSE(GameLayer::isParked(probe->previous));
    // The next arrow is parked by now, so the call goes straight to the shelves to test their own
    // limit.
    probe->shelves.nextGroup();
    EXPECT_EQ(probe->shelves.group(), 2) << "past the end the buttons on show stay";
    EXPECT_TRUE(shown(probe->buttons[2]));
    tapAt({60, 900});
    EXPECT_EQ(probe->shelves.group(), 1);
}

TEST_P(CategoryShelvesTest, AnOpenShelfPagesItsItemsAndClosingBringsTheGroupBack) {
    openProbe();
    tapAt({350, 700});  // the second button
    ASSERT_EQ(probe->opened, 1);
    // Category 1 was opened with code 1 + 1.
    EXPECT_EQ(probe->shelves.openCode(), 2);
    for (eng::Menu* b : probe->buttons) EXPECT_FALSE(shown(b));
    EXPECT_TRUE(GameLayer::isParked(probe->next) && GameLayer::isParked(probe->previous));
    EXPECT_EQ(probe->close->getPosition(), eng::Vec2(700, 500));
    EXPECT_EQ(item(1, 1).panel()->getPosition(), eng::Vec2(400, 300));
    EXPECT_TRUE(GameLayer::isParked(item(1, 2).panel()));
    EXPECT_TRUE(GameLayer::isParked(item(0, 0).panel())) << "other shelves stay away";
    EXPECT_TRUE(probe->forward->isVisible());
    tapAt({700, 100});
    EXPECT_EQ(probe->shelves.page(), 2);
    // Tag 2 now stands where tag 0 stood on page 1, so tag 0 has to be gone, as the next check
    // shows.
    EXPECT_EQ(item(1, 2).panel()->getPosition(), eng::Vec2(200, 300));
    EXPECT_TRUE(GameLayer::isParked(item(1, 0).panel()));

    tapAt({700, 500});  // close
    EXPECT_EQ(probe->shelves.openCode(), 0);
    EXPECT_EQ(probe->shelves.page(), 1);
    for (int tag = 0; tag < 3; ++tag) EXPECT_TRUE(GameLayer::isParked(item(1, tag).panel())) << tag;
    for (eng::Node* n : {(eng::Node*)probe->forward, (eng::Node*)probe->back, (eng::Node*)probe->close})
        EXPECT_TRUE(GameLayer::isParked(n));
    EXPECT_TRUE(shown(probe->buttons[0]) && shown(probe->buttons[1])) << "the group that was showing";
    EXPECT_FALSE(GameLayer::isParked(probe->next));
}

// A choice stops the shelf's other pulses; closing stops every pulse when the scene says so.
// The completion holds once every category is used, then the marks start over.
TEST_P(CategoryShelvesTest, ChoicesPulseAloneAndTheCompletionComesOnceEveryCategoryIsUsed) {
    openProbe();
    probe->open(0);
    CategoryShelves::Item* first = probe->shelves.choose(0, 0);
    ASSERT_NE(first, nullptr);
    probe->pulse(first->top(), 0.9f, 1.0f);
    // choose stops the running pulses, so a new pulse has to be started after it, not before.
    CategoryShelves::Item* second = probe->shelves.choose(0, 1);
    probe->pulse(second->top(), 0.9f, 1.0f);
    EXPECT_FALSE(probe->isPulsing(first->top()));
    EXPECT_TRUE(probe->isPulsing(second->top()));
    // An unknown tag returns null but still stops the pulse that was running, as the following
    // line shows.
    EXPECT_EQ(probe->shelves.choose(0, 7), nullptr) << "no item of that tag";
    EXPECT_FALSE(probe->isPulsing(second->top()));
    // Started again so that close has a pulse to stop.
    probe->pulse(second->top(), 0.9f, 1.0f);
    probe->shelves.close();
    EXPECT_FALSE(probe->isPulsing(second->top()));

    probe->shelves.markUsed(0);
    // The marks are set in the order 0, 2, 1: completion depends on how many categories are
    // marked, not on their sequence.
    probe->shelves.markUsed(2);
    EXPECT_FALSE(probe->shelves.complete());
    probe->shelves.markUsed(1);
    // Asking is not free of effects: the call that answers true also clears the marks, so a caller
    // gets that answer once and must act on it then.
    EXPECT_TRUE(probe->shelves.complete());
    EXPECT_FALSE(probe->shelves.used(1));
    EXPECT_FALSE(probe->shelves.complete()) << "once, until every category is used again";
}

// Every test above runs twice, and the lambda ends the test names in Hidden or Parked, so a
// failure tells which way of putting buttons away broke.
INSTANTIATE_TEST_SUITE_P(ButtonsAway, CategoryShelvesTest,
                         ::testing::Values(CategoryShelves::Away::Hidden, CategoryShelves::Away::Parked),
                         [](const auto& info) { return info.param == CategoryShelves::Away::Hidden ? "Hidden" : "Parked"; });
