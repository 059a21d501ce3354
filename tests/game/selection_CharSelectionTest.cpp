// Character selection: paging the three brides, choosing one, the sound and home buttons and
// what the screen asks of the host when it is built.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameTest.h"
#include "HelloWorld.h"
#include "char_selection.h"
#include "girl1_selection.h"
#include "render/TextureCache.h"
#include "scene/MenuItem.h"

using testsupport::GameTest;

namespace {
// Lines are matched whole, so a call logged with its argument, such as "musicVolume 0.00", counts
// only when the argument is given too.
size_t countOf(const std::vector<std::string>& calls, const std::string& line) {
    return size_t(std::count(calls.begin(), calls.end(), line));
}
}  // namespace

// Boots the game before each test and works on the live screen. The layer pointer from
// openScreen() belongs to the scene running at that moment, so tests fetch a new one after every
// scene change they want to look into.
class CharSelectionTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        boot();
    }
    // A node counts as shown when its centre lies within the 768 x 1024 design area, edges
    // included. The screen hides brides, names and arrows by parking them outside it, so position
    // alone decides here and no visibility flag is read.
    static bool onScreen(eng::Node* n) {
        const eng::Vec2 c = centreOf(n);
        return c.x >= 0 && c.x <= 768 && c.y >= 0 && c.y <= 1024;
    }
    // EXPECT is used because gtest's ASSERT macros return without a value and so do not compile in
    // a function that returns a pointer.
    char_selection* openScreen() {
        open("char_selection");
        auto* s = dynamic_cast<char_selection*>(runningLayer());
        EXPECT_NE(s, nullptr);
        return s;
    }
    // The bride and name on show, and only those, at their points.
    void expectShowing(char_selection* s, int bride) {
        // Numbers run from 1 to kBrides inclusive. With bride 2 on show the expected pattern is
        // hidden, shown, hidden, for pictures and names alike.
        for (int i = 1; i <= char_selection::kBrides; ++i) {
            EXPECT_EQ(onScreen(s->bride(i)), i == bride) << "bride " << i;
            EXPECT_EQ(onScreen(s->name(i)), i == bride) << "name " << i;
        }
        EXPECT_NEAR(centreOf(s->bride(bride)).x, 396, 0.5);
        EXPECT_NEAR(centreOf(s->bride(bride)).y, 510, 0.5);
        EXPECT_NEAR(centreOf(s->name(bride)).x, 361, 0.5);
        EXPECT_NEAR(centreOf(s->name(bride)).y, 125, 0.5);
    }
};

TEST_F(CharSelectionTest, BuildStartsANewMakeoverAndAsksForPromotionAndAnAd) {
    // Each value differs from the one expected after the build, for example 200 against 0 and 7
    // against 1, so a check can pass only if building the screen really wrote the variable.
    // nolipstick works the other way: its 2 has to survive.
    var_lipstick_r = 200;
    var_eyelash_b = 9;
    var_crown_pass = 7;
    var_earring_pass = 3;
    chk_eyelash = 1;
    nolipstick = 2;
    // Booting has already logged host calls, so only entries from this index onwards belong to the
    // screen. The order is checked as well, which makes entry before + 2 the sendScreen call whose
    // argument is read below.
    const size_t before = director()->getHostCalls()->log().size();
    char_selection* s = openScreen();

    EXPECT_EQ(var_lipstick_r, 0);
    EXPECT_EQ(var_eyelash_b, 0);
    EXPECT_EQ(var_crown_pass, 1);
    EXPECT_EQ(var_earring_pass, 0);
    EXPECT_EQ(chk_eyelash, 0);
    EXPECT_EQ(nolipstick, 2) << "category flags are outside the reset";

    const auto& log = director()->getHostCalls()->log();
    std::vector<std::string> methods;
    for (size_t i = before; i < log.size(); ++i) methods.push_back(log[i].method);
    EXPECT_EQ(methods, (std::vector<std::string>{"mainScreenFalse", "showMore", "sendScreen", "showInterstitialAd"}));
    EXPECT_EQ(log[before + 2].args, std::vector<std::string>{"Brindelle_char_selection"});
    EXPECT_EQ(countOf(audioCalls(), "stopAllEffects"), 1u);

    EXPECT_EQ(s->brideOnShow(), 1);
    expectShowing(s, 1);
    EXPECT_NEAR(centreOf(s->nextArrow()).x, 350, 0.5);
    EXPECT_NEAR(centreOf(s->nextArrow()).y, 35, 0.5);
    EXPECT_FALSE(onScreen(s->previousArrow()));
    // The stage's curtains are drawn over the brides, the buttons over everything.
    eng::Node* shelf = findPicture("charselctionshelf.png");
    ASSERT_NE(shelf, nullptr);
    const auto& kids = s->getChildren();
    // Both searches walk the same child list, so the iterators can be compared: the greater one
    // stands later in the list.
    EXPECT_GT(std::find(kids.begin(), kids.end(), shelf), std::find(kids.begin(), kids.end(), s->bride(3)));
    EXPECT_NEAR(centreOf(s->homeItem()).x, 45, 0.5);
    EXPECT_NEAR(centreOf(s->soundItem()).x, 707, 0.5);
    EXPECT_NEAR(centreOf(s->soundItem()).y, 965, 0.5);
    // The z order is read from the item's parent, the menu, because that is the node placed among
    // the screen's other layers.
    EXPECT_EQ(s->homeItem()->getParent()->getZOrder(), 2);
}

