// Actions and timers at exact 1/60 s frames, as the scenes rely on them.
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "Pictures.h"
#include "actions/Animate.h"
#include "actions/CallFunc.h"
#include "actions/CompositeActions.h"
#include "actions/EaseBackOut.h"
#include "actions/IntervalActions.h"
#include "scene/Sprite.h"

using namespace eng;

// Steps actions and timers one frame at a time and checks them on the frame before they should end
// and on the frame they do. SetUp makes a bare node the running scene, and the tests put their
// actions and timers on it or on a child. Time moves only through frames(n), so a duration in
// seconds is sixty times as many frames. Within a test each check builds on the frames already
// stepped, so adding or moving a frames call shifts every later expectation.
class ActionTimingTest : public testsupport::EngineTest {
protected:
    Node* node = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        node = Node::create();
        runScene(node);
    }
};

TEST_F(ActionTimingTest, ScaleToReachesItsEndOnFrameThirtyOfHalfASecond) {
    node->runAction(ScaleTo::create(0.5f, 2.0f));
    // 0.5 s is 30 frames, so frame 29 must fall short. Frame 30 must land on the end value exactly
    // and drop the action in the same step.
    frames(29);
    EXPECT_LT(node->getScale(), 2.0f);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    frames(1);
    EXPECT_FLOAT_EQ(node->getScale(), 2.0f);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(ActionTimingTest, RepeatForeverPulseKeepsGoingAndKeepsItsPeriod) {
    node->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(0.5f, 0.9f), ScaleTo::create(0.5f, 1.0f)})));
    frames(30);
    EXPECT_NEAR(node->getScale(), 0.9f, 1e-5);
    frames(30);
    EXPECT_NEAR(node->getScale(), 1.0f, 1e-5);
    // A period is 0.5 + 0.5 s, or 60 frames. These 1230 frames are twenty periods and a half,
    // which ends on the small side again; the wider tolerance leaves room for rounding that adds
    // up.
    frames(60 * 20 + 30);  // twenty periods later it is still in step
    EXPECT_NEAR(node->getScale(), 0.9f, 1e-4);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
}

