// The five treatments: the eyebrow cutter, the pimple remover, the wrinkle cleaner, the steamer
// and the cucumber slices, and what taking a treatment from the shelf does to the other items.
#include "spa_Fixture.h"

using eng::Vec2;
using Spa = facial_spa;

namespace {

// Where the finger goes so that a tool's contact dot sits on a mark.
Vec2 cutterFingerOn(Vec2 mark) { return mark + Vec2{150, 0}; }
// The dot lies 95 to the left of the finger and 10 above it, so a mark at (300, 400) needs the
// finger at (395, 390).
Vec2 removerFingerOn(Vec2 mark) { return mark + Vec2{95, -10}; }
Vec2 cleanerFingerOn(Vec2 mark) { return mark + Vec2{165, -10}; }

}  // namespace

// Adds the two steps these tests share: holding the cutter and reading which shelf items can be
// chosen.
class SpaTreatmentTest : public SpaTest {
protected:
    // The cutter taken from the shelf and held by a touch on it.
    void holdCutter() {
        choose(Spa::kCutterItem);
        down(spa->cutter->getPosition());
        // A failed ASSERT leaves this helper but not the test that called it, so the checks after
        // it would still run and fail as well.
        ASSERT_EQ(spa->cutterState, kToolHeld);
    }
    // The values come in shelf order, three to a page, so a whole row of the shelf can be compared
    // at once.
    std::vector<bool> enabledItems() const {
        std::vector<bool> v;
        for (auto* item : spa->shelfItems) v.push_back(item->isEnabled());
        return v;
    }
};

TEST_F(SpaTreatmentTest, EighteenHairsWithoutTheSecondCountEighteenAndAllNineteenMakeTwenty) {
    openSpa();
    holdCutter();
    const size_t cheers = celebrations();
    // Left brow in order but round its second hair (the dot kept just clear of it, boxes that
    // only touch count as meeting), then the right brow.
    std::vector<Vec2> dots = {spa->hairs[0]->getPosition(), {265, 620}};
    // Starts at the fourth hair, because the point (265, 620) stands for the third and passes the
    // second at (241, 618). The shift of 2 to the right keeps the dot clear of the second hair.
    for (int i = 3; i < Spa::kHairs; ++i) dots.push_back(spa->hairs[i]->getPosition() + Vec2{2, 0});
    for (Vec2 d : dots) move(cutterFingerOn(d));
    EXPECT_EQ(spa->hairsCut, 18);
    EXPECT_FALSE(GameLayer::isParked(spa->hairs[1]));
    EXPECT_FALSE(spa->eyebrowsDone);
    EXPECT_EQ(spa->cutter->pictureFile(), "eyebrow_cutter_ani2.png");
    // The dot trails 150 to the left of the finger, so after the last move it stands exactly on
    // the last point of the list.
    EXPECT_EQ(spa->cutterDot->getPosition(), dots.back());
    // The other hairs are gone, so this one alone takes the count from 18 to 20 and completes the
    // eyebrows. The count is therefore not the number of hairs cut, and a check for 19 would not
    // fit it.
    move(cutterFingerOn(spa->hairs[1]->getPosition()));
    EXPECT_EQ(spa->hairsCut, 20);
    EXPECT_TRUE(spa->eyebrowsDone);
    EXPECT_EQ(celebrations(), cheers + 1);
    move(cutterFingerOn({300, 300}));
    EXPECT_EQ(celebrations(), cheers + 1);
}

TEST_F(SpaTreatmentTest, OneMoveCutsAtMostOneHairOfEachBrow) {
    openSpa();
    holdCutter();
    // A right-brow hair brought beside the left brow's first: the dot reaches both brows.
    spa->hairs[Spa::kLeftHairs]->setPosition(spa->hairs[0]->getPosition() + Vec2{0, 5});
    // The dot is aimed at the second hair but also reaches the first. Each brow is searched in
    // order and gives up one hair a move, so the first goes and the second stays, though it is
    // right under the dot.
    move(cutterFingerOn(spa->hairs[1]->getPosition()));
    EXPECT_TRUE(GameLayer::isParked(spa->hairs[0])) << "the first of the left brow under the dot";
    EXPECT_FALSE(GameLayer::isParked(spa->hairs[1]));
    EXPECT_FALSE(GameLayer::isParked(spa->hairs[2]));
    EXPECT_TRUE(GameLayer::isParked(spa->hairs[Spa::kLeftHairs]));
    EXPECT_EQ(spa->hairsCut, 2);
}

