// The paged scroll view and its scrolling menu on a shelf of their own: the geometry of a row,
// the band that drags must start and stay in, the glide after a quick last step, the snaps at
// both ends, a row that fits the window staying put, and the clean-tap rule of the menu.
#include <gtest/gtest.h>

#include <cmath>

#include "GameTest.h"
#include "QelImage.h"
#include "QelScroll.h"
#include "SharedState.h"
#include "scene/Layer.h"
#include "scene/Scene.h"

using testsupport::GameTest;

class QelScrollTest : public GameTest {
protected:
    QelScroll* scroll = nullptr;
    eng::Layer* layer = nullptr;
    std::vector<int> fired;  // tags of the items whose callback ran

    // A shelf of `count` items of w x h points, `padding` apart, its row at height 190.
    void build(int count, int w = 60, int h = 80, int padding = 10, int direction = QelScroll::kHorizontal) {
        boot();
        const std::string picture = "shelf_item_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
        testsupport::makePicture(picture, w, h, 200, 120, 220);
        std::vector<eng::MenuItem*> items;
        for (int i = 1; i <= count; ++i) {
            auto* item = eng::MenuItemSprite::create(picture, picture, [this](eng::MenuItem* m) { fired.push_back(m->getTag()); });
            item->setTag(i);
            items.push_back(item);
        }
        eng::Scene* scene = eng::Scene::create();
        layer = eng::Layer::create();
        scene->addChild(layer);
        scroll = QelScroll::create(items, padding, {100, 190}, direction);
        ASSERT_NE(scroll, nullptr);
        layer->addChild(scroll);
        director()->replaceScene(scene);
        frames(1);
    }
    float rowX() const { return scroll->rowPosition(); }
    // The x of item i (1-based) on the screen.
    float itemX(int i) const { return scroll->row()->getChildByTag(i)->getPosition().x + rowX(); }

    void down(float x, float y) { touch(0, 0, x, y); frames(1); }
    void move(float x, float y) { touch(1, 0, x, y); frames(1); }
    void up(float x, float y) { touch(2, 0, x, y); frames(1); }
};

TEST_F(QelScrollTest, GeometryFollowsTheLastItemAndThePadding) {
    struct Case { int count, w, padding; float half, start, end; };
    const Case cases[] = {
        {20, 60, 10, 700, 700, 68},   // longer than the window: pages between two ends
        {12, 64, 8, 432, 432, 336},
        {5, 60, 10, 175, 175, 175},   // fits the window: nowhere to page to
        {11, 60, 10, 385, 385, 383},  // 770 points: just longer than the window
        {0, 60, 10, 0, 0, 0},         // an empty shelf is a valid, empty row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " items of " << c.w << " padded " << c.padding);
        build(c.count, c.w, 80, c.padding);
        EXPECT_EQ(scroll->fetchCount(), c.count);
        EXPECT_FLOAT_EQ(scroll->halfExtent(), c.half);
        EXPECT_FLOAT_EQ(scroll->startPosition(), c.start);
        EXPECT_FLOAT_EQ(scroll->endPosition(), c.end);
        EXPECT_FLOAT_EQ(rowX(), c.start);
        EXPECT_FLOAT_EQ(scroll->row()->getPositionY(), 190);
        if (c.count > 1) {
            EXPECT_FLOAT_EQ(itemX(2) - itemX(1), float(c.w + c.padding));
        }
        brindelle_shutdown();
    }
}

