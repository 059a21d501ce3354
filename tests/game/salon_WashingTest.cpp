// Washing the bride's hair: the bottle snaps over the head and pours on the next touch, the
// brush lifts the foam only after a pour, the shower rinses it (its head only rises above its
// line), the towel wipes the splashes, and the close button ends the mode.
#include <gtest/gtest.h>

#include "SalonTest.h"
#include "SharedState.h"

class WashingTest : public SalonTest {
protected:
    void openWashing() {
        openSalon();
        tapItem(S::ShampooItem);
    }
    // Carries the bottle over the head (it snaps) and touches it again: the pour runs.
    void pour() {
        down(mid(salon->bottle));
        move(340, 700);
        move(330, 880);
        up(330, 880);
        down(mid(salon->bottle));
        up(mid(salon->bottle));
        seconds(1.1);
    }
    // Picks a prop up and makes `moves` move events at p.
    void work(eng::Sprite* prop, eng::Vec2 p, int moves) {
        down(mid(prop));
        for (int i = 0; i < moves; ++i) move(p.x + float(i % 2), p.y);
    }
};

TEST_F(WashingTest, TheBottleSnapsOverTheHeadAndPoursOnTheNextTouch) {
    openWashing();
    EXPECT_EQ(salon->bottle->getPosition(), eng::Vec2(370, 110));
    EXPECT_EQ(salon->closeButton->getPosition(), eng::Vec2(712, 350));
    EXPECT_TRUE(parkedAway(salon->rightArrow));
    down(mid(salon->bottle));
    move(340, 700);
    EXPECT_EQ(salon->shampooState, 0);
    move(330, 880);
    EXPECT_EQ(salon->shampooState, 1);
    EXPECT_EQ(salon->bottle->getPosition(), eng::Vec2(330, 910));
    up(330, 880);
    EXPECT_EQ(salon->bottleFlag, kToolHeld) << "the bottle has no put-down";
    down(mid(salon->bottle));
    EXPECT_FALSE(salon->isTouchEnabled());
    EXPECT_TRUE(salon->closedEyes->isVisible());
    EXPECT_EQ(salon->pourSprite->getPosition(), eng::Vec2(434, 840));
    up(mid(salon->bottle));
    seconds(0.45);
    EXPECT_EQ(salon->pourSprite->pictureFile(), "shampoo_ani5_ipad.png") << "0.1 s a frame";
    seconds(0.65);
    EXPECT_TRUE(salon->isTouchEnabled());
    EXPECT_EQ(salon->shampooState, 2);
    EXPECT_EQ(salon->bottle->getPosition(), eng::Vec2(370, 110));
    EXPECT_FLOAT_EQ(salon->bottle->getRotation(), 0);
    EXPECT_NE(salon->bottleFlag, kToolHeld);
    EXPECT_TRUE(salon->openEyes->isVisible());
    EXPECT_EQ(salon->pourSprite->pictureFile(), "shampoo_ani10_ipad.png") << "the last frame stays";
}

TEST_F(WashingTest, ABottleLeftOverTheHeadStaysHeldSoADragMovesItNotTheBrush) {
    openWashing();
    down(mid(salon->bottle));
    move(330, 880);
    up(330, 880);
    const eng::Vec2 brushAt = salon->brush->getPosition();
    down(mid(salon->brush));
    move(500, 500);
    EXPECT_EQ(salon->brush->getPosition(), brushAt);
    EXPECT_EQ(salon->bottle->getPosition(), eng::Vec2(500, 500));
}

