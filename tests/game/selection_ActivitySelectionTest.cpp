// The three brides' activity selection screens: what each writes and asks for when built, the
// paged cards and where each page shows its card, the cards opening the activities, and the
// ways out.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "ActivitySelection.h"
#include "GameTest.h"
#include "SceneTable.h"
#include "scene/MenuItem.h"

using testsupport::GameTest;

namespace {
// Runs the same tests against three activity selection screens, with the differences between them
// held in one table row each. A test opens the screen named by its row, pages with the arrows and
// compares card positions, host calls, audio calls and shared makeover variables with that row.
// Activities are looked up in the scene table, so the expected result of tapping a card follows
// from whether its scene can be built.
struct ScreenCase {
    const char* className;
    int bride;
    bool ad;
    int pagesAt396;  // pages 1..n show their card at (396, 510) when paged to
};
// The last column counts pages from 1: with 2, pages 1 and 2 return to (396, 510) and pages 3 to 5
// to the centre; with 0, every page reached by an arrow is centred.
const ScreenCase kCases[] = {
    {"girl1_selection", 1, false, 2},
    {"girl2_selection", 2, true, 0},
    {"girl3_selection", 3, false, 0},
};
// GoogleTest finds this by argument-dependent lookup and prints the class name for a failing
// parameter instead of its raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.className; }
const char* const kCardNames[] = {"bath", "makeover", "hairspa", "makeup", "dressup"};
// Runs parallel to kCardNames, both indexed by page - 1: page 3 shows the hairspa card and opens
// new_hair_sallon. Reordering one array means reordering the other.
const char* const kActivities[] = {"BathView", "facial_spa", "new_hair_sallon", "weddingmakeup", "dressup_girl1"};

// A scene that is listed with a null factory counts as missing, just like one that is not listed.
bool sceneExists(const std::string& className) {
    for (const auto& e : scenetable::entries())
        if (className == e.className) return e.factory != nullptr;
    return false;
}
}  // namespace

class ActivitySelectionTest : public GameTest, public testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        boot();
    }
    ActivitySelection* openScreen() {
        open(GetParam().className);
        auto* s = dynamic_cast<ActivitySelection*>(runningLayer());
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
        // returning void.
        EXPECT_NE(s, nullptr);
        return s;
    }
    // Tests the node's centre against the 768 by 1024 window, edges included, so a card that is
    // parked outside counts as hidden whatever its visible flag says.
    static bool onScreen(eng::Node* n) {
        const eng::Vec2 c = centreOf(n);
        return c.x >= 0 && c.x <= 768 && c.y >= 0 && c.y <= 1024;
    }
    void expectCardAt(ActivitySelection* s, int page, float x, float y) {
        // Checks all the cards, not just the wanted one, so a card left behind by the previous
        // page fails the test.
        for (int p = 1; p <= ActivitySelection::kPages; ++p) EXPECT_EQ(onScreen(s->card(p)), p == page) << "card " << p;
        EXPECT_NEAR(centreOf(s->card(page)).x, x, 0.5) << "page " << page;
        EXPECT_NEAR(centreOf(s->card(page)).y, y, 0.5) << "page " << page;
    }
    // Only pages forward. If the screen is already at or past the page, nothing is tapped.
    void pageTo(ActivitySelection* s, int page) {
        while (s->pageOnShow() < page) tapNode(s->nextArrow());
    }
};

TEST_P(ActivitySelectionTest, BuildWritesTheBrideResetsTheMakeoverAndReports) {
    const ScreenCase& c = GetParam();
    // The variables start from values a fresh makeover would not have, so the checks after the
    // build prove that it wrote them. noblush is the exception: it must keep its 1.
    char_color_check = 99;
    var_blush_g = 40;
    var_hair_pass = 4;
    var_nackless_pass = 2;
    noblush = 1;
    // Booting may already have logged calls, so only entries from this index on are attributed to
    // building the screen.
    const size_t before = director()->getHostCalls()->log().size();
    ActivitySelection* s = openScreen();

    EXPECT_EQ(char_color_check, c.bride);
    EXPECT_EQ(var_blush_g, 0);
    EXPECT_EQ(var_hair_pass, 1);
    EXPECT_EQ(var_nackless_pass, 0);
    EXPECT_EQ(noblush, 1);

    const auto& log = director()->getHostCalls()->log();
    std::vector<std::string> methods;
    for (size_t i = before; i < log.size(); ++i) methods.push_back(log[i].method);
    const std::vector<std::string> expected = c.ad ? std::vector<std::string>{"showInterstitialAd", "sendScreen"}
                                                   : std::vector<std::string>{"sendScreen"};
    EXPECT_EQ(methods, expected) << "no promotion calls on these screens";
    EXPECT_EQ(log.back().args, std::vector<std::string>{"Brindelle_girl" + std::to_string(c.bride) + "_selection"});
    EXPECT_EQ(audioCalls().back(), "resumeMusic");
    EXPECT_NE(std::find(audioCalls().begin(), audioCalls().end(), "stopAllEffects"), audioCalls().end());

    for (int p = 1; p <= ActivitySelection::kPages; ++p)
        EXPECT_EQ(s->card(p)->pictureFile(), kCardNames[p - 1] + std::to_string(c.bride) + ".png");
    EXPECT_EQ(s->pageOnShow(), 1);
    // Every bride's first card is built at (396, 510), including those whose pagesAt396 is 0; for
    // them the position changes only once paging returns to page 1.
    expectCardAt(s, 1, 396, 510);
    EXPECT_NEAR(centreOf(s->nextArrow()).x, 666, 0.5);
    EXPECT_NEAR(centreOf(s->nextArrow()).y, 30, 0.5);
    EXPECT_EQ(s->nextArrow()->getZOrder(), 10);
    EXPECT_FALSE(onScreen(s->previousArrow()));
    EXPECT_NEAR(centreOf(findPicture("changepanel.png")).x, 384, 0.5);
    EXPECT_NEAR(centreOf(findPicture("changepanel.png")).y, 65, 0.5);
}

