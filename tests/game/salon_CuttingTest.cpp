// Cutting and colouring: the first scissors touch never cuts, each cut needs a drag over the
// section first, cut pieces are bounded, a big-rolled R2 cut short shows its back layer; the
// swatch pages, the chosen swatch and the tint of the zones a tap lands on.
#include <gtest/gtest.h>

#include <cmath>

#include "SalonTest.h"
#include "SharedState.h"

class CuttingTest : public SalonTest {
protected:
    void selectScissors() {
        rightArrow();
        tapItem(S::ScissorsItem);
    }
    // A drag that leaves the scissors over the section's marker (it starts, a cut attempt, away
    // from the hair; the drag places the markers), then a touch inside the section's picture.
    void cutAt(int s) {
        const eng::Vec2 markers[S::kSections] = {{222, 751}, {205, 539}, {175, 325}, {300, 386},
                                                 {535, 786}, {548, 519}, {585, 312}, {455, 370}};  // LB: clear of L2's marker
        down(740, 160);
        move(markers[s]);
        up(markers[s]);
        down(mid(salon->section[s]));
        up(mid(salon->section[s]));
    }
};

TEST_F(CuttingTest, TheFirstTouchNeverCutsThenR1ShortensOneLevelADrag) {
    openSalon();
    selectScissors();
    down(mid(salon->section[S::R1]));
    up(mid(salon->section[S::R1]));
    EXPECT_EQ(salon->lengthLevel[S::R1], 3) << "the scissors are still parked";
    for (const char* expected : {"hairstyle2_ipad.png", "hairstyle1_ipad.png", "hairstyle1_ipad.png"}) {
        cutAt(S::R1);
        EXPECT_EQ(pictureOf(S::R1), expected);
    }
    EXPECT_EQ(salon->lengthLevel[S::R1], 1);
    EXPECT_EQ(salon->cutPieceCount, 4);
    seconds(0.5);
    EXPECT_EQ(salon->toolSprite[S::Scissors]->pictureFile(), "scissor5_ipad.png") << "played on every attempt";
}

TEST_F(CuttingTest, ACutFollowsTheSectionsOwnStyleAndABigRolledR2ShowsItsBackLayer) {
    openSalon();
    salon->styleCode[S::RB] = S::Curly;
    salon->styleCode[S::R2] = S::BigRolled;
    selectScissors();
    cutAt(S::RB);
    EXPECT_EQ(pictureOf(S::RB), "right_curlyback2_ipad.png");
    cutAt(S::R2);
    cutAt(S::R2);
    EXPECT_EQ(pictureOf(S::R2), "bigrollhair4_ipad.png");
    EXPECT_TRUE(salon->backLayer[0]->isVisible());
    EXPECT_FALSE(salon->backLayer[1]->isVisible());
}

// A host that reports a scissors finger at no number or far beyond any screen: the cut position
// stays where the last real drag left it and the next cut still works.
TEST_F(CuttingTest, AStrangeHostPointKeepsTheLastCutPosition) {
    openSalon();
    selectScissors();
    down(740, 160);
    move(222, 751);
    const int x = salon->cutX, y = salon->cutY;
    const int ids[1] = {0};
    for (float bad : {std::nanf(""), 1e30f, -1e30f, INFINITY}) {
        const float xs[1] = {bad}, ys[1] = {bad};
        brindelle_touches_move(1, ids, xs, ys);
        frames(1);
        EXPECT_EQ(salon->cutX, x) << bad;
        EXPECT_EQ(salon->cutY, y) << bad;
    }
    move(222, 751);
    up(222, 751);
    down(mid(salon->section[S::R1]));
    EXPECT_EQ(salon->lengthLevel[S::R1], 2);
}

TEST_F(CuttingTest, EveryCutDropsTwoPiecesAndSixteenCutsMakeThirtyTwo) {
    openSalon();
    selectScissors();
    salon->section[S::L1]->setColor({10, 20, 30});
    cutAt(S::L1);
    ASSERT_EQ(salon->cutPieceCount, 2);
    EXPECT_EQ(salon->cutPiece[0]->getColor(), eng::Color3B(10, 20, 30));
    seconds(1.1);
    const eng::Vec2 fallen(float(salon->cutX), float(salon->cutY - 1050));
    EXPECT_EQ(salon->cutPiece[0]->getPosition(), fallen);
    EXPECT_EQ(salon->cutPiece[1]->getPosition(), fallen) << "both fall to the same point";
    for (int round = 0; round < 3; ++round)
        for (int s = 0; s < S::kSections; ++s) cutAt(s);
    for (int s = 0; s < S::kSections; ++s) EXPECT_EQ(salon->lengthLevel[s], 1) << s;
    EXPECT_EQ(salon->cutPieceCount, S::kMaxCutPieces);
    EXPECT_FALSE(salon->section[S::R3]->isVisible());
    EXPECT_FALSE(salon->section[S::LB]->isVisible());
}