TEST_F(SpaTreatmentTest, TheCutterWaitsForATouchAndGoesBackToTheShelfWhenLifted) {
    openSpa();
    choose(Spa::kCutterItem);
    EXPECT_EQ(spa->cutter->getPosition(), (Vec2{390, 80}));
    EXPECT_FALSE(spa->shelfMenus[Spa::kCutterItem]->isVisible());
    // Choosing the cutter leaves the middle three items enabled. The first move with it in hand
    // narrows that to one, and lifting the finger gives all nine back.
    EXPECT_EQ(enabledItems(), (std::vector<bool>{false, false, false, true, true, true, false, false, false}));
    down({600, 600});
    move({610, 600});
    // Unlike the remover, the cutter has to be touched to be taken, so a finger elsewhere leaves
    // it on its place.
    EXPECT_EQ(spa->cutterState, kToolUnused) << "a touch elsewhere does not take it";
    up({610, 600});
    down(spa->cutter->getPosition());
    move({500, 500});
    EXPECT_EQ(spa->cutter->getPosition(), (Vec2{500, 500}));
    EXPECT_EQ(enabledItems(), (std::vector<bool>{false, false, false, false, true, false, false, false, false}));
    up({500, 500});
    EXPECT_EQ(spa->cutterState, kToolPutBack);
    EXPECT_EQ(spa->cutter->getPosition(), GameLayer::kParkedPoint);
    // The contact dot is put away together with the tool. Left behind, it could still meet hairs
    // where nobody sees the cutter.
    EXPECT_EQ(spa->cutterDot->getPosition(), GameLayer::kParkedPoint);
    EXPECT_TRUE(spa->shelfMenus[Spa::kCutterItem]->isVisible());
    EXPECT_TRUE(spa->shelfMenus[Spa::kCutterItem]->isEnabled());
    EXPECT_EQ(enabledItems(), std::vector<bool>(Spa::kShelfItems, true));
}

TEST_F(SpaTreatmentTest, TheLastPimpleIsCelebratedOnTheRemoversNextMove) {
    openSpa();
    choose(Spa::kPimpleItem);
    EXPECT_EQ(spa->removerState, kToolHeld) << "active at once";
    EXPECT_EQ(spa->remover->getPosition(), (Vec2{670, 80}));
    // This touch is nowhere near the remover. It is active from the moment it is chosen and
    // follows whatever touch comes next.
    down({600, 600});
    // Each move first checks whether all pimples are gone and then removes the one under the dot.
    // The move that takes the last one has therefore already made its check.
    for (eng::Sprite* p : spa->pimples) move(removerFingerOn(p->getPosition()));
    EXPECT_EQ(spa->pimplesRemoved, Spa::kPimples);
    for (eng::Sprite* p : spa->pimples) EXPECT_TRUE(GameLayer::isParked(p));
    EXPECT_FALSE(spa->pimplesDone) << "the check ran before the last one went";
    EXPECT_EQ(enabledItems(), (std::vector<bool>{false, false, false, false, false, false, false, false, false}));
    up({600, 600});
    EXPECT_EQ(spa->remover->getPosition(), (Vec2{10000, 100000}));
    EXPECT_TRUE(spa->shelfMenus[Spa::kPimpleItem]->isVisible());
    EXPECT_TRUE(spa->shelfItems[Spa::kPimpleItem]->isVisible());
    EXPECT_FALSE(spa->pimplesDone);
    const size_t cheers = celebrations();
    // The number removed outlives putting the tool back, so one move anywhere on a second try
    // finds the full count and finishes the step.
    choose(Spa::kPimpleItem);
    down({600, 600});
    move({610, 600});
    EXPECT_TRUE(spa->pimplesDone);
    EXPECT_EQ(celebrations(), cheers + 1);
}

TEST_F(SpaTreatmentTest, TheLeftWrinkleGoesInFiftyMovesAndTheRightInAHundredAndTwentyFour) {
    // Pointers to members let one loop treat both wrinkles, each with its own sprite, flag and
    // number of moves.
    struct Case { eng::Sprite* Spa::*wrinkle; bool Spa::*clean; int moves; };
    const Case cases[] = {{&Spa::wrinkleLeft, &Spa::leftWrinkleClean, 50}, {&Spa::wrinkleRight, &Spa::rightWrinkleClean, 124}};
    openSpa();
    choose(Spa::kWrinkleItem);
    EXPECT_EQ(spa->cleaner->getPosition(), (Vec2{600, 80}));
    down({600, 600});
    for (const Case& c : cases) {
        eng::Sprite* w = spa->*c.wrinkle;
        const Vec2 finger = cleanerFingerOn(w->getPosition());
        // Stops one move short. A loss of 5 a move leaves 255 - 49 x 5 = 10 on the left wrinkle,
        // and a loss of 2 leaves 255 - 123 x 2 = 9 on the right. Both are below 11, and the next
        // move sets the opacity to 0 and marks the wrinkle clean.
        for (int i = 1; i < c.moves; ++i) move(finger + Vec2{float(i % 2), 0});
        EXPECT_FALSE(spa->*c.clean);
        EXPECT_LT(w->getOpacity(), 11);
        EXPECT_GT(w->getOpacity(), 0);
        move(finger);
        EXPECT_TRUE(spa->*c.clean);
        EXPECT_EQ(w->getOpacity(), 0);
    }
    // The whole step needs both wrinkles, and both were cleaned here in a single touch.
    EXPECT_TRUE(spa->wrinklesDone);
    EXPECT_EQ(spa->wrinkleLeft->getOpacity(), 0);
    up({600, 600});
    EXPECT_EQ(spa->cleaner->getPosition(), (Vec2{200000, 200000}));
    EXPECT_TRUE(spa->shelfItems[Spa::kWrinkleItem]->isVisible());
}