TEST_F(QelScrollTest, OnlyTouchesStrictlyInsideTheBandDragTheRow) {
    build(20);  // items 80 high at 190: the band is (150, 230)
    EXPECT_FLOAT_EQ(scroll->bandLow(), 150);
    EXPECT_FLOAT_EQ(scroll->bandHigh(), 230);
    struct Case { float y; bool drags; };
    const Case cases[] = {{150, false}, {150.5f, true}, {190, true}, {229.5f, true}, {230, false}, {400, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        scroll->resetPosition();
        frames(1);
        down(400, c.y);
        EXPECT_EQ(scroll->isInside(), c.drags);
        move(380, c.y);
        move(370, c.y);
        EXPECT_FLOAT_EQ(rowX(), c.drags ? 670 : 700);
        up(370, c.y);
        EXPECT_FALSE(scroll->isInside());
        EXPECT_EQ(scroll->delta(), eng::Vec2(0, 0));
    }
}

TEST_F(QelScrollTest, AFingerLeavingTheBandLeavesTheRowWhereItIsAndDoesNotGlide) {
    build(20);
    down(400, 190);
    move(380, 190);
    move(300, 300);  // out of the band: the row rests, the step is still recorded
    EXPECT_FLOAT_EQ(rowX(), 680);
    EXPECT_EQ(scroll->delta(), eng::Vec2(80, -110));
    EXPECT_EQ(scroll->lastPoint(), eng::Vec2(380, 190));
    up(250, 300);
    seconds(0.5);
    EXPECT_FLOAT_EQ(rowX(), 680);
}

TEST_F(QelScrollTest, AQuickLastStepGlidesThreeTimesItsLengthWithABackOut) {
    struct Case { float lastStep; float glide; };
    const Case cases[] = {{12, -36}, {-12, 36}, {10, 0}, {-10, 0}, {10.5f, -31.5f}, {3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastStep);
        build(20);
        // Dragged left first, so a glide either way stays inside both ends.
        down(400, 190);
        move(300, 190);
        move(300 - c.lastStep, 190);
        const float lifted = rowX();
        up(300 - c.lastStep, 190);
        frames(3);
        if (c.glide != 0) {
            EXPECT_NE(rowX(), lifted);
        }
        seconds(0.2);
        EXPECT_NEAR(rowX(), lifted + c.glide, 1e-3);
        brindelle_shutdown();
    }
}

TEST_F(QelScrollTest, EachEndSnapsBackInATenthOfASecond) {
    build(20);  // start 700, end 68
    down(400, 190);
    move(450, 190);
    move(480, 190);
    up(480, 190);  // past the start: back, with no glide
    frames(3);
    EXPECT_GT(rowX(), 700);
    EXPECT_LT(rowX(), 780);
    seconds(0.1);
    EXPECT_FLOAT_EQ(rowX(), 700);

    down(700, 190);
    for (float x = 650; x >= 0; x -= 50) move(x, 190);
    up(0, 190);  // past the end
    seconds(0.12);
    EXPECT_FLOAT_EQ(rowX(), 68);

    // A glide past the end is put right by the next lift, wherever it is.
    down(400, 190);
    move(500, 190);
    move(470, 190);
    up(470, 190);  // from 138, 90 further left
    seconds(0.3);
    EXPECT_NEAR(rowX(), 48, 1e-3);
    tap(600, 800);
    seconds(0.12);
    EXPECT_FLOAT_EQ(rowX(), 68);
}

TEST_F(QelScrollTest, ARowThatFitsTheWindowStaysAtItsStart) {
    build(5);  // 350 points long
    for (int i = 0; i < 3; ++i) {
        tap(600, 800);
        seconds(0.12);
        EXPECT_FLOAT_EQ(rowX(), 175);
    }
    down(300, 190);
    move(250, 190);
    move(200, 190);
    up(200, 190);
    seconds(0.3);
    EXPECT_FLOAT_EQ(rowX(), 175);
}

TEST_F(QelScrollTest, ScrollingOffNeitherMovesNorSnaps) {
    build(20);
    scroll->row()->setPosition(750, 190);  // past the start
    scroll->offScrolling(true);
    down(400, 190);
    move(300, 190);
    up(300, 190);
    seconds(0.2);
    EXPECT_FLOAT_EQ(rowX(), 750);
    scroll->offScrolling(false);
    tap(600, 800);
    seconds(0.12);
    EXPECT_FLOAT_EQ(rowX(), 700);
}

TEST_F(QelScrollTest, TouchOffStopsDragsAndTheRowsTaps) {
    build(20);
    scroll->touchOff(true);
    EXPECT_TRUE(scroll->isTouchOff());
    down(itemX(3), 190);
    move(itemX(3) - 40, 190);
    up(itemX(3) - 40, 190);
    EXPECT_FLOAT_EQ(rowX(), 700);
    tap(itemX(3), 190);
    EXPECT_TRUE(fired.empty());
    scroll->touchOff(false);
    tap(itemX(3), 190);
    EXPECT_EQ(fired, std::vector<int>{3});
}

TEST_F(QelScrollTest, AResetStopsAGlideThatIsStillRunning) {
    build(20);
    down(400, 190);
    move(300, 190);
    move(280, 190);
    up(280, 190);  // glides 60 further left
    frames(2);
    scroll->resetPosition();
    seconds(0.3);
    EXPECT_FLOAT_EQ(rowX(), 700);
}

TEST_F(QelScrollTest, ACancelledTouchSnapsButNeverGlidesNorFires) {
    build(20);
    down(400, 190);
    move(300, 190);
    move(280, 190);
    touch(3, 0, 280, 190);
    seconds(0.3);
    EXPECT_FLOAT_EQ(rowX(), 580);
    const float x = itemX(4);
    down(x, 190);
    touch(3, 0, x, 190);
    frames(1);
    EXPECT_TRUE(fired.empty());
    EXPECT_FALSE(scroll->isInside());
}

TEST_F(QelScrollTest, TheRowFollowsTheFirstFingerWhateverOthersDo) {
    build(20);
    touch(0, 1, 700, 600);  // a finger off the row, before the dragging one
    frames(1);
    down(400, 190);
    move(380, 190);
    EXPECT_FLOAT_EQ(rowX(), 680);
    touch(0, 2, 90, 190);  // and one on the row after it
    frames(1);
    move(370, 190);  // no jump to the fingers that landed since
    EXPECT_FLOAT_EQ(rowX(), 670);
    touch(1, 2, 40, 190);
    touch(1, 1, 500, 190);
    frames(1);
    EXPECT_FLOAT_EQ(rowX(), 670);
    touch(2, 1, 500, 190);
    touch(2, 2, 40, 190);
    frames(1);
    EXPECT_TRUE(scroll->isInside());  // their lifts are not the row's
    move(360, 190);
    EXPECT_FLOAT_EQ(rowX(), 660);
    up(360, 190);
    EXPECT_FALSE(scroll->isInside());
    // Once it is up, the next finger down takes the row.
    down(300, 190);
    move(290, 190);
    EXPECT_FLOAT_EQ(rowX(), 650);
    up(290, 190);
}

TEST_F(QelScrollTest, AVerticalRowBehavesTheSameAlongTheOtherAxis) {
    build(20, 60, 80, 10, QelScroll::kVertical);  // 1800 points tall; the band is 70 < x < 130
    EXPECT_FLOAT_EQ(scroll->halfExtent(), 900);
    EXPECT_FLOAT_EQ(scroll->endPosition(), 1024 - 900);
    EXPECT_EQ(scroll->row()->getPosition(), eng::Vec2(100, 900));
    const eng::Node* first = scroll->row()->getChildByTag(1);
    const eng::Node* second = scroll->row()->getChildByTag(2);
    EXPECT_FLOAT_EQ(first->getPositionY() - second->getPositionY(), 90);  // the first on top
    down(100, 500);
    move(100, 450);
    move(130, 430);  // on the band's edge: the row rests
    EXPECT_FLOAT_EQ(scroll->rowPosition(), 850);
    move(100, 430);
    up(100, 430);  // a 20-point last step: it glides 60 further down
    seconds(0.25);
    EXPECT_NEAR(scroll->rowPosition(), 770, 1e-3);
    EXPECT_FLOAT_EQ(scroll->row()->getPositionX(), 100);
}

// ---- the scrolling menu --------------------------------------------------------------------------

TEST_F(QelScrollTest, AStillTapFiresItsItemAndPublishesThePointFirst) {
    build(20);
    float seenX = 0, seenY = 0;
    auto* item = dynamic_cast<eng::MenuItem*>(scroll->row()->getChildByTag(2));
    item->setCallback([&](eng::MenuItem* m) {
        seenX = getposX;
        seenY = getposY;
        fired.push_back(m->getTag());
    });
    const float x = itemX(2) + 7;
    tap(x, 201);
    EXPECT_EQ(fired, std::vector<int>{2});
    EXPECT_FLOAT_EQ(seenX, x);
    EXPECT_FLOAT_EQ(seenY, 201);
    EXPECT_EQ(scroolTuch, 1);
}

TEST_F(QelScrollTest, ADragFromAnItemNeverFiresItHoweverShort) {
    build(20);
    for (float step : {1.0f, 0.0f, 40.0f}) {
        SCOPED_TRACE(step);
        const float x = itemX(5);
        down(x, 190);
        EXPECT_EQ(scroolTuch, 0);
        move(x - step, 190);  // even a move that goes nowhere counts
        EXPECT_EQ(scroolTuch, 1);
        up(x - step, 190);
        EXPECT_TRUE(fired.empty());
        EXPECT_EQ(scroll->row()->beginX(), x);
        EXPECT_EQ(scroll->row()->endX(), x - step);
    }
    tap(itemX(5), 190);  // the menu waits for the next tap again
    EXPECT_EQ(fired, std::vector<int>{5});
}

TEST_F(QelScrollTest, ADragStaysADragWhenAnotherFingerLandsBeforeItsLift) {
    build(20);
    const float x = itemX(5);
    down(x, 190);
    move(x - 2, 190);
    touch(0, 1, 400, 800);  // clears the shared moved flag
    frames(1);
    up(x - 2, 190);
    touch(2, 1, 400, 800);
    frames(1);
    EXPECT_TRUE(fired.empty());
    tap(itemX(5), 190);
    EXPECT_EQ(fired, std::vector<int>{5});
}

TEST_F(QelScrollTest, SwitchingTouchesOffMidPressDoesNotLeaveTheRowDeaf) {
    build(20);
    down(itemX(2), 190);  // the row is holding this press
    scroll->touchOff(true);
    up(itemX(2), 190);
    scroll->touchOff(false);
    tap(itemX(3), 190);
    EXPECT_EQ(fired, std::vector<int>{3});
}

TEST_F(QelScrollTest, AHiddenRowTakesNoTaps) {
    build(20);
    scroll->applyHidden(true);
    EXPECT_FALSE(scroll->row()->isVisible());
    tap(itemX(2), 190);
    EXPECT_TRUE(fired.empty());
    scroll->applyHidden(false);
    tap(itemX(2), 190);
    EXPECT_EQ(fired, std::vector<int>{2});
}

TEST_F(QelScrollTest, ImageAddPlacesASpriteInItsParent) {
    build(1);
    eng::Sprite* s = QelImage::imageAdd(layer, "Icon.png", 30, 40);
    EXPECT_EQ(s->getParent(), layer);
    EXPECT_EQ(s->getPosition(), eng::Vec2(30, 40));
    EXPECT_EQ(s->pictureFile(), "Icon.png");
}