// Each row is a tap on one of the arrows and the state it leaves.
TEST_F(CharSelectionTest, ArrowsPageThroughTheBridesAndParkAtTheEnds) {
    char_selection* s = openScreen();
    // Fields are the arrow to tap, the bride expected afterwards, and whether each arrow is then
    // on screen.
    struct Step { bool next; int bride; bool nextShown, previousShown; };
    // The rows build on one another and must stay in this order: from bride 1 they lead to 2, 3,
    // 2, 3, 2 and 1. That reaches both ends and also turns back from the middle in each direction.
    const Step steps[] = {
        {true, 2, true, true},   {true, 3, false, true}, {false, 2, true, true},
        {true, 3, false, true},  {false, 2, true, true}, {false, 1, true, false},
    };
    for (const Step& st : steps) {
        tapNode(st.next ? s->nextArrow() : s->previousArrow());
        // The trace names the row in failures reported from inside expectShowing(), which would
        // otherwise point only at the helper's lines.
        SCOPED_TRACE(testing::Message() << "to bride " << st.bride);
        EXPECT_EQ(s->brideOnShow(), st.bride);
        expectShowing(s, st.bride);
        EXPECT_EQ(onScreen(s->nextArrow()), st.nextShown);
        EXPECT_EQ(onScreen(s->previousArrow()), st.previousShown);
        // An arrow's resting point is checked only while it is on show; where a parked arrow lies
        // does not matter as long as it is off screen.
        if (st.nextShown) {
            EXPECT_NEAR(centreOf(s->nextArrow()).y, 40, 0.5) << "paging raises it from 35 to 40";
        }
        if (st.previousShown) {
            EXPECT_NEAR(centreOf(s->previousArrow()).x, 90, 0.5);
        }
    }
    EXPECT_EQ(runningClass(), "char_selection") << "paging never chooses a bride";
}

// Goes 1, 2, 3 and back to 2, then looks pictures up by file name. The other paging checks use
// bride and name numbers only, so they would not notice number 2 carrying the wrong artwork.
TEST_F(CharSelectionTest, NextNextPreviousShowsRubyWithBothArrows) {
    char_selection* s = openScreen();
    tapNode(s->nextArrow());
    tapNode(s->nextArrow());
    tapNode(s->previousArrow());
    EXPECT_EQ(s->brideOnShow(), 2);
    eng::Node* ruby = findPicture("character1nameruby.png");
    ASSERT_NE(ruby, nullptr);
    EXPECT_TRUE(onScreen(ruby));
    EXPECT_TRUE(onScreen(findPicture("character2.png")));
    EXPECT_TRUE(onScreen(s->nextArrow()) && onScreen(s->previousArrow()));
}

TEST_F(CharSelectionTest, WhereAnArrowWouldBeAtTheEndsNothingHappens) {
    char_selection* s = openScreen();
    // A fixed point is tapped because the arrow itself is parked off screen at this end, so there
    // is no node here to aim at.
    tap(90, 40);  // the previous arrow's place on bride 1
    EXPECT_EQ(s->brideOnShow(), 1);
    tapNode(s->nextArrow());
    tapNode(s->nextArrow());
    tap(350, 40);  // the next arrow's place on bride 3
    EXPECT_EQ(s->brideOnShow(), 3);
    expectShowing(s, 3);
    // 0 and 4 lie just outside the range 1 to 3 and -1 is negative. A direct call with any of them
    // has to leave bride 3 and her name in place.
    for (int outside : {0, 4, -1}) {
        s->char_display(outside);
        expectShowing(s, 3);
    }
}

