// Launch: settings keys, language number, the vertical shrink, background and foreground.
#include <gtest/gtest.h>

#include <climits>

#include <cmath>

#include "AppDelegate.h"
#include "GameTest.h"
#include "director/NotificationCenter.h"
#include "director/Scheduler.h"
#include "scene/Scene.h"

using testsupport::GameTest;

// Unlike fixtures that boot in SetUp, this one leaves boot() to each test, so the language can be
// set first and a test can launch several times over the same settings.
class LaunchTest : public GameTest {};

TEST_F(LaunchTest, FirstLaunchWritesTheLaunchKeysAndSweepsNothing) {
    boot();
    auto* s = settings();
    EXPECT_EQ(s->getInt("SpineResetData"), 1000);
    EXPECT_EQ(s->getInt("SpineIndex"), 1);
    EXPECT_FALSE(s->getBool("IsAppOpenFirsTime_Spine"));
    EXPECT_FLOAT_EQ(s->getFloat("Scale_Ratio"), 1.0f);
    EXPECT_FALSE(s->getBool("Ad_Gravity_Bottom"));
    // Looking in all() tells an absent key from one stored as false, which getBool() without a
    // default does not.
    EXPECT_EQ(s->all().count("SpineDataFlag_"), 0u);
    EXPECT_EQ(runningClass(), "SplashActivity");
    EXPECT_EQ(My_ScreenSize, eng::Size(768, 1024));
    EXPECT_EQ(director()->getAnimationInterval(), 1.0 / 60);
    EXPECT_FALSE(director()->isDisplayStats());
    // The tracker is set up before the first scene, and the language is sent as a decimal.
    auto calls = director()->getHostCalls()->log();
    // Stops the test before the fixed indices below could read past the end of the log.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "setTrackerWithTrackingId");
    EXPECT_EQ(calls[1].method, "call_multilang");
    EXPECT_EQ(calls[1].args, std::vector<std::string>{"13"});
}

TEST_F(LaunchTest, SecondLaunchMakesExactlyOneSweepPassAndTheStoreSurvivesOnDisk) {
    boot();
    // The sweep reads the name stored under the key "1000" and clears the flag called
    // "SpineDataFlag_" plus that name, here "SpineDataFlag_bride_pack".
    settings()->setString("1000", "bride_pack");
    // Written to disk before the shutdown, because the next launch has to read it back from there.
    settings()->flush();
    brindelle_shutdown();
    eng::logcapture::clear();
    boot();
    EXPECT_TRUE(settings()->all().count("SpineDataFlag_bride_pack"));
    // The default is true, so a false result can only be a stored false and not a missing key.
    EXPECT_FALSE(settings()->getBool("SpineDataFlag_bride_pack", true));
    EXPECT_TRUE(logged("bride_pack"));
    // The bare key appears when a swept key is absent. A second pass would have reached "1001",
    // which is not stored, and left it behind; its absence shows that only "1000" was visited.
    EXPECT_EQ(settings()->all().count("SpineDataFlag_"), 0u);
}

TEST_F(LaunchTest, SecondLaunchWithTheSweptKeyAbsentClearsTheBareFlag) {
    boot();
    brindelle_shutdown();
    boot();
    EXPECT_TRUE(settings()->all().count("SpineDataFlag_"));
    EXPECT_FALSE(settings()->getBool("SpineDataFlag_", true));
}

TEST_F(LaunchTest, AnAbsurdSweepBoundIsCutShortWithALogLine) {
    boot();
    // "1001" is the second key of the sweep, so clearing its flag shows that more than one pass
    // ran before the cut.
    settings()->setString("1001", "second");
    settings()->setInt("SpineResetData", 2147483647);
    settings()->flush();
    brindelle_shutdown();
    boot();
    EXPECT_TRUE(settings()->all().count("SpineDataFlag_second"));
    EXPECT_TRUE(logged("Launch: \"SpineResetData\" is 2147483647; swept the first 1000 keys only"));
    // The launch puts the bound back to 1000, so the huge value does not carry over to the next
    // launch.
    EXPECT_EQ(settings()->getInt("SpineResetData"), 1000);
    EXPECT_EQ(runningClass(), "SplashActivity");
}

