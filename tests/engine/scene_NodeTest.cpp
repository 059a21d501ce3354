// The scene graph: transforms and boxes, z-order, the life of nodes in a replaced scene.
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "Pictures.h"
#include "actions/IntervalActions.h"
#include "base/Assert.h"
#include "director/Scheduler.h"
#include "scene/Layer.h"
#include "scene/Sprite.h"

using namespace eng;
using testsupport::EngineTest;
using testsupport::makePicture;

class NodeTest : public EngineTest {};

TEST_F(NodeTest, BoundingBoxFollowsPositionAnchorScaleAndRotation) {
    makePicture("box100x50.png", 100, 50);
    Sprite* s = Sprite::create("box100x50.png");
    s->setPosition(200, 300);
    // The position marks the middle of the picture, so the box starts at 200 - 100/2 = 150 and 300
    // - 50/2 = 275.
    EXPECT_EQ(s->boundingBox(), Rect(150, 275, 100, 50));
    s->setScale(2, 0.5f);
    // Scaling works about that same middle: the box becomes 200 x 25 and starts at 200 - 100 = 100
    // and 300 - 12.5 = 287.5.
    EXPECT_EQ(s->boundingBox(), Rect(100, 287.5f, 200, 25));
    s->setScale(1);
    s->setRotation(90);
    Rect r = s->boundingBox();
    // A quarter turn swaps width and height. The result carries float rounding, so these checks
    // allow a small tolerance instead of comparing exactly.
    EXPECT_NEAR(r.size.width, 50, 1e-3);
    EXPECT_NEAR(r.size.height, 100, 1e-3);
    EXPECT_NEAR(r.midX(), 200, 1e-3);
    // A hidden node keeps its box: the game parks things instead of hiding them.
    s->setVisible(false);
    EXPECT_NEAR(s->boundingBox().midY(), 300, 1e-3);
}

TEST_F(NodeTest, RotationIsClockwise) {
    Node* parent = Node::create();
    parent->setRotation(90);
    Node* child = Node::create();
    child->setPosition(10, 0);
    parent->addChild(child);
    Vec2 w = child->convertToWorldSpace({0, 0});
    EXPECT_NEAR(w.x, 0, 1e-4);
    EXPECT_NEAR(w.y, -10, 1e-4);  // +x turned clockwise points down
    Vec2 back = child->convertToNodeSpace(w);
    EXPECT_NEAR(back.x, 0, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
}

TEST_F(NodeTest, ZOrderSortsWithStableTies) {
    Node* root = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    root->addChild(a, 5);
    root->addChild(b, 1);
    root->addChild(c, 5);
    root->addChild(d, -1);
    // Lower z comes first; a and c share z 5 and keep the order in which they were added.
    EXPECT_EQ(root->sortedChildren(), (std::vector<Node*>{d, b, a, c}));
    root->reorderChild(a, 5);  // re-ordering at the same z moves it behind its equals' arrival
    EXPECT_EQ(root->sortedChildren(), (std::vector<Node*>{d, b, c, a}));
}

TEST_F(NodeTest, TextureSwapChangesTheBoundingBox) {
    makePicture("small.png", 20, 10);
    makePicture("large.png", 200, 80);
    Sprite* s = Sprite::create("small.png");
    s->setPosition(100, 100);
    EXPECT_EQ(s->boundingBox().size, Size(20, 10));
    s->setTexture("large.png");
    EXPECT_EQ(s->boundingBox().size, Size(200, 80));
    EXPECT_EQ(s->pictureFile(), "large.png");
}

TEST_F(NodeTest, MissingPictureGivesAnEmptySpriteAndALogLine) {
    Sprite* s = Sprite::create("no_such_picture.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(0, 0));
    EXPECT_EQ(s->boundingBox().size, Size(0, 0));
    bool found = false;
    // The wording of the log line is left open: one captured line with the file name in it is
    // enough.
    for (auto& l : logcapture::lines()) found = found || l.find("no_such_picture.png") != std::string::npos;
    EXPECT_TRUE(found);
    runScene(s);  // drawing it is harmless
}

// Counts its living instances, so a test can see when the scene graph really destroys its nodes.
// The count is static and outlives a test, so a test sets it to zero before creating any.
class Counted : public Node {
public:
    static int alive;
    static Counted* create() { return autoreleased(new Counted()); }
protected:
    Counted() { ++alive; }
    ~Counted() override { --alive; }
};
int Counted::alive = 0;

TEST_F(NodeTest, ReplacingASceneStopsItsTimersAndActionsAndFreesItsNodes) {
    Counted::alive = 0;
    int fired = 0;
    {
        Scene* first = Scene::create();
        Counted* n = Counted::create();
        first->addChild(n);
        for (int i = 0; i < 50; ++i) first->addChild(Counted::create());
        // The timer writes to a local by reference, so it must be gone before the test returns.
        n->schedule("tick", [&](float) { ++fired; }, 0.1f);
        n->runAction(MoveBy::create(10, {100, 0}));
        runScene(first);
        // Twelve frames must reach the 0.1 s interval twice and not a third time. The move lasts
        // 10 s, so it is still running when the scene is replaced.
        frames(12);
        EXPECT_EQ(fired, 2);
        EXPECT_EQ(n->numberOfRunningActions(), 1);
    }
    // Only the scene owns the nodes by now; the block above ends before this so that its raw
    // pointers cannot be used once they dangle.
    director()->replaceScene(Scene::create());
    frames(1);
    EXPECT_EQ(Counted::alive, 0);
    EXPECT_EQ(director()->getScheduler()->count(), 0u);
    const int before = fired;
    frames(30);
    EXPECT_EQ(fired, before);
}

TEST_F(NodeTest, NodesOutsideTheRunningSceneKeepTheirTimersPaused) {
    int fired = 0;
    Node* n = Node::create();
    // Nothing else owns the node while the five frames run, so the test holds a reference until
    // the release at the end.
    n->retain();
    n->schedule("tick", [&](float) { ++fired; }, 0);
    frames(5);
    EXPECT_EQ(fired, 0);
    Scene* s = runScene(Node::create());
    // Joining a scene that already runs is what wakes the timer; with interval 0 it fires at least
    // once in each of the three frames.
    s->addChild(n);
    frames(3);
    EXPECT_GE(fired, 3);
    n->release();
}

TEST_F(NodeTest, AddingAChildThatHasAParentIsMisuse) {
    Node* first = Node::create();
    Node* second = Node::create();
    Node* child = Node::create();
    first->addChild(child);
    // With asserts on, the misuse ends the process, so the call is made inside a death test and
    // the checks below are skipped. With asserts off the call returns, the first parent keeps the
    // child, and a log line tells of it.
    if (eng::kAssertsOn) {
        EXPECT_DEATH(second->addChild(child), "child already has a parent");
        return;
    }
    second->addChild(child);
    EXPECT_EQ(child->getParent(), first);
    EXPECT_TRUE(second->getChildren().empty());
    EXPECT_TRUE(logcapture::contains("Node: child already has a parent; ignored"));
}
