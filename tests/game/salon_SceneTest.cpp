// The hair salon's scene: what a fresh visit shows, the bride by the chosen number, the picture
// table against the art, the short-hair rule, the four-page shelf and the fixed touch orders.
#include <gtest/gtest.h>

#include <filesystem>

#include "SalonTest.h"
#include "SharedState.h"

namespace {
// The tint expected on hair that nobody has coloured yet. The comparisons are exact, so a change
// to the default hair colour has to be made here too.
const eng::Color3B kBrown{193, 133, 77};
const eng::Color3B kBlack{0, 0, 0};
}

// Pins the state the other salon tests start from. Each section begins at length level 3 with
// style code 0, so two cuts bring it down to level 1, the shortest.
TEST_F(SalonTest, AFreshVisitShowsNaturalLongTintedHairEyesOpenAndNoLabel) {
    openSalon();
    EXPECT_EQ(runningClass(), "new_hair_sallon");
    for (int s = 0; s < S::kSections; ++s) {
        EXPECT_EQ(pictureOf(s), S::picture(s, S::Natural, 3)) << s;
        EXPECT_EQ(salon->section[s]->getColor(), kBrown) << s;
        EXPECT_TRUE(salon->section[s]->isVisible()) << s;
        EXPECT_EQ(salon->lengthLevel[s], 3);
        EXPECT_EQ(salon->styleCode[s], 0);
        // The markers are invisible, yet the styling tests aim their drags at the middle of them:
        // they serve as touch targets, so their place and scale matter even though nothing is
        // drawn.
        EXPECT_FALSE(salon->marker[s]->isVisible());
        EXPECT_FLOAT_EQ(salon->marker[s]->getScaleY(), 1.8f);
    }
    // The braids and back layers carry the tint even while hidden, so hair that appears later
    // matches the sections around it.
    for (eng::Sprite* hair : {salon->companion[0], salon->companion[1], salon->braid[0], salon->braid[1],
                              salon->backLayer[0], salon->backLayer[1]})
        EXPECT_EQ(hair->getColor(), kBrown);
    EXPECT_FALSE(salon->braid[0]->isVisible());
    EXPECT_FALSE(salon->backLayer[1]->isVisible());
    EXPECT_TRUE(salon->openEyes->isVisible());
    EXPECT_FALSE(salon->closedEyes->isVisible());
    EXPECT_EQ(salon->label->getTag(), 5000);
    EXPECT_TRUE(parkedAway(salon->label));
    EXPECT_EQ(salon->section[S::RB]->getZOrder(), 0);
    // The global must point at this visit's own stream; the last test in this file checks that it
    // is null again after either way out.
    EXPECT_EQ(shower_partical_1, salon->stream);
    const auto calls = hostMethods();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "sendScreen"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "hideMore"), calls.end());
}

// The black 25-point line lies over the chin and the hair: a pale note drawn behind it, as
// big as the line and a margin, keeps it readable where it shows and goes wherever it goes.
TEST_F(SalonTest, TheShortHairLineSitsOnAPaleNoteThatCoversIt) {
    openSalon();
    eng::Label* line = salon->label;
    EXPECT_EQ(line->getString(), "sorry your hair is too short");
    EXPECT_EQ(line->getFontSize(), 25);
    EXPECT_EQ(line->getColor(), kBlack);
    EXPECT_EQ(line->getZOrder(), 100);
    // Stops the test here if the note is gone, because the next line indexes the first child.
    ASSERT_EQ(line->getChildren().size(), 1u);
    eng::Node* note = line->getChildren()[0];
    EXPECT_EQ(note->pictureFile(), "short_hair_note.png");
    EXPECT_LT(note->getZOrder(), 0) << "drawn before the text";
    // The note is a child of the line, so its bounding box is in the line's own coordinates and
    // can be compared with the text size without conversion.
    const eng::Size text = line->getContentSize();
    // An empty text would shrink both corners to the origin side and let a tiny note pass.
    ASSERT_GT(text.width, 0);
    const eng::Rect box = note->boundingBox();
    // Two opposite corners are enough: a rectangle that contains both contains the whole text box.
    for (eng::Vec2 corner : {eng::Vec2(0, 0), eng::Vec2(text.width, text.height)})
        EXPECT_TRUE(box.containsPoint(corner)) << corner.x << ", " << corner.y << " of the line outside the note";
}