// A plain TEST, because the lookup is static and needs no running game. Codes match exactly: an
// unknown, empty, upper-case or region-tagged code gives 13, the number for "en".
TEST(LanguageNumber, TableOfCodes) {
    const std::pair<const char*, int> cases[] = {
        {"ad", 0}, {"de", 10}, {"en", 13}, {"hr", 22}, {"lv", 31}, {"th", 49}, {"zh", 54},
        {"xx", 13}, {"", 13}, {"DE", 13}, {"de_DE", 13},
    };
    for (auto& [code, number] : cases) EXPECT_EQ(AppDelegate::languageNumber(code), number) << code;
}

TEST_F(LaunchTest, DeviceLanguageOrTheStoredChoice) {
    language = "de";
    boot();
    EXPECT_EQ(LanguageID, 10);
    // From now on the stored number is used in place of the device's language, so the next launch
    // no longer gives 10 although the device still says "de".
    settings()->setBool("IsLocalAppLanguage", true);
    settings()->flush();
    brindelle_shutdown();
    boot();
    EXPECT_EQ(LanguageID, 0);  // "MyMultiLanguageID" is absent
    EXPECT_EQ(director()->getHostCalls()->log()[1].args, std::vector<std::string>{"0"});
    // A stored number the table does not have counts as absent.
    for (int stored : {55, -1, 2147483647}) {
        // 55 is one past the last number in use, 54; -1 lies below the first. Each needs a fresh
        // launch because the number is read only while booting.
        settings()->setInt("MyMultiLanguageID", stored);
        settings()->flush();
        brindelle_shutdown();
        boot();
        EXPECT_EQ(LanguageID, 0) << stored;
        EXPECT_TRUE(logged("Launch: \"MyMultiLanguageID\" is " + std::to_string(stored) +
                           ", not a language; treated as absent"));
    }
    settings()->setInt("MyMultiLanguageID", 54);
    settings()->flush();
    brindelle_shutdown();
    boot();
    EXPECT_EQ(LanguageID, 54);
}

TEST_F(LaunchTest, ShrinkRequestNinetySevenAndItsRepeat) {
    boot();
    // The scale is the request plus two, in hundredths: 97 gives ScalePixels 98 and a ratio of
    // 0.99. Likewise 48 gives 0.50 and 12 gives 0.14 in the tests below.
    brindelle_native_ScaleMyView("97");
    EXPECT_FLOAT_EQ(ScalePixels, 98.0f);
    eng::Scene* scene = director()->getRunningScene();
    // The shrink is vertical and works towards the anchor, so an anchor at the bottom centre keeps
    // the lower edge still and frees space at the top.
    EXPECT_EQ(scene->getAnchorPoint(), eng::Vec2(0.5f, 0.0f));
    EXPECT_TRUE(logged("Scale :e 98.000000"));
    EXPECT_TRUE(logged("Scale : 0.990000"));
    EXPECT_TRUE(logged("97 View Scale"));
    EXPECT_FLOAT_EQ(settings()->getFloat("Scale_Ratio"), 0.99f);
    // The shrink is an action that runs over several frames; half a second's worth lets it finish,
    // as the count of running actions confirms.
    frames(30);
    EXPECT_FLOAT_EQ(scene->getScaleY(), 0.99f);
    EXPECT_FLOAT_EQ(scene->getScaleX(), 1.0f);
    EXPECT_EQ(scene->numberOfRunningActions(), 0);
    // The same request again while the same scene runs: nothing happens.
    brindelle_native_ScaleMyView("97");
    EXPECT_EQ(scene->numberOfRunningActions(), 0);
    // The bottom of the scene stays on the bottom edge.
    EXPECT_NEAR(scene->convertToWorldSpace({0, 0}).y, 0, 1e-3);
    // The top edge comes down to 1024 x 0.99 = 1013.76.
    EXPECT_NEAR(scene->convertToWorldSpace({0, 1024}).y, 1013.76, 1e-2);
}