TEST_F(WashingTest, TheBrushLiftsFoamOnlyAfterThePourByTwoUpTo250) {
    openWashing();
    const eng::Vec2 top = mid(salon->foamLayer[S::TopFoam]);
    work(salon->brush, top, 5);
    EXPECT_EQ(salon->foamCounter[S::TopFoam], 0) << "no shampoo yet";
    EXPECT_EQ(salon->foamLayer[S::TopFoam]->getOpacity(), 0);
    up(top);
    EXPECT_EQ(salon->brush->getPosition(), eng::Vec2(547, 85));
    pour();
    work(salon->brush, top, 3);
    EXPECT_EQ(salon->foamCounter[S::TopFoam], 6);
    EXPECT_EQ(salon->foamLayer[S::TopFoam]->getOpacity(), 6);
    EXPECT_TRUE(salon->closedEyes->isVisible());
    for (int i = 0; i < 130; ++i) move(top.x + float(i % 2), top.y);
    EXPECT_EQ(salon->foamCounter[S::TopFoam], 250);
    EXPECT_EQ(salon->foamLayer[S::TopFoam]->getOpacity(), 250);
    up(top);
    EXPECT_TRUE(salon->openEyes->isVisible());
    // Picking the brush up hides all foam; the next move shows it at its counter plus 2... at the top
    // the counter is full, so it shows at 250 again.
    down(mid(salon->brush));
    EXPECT_EQ(salon->foamLayer[S::TopFoam]->getOpacity(), 0);
    EXPECT_EQ(salon->foamCounter[S::TopFoam], 250);
    move(top);
    EXPECT_EQ(salon->foamLayer[S::TopFoam]->getOpacity(), 0) << "a full counter is not raised";
}

TEST_F(WashingTest, ShortHairOnOneSideGrowsNoFoamThereAndTheRinseStillEnds) {
    openWashing();
    salon->lengthLevel[S::R3] = 1;
    pour();
    const eng::Vec2 right = mid(salon->foamLayer[S::RightFoam]);
    const eng::Vec2 left = mid(salon->foamLayer[S::LeftFoam]);
    work(salon->brush, right, 10);
    for (int i = 0; i < 10; ++i) move(left);
    up(left);
    EXPECT_EQ(salon->foamCounter[S::RightFoam], 0);
    EXPECT_EQ(salon->foamLayer[S::RightFoam]->getOpacity(), 0);
    EXPECT_EQ(salon->foamCounter[S::LeftFoam], 20);
    // The probe hangs 100 points left of the finger.
    const eng::Vec2 rinse{left.x + 100, left.y - 10};
    work(salon->showerHead, rinse, 9);
    EXPECT_EQ(salon->shampooState, 2);
    move(rinse);
    EXPECT_EQ(salon->foamCounter[S::LeftFoam], 0);
    EXPECT_EQ(salon->shampooState, 0) << "rinsed";
}

TEST_F(WashingTest, TheShowerHeadOnlyRisesAboveItsLineButTheWaterFollowsTheFinger) {
    openWashing();
    struct Case {
        float y;
        bool headMoves;
    };
    for (const Case c : {Case{700, true}, Case{588, true}, Case{587, false}, Case{300, false}}) {
        down(mid(salon->showerHead));
        const eng::Vec2 head = salon->showerHead->getPosition();
        move(400, c.y);
        EXPECT_EQ(salon->waterProbe->getPosition(), eng::Vec2(300, c.y + 10)) << c.y;
        if (c.headMoves) {
            EXPECT_EQ(salon->showerHead->getPosition(), eng::Vec2(270, c.y + 460)) << c.y;
            EXPECT_EQ(salon->stream->getPosition(), eng::Vec2(400, c.y)) << c.y;
        } else {
            EXPECT_EQ(salon->showerHead->getPosition(), head) << c.y;
        }
        up(400, c.y);
        EXPECT_EQ(salon->showerHead->getPosition(), eng::Vec2(468, 1200));
        EXPECT_TRUE(GameLayer::isParked(salon->stream));
        EXPECT_EQ(salon->streamAnchor->getPosition(), eng::Vec2(602, 945));
    }
}