// Out to the dress-up card and back to the bath card, with each page's show point: bride 1's
// first two cards show at (396, 510), every other card at the window centre, and on the other
// brides' screens the bath card too comes back to the centre, not where it was built.
TEST_P(ActivitySelectionTest, ArrowsPageTheFiveCardsToTheirShowPoints) {
    const ScreenCase& c = GetParam();
    ActivitySelection* s = openScreen();
    auto expectPage = [&](int page) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        EXPECT_EQ(s->pageOnShow(), page);
        if (page <= c.pagesAt396) expectCardAt(s, page, 396, 510);
        else expectCardAt(s, page, 384, 512);
        EXPECT_EQ(onScreen(s->nextArrow()), page < 5);
        EXPECT_EQ(onScreen(s->previousArrow()), page > 1);
        if (page < 5) {
            // Paging puts the next arrow at height 45, while the build places it at 30.
            EXPECT_NEAR(centreOf(s->nextArrow()).y, 45, 0.5);
        }
        if (page > 1) {
            EXPECT_NEAR(centreOf(s->previousArrow()).x, 90, 0.5);
        }
    };
    for (int page = 2; page <= 5; ++page) {
        tapNode(s->nextArrow());
        expectPage(page);
    }
    // On the last page the arrow is parked, so a tap on its old place must not page on or wrap
    // round to the first card.
    tap(666, 45);  // where the next arrow was: nothing
    expectPage(5);
    for (int page = 4; page >= 1; --page) {
        tapNode(s->previousArrow());
        expectPage(page);
    }
    tap(90, 45);  // where the previous arrow was: nothing
    expectPage(1);
    // Page numbers just outside 1 to 5 are ignored: the card on show, its position and both arrows
    // stay as they were.
    s->char_display(6);
    s->char_display(0);
    expectPage(1);
    EXPECT_EQ(runningClass(), c.className);
}

TEST_P(ActivitySelectionTest, EachCardOpensItsActivity) {
    const ScreenCase& c = GetParam();
    for (int page = 1; page <= ActivitySelection::kPages; ++page) {
        const std::string activity = kActivities[page - 1];
        SCOPED_TRACE(activity);
        // Reopened for each card, because the tap before may have replaced the screen.
        ActivitySelection* s = openScreen();
        pageTo(s, page);
        // Cleared so that a message about a missing scene can only come from this tap.
        eng::logcapture::clear();
        tapNode(s->card(page));
        // The scene change takes effect on the next frame, so the running class is read after it.
        frames(1);
        if (sceneExists(activity)) {
            EXPECT_EQ(runningClass(), activity);
            EXPECT_EQ(char_color_check, c.bride);
        } else {
            EXPECT_TRUE(logged("Scene " + activity + " is not in the game yet"));
            EXPECT_EQ(runningClass(), c.className);
        }
    }
}

TEST_P(ActivitySelectionTest, BackKeyGoesToCharacterSelectionAndHomeToTheMenu) {
    openScreen();
    brindelle_back_key();
    frames(1);
    EXPECT_TRUE(logged("Tested OK"));
    EXPECT_EQ(runningClass(), "char_selection");
    // The back key has left the screen, so it is built again before the home button is tried.
    ActivitySelection* s = openScreen();
    tapNode(s->homeItem());
    frames(1);
    EXPECT_EQ(runningClass(), "HelloWorld");
}

TEST_P(ActivitySelectionTest, SoundButtonPausesAndResumes) {
    ActivitySelection* s = openScreen();
    tapNode(s->soundItem());
    EXPECT_EQ(music, 0);
    EXPECT_EQ(s->soundItem()->getNormalImage()->pictureFile(), "soundof.png");
    EXPECT_EQ(audioCalls().back(), "pauseMusic");
    tapNode(s->soundItem());
    EXPECT_EQ(music, 1);
    EXPECT_EQ(s->soundItem()->getSelectedImage()->pictureFile(), "soundon.png");
    EXPECT_EQ(audioCalls().back(), "resumeMusic");
}

// The class name becomes the suffix of each test's name. GoogleTest requires suffixes to be unique
// and made of letters, digits and underscores, which these are.
INSTANTIATE_TEST_SUITE_P(Brides, ActivitySelectionTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ScreenCase>& i) { return std::string(i.param.className); });