TEST_F(CharSelectionTest, ChoosingABrideStoresHerBeforeHerScreenIsBuilt) {
    for (int bride = 1; bride <= 3; ++bride) {
        SCOPED_TRACE(bride);
        char_selection* s = openScreen();
        // Taps next bride - 1 times: not at all for bride 1, twice for bride 3. The screen is
        // opened anew in each round because choosing a bride leaves it.
        for (int i = 1; i < bride; ++i) tapNode(s->nextArrow());
        // 99 is no bride's number. If the choice were stored only after her screen had reported
        // itself, the callback below would capture 99 instead of 1, 2 or 3.
        char_color_check = 99;
        int storedWhenHerScreenReported = 0;
        bool promotionHidden = false;
        // Installed after openScreen(), so the selection screen's own sendScreen is not seen. The
        // first sendScreen after the tap comes from the bride's screen, and the zero check keeps a
        // later one from overwriting the captured number.
        onHostCall = [&](const std::string& method) {
            if (method == "hideMore") promotionHidden = true;
            if (method == "sendScreen" && !storedWhenHerScreenReported) storedWhenHerScreenReported = char_color_check;
        };
        tapNode(s->bride(bride));
        frames(1);
        // The callback holds references to locals of this loop round, so it must be removed before
        // they go out of scope.
        onHostCall = nullptr;
        EXPECT_TRUE(promotionHidden);
        EXPECT_EQ(storedWhenHerScreenReported, bride);
        EXPECT_EQ(runningClass(), "girl" + std::to_string(bride) + "_selection");
        EXPECT_EQ(char_color_check, bride);
    }
}

TEST_F(CharSelectionTest, SoundOffHereThenABrideKeepsTheMusicPaused) {
    char_selection* s = openScreen();
    EXPECT_EQ(audioCalls().back(), "resumeMusic");
    tapNode(s->soundItem());
    EXPECT_EQ(music, 0);
    EXPECT_EQ(s->soundItem()->getNormalImage()->pictureFile(), "soundof.png");
    // Both images change, so the button shows the same state while a finger is on it as it does at
    // rest.
    EXPECT_EQ(s->soundItem()->getSelectedImage()->pictureFile(), "soundof.png");
    EXPECT_EQ(audioCalls().back(), "pauseMusic");

    // Marks the end of the log before the choice, so that the counts below cover only what the
    // bride's screen does when it is built.
    const size_t mark = audioCalls().size();
    tapNode(s->bride(1));
    frames(1);
    auto* girl = dynamic_cast<girl1_selection*>(runningLayer());
    ASSERT_NE(girl, nullptr);
    EXPECT_EQ(girl->soundItem()->getNormalImage()->pictureFile(), "soundof.png");
    // Kept in one local so that both iterators below come from the same vector.
    const auto calls = audioCalls();
    const std::vector<std::string> since(calls.begin() + long(mark), calls.end());
    EXPECT_EQ(countOf(since, "resumeMusic"), 0u);
    EXPECT_EQ(countOf(since, "pauseMusic"), 1u);

    tapNode(girl->soundItem());
    EXPECT_EQ(music, 1);
    EXPECT_EQ(girl->soundItem()->getNormalImage()->pictureFile(), "soundon.png");
    EXPECT_EQ(audioCalls().back(), "resumeMusic");
}

// The menu's item mutes by volume, this button by pausing: turning it on here does not undo the
// menu's mute.
TEST_F(CharSelectionTest, MusicMutedInTheMenuStaysMutedWhenTurnedOnHere) {
    open("HelloWorld");
    auto* menu = dynamic_cast<HelloWorld*>(runningLayer());
    ASSERT_NE(menu, nullptr);
    tapNode(findPicture("defaultbtn.png"));
    seconds(1.0);
    tapNode(findPicture("innersoundon.png"));
    ASSERT_EQ(music, 0);
    // This point on the menu leads to character selection, as the cast two lines on requires.
    tap(94, 55);
    frames(1);
    auto* s = dynamic_cast<char_selection*>(runningLayer());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->soundItem()->getNormalImage()->pictureFile(), "soundof.png");
    tapNode(s->soundItem());
    EXPECT_EQ(music, 1);
    auto calls = audioCalls();
    // Searches backwards for the latest volume call; rfind with position 0 tests for a prefix.
    auto lastVolume = std::find_if(calls.rbegin(), calls.rend(), [](const std::string& c) { return c.rfind("musicVolume", 0) == 0; });
    ASSERT_NE(lastVolume, calls.rend());
    // The button resumed the music and set the shared flag to 1, yet the volume the menu set is
    // still zero: pausing and volume are separate states.
    EXPECT_EQ(*lastVolume, "musicVolume 0.00");
    EXPECT_EQ(calls.back(), "resumeMusic");
}

