// Styling the hair: the straightener restyles one section a move, a short bottom section hides
// its back, the comb tilts until the dryer's put-back, the dryer shakes what it blows on, and
// the braid combs braid the long sides and refuse short ones.
#include <gtest/gtest.h>

#include "SalonTest.h"

// Drives the salon's hair tools through simulated touches and checks what each leaves on the hair
// sections, companions, braids and label. A test opens the salon, may shorten a section by writing
// its length level, picks a tool with selectOn, and then sends moves aimed at the sections'
// markers. The selection leaves the finger down, so a test that lifts it has to put it down again
// before the next moves.
class StylingTest : public SalonTest {
protected:
    // Selects the item on its page and puts the finger down away from the hair.
    void selectOn(int page, S::Item i) {
        rightArrow(page - 1);
        tapItem(i);
        down(740, 160);
    }
    // Each comparison adds 0 or 1, so the total also reveals a section that was restyled by
    // mistake, which checking the aimed section alone would miss.
    int countStyled(int style) const {
        int n = 0;
        for (int s = 0; s < S::kSections; ++s) n += salon->styleCode[s] == style;
        return n;
    }
};

TEST_F(StylingTest, TheStraightenerRestylesOneSectionAMoveInTableOrder) {
    openSalon();
    selectOn(2, S::StraightenerItem);
    for (int s = 0; s < S::kSections; ++s) {
        // Markers are visited in index order, so after the move for s exactly s + 1 sections are
        // straight. A tool that took a neighbour as well would make the count run ahead.
        move(mid(salon->marker[s]));
        EXPECT_EQ(countStyled(S::Straight), s + 1) << "one section a move";
        EXPECT_EQ(salon->styleCode[s], S::Straight) << s;
        EXPECT_EQ(pictureOf(s), S::picture(s, S::Straight, 3));
        EXPECT_TRUE(salon->closedEyes->isVisible());
    }
    EXPECT_EQ(salon->companion[0]->pictureFile(), "up_right_back_hair.png");
    up(400, 400);
    EXPECT_TRUE(salon->openEyes->isVisible());
}

TEST_F(StylingTest, TheCurlerTakesOneSectionOnEachSideOfItsReachAndCurlsTheCompanion) {
    openSalon();
    selectOn(2, S::CurlerItem);
    // With L1's marker laid on R1's, a single move reaches both sides. The count of 2 below shows
    // that one section per side is taken, not one in total.
    salon->marker[S::L1]->setPosition(salon->marker[S::R1]->getPosition());  // both under the tool
    move(mid(salon->marker[S::R1]));
    EXPECT_EQ(salon->styleCode[S::R1], S::Curly);
    EXPECT_EQ(salon->styleCode[S::L1], S::Curly);
    EXPECT_EQ(countStyled(S::Curly), 2);
    EXPECT_EQ(salon->companion[0]->pictureFile(), "up_right_back_carlhair.png");
    EXPECT_EQ(salon->companion[1]->pictureFile(), "up_left_back_carlhair.png");
}

TEST_F(StylingTest, RestylingAShortBackSectionHidesTheBottomSectionAboveIt) {
    openSalon();
    salon->lengthLevel[S::RB] = 1;
    selectOn(2, S::StraightenerItem);
    move(mid(salon->marker[S::RB]) + eng::Vec2(15, 0));  // clear of R2's marker
    // Fatal, because the hiding checks below mean nothing if the move restyled some other section.
    ASSERT_EQ(salon->styleCode[S::RB], S::Straight);
    EXPECT_EQ(pictureOf(S::RB), "right_statback3_ipad.png");
    EXPECT_FALSE(salon->section[S::RB]->isVisible());
    EXPECT_FALSE(salon->section[S::R3]->isVisible()) << "even with R3 long";
}

