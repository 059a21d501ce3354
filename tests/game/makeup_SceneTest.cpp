// The makeup table as a room: what it builds from the shared state, the four groups of category
// buttons and their arrows, every shelf's pages and slots, closing back to the same group, and
// the way on to the dress-up room.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SharedState.h"
#include "makeup_Fixture.h"
#include "scene/Menu.h"

using namespace makeup;

namespace {

// A button counts as shown only if its menu is both visible and enabled, so one that is drawn but
// dead, or hidden but live, is reported as away.
bool buttonShown(weddingmakeup* t, Category c) {
    eng::Menu* m = t->categoryMenu(c);
    return m->isVisible() && m->isEnabled();
}

// Collects in the order of the Category values, so expected lists must be written in that order
// too. Comparing the whole list also catches a button that shows in a group where it doesn't
// belong.
std::vector<Category> shownButtons(weddingmakeup* t) {
    std::vector<Category> shown;
    for (int c = 0; c < kCategories; ++c)
        if (buttonShown(t, Category(c))) shown.push_back(Category(c));
    return shown;
}

// Arrows are put away by parking them, so visibility alone does not tell whether the player can
// see one.
bool onScreen(eng::Node* n) { return !GameLayer::isParked(n) && n->isVisible(); }

}  // namespace

TEST_F(MakeupTest, TheBuildReadsTheBrideAndWhatSheWearsAndReportsTheScreen) {
    struct Case { int bride; const char* picture; };
    // Numbers other than 1 to 3 fall back to the first bride; 0 and 7 try both sides of the range.
    const Case cases[] = {{1, "Character1_makeup.png"}, {2, "Character2_makeup.png"}, {3, "Character3_makeup.png"},
                          {0, "Character1_makeup.png"}, {7, "Character1_makeup.png"}};
    boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bride);
        // The shared state has to be set before open, since the table picks its pictures while it
        // is being built. The 0 for earrings is a number with a picture of its own, not a missing
        // value.
        char_color_check = c.bride;
        var_hair_pass = 5;
        var_crown_pass = 3;
        var_earring_pass = 0;
        var_nackless_pass = 12;
        open("weddingmakeup");
        auto* t = dynamic_cast<weddingmakeup*>(runningLayer());
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->bride->pictureFile(), c.picture);
        EXPECT_EQ(t->hair->pictureFile(), "makeup_hair_ipad (5).png");
        EXPECT_EQ(t->crown->pictureFile(), "wedding_half_crown3_ipad.png");
        EXPECT_EQ(t->earrings->pictureFile(), "wedding_half_earring_ipad (0).png");
        EXPECT_EQ(t->necklace->pictureFile(), "wedding_half_nacklaces_ipad (12).png");
    }
    EXPECT_EQ(var_hair_pass, 5) << "the makeup table keeps the carry-over state";
    const auto& calls = director()->getHostCalls()->log();
    ASSERT_FALSE(calls.empty());
    // Only the last host call is looked at, the one left by the latest opening; earlier openings
    // and the boot may have logged others.
    EXPECT_EQ(calls.back().method, "sendScreen");
    EXPECT_EQ(calls.back().args, std::vector<std::string>{"Brindelle_Makeup"});
}

TEST_F(MakeupTest, TheMusicFollowsTheSoundSettingAndEffectsStop) {
    boot();
    for (int setting : {0, 1}) {
        music = setting;
        // The audio log already holds the calls from the boot and from the earlier pass, so only
        // what is appended after this mark belongs to this opening.
        const size_t mark = audioCalls().size();
        open("weddingmakeup");
        // Held in one variable so that both iterators below come from the same vector.
        const auto calls = audioCalls();
        const std::vector<std::string> since(calls.begin() + long(mark), calls.end());
        EXPECT_EQ(std::count(since.begin(), since.end(), "stopAllEffects"), 1) << setting;
        EXPECT_EQ(std::count(since.begin(), since.end(), setting ? "resumeMusic" : "pauseMusic"), 1) << setting;
    }
}