// The other way round: paused here, the menu's item only turns the volume up; the music plays
// again once a screen is built with the sound on.
TEST_F(CharSelectionTest, MusicPausedHereStaysPausedWhenTurnedOnInTheMenu) {
    eng::AudioEngine* audio = director()->getAudio();
    // Needs a track actually running, because this test asks the audio engine whether music plays
    // instead of reading the call log.
    audio->playBackgroundMusic("bgsound.mp3", true);
    char_selection* s = openScreen();
    ASSERT_TRUE(audio->isBackgroundMusicPlaying());
    tapNode(s->soundItem());
    ASSERT_FALSE(audio->isBackgroundMusicPlaying());

    tapNode(s->homeItem());
    frames(1);
    ASSERT_EQ(runningClass(), "HelloWorld");
    EXPECT_FALSE(audio->isBackgroundMusicPlaying()) << "the menu built with the sound off leaves it paused";
    tapNode(findPicture("defaultbtn.png"));
    seconds(1.0);
    tapNode(findPicture("innersoundoff.png"));
    EXPECT_EQ(music, 1);
    // Full volume together with music that is not playing is the point of the test: the menu's
    // item set the flag and the volume but did not resume.
    EXPECT_FLOAT_EQ(audio->backgroundMusicVolume(), 1.0f);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());

    tap(94, 55);
    frames(1);
    s = dynamic_cast<char_selection*>(runningLayer());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->soundItem()->getNormalImage()->pictureFile(), "soundon.png");
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
}

TEST_F(CharSelectionTest, AnUnexpectedSoundValueIsLeftAlone) {
    // Set before the screen is built, so both the build and the tap meet a value that is neither 0
    // nor 1. The mark also precedes the build, so a pause or resume from either would be counted.
    music = 5;
    const size_t mark = audioCalls().size();
    char_selection* s = openScreen();
    tapNode(s->soundItem());
    EXPECT_EQ(music, 5);
    EXPECT_EQ(s->soundItem()->getNormalImage()->pictureFile(), "soundon.png");
    const auto calls = audioCalls();
    const std::vector<std::string> since(calls.begin() + long(mark), calls.end());
    EXPECT_EQ(countOf(since, "resumeMusic") + countOf(since, "pauseMusic"), 0u);
}

TEST_F(CharSelectionTest, AHostWithoutPromotionOrAdsStillLetsABrideBeChosen) {
    // The fixture has already booted with these methods on offer, so the game is shut down and
    // started again once the list of withheld ones is filled.
    brindelle_shutdown();
    withheld = {"showMore", "hideMore", "mainScreenFalse", "showInterstitialAd"};
    boot();
    char_selection* s = openScreen();
    expectShowing(s, 1);
    tapNode(s->nextArrow());
    tapNode(s->bride(2));
    frames(1);
    EXPECT_EQ(runningClass(), "girl2_selection");
    EXPECT_EQ(char_color_check, 2);
    EXPECT_NE(findPicture("bath2.png"), nullptr);
}

TEST_F(CharSelectionTest, HomeButtonAndBackKeyReturnToTheMainMenu) {
    char_selection* s = openScreen();
    tapNode(s->homeItem());
    frames(1);
    EXPECT_EQ(runningClass(), "HelloWorld");
    openScreen();
    // Clears the log so that the line found below must come from this press of the back key.
    eng::logcapture::clear();
    brindelle_back_key();
    frames(1);
    EXPECT_TRUE(logged("Tested OK"));
    EXPECT_EQ(runningClass(), "HelloWorld");
}

TEST_F(CharSelectionTest, LiftingAFingerDropsPicturesNobodyShows) {
    openScreen();
    eng::TextureCache* cache = director()->getTextureCache();
    // A salon picture: neither this screen nor the next one (whose pictures are kept for it) shows it.
    cache->addImage("Btn_Dryer.png");
    frames(1);  // until the frame is over the cache counts it as just handed out
    ASSERT_NE(cache->find("Btn_Dryer.png"), nullptr);
    // The tap hits no button; lifting the finger is enough to drop the unused picture, while
    // character1.png stays because it is on show.
    tap(700, 500);  // on the curtain, beside the bride
    EXPECT_EQ(cache->find("Btn_Dryer.png"), nullptr);
    EXPECT_NE(cache->find("character1.png"), nullptr);
    EXPECT_EQ(runningClass(), "char_selection");
}