TEST_F(StylingTest, CombTiltsLastUntilTheDryerIsPutBackEvenWithARotationRunning) {
    openSalon();
    selectOn(1, S::CombItem);
    const int front[6] = {S::R1, S::R2, S::R3, S::L1, S::L2, S::L3};
    // Expected tilts in the order of front: the right side leans by 3, the left by -3, except L1,
    // which leans by only -1.
    const float tilt[6] = {3, 3, 3, -1, -3, -3};
    for (int s : front) move(mid(salon->marker[s]));
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(salon->section[front[i]]->getRotation(), tilt[i]) << front[i];
    EXPECT_TRUE(salon->openEyes->isVisible()) << "the comb keeps her eyes open";
    up(400, 400);
    EXPECT_FLOAT_EQ(salon->section[S::R1]->getRotation(), 3);
    // The dryer over R2: a wiggle (a rotation) runs when the finger lifts.
    tapItem(S::DryerItem);
    down(740, 160);
    const eng::Vec2 r2 = mid(salon->marker[S::R2]);
    // The finger is held 20 to the right of and 70 below the marker, which brings the dryer's
    // working spot onto R2.
    const eng::Vec2 finger{r2.x + 20, r2.y - 70};
    // The x position alternates between two neighbouring points, so every event is a real movement
    // while the dryer stays over R2.
    for (int i = 0; i < 13; ++i) move(finger.x + float(i % 2), finger.y);
    EXPECT_GT(salon->section[S::R2]->numberOfRunningActions(), 0);
    up(finger);
    // These frames give a wiggle that survived the lift time to write rotation or scale again,
    // which the zero and one checks would then catch.
    frames(12);
    for (int s : front) {
        EXPECT_FLOAT_EQ(salon->section[s]->getRotation(), 0) << s;
        EXPECT_FLOAT_EQ(salon->section[s]->getScaleX(), 1) << s;
    }
    EXPECT_EQ(salon->marker[S::R2]->getPosition(), eng::Vec2(200, 539));
}

TEST_F(StylingTest, TheDryerPulsesL1WhileItBlowsOnItAndStopsAtOnceOffIt) {
    openSalon();
    selectOn(1, S::DryerItem);
    const eng::Vec2 l1 = mid(salon->marker[S::L1]);
    const eng::Vec2 on{l1.x + 20, l1.y - 70};
    // Keeps the narrowest scale seen over all 30 moves, since the pulse may be back near 1 when
    // the loop ends.
    float smallest = 1;
    for (int i = 0; i < 30; ++i) {
        move(on.x + float(i % 2), on.y);
        smallest = std::min(smallest, salon->section[S::L1]->getScaleX());
    }
    EXPECT_LT(smallest, 0.999f) << "it wiggled although the finger moved every frame";
    EXPECT_TRUE(salon->item[S::CombItem]->isEnabled()) << "the dryer locks only the double braid";
    EXPECT_FALSE(salon->item[S::DoubleBraidItem]->isEnabled());
    // One move far from L1 has to restore its scale and remove its action at once, without waiting
    // for the pulse to finish.
    move(100, 150);
    EXPECT_FLOAT_EQ(salon->section[S::L1]->getScaleX(), 1);
    EXPECT_EQ(salon->section[S::L1]->numberOfRunningActions(), 0);
}

TEST_F(StylingTest, TheDoubleBraidBraidsEachLongSideByItsLengthAndRefusesAShortOne) {
    struct Case {
        int r3, l3;
        const char *right, *left;  // nullptr: that side stays unbraided
        bool refused;
    };
    // Bottom length 3 gives braid picture 1 and length 2 gives picture 2, while length 1 is
    // refused. The second row pairs a refused right side with a left side that still braids.
    const Case cases[] = {
        {2, 3, "choti_right_2.png", "choti_left1_ipad.png", false},
        {1, 2, nullptr, "choti_left2_ipad.png", true},
    };
    openSalon();
    for (const Case& c : cases) {
        // Each case gets a newly built screen, so the salon pointer must be fetched again before
        // the lengths are set.
        open("new_hair_sallon");
        salon = dynamic_cast<S*>(runningLayer());
        salon->lengthLevel[S::R3] = c.r3;
        salon->lengthLevel[S::L3] = c.l3;
        selectOn(3, S::DoubleBraidItem);
        move(mid(salon->marker[S::R1]));
        EXPECT_EQ(salon->braid[0]->isVisible(), c.right != nullptr) << c.r3;
        if (c.right) {
            EXPECT_EQ(salon->braid[0]->pictureFile(), c.right);
        }
        EXPECT_TRUE(salon->braid[1]->isVisible()) << "the left side braids in the same move";
        EXPECT_EQ(salon->braid[1]->pictureFile(), c.left);
        EXPECT_FALSE(salon->section[S::L2]->isVisible());
        EXPECT_EQ(GameLayer::isParked(salon->label), !c.refused);
        // One refused side is enough to clear the tool's flag, even though the other side was
        // braided in the same move.
        EXPECT_EQ(salon->toolFlag[S::DoubleBraid] == 0, c.refused);
    }
}