class ColouringTest : public SalonTest {
protected:
    void openColouring() {
        openSalon();
        rightArrow(3);
        tapItem(S::ColourItem);
    }
};

TEST_F(ColouringTest, Swatch11TintsR3AndTheRightBraidAndTheChoiceOutlivesTheVisit) {
    openColouring();
    EXPECT_TRUE(salon->openEyes->isVisible());
    EXPECT_EQ(salon->closeButton->getPosition(), eng::Vec2(662, 400));
    tap(200, 325);  // no swatch yet
    EXPECT_EQ(salon->section[S::R3]->getColor(), eng::Color3B(193, 133, 77));
    tap(720, 285);  // the shelf's right arrow is away on page 4: the colour arrow in its place
    EXPECT_EQ(salon->colourPage(), 2);
    tapNode(salon->swatch[10]);
    EXPECT_EQ(tag, 11);
    tap(200, 325);
    EXPECT_EQ(salon->section[S::R3]->getColor(), eng::Color3B(153, 55, 80));
    EXPECT_EQ(salon->braid[0]->getColor(), eng::Color3B(153, 55, 80));
    EXPECT_EQ(salon->section[S::R2]->getColor(), eng::Color3B(193, 133, 77));
    open("new_hair_sallon");
    EXPECT_EQ(tag, 11) << "the chosen swatch is kept across visits";
}

TEST_F(ColouringTest, TheColourArrowsStopAtBothEndsAndStayOutOfTheSwatchRow) {
    openColouring();
    EXPECT_TRUE(GameLayer::isParked(salon->colourLeft));
    EXPECT_EQ(salon->colourRight->getPosition(), eng::Vec2(720, 285));
    for (int page : {2, 3}) {
        tapNode(salon->colourRight);
        EXPECT_EQ(salon->colourPage(), page);
    }
    EXPECT_TRUE(GameLayer::isParked(salon->colourRight));
    EXPECT_EQ(salon->swatchMenu[16]->getPosition(), eng::Vec2(70, 120));
    const eng::Rect left = salon->colourLeft->boundingBox();
    for (eng::Menu* m : salon->swatchMenu)
        EXPECT_FALSE(left.intersectsRect(eng::Rect(m->getPosition().x - 40, m->getPosition().y - 40, 80, 80)));
    tapNode(salon->colourLeft);
    EXPECT_EQ(salon->colourRight->getPosition(), eng::Vec2(720, 285)) << "the same place on every route";
    tapNode(salon->colourLeft);
    EXPECT_EQ(salon->colourPage(), 1);
    EXPECT_TRUE(GameLayer::isParked(salon->colourLeft));
    EXPECT_EQ(salon->swatchMenu[0]->getPosition(), eng::Vec2(70, 120));
    EXPECT_TRUE(GameLayer::isParked(salon->swatchMenu[8]));
}

TEST_F(ColouringTest, OnePulseAtATimeAndTheCloseButtonStopsItAndForgetsTheSwatch) {
    openColouring();
    tapNode(salon->swatch[0]);
    tapNode(salon->swatch[3]);
    EXPECT_EQ(salon->swatch[0]->numberOfRunningActions(), 0);
    EXPECT_EQ(salon->swatch[3]->numberOfRunningActions(), 1);
    tapNode(salon->swatch[3]);
    EXPECT_EQ(salon->swatch[3]->numberOfRunningActions(), 1) << "a pulse never stacks";
    tapNode(salon->closeButton);
    EXPECT_EQ(tag, 0);
    EXPECT_EQ(salon->swatch[3]->numberOfRunningActions(), 0);
    EXPECT_TRUE(GameLayer::isParked(salon->swatchMenu[3]));
    EXPECT_EQ(salon->shelf.page(), 4);
    EXPECT_EQ(salon->leftArrow->getPosition(), eng::Vec2(60, 285));
    EXPECT_EQ(salon->itemMenu[S::ColourItem]->getPosition(), eng::Vec2(500, 120));
    tap(200, 325);
    EXPECT_EQ(salon->section[S::R3]->getColor(), eng::Color3B(193, 133, 77));
}

// Scissors let go over the frame's back button stay there, selected; a tap on the button still
// leaves the salon (the button's menu takes it: the scissors cut on any touch, they need no grip).
TEST_F(CuttingTest, ScissorsLeftOverTheBackButtonLeaveItsTapToTheButton) {
    openSalon();
    selectScissors();
    down(740, 160);
    move(80, 940);
    up(80, 940);
    ASSERT_EQ(salon->toolFlag[S::Scissors], 1) << "let go above the shelf strip: still selected";
    ASSERT_TRUE(GameLayer::hits(salon->toolSprite[S::Scissors], {80, 940}));
    tap(80, 940);
    frames(1);
    EXPECT_EQ(runningClass(), "char_selection");
}