TEST_F(SpaTreatmentTest, SteamFinishesFiveSecondsAfterTheFirstPassEvenWithTheFingerLifted) {
    openSpa();
    choose(Spa::kSteamItem);
    down({400, 600});
    // The first move with the steamer starts the wait of five seconds.
    move({400, 600});
    EXPECT_EQ(spa->steam->getPosition(), (Vec2{400, 600}));
    EXPECT_FALSE(spa->shelfItems[Spa::kSteamItem]->isVisible());
    seconds(3);
    move({410, 600});  // a pass while the wait runs does not start it again
    up({410, 600});
    EXPECT_EQ(spa->steamer->getPosition(), (Vec2{200000, 200000}));
    EXPECT_EQ(spa->steam->getPosition(), (Vec2{384, 500000}));
    EXPECT_TRUE(spa->shelfItems[Spa::kSteamItem]->isVisible());
    const size_t cheers = celebrations();
    // 3 and 1.8 seconds make 4.8, just short of five, and the next 0.3 passes it. Had the second
    // pass started the wait again, the steam would not be done before eight seconds.
    seconds(1.8);
    EXPECT_FALSE(spa->steamDone);
    seconds(0.3);
    EXPECT_TRUE(spa->steamDone);
    EXPECT_EQ(celebrations(), cheers + 1);
}

TEST_F(SpaTreatmentTest, CucumbersComeOffOnlyWhenATouchEndsOnASlice) {
    openSpa();
    choose(Spa::kCucumberItem);
    EXPECT_TRUE(spa->cucumbersOn);
    EXPECT_EQ(spa->cucumberLeft->getPosition(), (Vec2{255, 515}));
    EXPECT_EQ(spa->cucumberRight->getPosition(), (Vec2{492, 515}));
    EXPECT_EQ(spa->shelfItems[Spa::kCucumberItem]->pictureFile(), "dish.png");
    // The touch begins on a slice and ends away from both. The place where it ends decides, so the
    // slices stay on.
    down({255, 515});
    up({384, 800});
    EXPECT_TRUE(spa->cucumbersOn) << "it ended outside both slices";
    const size_t cheers = celebrations();
    // Ending on one slice takes off both, finishes the step and gives the dish its first picture
    // back.
    tapAt({492, 515});
    EXPECT_FALSE(spa->cucumbersOn);
    EXPECT_TRUE(spa->cucumberDone);
    EXPECT_EQ(celebrations(), cheers + 1);
    EXPECT_TRUE(GameLayer::isParked(spa->cucumberLeft));
    EXPECT_EQ(spa->shelfItems[Spa::kCucumberItem]->pictureFile(), "cucumber2_dish.png");
    // Taken away by another choice, they earn nothing.
    reopen();
    choose(Spa::kCucumberItem);
    // Another choice clears the slices away and restores the dish in the same way, but it must not
    // count as finishing the step.
    choose(Spa::kSteamItem);
    EXPECT_TRUE(GameLayer::isParked(spa->cucumberRight));
    EXPECT_EQ(spa->shelfItems[Spa::kCucumberItem]->pictureFile(), "cucumber2_dish.png");
    EXPECT_FALSE(spa->cucumberDone);
}