TEST_F(SalonTest, TheBrideFollowsTheChosenNumberAndAnyOtherShowsTheFirst) {
    struct Case {
        int chosen;
        const char *body, *open, *closed;
    };
    const Case cases[] = {
        {1, "body_hairspa_ipad.png", "eye0_hairspa_ipad.png", "closeeye_hairspa_ipad.png"},
        {2, "hairspa_char_2.png", "heirspa_eye2.png", "hair_spa_eye_2.png"},
        {3, "hairspa_char_3.png", "heirspa_eye3.png", "hair_spa_eye_3.png"},
        {0, "body_hairspa_ipad.png", "eye0_hairspa_ipad.png", "closeeye_hairspa_ipad.png"},
        {5, "body_hairspa_ipad.png", "eye0_hairspa_ipad.png", "closeeye_hairspa_ipad.png"},
    };
    openSalon();
    for (const Case& c : cases) {
        // The number has to be set before the scene opens, since the bride's pictures are checked
        // straight after opening. 0 and 5 lie outside 1 to 3 and fall back to the first bride.
        char_color_check = c.chosen;
        open("new_hair_sallon");
        // Opening the scene again puts a new layer in place, so the fixture's pointer must be
        // fetched again before use; the cast gives null if some other scene is running.
        salon = dynamic_cast<S*>(runningLayer());
        ASSERT_NE(salon, nullptr);
        EXPECT_EQ(salon->body->pictureFile(), c.body) << c.chosen;
        EXPECT_EQ(salon->openEyes->pictureFile(), c.open) << c.chosen;
        EXPECT_EQ(salon->closedEyes->pictureFile(), c.closed) << c.chosen;
    }
}

TEST_F(SalonTest, EveryPictureOfTheTableIsInTheArtAndOutOfRangeGivesNone) {
    for (int s = 0; s < S::kSections; ++s)
        for (int style = 0; style < S::kStyles; ++style)
            for (int length = 1; length <= 3; ++length) {
                const char* p = S::picture(s, style, length);
                // Must be an ASSERT: joining a null pointer to the path below would be undefined
                // behaviour.
                ASSERT_NE(p, nullptr);
                EXPECT_TRUE(std::filesystem::exists(std::string(BRINDELLE_ASSET_DIR) + "/" + p)) << p;
            }
    // The loop only proves that each file exists. These two literal names also catch rows or
    // columns swapped within the table.
    EXPECT_STREQ(S::picture(S::R2, S::Straight, 2), "stetehair6_ipad.png");
    EXPECT_STREQ(S::picture(S::LB, S::SmallRolled, 1), "left_smallrollback3_ipad.png");
    // One step outside each bound: style 5, lengths 0 and 4, and section 8 all give null instead
    // of reading past the table.
    EXPECT_EQ(S::picture(S::R1, 5, 3), nullptr);
    EXPECT_EQ(S::picture(S::R1, 0, 0), nullptr);
    EXPECT_EQ(S::picture(S::R1, 0, 4), nullptr);
    EXPECT_EQ(S::picture(8, 0, 3), nullptr);
}

TEST_F(SalonTest, ShortBottomSectionsHideTheirBackAndStayHiddenThroughResets) {
    openSalon();
    // Setting the level directly changes nothing on screen; the rule is applied when the hair view
    // is reset. Level 1 on R3 hides R3 and RB, and the same level on L3 hides L3 and LB.
    salon->lengthLevel[S::R3] = 1;
    // Shown on purpose, so that the check below proves the reset hides a braid.
    salon->braid[0]->setVisible(true);
    tapItem(S::CombItem);  // a selection resets the hair view
    EXPECT_FALSE(salon->section[S::R3]->isVisible());
    EXPECT_FALSE(salon->section[S::RB]->isVisible());
    EXPECT_FALSE(salon->braid[0]->isVisible());
    for (int s : {S::R1, S::R2, S::L1, S::L2, S::L3, S::LB}) EXPECT_TRUE(salon->section[s]->isVisible()) << s;
    salon->lengthLevel[S::L3] = 1;
    salon->resetHairView();
    EXPECT_FALSE(salon->section[S::L3]->isVisible());
    EXPECT_FALSE(salon->section[S::LB]->isVisible());
    EXPECT_FALSE(salon->section[S::R3]->isVisible());
}