TEST_F(LaunchTest, ShrinkWithTheBannerAtTheBottomAnchorsAtTheTop) {
    boot();
    // Set after booting and still honoured, because the flag is looked up when the request
    // arrives. The anchor moves to the top edge, which leaves the free space at the bottom.
    settings()->setBool("Ad_Gravity_Bottom", true);
    brindelle_native_ScaleMyView("48");
    EXPECT_EQ(director()->getRunningScene()->getAnchorPoint(), eng::Vec2(0.5f, 1.0f));
    frames(30);
    EXPECT_FLOAT_EQ(director()->getRunningScene()->getScaleY(), 0.50f);
}

TEST_F(LaunchTest, ShrinkRequestsThatAreNotNumbersOrTooBigAreMended) {
    boot();
    eng::Scene* scene = director()->getRunningScene();
    // None of these begins with a digit, not even " 12" with its leading space, so each leaves the
    // scene at full height.
    for (const char* bad : {"", "abc", "-5", " 12"}) {
        brindelle_native_ScaleMyView(bad);
        frames(30);
        EXPECT_FLOAT_EQ(scene->getScaleY(), 1.0f) << bad;
    }
    EXPECT_FLOAT_EQ(ScalePixels, 100.0f);
    brindelle_native_ScaleMyView("250");
    frames(30);
    EXPECT_FLOAT_EQ(scene->getScaleY(), 1.0f);  // never larger than the window
    brindelle_native_ScaleMyView("12abc");      // leading digits count
    frames(30);
    EXPECT_FLOAT_EQ(scene->getScaleY(), 0.14f);
}

TEST_F(LaunchTest, BackgroundAndForegroundTouchOnlyTheMusicAndTheFrameLoop) {
    boot();
    director()->getAudio()->playBackgroundMusic("bgsound.mp3", true);
    // An effect is playing too, so the exact list at the end also proves that going to the
    // background makes no call for effects.
    const unsigned effect = director()->getAudio()->playEffect("particleSound.mp3");
    ASSERT_GT(effect, 0u);
    const size_t before = audioCalls().size();
    brindelle_enter_background();
    EXPECT_FALSE(director()->isAnimating());
    const uint64_t frame = director()->frameCount();
    // With the frame loop stopped these ten frames must not advance the counter.
    frames(10);
    EXPECT_EQ(director()->frameCount(), frame);
    brindelle_enter_foreground();
    EXPECT_TRUE(director()->isAnimating());
    auto calls = audioCalls();
    EXPECT_EQ(std::vector<std::string>(calls.begin() + long(before), calls.end()),
              (std::vector<std::string>{"pauseMusic", "resumeMusic"}));
}

TEST_F(LaunchTest, ForegroundKeepsMusicThePlayerPausedPaused) {
    boot();
    director()->getAudio()->playBackgroundMusic("bgsound.mp3", true);
    // Paused before the game leaves the foreground, so coming back must tell this pause from the
    // one that entering the background makes.
    director()->getAudio()->pauseBackgroundMusic();
    brindelle_enter_background();
    brindelle_enter_foreground();
    EXPECT_NE(audioCalls().back(), "resumeMusic");
    EXPECT_FALSE(director()->getAudio()->isBackgroundMusicPlaying());
}

TEST_F(LaunchTest, ARepeatedBackgroundReportStillBringsTheMusicBack) {
    boot();
    director()->getAudio()->playBackgroundMusic("bgsound.mp3", true);
    brindelle_enter_background();
    // The second report finds the music already paused by the first. Taking that for the player's
    // own pause would leave it silent on return.
    brindelle_enter_background();
    brindelle_enter_foreground();
    EXPECT_TRUE(director()->getAudio()->isBackgroundMusicPlaying());
    EXPECT_TRUE(director()->isAnimating());
}

