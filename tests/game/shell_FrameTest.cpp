// The frame every activity shares, on a small test scene.
#include <gtest/gtest.h>

#include "GameLayer.h"
#include "GameTest.h"
#include "director/Director.h"

using testsupport::GameTest;

namespace {
// A screen made of nothing but the frame's own parts, so what these tests see comes from GameLayer
// and not from a particular activity.
class FrameProbe : public GameLayer {
public:
    static FrameProbe* create() { return createLayer<FrameProbe>(); }
    static eng::Scene* scene() { return sceneWith<FrameProbe>(); }
    bool init() override {
        initFrame("Probe_Screen");
        addBackButton();
        addNextButton();
        applyMusicRule(rule);
        quietPromotion();
        return true;
    }
    // It stands where the splash stands on the road of play, so its next button leads on to the
    // main menu, as the scene table says.
    const char* className() const override { return "SplashActivity"; }
    // Static because create() takes no arguments and init() reads the rule while the layer is
    // being built; a test sets it beforehand.
    static MusicRule rule;
};
GameLayer::MusicRule FrameProbe::rule = GameLayer::MusicRule::ResumeIfOn;

class FailingLayer : public GameLayer {
public:
    static FailingLayer* create() { return createLayer<FailingLayer>(); }
    bool init() override { return false; }
    const char* className() const override { return "FailingLayer"; }
};
}  // namespace

class FrameTest : public GameTest {
protected:
    // Set by openProbe() and not owned here. It refers to the most recently opened probe, whose
    // scene the buttons may since have replaced.
    FrameProbe* probe = nullptr;
    void openProbe() {
        director()->replaceScene(FrameProbe::scene());
        frames(1);
        probe = dynamic_cast<FrameProbe*>(runningLayer());
        ASSERT_NE(probe, nullptr);
    }
};

TEST_F(FrameTest, ButtonsSitWhereTheFrameSaysAboveEverything) {
    boot();
    openProbe();
    eng::Node* back = findPicture("menu.png");
    eng::Node* next = findPicture("level_next.png");
    ASSERT_TRUE(back && next);
    // The buttons sit in menus, and it is the menu, their parent, that carries the z order of 120.
    EXPECT_EQ(back->getParent()->getZOrder(), 120);
    EXPECT_EQ(next->getParent()->getZOrder(), 120);
    EXPECT_NEAR(centreOf(back).x, 80, 0.5);
    EXPECT_NEAR(centreOf(back).y, 940, 0.5);
    EXPECT_NEAR(centreOf(next).x, 700, 0.5);
    auto methods = hostMethods();
    // Only the last three calls are compared, because booting logs calls of its own ahead of the
    // probe's.
    EXPECT_EQ(std::vector<std::string>(methods.end() - 3, methods.end()),
              (std::vector<std::string>{"sendScreen", "mainScreenFalse", "hideMore"}));
}

TEST_F(FrameTest, NextReplacesTheSceneAndTheOldOneIsGone) {
    boot();
    openProbe();
    // The main menu brings nodes of its own, so the count need not fall. It must rise by fewer
    // than 40.
    const int64_t before = eng::Ref::liveCount();
    tapNode(findPicture("level_next.png"));
    frames(2);
    EXPECT_EQ(runningClass(), "HelloWorld");
    EXPECT_LT(eng::Ref::liveCount(), before + 40) << "the probe's nodes were released";
}

TEST_F(FrameTest, BackKeyAndBackButtonHeadForCharacterSelection) {
    boot();
    openProbe();
    brindelle_back_key();
    EXPECT_TRUE(logged("Tested OK"));
    frames(1);
    EXPECT_EQ(runningClass(), "char_selection");
    // The back key has replaced the first probe, so a new one is opened to try the button.
    openProbe();
    tapNode(findPicture("menu.png"));
    frames(1);
    EXPECT_EQ(runningClass(), "char_selection");
}

TEST_F(FrameTest, MusicRulesByTheSharedSoundSetting) {
    boot();
    struct Case { GameLayer::MusicRule rule; int music; const char* expected; };
    const Case cases[] = {
        {GameLayer::MusicRule::ResumeIfOn, 1, "resumeMusic"},
        {GameLayer::MusicRule::ResumeIfOn, 0, ""},
        {GameLayer::MusicRule::ResumeOrPause, 1, "resumeMusic"},
        {GameLayer::MusicRule::ResumeOrPause, 0, "pauseMusic"},
        {GameLayer::MusicRule::None, 0, ""},
        {GameLayer::MusicRule::None, 1, ""},
    };
    for (const Case& c : cases) {
        // Rule and setting must both be in place before openProbe(), since the rule is applied
        // during init().
        FrameProbe::rule = c.rule;
        music = c.music;
        const size_t before = audioCalls().size();
        openProbe();
        auto calls = audioCalls();
        // An empty string stands for no audio call during this build. Reading the last line alone
        // would mislead: the second row would find the "resumeMusic" left by the first.
        std::string got = calls.size() > before ? calls.back() : "";
        EXPECT_EQ(got, c.expected) << int(c.rule) << " music " << c.music;
    }
    // The rule outlives the test, so the default is put back; otherwise later probes would be
    // built with None from the last row.
    FrameProbe::rule = GameLayer::MusicRule::ResumeIfOn;
}

TEST_F(FrameTest, AFailedInitialisationGivesNoLayer) {
    boot();
    EXPECT_EQ(FailingLayer::create(), nullptr);
    // The scene is still created when its layer fails to initialise; it just has no children.
    eng::Scene* s = sceneWith<FailingLayer>();
    EXPECT_TRUE(s->getChildren().empty());
}