TEST_F(ActionTimingTest, SequenceRunsCallsOnceAtTheirTurn) {
    std::vector<int> calls;
    // The delay takes 18 frames and the move 12, so the calls are due on frames 18 and 30, the
    // second in the same frame as the move's end.
    node->runAction(Sequence::create({DelayTime::create(0.3f), CallFunc::create([&] { calls.push_back(1); }),
                                      MoveTo::create(0.2f, {10, 0}), CallFunc::create([&] { calls.push_back(2); })}));
    frames(17);
    EXPECT_TRUE(calls.empty());
    frames(1);
    EXPECT_EQ(calls, std::vector<int>{1});
    frames(12);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    frames(10);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ActionTimingTest, TableOfIntervalActionsEndExactly) {
    struct Case { const char* name; std::function<Action*()> make; std::function<void()> check; };
    // The cases share one node and each starts where the last one left it, so their order matters:
    // move-by goes from (100, 50) to (80, 80), rotate-by from 45 to 405, and repeat adds 4 x 10
    // for 445. Each must last exactly one second to suit the 60 frames below.
    const Case cases[] = {
        {"move-to", [] { return MoveTo::create(1, {100, 50}); },
         [&] { EXPECT_EQ(node->getPosition(), Vec2(100, 50)); }},
        {"move-by", [] { return MoveBy::create(1, {-20, 30}); },
         [&] { EXPECT_EQ(node->getPosition(), Vec2(80, 80)); }},
        {"rotate-to", [] { return RotateTo::create(1, 45); }, [&] { EXPECT_FLOAT_EQ(node->getRotation(), 45); }},
        {"rotate-by", [] { return RotateBy::create(1, 360); }, [&] { EXPECT_FLOAT_EQ(node->getRotation(), 405); }},
        {"jump-by", [] { return JumpBy::create(1, {20, 0}, 50, 2); },
         [&] { EXPECT_EQ(node->getPosition(), Vec2(100, 80)); }},
        {"fade-to", [] { return FadeTo::create(1, 15); }, [&] { EXPECT_EQ(node->getOpacity(), 15); }},
        {"repeat", [] { return Repeat::create(RotateBy::create(0.25f, 10), 4); },
         [&] { EXPECT_NEAR(node->getRotation(), 445, 1e-3); }},
        {"spawn", [] { return Spawn::create({FadeTo::create(0.5f, 240), ScaleTo::create(1, 3)}); },
         [&] { EXPECT_EQ(node->getOpacity(), 240); EXPECT_FLOAT_EQ(node->getScale(), 3); }},
        {"ease back-out", [] { return EaseBackOut::create(MoveTo::create(1, {300, 80})); },
         [&] { EXPECT_EQ(node->getPosition(), Vec2(300, 80)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        node->runAction(c.make());
        frames(60);
        EXPECT_EQ(node->numberOfRunningActions(), 0);
        c.check();
    }
}

TEST_F(ActionTimingTest, BackOutEasingOvershootsBeforeSettling) {
    node->runAction(EaseBackOut::create(MoveTo::create(1, {100, 0})));
    // The end position is 100 with or without an overshoot, so the peak has to be caught frame by
    // frame.
    float maxX = 0;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        maxX = std::max(maxX, node->getPositionX());
    }
    EXPECT_GT(maxX, 105);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
}

TEST_F(ActionTimingTest, StopOneOrAll) {
    Action* a = node->runAction(MoveBy::create(1, {60, 0}));
    node->runAction(RotateBy::create(1, 60));
    frames(30);
    // Half of the move is done, which leaves x at 30, while the rotation must run on undisturbed
    // to 60.
    node->stopAction(a);
    frames(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    EXPECT_NEAR(node->getRotation(), 60, 1e-3);
    node->runAction(MoveBy::create(1, {60, 0}));
    node->runAction(ScaleTo::create(1, 5));
    node->stopAllActions();
    frames(10);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(ActionTimingTest, FrameAnimationShowsEachPictureForItsDelay) {
    // Widths of 10, 20 and 30 let the node's size show that it follows the picture.
    for (int i = 1; i <= 3; ++i) testsupport::makePicture("anim" + std::to_string(i) + ".png", 10 * i, 10);
    testsupport::makePicture("still.png", 5, 5);
    Sprite* s = Sprite::create("still.png");
    node->addChild(s);
    Animation* anim = Animation::create(0.5f);
    anim->addFrames("anim%d.png", 1, 3);
    s->runAction(Animate::create(anim));
    frames(1);
    EXPECT_EQ(s->pictureFile(), "anim1.png");
    frames(29);
    EXPECT_EQ(s->pictureFile(), "anim2.png");
    EXPECT_EQ(s->getContentSize().width, 20);
    // This makes 90 frames, three pictures of 0.5 s each; the last one stays on show after the
    // action ends.
    frames(60);
    EXPECT_EQ(s->pictureFile(), "anim3.png");
    EXPECT_EQ(s->numberOfRunningActions(), 0);
}

TEST_F(ActionTimingTest, TimersFireOnceRepeatOrRenew) {
    int once = 0, every = 0, interval = 0;
    node->scheduleOnce("once", [&](float) { ++once; }, 5.0f);
    node->schedule("every", [&](float) { ++every; });
    node->schedule("interval", [&](float) { ++interval; }, 0.5f);
    frames(299);
    EXPECT_EQ(once, 0);
    frames(1);
    EXPECT_EQ(once, 1);  // a 5.0 s timer fires on frame 300
    EXPECT_EQ(every, 300);
    EXPECT_EQ(interval, 10);
    frames(600);
    EXPECT_EQ(once, 1);
    // Renewing a running one-shot restarts its clock.
    node->scheduleOnce("again", [&](float) { ++once; }, 1.0f);
    frames(30);
    // The same key replaces the waiting timer. The old callback would have brought the count to 2
    // within the next 59 frames; the new one adds 10, so 11 proves which of them ran.
    node->scheduleOnce("again", [&](float) { once += 10; }, 1.0f);
    frames(59);
    EXPECT_EQ(once, 1);
    frames(1);
    EXPECT_EQ(once, 11);
    // 300 + 600 + 30 + 59 + 1 frames.
    EXPECT_EQ(every, 990);  // every frame so far
    node->unschedule("every");
    frames(5);
    EXPECT_EQ(every, 990);
}

TEST_F(ActionTimingTest, ACallbackMayRemoveItsOwnNode) {
    Node* child = Node::create();
    node->addChild(child);
    // The child goes on frame 6, from inside its own sequence and with a move still to come, so
    // the engine has to survive losing the node in mid-action. The timer below would be due on
    // frame 30, well within the 60 stepped.
    child->runAction(Sequence::create({DelayTime::create(0.1f), CallFunc::create([child] { child->removeFromParent(); }),
                                       MoveBy::create(1, {10, 0})}));
    child->scheduleOnce("late", [&](float) { FAIL() << "a removed node's timer fired"; }, 0.5f);
    frames(60);
    EXPECT_TRUE(node->getChildren().empty());
}