TEST_F(StylingTest, TheSingleBraidNeedsBothBottomSectionsLong) {
    openSalon();
    // Length 2 is enough for the double braid but not here, so this one side blocks the whole
    // braid: the label shows, the tool goes back and its item reappears.
    salon->lengthLevel[S::L3] = 2;
    selectOn(4, S::SingleBraidItem);
    move(mid(salon->marker[S::R1]));
    EXPECT_EQ(salon->label->getPosition(), eng::Vec2(384, 512));
    EXPECT_EQ(salon->toolFlag[S::SingleBraid], 0);
    EXPECT_EQ(salon->toolSprite[S::SingleBraid]->getPosition(), S::kToolParkedPoint);
    EXPECT_TRUE(salon->item[S::SingleBraidItem]->isVisible());
    EXPECT_FALSE(salon->braid[0]->isVisible());
    salon->lengthLevel[S::L3] = 3;
    // The refused touch must end before the item can be tapped again for the second attempt.
    up(400, 400);
    tapItem(S::SingleBraidItem);
    EXPECT_TRUE(GameLayer::isParked(salon->label)) << "a selection takes the label away";
    down(740, 160);
    move(mid(salon->marker[S::R1]));
    EXPECT_EQ(salon->braid[0]->pictureFile(), "single_choti_right.png");
    EXPECT_EQ(salon->braid[1]->pictureFile(), "single_choti_left.png");
    for (eng::Sprite* s : salon->section) EXPECT_FALSE(s->isVisible());
}

// The comb lies on its own shelf item once selected: a drag that starts on it combs (the item's
// menu never sees that touch), even while the dryer, earlier in the moved order, is selected too.
TEST_F(StylingTest, ADragThatStartsOnTheSelectedCombCombsWhereverItLies) {
    openSalon();
    tapItem(S::DryerItem);
    tapItem(S::CombItem);
    const eng::Vec2 onItem = salon->toolSprite[S::Comb]->getPosition();
    ASSERT_EQ(onItem, salon->itemMenu[S::CombItem]->getPosition());
    down(onItem);
    const eng::Vec2 r1 = mid(salon->marker[S::R1]);
    move(onItem + eng::Vec2{0, 100});
    move(r1);
    EXPECT_EQ(salon->toolSprite[S::Comb]->getPosition(), r1);
    EXPECT_FLOAT_EQ(salon->section[S::R1]->getRotation(), 3);
    EXPECT_TRUE(GameLayer::isParked(salon->toolSprite[S::Dryer])) << "the dryer waits";
    up(r1);
    EXPECT_EQ(salon->toolFlag[S::Comb], 0);
    EXPECT_EQ(salon->toolFlag[S::Dryer], 1);
    EXPECT_TRUE(salon->item[S::CombItem]->isVisible());
    // The next drag, from anywhere else, is the dryer's as before.
    down(400, 400);
    move(410, 400);
    EXPECT_EQ(salon->toolSprite[S::Dryer]->getPosition(), eng::Vec2(410, 400));
    up(410, 400);
    EXPECT_EQ(salon->toolFlag[S::Dryer], 0);
}

// A selected tool's item glows on the shelf until the tool is put back; the glow is the item's
// child and leaves its box alone.
TEST_F(StylingTest, ASelectedToolsItemGlowsUntilTheToolIsPutBack) {
    openSalon();
    auto glowing = [this] {
        std::vector<int> items;
        for (int i = 0; i < S::kItems; ++i)
            for (eng::Node* c : salon->item[i]->getChildren())
                if (c->pictureFile() == "shelf_chosen_glow.png" && c->isVisible()) items.push_back(i);
        return items;
    };
    EXPECT_EQ(glowing(), std::vector<int>{});
    const eng::Rect box = salon->item[S::DryerItem]->rect();
    tapItem(S::DryerItem);
    tapItem(S::CombItem);
    EXPECT_EQ(glowing(), (std::vector<int>{S::CombItem, S::DryerItem}));
    EXPECT_FLOAT_EQ(salon->item[S::DryerItem]->rect().size.width, box.size.width);
    EXPECT_FLOAT_EQ(salon->item[S::DryerItem]->rect().size.height, box.size.height);
    drag(400, 400, 420, 420);  // the dryer comes first in the orders: it is put back
    EXPECT_EQ(glowing(), std::vector<int>{S::CombItem});
}