TEST_F(SpaTreatmentTest, EachTreatmentDisablesTheOtherItemsWhileItWorksAndGivesThemBack) {
    struct Case { int item; std::vector<bool> chosen; };
    // Choosing one of these disables just the first page's three items. The rest follow on the
    // first move, so the checks before and after the move differ.
    const Case cases[] = {
        {Spa::kPimpleItem, {false, false, false, true, true, true, true, true, true}},
        {Spa::kWrinkleItem, {false, false, false, true, true, true, true, true, true}},
        {Spa::kSteamItem, {false, false, false, true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        if (spa) reopen();
        else openSpa();
        choose(c.item);
        EXPECT_EQ(enabledItems(), c.chosen);
        // The touch is away from the tools, which these three accept because they are active once
        // chosen.
        down({400, 600});
        move({420, 600});
        EXPECT_EQ(enabledItems(), std::vector<bool>(Spa::kShelfItems, false)) << "its own item is hidden too";
        EXPECT_FALSE(spa->shelfItems[c.item]->isVisible());
        up({420, 600});
        // Lifting the finger enables all nine items whether or not the treatment was finished, so
        // leaving one halfway cannot lock the shelf.
        EXPECT_EQ(enabledItems(), std::vector<bool>(Spa::kShelfItems, true));
        EXPECT_TRUE(spa->shelfItems[c.item]->isVisible());
    }
}

// The steamer lies on its own shelf item once chosen: the drag that starts on it works it (the
// item's menu never sees that touch), and a steamer chosen but never worked goes back when the
// cucumbers are chosen, so the first tap on a slice is theirs.
TEST_F(SpaTreatmentTest, AChosenSteamerIsDraggedFromItsItemAndLeavesTheFirstSliceTapToTheCucumbers) {
    openSpa();
    choose(Spa::kSteamItem);
    const Vec2 onItem = spa->steamer->getPosition();
    ASSERT_EQ(onItem, spa->shelfMenus[Spa::kSteamItem]->getPosition());
    ASSERT_TRUE(spa->shelfMenus[Spa::kSteamItem]->isVisible() && spa->shelfItems[Spa::kSteamItem]->isEnabled())
        << "the item under it would take the touch";
    down(onItem);
    move(onItem + Vec2{20, 150});
    move({400, 600});
    EXPECT_EQ(spa->steamer->getPosition(), (Vec2{400, 600}));
    EXPECT_EQ(spa->steam->getPosition(), (Vec2{400, 600}));
    EXPECT_TRUE(spa->isScheduled("steam_done"));
    up({400, 600});
    EXPECT_EQ(spa->steamerState, kToolPutBack);
    EXPECT_EQ(spa->steamer->getPosition(), (Vec2{200000, 200000}));

    // A tap on the chosen steamer is a touch of the steamer too: it goes back.
    choose(Spa::kSteamItem);
    tapAt(spa->steamer->getPosition());
    EXPECT_EQ(spa->steamerState, kToolPutBack);

    for (int tool : {Spa::kSteamItem, Spa::kWrinkleItem, Spa::kPimpleItem}) {
        SCOPED_TRACE(tool);
        reopen();
        choose(tool);
        choose(Spa::kCucumberItem);
        for (ToolState state : {spa->removerState, spa->cleanerState, spa->steamerState}) EXPECT_NE(state, kToolHeld);
        EXPECT_TRUE(spa->shelfItems[tool]->isVisible() && spa->shelfMenus[tool]->isVisible());
        tapAt({255, 515});
        EXPECT_FALSE(spa->cucumbersOn) << "the first tap on a slice takes them off";
        EXPECT_TRUE(spa->cucumberDone);
    }
}

// A second finger while the first drives the steamer it began on: the steamer stays with the
// first finger, whether the second moves in the same set or alone, and steams once a frame.
TEST_F(SpaTreatmentTest, ASecondFingerDoesNotPullTheSteamerFromTheFingerThatDrivesIt) {
    openSpa();
    choose(Spa::kSteamItem);
    const Vec2 onItem = spa->steamer->getPosition();
    touch(0, 0, onItem.x, onItem.y);
    touch(0, 1, 200, 800);
    frames(1);
    auto both = [this](Vec2 first, Vec2 second) {
        const int ids[2] = {0, 1};
        const auto a = designspace::toWindow(first.x, first.y, width, height);
        const auto b = designspace::toWindow(second.x, second.y, width, height);
        const float xs[2] = {a.x, b.x}, ys[2] = {a.y, b.y};
        brindelle_touches_move(2, ids, xs, ys);
        frames(1);
    };
    both({400, 400}, {200, 800});
    EXPECT_EQ(spa->steamer->getPosition(), (Vec2{400, 400}));
    both({410, 400}, {210, 800});
    EXPECT_EQ(spa->steamer->getPosition(), (Vec2{410, 400}));
    EXPECT_EQ(spa->steam->getPosition(), (Vec2{410, 400}));
    touch(1, 1, 220, 810);
    frames(1);
    EXPECT_EQ(spa->steamer->getPosition(), (Vec2{410, 400})) << "the second finger alone";
    touch(1, 0, 420, 420);
    frames(1);
    EXPECT_EQ(spa->steamer->getPosition(), (Vec2{420, 420}));
    touch(2, 0, 420, 420);
    touch(2, 1, 220, 810);
    frames(1);
    EXPECT_NE(spa->steamerState, kToolHeld);
}