// The state is JSON in UTF-8 whatever bytes the log holds: well-formed characters stay as
// they are, every other byte is written as the code point of its value.
TEST_F(LaunchTest, TheStateStaysUtf8WhateverBytesTheLogHolds) {
    boot();
    struct Case { const char* logged; const char* inJson; };
    const Case cases[] = {
        {"raw \xff\xfe", "raw \\u00ff\\u00fe"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
        {"cut \xc3", "cut \\u00c3"},
        {"overlong \xc0\xaf", "overlong \\u00c0\\u00af"},
        {"surrogate \xed\xa0\x80", "surrogate \\u00ed\\u00a0\\u0080"},
        {"stray \x80 tail", "stray \\u0080 tail"},
    };
    // Passed as an argument to "%s", so the text is not itself read as a format.
    for (const Case& c : cases) eng::log("%s", c.logged);
    const std::string state = brindelle_debug_state_json();
    // The quotes are part of the search, so the whole log line has to match and not just a piece
    // of it.
    for (const Case& c : cases)
        EXPECT_NE(state.find(std::string("\"") + c.inJson + "\""), std::string::npos) << c.inJson;
}

TEST_F(LaunchTest, ARecreatedContextRestoresTexturesAndPostsTheNotification) {
    boot();
    const std::string before = brindelle_debug_state_json();
    ASSERT_TRUE(testsupport::sharedGL().recreateContext());  // a real loss: every old name is gone
    // Reporting the surface again after the loss is what makes the game reload its textures and
    // post the event, so it has to follow the new context.
    brindelle_surface_ready(768, 1024);
    const auto& posted = director()->getNotificationCenter()->posted();
    EXPECT_EQ(posted, std::vector<std::string>{"event_come_to_foreground"});
    EXPECT_EQ(runningClass(), "SplashActivity");
    frames(1);
    eng::Image shot = testsupport::sharedGL().readPixels();
    const uint8_t* p = shot.pixel(384, 200);
    // The three channels together must exceed 60, which a black or nearly black pixel does not
    // reach.
    EXPECT_GT(int(p[0]) + p[1] + p[2], 60) << "the splash still draws after the context came back";
}

TEST_F(LaunchTest, StrangeHostInputIsHarmless) {
    boot();
    brindelle_surface_resized(-1, 0);
    // Sizes no surface has are turned away with a line: drawn, they overflowed the frame's ints.
    const eng::Size frame = director()->getOpenGLView()->getFrameSize();
    brindelle_surface_resized(INT_MAX, INT_MAX);
    brindelle_surface_viewport(0, 0, 16385, 1024);
    brindelle_surface_viewport(INT_MIN, 0, 768, 1024);
    frames(1);
    EXPECT_EQ(director()->getOpenGLView()->getFrameSize(), frame);
    EXPECT_TRUE(logged("Surface: ignoring a resized surface of 2147483647 x 2147483647 pixels"));
    EXPECT_TRUE(logged("Surface: ignoring a viewport of 16385 x 1024 pixels"));
    EXPECT_TRUE(logged("Surface: ignoring a viewport of 768 x 1024 pixels at (-2147483648, 0)"));
    brindelle_touches_begin(0, nullptr, nullptr, nullptr);
    brindelle_touches_end(3, nullptr, nullptr, nullptr);
    brindelle_frame(-5);
    brindelle_frame(1e9);
    // A clock step that is not a number must not stop the timers for good.
    int fired = 0;
    // Fires every 0.1 seconds without end. At 60 frames a second, seven frames make about 0.117
    // seconds: one firing, not two. Had the NaN been added to the elapsed time, that sum would
    // stay NaN, compare false with the interval and never fire.
    director()->getScheduler()->schedule(director()->getRunningScene(), "tick", [&fired](float) { ++fired; },
                                         0.1f, -1, 0.0f, false);
    brindelle_frame(std::nan(""));
    frames(7);
    EXPECT_EQ(fired, 1) << "timers stopped after a step of NaN seconds";
    // The callback refers to the local counter, so it is removed before the test ends.
    director()->getScheduler()->unschedule(director()->getRunningScene(), "tick");
    EXPECT_EQ(brindelle_open_scene("NoSuchScene"), 0);
    EXPECT_EQ(brindelle_open_scene(nullptr), 0);
    brindelle_native_ScaleMyView(nullptr);
    brindelle_native_saveShareCallback();
    EXPECT_TRUE(logged("Sharing Done"));
    frames(2);
    EXPECT_EQ(runningClass(), "SplashActivity");
}