TEST_F(SalonTest, TheShelfPagesThroughFourPagesAndStopsAtBothEnds) {
    openSalon();
    // An item counts as on show only if its menu is both in place and enabled.
    auto shown = [&](S::Item i) { return !parkedAway(salon->itemMenu[i]) && salon->itemMenu[i]->isEnabled(); };
    const std::vector<std::vector<S::Item>> pages = {
        {S::ShampooItem, S::CombItem, S::DryerItem},
        {S::ScissorsItem, S::StraightenerItem, S::CurlerItem},
        {S::BigRollerItem, S::SmallRollerItem, S::DoubleBraidItem},
        {S::SingleBraidItem, S::ColourItem},
    };
    // The count and the per-item check work together: if page 4 shows exactly 2 items and both
    // listed ones are shown, no item of another page is left over.
    auto expectPage = [&](int page) {
        EXPECT_EQ(salon->shelf.page(), page);
        int onShow = 0;
        for (int i = 0; i < S::kItems; ++i) onShow += shown(S::Item(i));
        EXPECT_EQ(onShow, int(pages[size_t(page - 1)].size())) << "page " << page;
        for (S::Item i : pages[size_t(page - 1)]) EXPECT_TRUE(shown(i)) << "page " << page << " item " << i;
        EXPECT_EQ(parkedAway(salon->rightArrow), page == 4) << page;
        EXPECT_EQ(parkedAway(salon->leftArrow), page == 1) << page;
    };
    expectPage(1);
    EXPECT_EQ(salon->rightArrow->getPosition(), eng::Vec2(720, 285));
    for (int page = 2; page <= 4; ++page) {
        rightArrow();
        expectPage(page);
    }
    EXPECT_EQ(salon->leftArrow->getPosition(), eng::Vec2(60, 285));
    tap(720, 285);  // the right arrow is gone on the last page
    expectPage(4);
    for (int page = 3; page >= 1; --page) {
        tapNode(salon->leftArrow);
        expectPage(page);
    }
    salon->method_hide_buttons();
    for (int i = 0; i < S::kItems; ++i) EXPECT_FALSE(shown(S::Item(i))) << i;
}

// The curler is chosen first but the straightener moves first: the tool order is fixed and does
// not follow the order of selection. Each drag moves one tool, and its lift clears that tool's
// flag alone, so the second drag falls to the curler.
TEST_F(SalonTest, TwoSelectedToolsMoveAndPutBackInTheFixedOrder) {
    openSalon();
    rightArrow();
    tapItem(S::CurlerItem);
    tapItem(S::StraightenerItem);
    EXPECT_EQ(salon->toolFlag[S::Curler], 1) << "selecting never clears another tool";
    EXPECT_EQ(salon->toolFlag[S::Straightener], 1);
    // Starts away from both tools, because a drag that begins on a selected tool is carried by
    // that tool whatever the order.
    down(380, 600);
    move(390, 610);
    EXPECT_EQ(salon->toolSprite[S::Straightener]->getPosition(), eng::Vec2(390, 610));
    EXPECT_TRUE(parkedAway(salon->toolSprite[S::Curler]));
    // During the drag the moving tool's item is hidden and the curler's is locked; the lift undoes
    // both.
    EXPECT_FALSE(salon->item[S::StraightenerItem]->isVisible());
    EXPECT_FALSE(salon->item[S::CurlerItem]->isEnabled());
    EXPECT_TRUE(salon->item[S::SingleBraidItem]->isEnabled()) << "the single braid's item stays usable";
    up(390, 610);
    EXPECT_EQ(salon->toolFlag[S::Straightener], 0);
    EXPECT_EQ(salon->toolFlag[S::Curler], 1);
    EXPECT_EQ(salon->toolSprite[S::Straightener]->getPosition(), S::kToolParkedPoint);
    EXPECT_TRUE(salon->item[S::StraightenerItem]->isVisible());
    EXPECT_TRUE(salon->item[S::CurlerItem]->isEnabled());
    down(380, 600);
    move(400, 620);
    EXPECT_EQ(salon->toolSprite[S::Curler]->getPosition(), eng::Vec2(400, 620));
    up(400, 620);
    EXPECT_EQ(salon->toolFlag[S::Curler], 0);
}

TEST_F(SalonTest, TheScissorsStaySelectedUntilALiftInTheShelfStrip) {
    openSalon();
    rightArrow();
    tapItem(S::ScissorsItem);
    struct Lift {
        float y;
        bool putBack;
    };
    // Lifts at 500, 120 and 0 keep the scissors, so the strip has a lower edge as well as an upper
    // one. The lift at 60 must come last: it clears the flag, and a later "still selected" case
    // would then fail.
    for (const Lift l : {Lift{500, false}, Lift{120, false}, Lift{0, false}, Lift{60, true}}) {
        down(300, 500);
        move(300, 450);
        up(300, l.y);
        EXPECT_EQ(salon->toolFlag[S::Scissors] == 0, l.putBack) << l.y;
    }
    EXPECT_EQ(salon->toolSprite[S::Scissors]->getPosition(), S::kToolParkedPoint);
}

TEST_F(SalonTest, TheNextButtonOpensTheMakeupTableAndTheStreamIsForgottenOnLeaving) {
    openSalon();
    tap(700, 940);
    frames(1);
    EXPECT_EQ(runningClass(), "weddingmakeup");
    EXPECT_EQ(shower_partical_1, nullptr);
    // A second visit sets the global again, so the back button's way out is tested on its own and
    // not on the null left by the first exit.
    open("new_hair_sallon");
    tap(80, 940);
    frames(2);
    EXPECT_EQ(runningClass(), "char_selection");
    EXPECT_EQ(shower_partical_1, nullptr);
}