TEST_F(MakeupTest, TheFaceStartsUntouched) {
    openTable();
    struct Case { const char* name; eng::Sprite* s; bool shown; eng::Color3B tint; };
    // Tints are checked for hidden layers as well, where white means not tinted yet. The glitter
    // layer starts out shown, in the same pink as the lips: it is part of the bare face and not a
    // sign that glitter was chosen.
    const Case cases[] = {
        {"eyebrow base", table->eyebrowBase, true, {2, 2, 2}},
        {"eyelashes", table->eyelashes, true, {0, 0, 0}},
        {"lips A", table->lipsA, true, {255, 160, 160}},
        {"lips A glitter", table->lipsAGlitter, false, {248, 88, 240}},
        {"iris colour", table->irisColour, true, {198, 226, 255}},
        {"lipstick", table->lipstickLayer, false, {255, 255, 255}},
        {"glitter", table->glitterLayer, true, {255, 160, 160}},
        {"eyebrow colour", table->eyebrowColour, true, {1, 1, 1}},
        {"blush glow", table->blushGlow, false, {255, 255, 255}},
        {"eyeshadow", table->shadowColour1, false, {255, 255, 255}},
        {"eyeshadow base", table->shadowBase1, false, {255, 255, 255}},
        {"eyeliner", table->eyelinerLayer, true, {255, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.s->isVisible(), c.shown);
        EXPECT_EQ(c.s->getColor(), c.tint);
    }
    // The order keeps the lashes, 6, above the iris, 5, and the crown, 106, over both.
    EXPECT_EQ(table->eyelashes->getZOrder(), 6);
    EXPECT_EQ(table->irisColour->getZOrder(), 5);
    EXPECT_EQ(table->crown->getZOrder(), 106);
    EXPECT_EQ(table->shelfBoard->getPosition(), eng::Vec2(383, 45));
    // The previous arrows are mirrored and the next one is not, so a pair can share one picture.
    EXPECT_TRUE(table->shelfPrevious->isFlipX());
    EXPECT_TRUE(table->groupPrevious->isFlipX());
    EXPECT_FALSE(table->groupNext->isFlipX());
}

TEST_F(MakeupTest, TheGroupArrowsWalkTheFourGroupsAndOnlyReachNeighbours) {
    openTable();
    EXPECT_EQ(shownButtons(table), (std::vector<Category>{Blush, Earrings, Eyebrows}));
    EXPECT_EQ(at(table->groupNext), eng::Vec2(700, 250));
    EXPECT_TRUE(table->groupNext->isVisible());
    EXPECT_FALSE(onScreen(table->groupPrevious));
    tap(100, 250);  // where the previous arrow will be: nothing before group 1
    EXPECT_EQ(table->group(), 1);
    EXPECT_EQ(table->openShelfCode(), 0);

    // Each step gives the direction tapped, then the group, buttons and arrows expected after it.
    // A step that repeats the group before it taps the place where an arrow has gone, and nothing
    // may change.
    struct Step { bool forward; int group; std::vector<Category> shown; bool next, previous; };
    const Step steps[] = {
        {true, 2, {EyeColour, Hair, Eyelashes}, true, true},
        {true, 3, {Eyeliner, Eyeshadow, Lipstick, Necklace}, true, true},
        {true, 4, {Crown, Glitter}, false, true},
        {true, 4, {Crown, Glitter}, false, true},  // the next arrow is gone in group 4
        {false, 3, {Eyeliner, Eyeshadow, Lipstick, Necklace}, true, true},
        {false, 2, {EyeColour, Hair, Eyelashes}, true, true},
        {false, 1, {Blush, Earrings, Eyebrows}, true, false},
        {false, 1, {Blush, Earrings, Eyebrows}, true, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.group);
        // Taps a fixed point and not the arrow node, because at either end the arrow is parked and
        // the test has to touch the empty spot it left.
        tap(s.forward ? 700 : 100, 250);
        EXPECT_EQ(table->group(), s.group);
        EXPECT_EQ(shownButtons(table), s.shown);
        EXPECT_EQ(onScreen(table->groupNext), s.next);
        EXPECT_EQ(onScreen(table->groupPrevious), s.previous);
        // A hidden arrow is parked somewhere else, so its place is compared only when it should
        // show.
        if (s.previous) {
            EXPECT_EQ(at(table->groupPrevious), eng::Vec2(100, 250));
        }
    }
}

// One finger holds the blush button while another turns to group 2: the blush button is put
// away under the first finger, so lifting it opens nothing.
TEST_F(MakeupTest, AButtonPutAwayUnderAHeldFingerOpensNothing) {
    openTable();
    // The first argument is the phase, 0 for down and 2 for up, and the second is the finger.
    // Finger 0 holds the blush button while finger 1 taps the next arrow, and finger 0 lifts last.
    touch(0, 0, 100, 100);
    touch(0, 1, 700, 250);
    touch(2, 1, 700, 250);
    touch(2, 0, 100, 100);
    frames(1);
    EXPECT_EQ(table->group(), 2);
    EXPECT_EQ(table->openShelfCode(), 0);
    EXPECT_EQ(shownButtons(table), (std::vector<Category>{EyeColour, Hair, Eyelashes}));
}

TEST_F(MakeupTest, OpeningAShelfPutsTheButtonsAndGroupArrowsAwayAndShowsPageOne) {
    openTable();
    EXPECT_TRUE(GameLayer::isParked(table->shelfNext)) << "no shelf yet";
    EXPECT_TRUE(GameLayer::isParked(table->shelfPrevious));
    EXPECT_TRUE(GameLayer::isParked(table->closeButton));
    openShelf(Eyebrows);
    EXPECT_TRUE(shownButtons(table).empty());
    EXPECT_EQ(at(table->closeButton), eng::Vec2(714, 350));
    // This is the very spot the group's next arrow uses. The group arrows must therefore be parked
    // while a shelf is open, or one tap could meet two arrows.
    EXPECT_EQ(at(table->shelfNext), eng::Vec2(700, 250));
    EXPECT_TRUE(GameLayer::isParked(table->shelfPrevious));
    EXPECT_TRUE(GameLayer::isParked(table->groupNext));
    EXPECT_TRUE(GameLayer::isParked(table->groupPrevious));
    EXPECT_EQ(table->shelfPage(), 1);
    EXPECT_EQ(table->group(), 1);
    // Page 1 of the brows: none and swatches 1..3, every layer of a swatch at its slot.
    const float xs[] = {60, 230, 430, 625};
    // A swatch is drawn as several panels, and all of them have to move to the slot together or
    // the picture would come apart.
    for (int tag = 0; tag < 4; ++tag)
        for (MenuPanel* panel : swatch(Eyebrows, tag).panels) EXPECT_EQ(at(panel), eng::Vec2(xs[tag], 85)) << tag;
    // Four swatches fit on a page, so tag 4 is the first one of page 2 and must still be parked.
    EXPECT_TRUE(GameLayer::isParked(swatch(Eyebrows, 4).panels.front()));
    EXPECT_TRUE(GameLayer::isParked(swatch(Blush, 1).panels.front())) << "other shelves stay away";
}

// Every shelf from page 1 to its last and back: the slots each page uses, which swatches the
// player can ever reach, and the arrows at both ends.
struct ShelfCase {
    // One row for each shelf. The reachable count follows from the slots: earrings have three
    // pages of six and a last one of four, 3 * 6 + 4 = 22.
    Category category;
    int reachable;
    // The x positions of the slots, left to right. page2 stands for each page between the first
    // and the last, and lastPage is separate because a page that isn't full can be spread
    // differently, such as two hair styles at 300 and 600.
    std::vector<float> page1, page2, lastPage;
    float y1, yLater;
};
// GoogleTest finds this function by its name and argument type and uses it to print the parameter.
// Without it a failure would show the raw bytes of the struct.
void PrintTo(const ShelfCase& c, std::ostream* os) { *os << shelf(c.category).name; }

class MakeupShelfPagingTest : public MakeupTest, public testing::WithParamInterface<ShelfCase> {};

TEST_P(MakeupShelfPagingTest, PagesShowTheirSlotsAndTheArrowsStopAtBothEnds) {
    const ShelfCase& c = GetParam();
    const Shelf& s = shelf(c.category);
    openTable();
    openShelf(c.category);
    std::vector<int> seen;
    // Gathers the swatches that aren't parked, compares their slots with the row for that page,
    // and adds their tags to seen. It must run once for each page, in order, because the check at
    // the end reads seen as one sequence.
    auto pageOnShow = [&](int page) {
        std::vector<float> xs;
        float y = -1;
        for (const auto& sw : table->shelfView(c.category).items) {
            eng::Node* top = sw.panels.back();
            if (GameLayer::isParked(top)) continue;
            for (MenuPanel* layer : sw.panels) EXPECT_EQ(at(layer), at(top)) << "a swatch's layers stay together";
            xs.push_back(at(top).x);
            y = at(top).y;
            seen.push_back(sw.tag);
        }
        if (page == 1) {
            EXPECT_EQ(xs, c.page1);
            EXPECT_EQ(y, c.y1);
        } else {
            // The last page is told apart by the shelf's own page count, so a wrong count shows up
            // here as wrong slots.
            EXPECT_EQ(xs, page == s.pages ? c.lastPage : c.page2) << "page " << page;
            EXPECT_EQ(y, c.yLater) << "page " << page;
        }
    };
    pageOnShow(1);
    for (int page = 2; page <= s.pages; ++page) {
        tapNode(table->shelfNext);
        // Stops the test if the page did not turn; the slot checks after it would only repeat the
        // same failure.
        ASSERT_EQ(table->shelfPage(), page);
        EXPECT_EQ(at(table->shelfPrevious), eng::Vec2(100, 250));
        // An equality, so it demands both things: the next arrow is there on the middle pages and
        // gone on the last.
        EXPECT_EQ(GameLayer::isParked(table->shelfNext), page == s.pages);
        pageOnShow(page);
    }
    tap(700, 250);  // the next arrow is gone on the last page
    EXPECT_EQ(table->shelfPage(), s.pages);
    EXPECT_EQ(int(seen.size()), c.reachable);
    // With the count above, this shows that each reachable swatch appears on exactly one page.
    // Glitter, for example, runs from 11000 to 11024.
    for (int i = 0; i < c.reachable; ++i) EXPECT_EQ(seen[size_t(i)], s.firstTag + i) << "in tag order, none first";

    tapNode(table->shelfPrevious);
    // A single tap is enough even after the extra tap past the end, so that tap was not counted as
    // another page.
    EXPECT_EQ(table->shelfPage(), s.pages - 1);
    EXPECT_EQ(at(table->shelfNext), eng::Vec2(700, 250)) << "back with one step off the last page";
    while (table->shelfPage() > 1) tapNode(table->shelfPrevious);
    EXPECT_TRUE(GameLayer::isParked(table->shelfPrevious));
    tap(100, 250);
    EXPECT_EQ(table->shelfPage(), 1);
}

const std::vector<float> kFour{70, 230, 430, 625};
const std::vector<float> kFive{90, 245, 385, 525, 675};

INSTANTIATE_TEST_SUITE_P(
    Shelves, MakeupShelfPagingTest,
    testing::Values(ShelfCase{Blush, 28, kFour, {70, 250, 430, 625}, {70, 250, 430, 625}, 100, 100},
                    ShelfCase{Earrings, 22, {70, 200, 330, 460, 590, 720}, {70, 200, 330, 460, 590, 720},
                              {100, 300, 500, 700}, 80, 65},
                    ShelfCase{Eyebrows, 32, {60, 230, 430, 625}, {100, 270, 470, 655}, {100, 270, 470, 655}, 85, 85},
                    ShelfCase{EyeColour, 24, kFour, {90, 270, 460, 655}, {90, 270, 460, 655}, 100, 100},
                    ShelfCase{Hair, 26, {60, 230, 430, 625}, {60, 230, 430, 625}, {300, 600}, 35, 35},
                    ShelfCase{Eyelashes, 31, kFour, kFour, {70, 230, 430}, 100, 100},
                    ShelfCase{Eyeliner, 31, kFour, {70, 250, 430, 625}, {70, 250, 430}, 80, 80},
                    ShelfCase{Eyeshadow, 28, kFour, kFour, kFour, 100, 100},
                    ShelfCase{Lipstick, 25, {70, 245, 385, 525, 675}, kFive, kFive, 80, 80},
                    ShelfCase{Necklace, 20, {95, 265, 465, 665}, {95, 265, 465, 665}, {95, 265, 465, 665}, 35, 35},
                    ShelfCase{Crown, 19, {95, 265, 465, 665}, {95, 265, 465, 665}, {150, 400, 650}, 60, 60},
                    ShelfCase{Glitter, 25, {70, 245, 385, 525, 675}, kFive, kFive, 80, 80}),
    [](const auto& info) {
        std::string n = shelf(info.param.category).name;
        // GoogleTest allows only letters, digits and underscores in these names, so spaces are
        // taken out. std::remove moves the kept characters forward and erase cuts off the leftover
        // tail.
        n.erase(std::remove(n.begin(), n.end(), ' '), n.end());
        return n;
    });

TEST_F(MakeupTest, ClosingComesBackToTheSameGroupWithItsArrows) {
    struct Case { Category opened; int group; bool next, previous; };
    // One shelf from each group, in rising order, so openShelf only has to walk forward from the
    // group the last close came back to.
    const Case cases[] = {
        {Earrings, 1, true, false}, {Hair, 2, true, true}, {Necklace, 3, true, true}, {Glitter, 4, false, true}};
    openTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        openShelf(c.opened);
        // Leaves page 1 first, so that the page number of 1 after closing is a real reset.
        tapNode(table->shelfNext);
        tapNode(table->closeButton);
        EXPECT_EQ(table->openShelfCode(), 0);
        EXPECT_EQ(table->group(), c.group);
        EXPECT_EQ(table->shelfPage(), 1);
        EXPECT_TRUE(GameLayer::isParked(table->closeButton));
        EXPECT_TRUE(GameLayer::isParked(table->shelfNext));
        EXPECT_TRUE(GameLayer::isParked(table->shelfPrevious));
        for (const auto& sw : table->shelfView(c.opened).items) EXPECT_TRUE(GameLayer::isParked(sw.panels.front()));
        EXPECT_TRUE(buttonShown(table, c.opened));
        EXPECT_EQ(onScreen(table->groupNext), c.next);
        EXPECT_EQ(onScreen(table->groupPrevious), c.previous);
        if (c.next) {
            EXPECT_EQ(at(table->groupNext), eng::Vec2(700, 250));
        }
        if (c.previous) {
            EXPECT_EQ(at(table->groupPrevious), eng::Vec2(100, 250));
        }
    }
    // The arrows lead on from there: back from group 4 to group 1.
    for (int g : {3, 2, 1}) {
        // The last row closed in group 4, so three taps on the previous arrow lead to 3, 2 and 1.
        tapNode(table->groupPrevious);
        EXPECT_EQ(table->group(), g);
    }
    openShelf(Blush);
    EXPECT_EQ(table->shelfPage(), 1) << "a shelf always opens on page 1";
}

TEST_F(MakeupTest, TheNextButtonLeadsToTheDressUpRoomAndTheBackKeyToCharacterSelection) {
    openTable();
    tapNode(table->nextItem());
    frames(1);
    // The test accepts both states of the game. If the dress-up scene is there it must be running;
    // if not, the attempt must be logged and the makeup table must stay.
    const bool dressupBuilt = runningClass() == "dressup_girl1";
    if (!dressupBuilt) {
        EXPECT_TRUE(logged("Scene dressup_girl1 is not in the game yet"));
        EXPECT_EQ(runningClass(), "weddingmakeup");
    }
    // Opened again because the next button may have led away, and the back key has to be pressed
    // from the makeup table.
    open("weddingmakeup");
    brindelle_back_key();
    frames(1);
    EXPECT_EQ(runningClass(), "char_selection");
    EXPECT_TRUE(logged("Tested OK"));
}