TEST_F(WashingTest, TheShowerLeavesFourSplashesTheTowelWipesThemAndTheNextShowerBringsThemBack) {
    openWashing();
    work(salon->showerHead, {400, 700}, 1);
    up(400, 700);
    const eng::Vec2 face[S::kSplashes] = {{222, 723}, {198, 476}, {547, 759}, {571, 508}};
    for (int i = 0; i < S::kSplashes; ++i) {
        EXPECT_EQ(salon->splash[i]->getPosition(), face[i]);
        EXPECT_EQ(salon->splash[i]->getOpacity(), 255);
    }
    down(mid(salon->towel));
    for (int i = 0; i < S::kSplashes; ++i) {
        // The towel hangs from its top-right corner at (x + 100, y + 230).
        move(face[i].x - 100 + 60, face[i].y - 230 + 60);
        EXPECT_EQ(salon->splash[i]->getOpacity(), 0) << i;
    }
    EXPECT_EQ(salon->towel->getPosition(), eng::Vec2(face[3].x + 60, face[3].y + 60));
    up(300, 300);
    EXPECT_EQ(salon->towel->getPosition(), eng::Vec2(239, 250));
    work(salon->showerHead, {400, 700}, 1);
    for (eng::Sprite* s : salon->splash) EXPECT_EQ(s->getOpacity(), 255);
}

TEST_F(WashingTest, TouchingTheBottleAgainZeroesTheCountersSoTheNextRinseEndsAtOnce) {
    openWashing();
    pour();
    const eng::Vec2 top = mid(salon->foamLayer[S::TopFoam]);
    work(salon->brush, top, 10);
    up(top);
    pour();  // picks the bottle up again (counters to 0) and pours a second time
    EXPECT_EQ(salon->foamCounter[S::TopFoam], 0);
    EXPECT_EQ(salon->shampooState, 2);
    work(salon->showerHead, {700, 700}, 1);
    EXPECT_EQ(salon->shampooState, 0);
}

TEST_F(WashingTest, TheCloseButtonEndsTheModeAndBringsPageOneBack) {
    openWashing();
    pour();
    tag = 7;
    salon->marker[S::R1]->setRotation(20);
    tapNode(salon->closeButton);
    EXPECT_EQ(salon->shampooState, 0);
    EXPECT_EQ(tag, 0);
    for (eng::Sprite* s : {salon->closeButton, salon->bottle, salon->brush, salon->showerHead, salon->towel,
                           salon->splash[0], salon->foamLayer[0]})
        EXPECT_TRUE(GameLayer::isParked(s));
    EXPECT_EQ(salon->marker[S::R3]->getPosition(), eng::Vec2(175, 325));
    EXPECT_FLOAT_EQ(salon->marker[S::R1]->getRotation(), 0);
    EXPECT_EQ(salon->rightArrow->getPosition(), eng::Vec2(720, 285));
    EXPECT_EQ(salon->itemMenu[S::ShampooItem]->getPosition(), eng::Vec2(90, 110));
    EXPECT_TRUE(salon->itemMenu[S::ShampooItem]->isEnabled());
    EXPECT_EQ(salon->pourSprite->getPosition(), S::kPourParkedPoint);
    EXPECT_EQ(salon->pourSprite->getOpacity(), 255);
    // The washing props are out of reach: a touch where the bottle was picks nothing up.
    down(370, 110);
    EXPECT_EQ(salon->bottleFlag, kToolUnused);
}

// The comb selected and never dragged still lies on its item, under the bottle's home: a drag
// that starts on the bottle carries the bottle, and the comb waits where it lies.
TEST_F(WashingTest, TheBottleOverASelectedCombIsCarriedByTheDragThatPicksItUp) {
    openSalon();
    tapItem(S::CombItem);
    const eng::Vec2 combAt = salon->toolSprite[S::Comb]->getPosition();
    tapItem(S::ShampooItem);
    ASSERT_TRUE(GameLayer::overlaps(salon->bottle, salon->toolSprite[S::Comb]));
    down(370, 110);
    move(340, 700);
    EXPECT_EQ(salon->bottle->getPosition(), eng::Vec2(340, 700));
    EXPECT_EQ(salon->toolSprite[S::Comb]->getPosition(), combAt);
    move(330, 880);
    EXPECT_EQ(salon->shampooState, 1);
    up(330, 880);
    EXPECT_EQ(salon->bottleFlag, kToolHeld) << "the bottle has no put-down";
    EXPECT_EQ(salon->toolFlag[S::Comb], 0) << "the lift puts back the first set flag of the ended order";
}
