// The bath: building the room, the tap, picking tools up and putting them back, the two bottle
// sequences and the lather rules of the brush, towel and shower.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "BathView.h"
#include "GameTest.h"
#include "SharedState.h"

using testsupport::GameTest;

namespace {

size_t countOf(const std::vector<std::string>& v, const std::string& s) {
    return size_t(std::count(v.begin(), v.end(), s));
}

// Centre of a node's position in design points (the tests run at 768 x 1024 unless told).
eng::Vec2 at(eng::Node* n) { return n->getPosition(); }

}  // namespace

class BathTest : public GameTest {
protected:
    BathView* bath = nullptr;

    // State the room reads while it is being built must be set before this call.
    void openBath(int w = 768, int h = 1024) {
        boot(w, h);
        open("BathView");
        bath = dynamic_cast<BathView*>(runningLayer());
        ASSERT_NE(bath, nullptr);
    }
    // One finger, one event per frame.
    void down(float x, float y) { touch(0, 0, x, y); frames(1); }
    void move(float x, float y) { touch(1, 0, x, y); frames(1); }
    void up(float x, float y) { touch(2, 0, x, y); frames(1); }
    // Takes the centre before touching, as the touch itself may hide the button or move things.
    void press(eng::Node* n) { const eng::Vec2 c = centreOf(n); down(c.x, c.y); }

    // A finger point that puts the carried sprite's box just onto (or, with a gap, just above)
    // the zone's box.
    static eng::Vec2 justAbove(eng::Node* zone, eng::Node* carried, float gap) {
        // The carried box is centred on the finger, so half its height is added to reach its lower
        // edge. With the zone's top at 800, a box 100 high and a gap of -2, the finger goes to 848
        // and the lower edge to 798, two points inside.
        const eng::Rect z = zone->boundingBox(), c = carried->boundingBox();
        return {z.midX(), z.maxY() + c.size.height / 2 + gap};
    }
    // Picks the shampoo up and brings it onto the head: the sequence starts.
    void pourShampoo() {
        press(bath->shampooButton);
        const eng::Vec2 p = justAbove(bath->headZone, bath->shampooBottle, -2);
        // The three stops put the bottle's lower edge 38 points above the zone's top, then 2 and
        // 12 points below it, so the bottle arrives by a drag as a finger would bring it.
        move(p.x, p.y + 40);
        move(p.x, p.y);
        move(p.x, p.y - 10);  // the box now meets the zone
    }
    void pourCream() {
        press(bath->creamButton);
        const eng::Vec2 p = justAbove(bath->tubZone, bath->creamBottle, -2);
        move(p.x, p.y + 40);
        move(p.x, p.y);
        move(p.x, p.y - 10);
    }
    // Shampoo, the whole sequence, finger lifted: lather is permitted afterwards.
    void shampooAndWait() {
        pourShampoo();
        up(0, 0);
        // Outlasts the sequence, which ends between 5.2 and 5.35 s after the finger lifts.
        seconds(5.4);
    }
    // A finger point where the held towel's box meets bubble i and no other bubble, nor drop i.
    eng::Vec2 towelOverOnly(int i) const {
        // Tries a grid of offsets around the bubble, 5 points apart and 150 to each side, and
        // returns the first that fits. The drop is kept out of the box so that a test can tell
        // fading by pairing from fading by contact.
        const eng::Size t = bath->towel->boundingBox().size;
        const eng::Vec2 c = centreOf(bath->bubble(i));
        for (float dy = -150; dy <= 150; dy += 5)
            for (float dx = -150; dx <= 150; dx += 5) {
                const eng::Rect box(c.x + dx - t.width / 2, c.y + dy - t.height / 2, t.width, t.height);
                bool only = box.intersectsRect(bath->bubble(i)->boundingBox()) &&
                            !box.intersectsRect(bath->drop(i)->boundingBox());
                for (int j = 0; j < BathView::kBubbles && only; ++j)
                    if (j != i && box.intersectsRect(bath->bubble(j)->boundingBox())) only = false;
                if (only) return {c.x + dx, c.y + dy};
            }
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded and the bubble's centre is returned to let the test run on.
        ADD_FAILURE() << "no place for the towel over bubble " << i << " alone";
        return c;
    }
    // Opacities are collected as int, so a failed comparison prints numbers and not characters.
    std::vector<int> bubbleOpacities() const {
        std::vector<int> v;
        for (int i = 0; i < BathView::kBubbles; ++i) v.push_back(bath->bubble(i)->getOpacity());
        return v;
    }
};

// ---- build ----------------------------------------------------------------------------------

TEST_F(BathTest, BuildingStartsANewMakeoverAndQuietsTheHost) {
    // Leftovers of an earlier makeover. Each is given a value other than the one a new makeover
    // starts with, so a variable that the reset skipped would show.
    var_hair_pass = 4;
    var_crown_pass = 3;
    var_earring_pass = 2;
    var_lipstick_r = 200;
    var_eyelash_b = 9;
    chk_eyelash = 1;
    nolipstick = 2;
    boot();
    // Taken after the boot, so that the sounds of the boot itself do not count as the bath's.
    const size_t audioMark = audioCalls().size();
    open("BathView");
    EXPECT_EQ(var_hair_pass, 1);
    EXPECT_EQ(var_crown_pass, 1);
    EXPECT_EQ(var_earring_pass, 0);
    EXPECT_EQ(var_lipstick_r, 0);
    EXPECT_EQ(var_eyelash_b, 0);
    EXPECT_EQ(chk_eyelash, 0);
    EXPECT_EQ(nolipstick, 2) << "the category flags are outside the reset";
    auto methods = hostMethods();
    // Guards the step back of three from the end below.
    ASSERT_GE(methods.size(), 3u);
    // Only the last three calls are compared, in order, since the boot may have made others before
    // them.
    EXPECT_EQ(std::vector<std::string>(methods.end() - 3, methods.end()),
              (std::vector<std::string>{"sendScreen", "mainScreenFalse", "hideMore"}));
    // The first of those three calls is sendScreen, and the same index finds its arguments in the
    // log.
    EXPECT_EQ(director()->getHostCalls()->log()[methods.size() - 3].args,
              std::vector<std::string>{"Brindelle_BathView"});
    const auto calls = audioCalls();
    EXPECT_EQ(countOf(std::vector<std::string>(calls.begin() + long(audioMark), calls.end()), "stopAllEffects"), 1u);
}

TEST_F(BathTest, MusicResumesWhenOnAndIsLeftAloneWhenOff) {
    boot();
    music = 0;
    size_t mark = audioCalls().size();
    open("BathView");
    auto calls = audioCalls();
    std::vector<std::string> since(calls.begin() + long(mark), calls.end());
    // With music off, opening the room sends neither call: it does not pause what is already
    // silent.
    EXPECT_EQ(countOf(since, "resumeMusic"), 0u);
    EXPECT_EQ(countOf(since, "pauseMusic"), 0u);
    music = 1;
    // A fresh mark keeps the calls of the first opening out of the second count.
    mark = audioCalls().size();
    open("BathView");
    calls = audioCalls();
    EXPECT_EQ(countOf(std::vector<std::string>(calls.begin() + long(mark), calls.end()), "resumeMusic"), 1u);
}

TEST_F(BathTest, RoomStartsWithToolsHiddenAndButtonsShown) {
    openBath();
    // The list mixes the tools with the effects they cause and the two drop zones, as none of them
    // may be seen in a new room.
    for (eng::Sprite* tool : {bath->creamBottle, bath->brush, bath->shampooBottle, bath->petalHandful, bath->towel,
                              bath->shower, bath->bowlBack, bath->bowlFront, bath->tapStream, bath->tubFoam,
                              bath->tubPetals, bath->headLather, bath->creamPouring, bath->headZone, bath->tubZone})
        EXPECT_FALSE(tool->isVisible()) << tool->pictureFile();
    for (eng::Sprite* button : {bath->creamButton, bath->brushButton, bath->shampooButton, bath->bowlButton,
                                bath->towelButton, bath->showerButton, bath->body, bath->eyes, bath->hair})
        EXPECT_TRUE(button->isVisible()) << button->pictureFile();
    // Bubbles and drops are nodes that stay visible and are shown or hidden through opacity alone,
    // so brush, towel and shower have just one value to change.
    for (int i = 0; i < BathView::kBubbles; ++i) {
        EXPECT_EQ(bath->bubble(i)->getOpacity(), 0);
        EXPECT_EQ(bath->drop(i)->getOpacity(), 0);
        EXPECT_TRUE(bath->bubble(i)->isVisible());
    }
    EXPECT_FALSE(bath->isTapOn());
    EXPECT_FALSE(bath->isTubFilled());
    EXPECT_FALSE(bath->isLatherPermitted());
    // Layers that must stack: foam over the water, petals and lather above, the shower on top.
    EXPECT_EQ(bath->tubFoam->getZOrder(), 5);
    EXPECT_EQ(bath->tubPetals->getZOrder(), 10);
    EXPECT_EQ(bath->shower->getZOrder(), 20);
    EXPECT_EQ(bath->spray()->getZOrder(), 10);
    EXPECT_EQ(bath->spray()->pictureFile(), "new_bathshower_particle.plist");
    EXPECT_GT(bath->spray()->getPositionY(), 10000) << "parked far outside the window";
    // Children are drawn in this order, so a smaller index lies further back.
    const auto order = bath->sortedChildren();
    auto index = [&](eng::Node* n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
    EXPECT_LT(index(bath->tubWater), index(bath->body));
    EXPECT_LT(index(bath->eyes), index(bath->hair)) << "the hair frames the face, drawn after it";
}

TEST_F(BathTest, ScalesAndTheZonesAreTheDropZonePicture) {
    openBath();
    EXPECT_FLOAT_EQ(bath->creamButton->getScaleX(), 0.7f);
    EXPECT_FLOAT_EQ(bath->brushButton->getScaleY(), 0.7f);
    EXPECT_FLOAT_EQ(bath->shampooButton->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(bath->shampooBottle->getScaleY(), 1.0f);
    EXPECT_FLOAT_EQ(bath->shower->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(bath->spray()->getScale(), 0.9f);
    // The zones stay hidden, yet their boxes still count: a bottle starts its sequence by meeting
    // one. The size of this picture therefore decides how near the bottle has to come.
    for (eng::Sprite* zone : {bath->headZone, bath->tubZone}) {
        EXPECT_EQ(zone->pictureFile(), "Icon.png");
        EXPECT_FLOAT_EQ(zone->boundingBox().size.width, 57);
    }
    EXPECT_EQ(centreOf(bath->headZone), eng::Vec2(360, 769));
    EXPECT_EQ(centreOf(bath->tubZone), eng::Vec2(360, 180));
}

// One row per bride: the number that selects her, the pictures expected for body and eyes, and
// where her hair sits.
struct BrideCase { int bride; const char* body; const char* eyes; float hairX, hairY; };

class BathBrideTest : public BathTest, public ::testing::WithParamInterface<BrideCase> {};

TEST_P(BathBrideTest, EachBrideHasHerBodyEyesAndHairPlace) {
    // Must come before the room is opened, because the pictures are chosen while it is built.
    char_color_check = GetParam().bride;
    openBath();
    EXPECT_EQ(bath->body->pictureFile(), GetParam().body);
    EXPECT_EQ(bath->eyes->pictureFile(), GetParam().eyes);
    EXPECT_EQ(at(bath->hair), eng::Vec2(GetParam().hairX, GetParam().hairY));
}

// The last two rows use numbers that belong to no bride, 0 and 7, and expect the look of bride 1.
INSTANTIATE_TEST_SUITE_P(Brides, BathBrideTest,
                         ::testing::Values(BrideCase{1, "body_ipad.png", "bath_eye_0.png", 386, 447},
                                           BrideCase{2, "bath_character1.png", "bath_eye_2.png", 388, 448},
                                           BrideCase{3, "bath_character3.png", "bath_eye_3.png", 386, 447},
                                           BrideCase{0, "body_ipad.png", "bath_eye_0.png", 386, 447},
                                           BrideCase{7, "body_ipad.png", "bath_eye_0.png", 386, 447}));

// ---- the tap --------------------------------------------------------------------------------

TEST_F(BathTest, TapFillsTheTubOnceAndTheWavesJoinTheFillAfterFourSeconds) {
    openBath();
    tapNode(bath->tapHandle);
    EXPECT_TRUE(bath->isTapOn());
    EXPECT_TRUE(bath->isTubFilled());
    EXPECT_TRUE(bath->tapStream->isVisible());
    // The one action is the fill, which starts with the tap and is not waited for.
    EXPECT_EQ(bath->tubWater->numberOfRunningActions(), 1);
    seconds(0.5);
    EXPECT_EQ(bath->tapHandle->pictureFile(), "bath_blue2_tap_ipad.png") << "the handle ends turned open";

    tapNode(bath->tapHandle);  // closed
    EXPECT_FALSE(bath->isTapOn());
    EXPECT_FALSE(bath->tapStream->isVisible());
    // Closing must also stop the stream's animation, not merely hide it.
    EXPECT_EQ(bath->tapStream->numberOfRunningActions(), 0);
    seconds(0.5);
    EXPECT_EQ(bath->tapHandle->pictureFile(), "bath_blue1_tap_ipad.png");

    tapNode(bath->tapHandle);  // open again: no second fill
    EXPECT_TRUE(bath->tapStream->isVisible());
    // Still one action: closing the tap did not end the fill and opening it again did not add
    // another.
    EXPECT_EQ(bath->tubWater->numberOfRunningActions(), 1);
    seconds(3.0);  // 4.05 s since the first opening
    EXPECT_EQ(bath->tubWater->numberOfRunningActions(), 2) << "waves run alongside the fill";
    seconds(9);  // the 12 s fill is over; the waves go on
    EXPECT_EQ(bath->tubWater->numberOfRunningActions(), 1);
    EXPECT_NE(bath->tubWater->pictureFile().find("water_wave_ipad"), std::string::npos);
    // The tap is closed and opened once more with the waves already going. Five seconds outlast
    // their four-second delay, so a second wave loop would show as two actions.
    tapNode(bath->tapHandle);
    tapNode(bath->tapHandle);
    seconds(5);
    EXPECT_EQ(bath->tubWater->numberOfRunningActions(), 1) << "the wave loop is never started twice";
}

TEST_F(BathTest, StreamLoopsWhileTheTapIsOpen) {
    openBath();
    tapNode(bath->tapHandle);
    std::set<std::string> seen;
    // Sampled at each frame; the set folds repeats together, so six entries mean six different
    // pictures, while the single action below shows that one loop plays them.
    for (int i = 0; i < 60; ++i) {
        frames(1);
        seen.insert(bath->tapStream->pictureFile());
    }
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(bath->tapStream->numberOfRunningActions(), 1);
}

// ---- picking up and putting back ----------------------------------------------------------------

TEST_F(BathTest, EachButtonHandsItsToolToTheFingerAndTakesItBackOnLift) {
    // Pointers to members let one loop drive all six tools through the same steps. A new tool
    // needs only a row with its button, its sprite and its flag.
    struct Case {
        eng::Sprite* BathView::*button;
        eng::Sprite* BathView::*tool;
        ToolState BathView::*flag;
    };
    const Case cases[] = {
        {&BathView::bowlButton, &BathView::petalHandful, &BathView::petalFlag},
        {&BathView::shampooButton, &BathView::shampooBottle, &BathView::shampooFlag},
        {&BathView::creamButton, &BathView::creamBottle, &BathView::creamFlag},
        {&BathView::brushButton, &BathView::brush, &BathView::brushFlag},
        {&BathView::towelButton, &BathView::towel, &BathView::towelFlag},
        {&BathView::showerButton, &BathView::shower, &BathView::showerFlag},
    };
    openBath();
    // All tools share one room, so each pass has to end with its tool put back before the next
    // button is pressed.
    for (const Case& c : cases) {
        eng::Sprite* button = bath->*c.button;
        eng::Sprite* tool = bath->*c.tool;
        SCOPED_TRACE(tool->pictureFile());
        press(button);
        EXPECT_EQ(bath->*c.flag, BathView::kHeld);
        EXPECT_FALSE(button->isVisible());
        EXPECT_TRUE(tool->isVisible());
        // This path keeps clear of the head and tub zones; a bottle that met its zone would start
        // its sequence and stay visible after the lift.
        move(600, 700);
        move(610, 720);
        up(610, 720);
        EXPECT_EQ(bath->*c.flag, BathView::kReleased);
        EXPECT_TRUE(button->isVisible());
        EXPECT_FALSE(tool->isVisible());
    }
}

TEST_F(BathTest, PickUpPlacesAndPutBackReturnEachToolWhereItBelongs) {
    openBath();
    press(bath->bowlButton);
    // The handful first appears at a fixed place of its own, and only a move brings it to the
    // finger.
    EXPECT_EQ(at(bath->petalHandful), eng::Vec2(447, 924));
    EXPECT_TRUE(bath->bowlBack->isVisible() && bath->bowlFront->isVisible());
    EXPECT_FALSE(bath->tubPetals->isVisible()) << "the tub petals go while the bowl is out";
    move(300, 500);
    EXPECT_EQ(at(bath->petalHandful), eng::Vec2(300, 500));
    up(300, 500);
    EXPECT_TRUE(bath->tubPetals->isVisible()) << "wherever the finger lifts, the petals land in the tub";
    EXPECT_FALSE(bath->bowlBack->isVisible() || bath->bowlFront->isVisible());

    press(bath->shampooButton);
    EXPECT_EQ(at(bath->shampooBottle), eng::Vec2(242, 950));
    up(0, 0);
    // The shampoo goes home to a fixed point, while the cream, brush, towel and shower below
    // return to the position of their buttons.
    EXPECT_EQ(at(bath->shampooBottle), eng::Vec2(609, 366));

    // Shown by hand in place of a finished pouring, so that picking the cream up has foam to hide.
    bath->tubFoam->setVisible(true);
    press(bath->creamButton);
    EXPECT_EQ(at(bath->creamBottle), eng::Vec2(167, 949));
    EXPECT_FALSE(bath->tubFoam->isVisible());
    up(0, 0);
    EXPECT_EQ(at(bath->creamBottle), at(bath->creamButton));
    EXPECT_FALSE(bath->tubFoam->isVisible()) << "the foam stays away until the next pouring ends";

    // Again set by hand: the brush hides the head's lather when it is picked up.
    bath->headLather->setVisible(true);
    press(bath->brushButton);
    EXPECT_EQ(at(bath->brush), at(bath->brushButton));
    EXPECT_FALSE(bath->headLather->isVisible());
    // Dragged away first; without the move the brush would still be at its button and the check
    // after the lift would prove nothing.
    move(400, 400);
    up(400, 400);
    EXPECT_EQ(at(bath->brush), at(bath->brushButton));

    press(bath->towelButton);
    EXPECT_EQ(at(bath->towel), at(bath->towelButton));
    move(400, 400);
    up(400, 400);
    EXPECT_EQ(at(bath->towel), at(bath->towelButton));

    down(60, 700);
    // The shower does not sit under the finger but 54 points to its left: 60 - 54 = 6.
    EXPECT_EQ(at(bath->shower), eng::Vec2(6, 800));
    up(60, 700);
    EXPECT_EQ(at(bath->shower), at(bath->showerButton));
}

TEST_F(BathTest, TouchOutsideEverythingDoesNothing) {
    openBath();
    tap(384, 150);
    tap(700, 300);
    EXPECT_FALSE(bath->isTapOn());
    // No flag has left its starting value, so neither tap picked a tool up.
    for (ToolState BathView::*f : {&BathView::petalFlag, &BathView::shampooFlag, &BathView::creamFlag,
                             &BathView::brushFlag, &BathView::towelFlag, &BathView::showerFlag})
        EXPECT_EQ(bath->*f, 0);
}

TEST_F(BathTest, OnlyTheFirstHeldToolOfTheOrderMovesAndIsPutBack) {
    openBath();
    const eng::Vec2 towelHome = at(bath->towel);
    // Two fingers: the towel first, then the shampoo; shampoo comes before towel in the order.
    const eng::Vec2 t = centreOf(bath->towelButton), s = centreOf(bath->shampooButton);
    // Fingers 1 and 2 go down within one frame, which leaves two tools held at once.
    touch(0, 1, t.x, t.y);
    touch(0, 2, s.x, s.y);
    frames(1);
    ASSERT_EQ(bath->towelFlag, BathView::kHeld);
    ASSERT_EQ(bath->shampooFlag, BathView::kHeld);
    // Read after the pick-up, because the pick-up itself moves the towel to its button.
    const eng::Vec2 towelAt = at(bath->towel);
    touch(1, 1, 650, 300);
    frames(1);
    EXPECT_EQ(at(bath->shampooBottle), eng::Vec2(650, 300)) << "the shampoo follows whichever finger moved";
    EXPECT_EQ(at(bath->towel), towelAt);
    // The finger that took the towel lifts, yet the shampoo is put back: events go to the first
    // held tool in the order, not to the tool that finger picked. The towel has to wait for the
    // next lift.
    touch(2, 1, 650, 300);
    frames(1);
    EXPECT_EQ(bath->shampooFlag, BathView::kReleased);
    EXPECT_EQ(bath->towelFlag, BathView::kHeld);
    touch(2, 2, 650, 300);
    frames(1);
    EXPECT_EQ(bath->towelFlag, BathView::kReleased);
    EXPECT_EQ(at(bath->towel), at(bath->towelButton));
    // The towel is built at one place and put back at another, so after its first use it no longer
    // returns to where it started.
    EXPECT_NE(at(bath->towel), towelHome);
}

// ---- the shampoo and cream sequences -----------------------------------------------------------

TEST_F(BathTest, ShampooOnTheHeadTiltsLathersAndGivesTouchesBackAfterFiveSeconds) {
    openBath();
    pourShampoo();
    // On meeting the zone the bottle leaves the finger and jumps to a fixed spot at the head.
    EXPECT_EQ(at(bath->shampooBottle), eng::Vec2(321, 804));
    // The flag is released already here, with the bottle still in view, so the coming lift finds
    // no held tool to put back.
    EXPECT_EQ(bath->shampooFlag, BathView::kReleased);
    EXPECT_FALSE(bath->isTouchEnabled());
    up(0, 0);
    // The checks follow the sequence from the lift: tilted but no lather at 0.2 s, lather at 0.3
    // s, touches still off at 5.2 s, all over at 5.35 s.
    seconds(0.2);
    EXPECT_FLOAT_EQ(bath->shampooBottle->getRotation(), 45);
    EXPECT_FALSE(bath->headLather->isVisible());
    seconds(0.1);
    EXPECT_TRUE(bath->headLather->isVisible());
    EXPECT_EQ(bath->headLather->pictureFile(), "shampoo_ani1_ipad.png");
    EXPECT_TRUE(bath->shampooBottle->isVisible()) << "it stays tilted at the head while the lather grows";
    seconds(4.9);
    EXPECT_FALSE(bath->isTouchEnabled());
    EXPECT_FALSE(bath->isLatherPermitted());
    seconds(0.15);
    EXPECT_TRUE(bath->isTouchEnabled());
    EXPECT_TRUE(bath->isLatherPermitted());
    EXPECT_FALSE(bath->shampooBottle->isVisible());
    EXPECT_FLOAT_EQ(bath->shampooBottle->getRotation(), 0);
    EXPECT_EQ(at(bath->shampooBottle), eng::Vec2(609, 366));
    EXPECT_TRUE(bath->shampooButton->isVisible());
    // Waits on past the end, to show that ending the sequence neither hides the lather nor starts
    // its animation again.
    seconds(2);
    EXPECT_TRUE(bath->headLather->isVisible());
    EXPECT_EQ(bath->headLather->pictureFile(), "shampoo_ani10_ipad.png") << "the lather stays on its last frame";
}

TEST_F(BathTest, ShampooLetGoBeforeTheHeadGoesBackAndChangesNothingElse) {
    openBath();
    press(bath->shampooButton);
    // A gap of 6 leaves the bottle's lower edge six points above the zone's top, so the boxes
    // never meet.
    const eng::Vec2 p = justAbove(bath->headZone, bath->shampooBottle, 6);
    move(p.x, p.y);
    // The same point is sent twice, so that a check made against the bottle's place before the
    // move would also have seen it here.
    move(p.x, p.y);
    EXPECT_EQ(at(bath->shampooBottle), p) << "still following the finger";
    up(p.x, p.y);
    EXPECT_FALSE(bath->shampooBottle->isVisible());
    EXPECT_TRUE(bath->shampooButton->isVisible());
    EXPECT_EQ(at(bath->shampooBottle), eng::Vec2(609, 366));
    EXPECT_TRUE(bath->isTouchEnabled());
    EXPECT_FALSE(bath->isScheduled("shampooAnimation"));
    // Longer than the whole sequence, so a timer started by mistake would have shown its effect by
    // now.
    seconds(6);
    EXPECT_FALSE(bath->headLather->isVisible());
    EXPECT_FALSE(bath->isLatherPermitted());
}

TEST_F(BathTest, CreamInTheTubPoursAndLeavesFoamAfterTwoSeconds) {
    openBath();
    pourCream();
    // As with the shampoo, the bottle jumps from the finger to a fixed spot, here above the tub.
    EXPECT_EQ(at(bath->creamBottle), eng::Vec2(358, 228));
    EXPECT_FALSE(bath->isTouchEnabled());
    up(0, 0);
    // Counted from the lift: the first pouring picture at 0.3 s, the tenth at 1.4 s with no foam
    // yet, and everything finished by 2.35 s.
    seconds(0.3);
    EXPECT_TRUE(bath->creamPouring->isVisible());
    EXPECT_EQ(bath->creamPouring->pictureFile(), "bath_cream_ani1_ipad.png");
    seconds(1.1);
    EXPECT_EQ(bath->creamPouring->pictureFile(), "bath_cream_ani10_ipad.png");
    EXPECT_FALSE(bath->tubFoam->isVisible());
    seconds(0.95);
    EXPECT_TRUE(bath->tubFoam->isVisible());
    EXPECT_FALSE(bath->creamPouring->isVisible());
    EXPECT_TRUE(bath->isTouchEnabled());
    EXPECT_FALSE(bath->creamBottle->isVisible());
    EXPECT_FLOAT_EQ(bath->creamBottle->getRotation(), 0);
    EXPECT_EQ(at(bath->creamBottle), at(bath->creamButton));
    EXPECT_TRUE(bath->creamButton->isVisible());
    EXPECT_FALSE(bath->isLatherPermitted()) << "foam in the tub is not lather on the head";
}

TEST_F(BathTest, DuringABottleSequenceTheToolsAndTapIgnoreTouchesButTheFrameWorks) {
    openBath();
    pourCream();
    up(0, 0);
    // The tap handle, a tool button and a bottle button are each tried while the room's touches
    // are off. None may take effect, neither now nor once the pouring has ended.
    tapNode(bath->tapHandle);
    tapNode(bath->towelButton);
    press(bath->shampooButton);
    up(0, 0);
    EXPECT_FALSE(bath->isTapOn());
    EXPECT_EQ(bath->towelFlag, 0);
    EXPECT_EQ(bath->shampooFlag, 0);
    EXPECT_TRUE(bath->towelButton->isVisible());
    // Outlasts the pouring, so the same tap that was ignored above must work now.
    seconds(2.5);
    tapNode(bath->tapHandle);
    EXPECT_TRUE(bath->isTapOn()) << "touches are back once the pouring ended";

    // The frame's next button is a menu of its own and answers in the middle of a pouring.
    pourCream();
    up(0, 0);
    ASSERT_FALSE(bath->isTouchEnabled());
    tapNode(findPicture("level_next.png"));
    bath = nullptr;  // the spa may have replaced the bath by now
    // Either outcome passes, so the test holds whether or not the game has the spa scene.
    EXPECT_TRUE(logged("Scene facial_spa is not in the game yet") || runningClass() == "facial_spa");
}

TEST_F(BathTest, LeavingDuringASequenceEndsItsTimers) {
    openBath();
    pourShampoo();
    // The scene is replaced with the finger still down and the timers of the sequence still
    // waiting.
    ASSERT_TRUE(brindelle_open_scene("HelloWorld"));
    // Runs past the moment when the sequence would have ended; a timer that outlived the room
    // would fire within this time.
    seconds(6);
    EXPECT_EQ(runningClass(), "HelloWorld");
}

// ---- lather: brush, towel and shower ---------------------------------------------------------------

TEST_F(BathTest, BrushingRaisesNoBubbleBeforeAnyShampoo) {
    openBath();
    press(bath->brushButton);
    // Twenty strokes go round the bubbles in turn; the remainder keeps the index inside the row.
    for (int k = 0; k < 20; ++k) {
        const eng::Vec2 b = centreOf(bath->bubble(k % BathView::kBubbles));
        move(b.x, b.y);
    }
    up(0, 0);
    EXPECT_EQ(bubbleOpacities(), std::vector<int>(BathView::kBubbles, 0));
}

TEST_F(BathTest, BrushRaisesBubblesByTwoUpTo240ThenSnapsTo255) {
    openBath();
    shampooAndWait();
    ASSERT_TRUE(bath->isLatherPermitted());
    press(bath->brushButton);
    const eng::Vec2 b0 = centreOf(bath->bubble(0));
    struct Step { int from, to; };
    // Below 240 a stroke adds 2, so 239 becomes 241; from 240 upwards it sets 255. A plain
    // addition near the top would pass the limit of an eight-bit opacity.
    for (Step s : {Step{0, 2}, Step{100, 102}, Step{238, 240}, Step{239, 241}, Step{240, 255}, Step{255, 255}}) {
        bath->bubble(0)->setOpacity(uint8_t(s.from));
        // A move to the point where the finger already is still counts as a stroke, so each step
        // is exactly one.
        move(b0.x, b0.y);
        EXPECT_EQ(bath->bubble(0)->getOpacity(), s.to) << "from " << s.from;
    }
    up(b0.x, b0.y);
}

TEST_F(BathTest, TowelFadesBubbleAndItsPairedDropByThreeAndBelowSixteenToZero) {
    openBath();
    shampooAndWait();
    // Everything starts at 200, so a bubble or drop that the towel changes by accident stands out
    // from the rest.
    for (int i = 0; i < BathView::kBubbles; ++i) {
        bath->bubble(i)->setOpacity(200);
        bath->drop(i)->setOpacity(200);
    }
    press(bath->towelButton);
    // Over bubble 2 alone, and clear of its drop: the drop can then fade only through its pairing
    // with the bubble.
    const eng::Vec2 p = towelOverOnly(2);
    struct Step { int from, to; };
    // A stroke takes 3 off while the opacity is 16 or more, so 16 still becomes 13.
    for (Step s : {Step{255, 252}, Step{17, 14}, Step{16, 13}}) {
        bath->bubble(2)->setOpacity(uint8_t(s.from));
        bath->drop(2)->setOpacity(uint8_t(s.from));
        move(p.x, p.y);
        EXPECT_EQ(bath->bubble(2)->getOpacity(), s.to) << "bubble from " << s.from;
        EXPECT_EQ(bath->drop(2)->getOpacity(), s.to) << "drop from " << s.from;
    }
    EXPECT_TRUE(bath->isLatherPermitted());
    EXPECT_EQ(bath->bubble(1)->getOpacity(), 200);
    EXPECT_EQ(bath->drop(1)->getOpacity(), 200) << "a drop dries only where its bubble is wiped";

    // From 15 down the stroke goes straight to 0 and not to 12, which keeps a faint rest of lather
    // from lingering.
    bath->bubble(2)->setOpacity(15);
    bath->drop(2)->setOpacity(15);
    move(p.x, p.y);
    EXPECT_EQ(bath->bubble(2)->getOpacity(), 0);
    EXPECT_EQ(bath->drop(2)->getOpacity(), 0);
    EXPECT_FALSE(bath->isLatherPermitted()) << "the first bubble wiped away ends the lather";
    up(p.x, p.y);

    // Bubble 0 still has lather on it, but the permission ended with bubble 2, so the brush leaves
    // it at 50. Only another shampoo would allow brushing again.
    press(bath->brushButton);
    const eng::Vec2 b0 = centreOf(bath->bubble(0));
    bath->bubble(0)->setOpacity(50);
    move(b0.x, b0.y);
    EXPECT_EQ(bath->bubble(0)->getOpacity(), 50) << "after rinsing, brushing shows nothing more";
}

TEST_F(BathTest, ShowerAboveTheLineRinsesEveryBubbleAndCarriesTheSpray) {
    openBath();
    shampooAndWait();
    // Each bubble gets its own value, so the check below shows that each loses 3 from what it had:
    // 100 becomes 97, 101 becomes 98.
    for (int i = 0; i < BathView::kBubbles; ++i) bath->bubble(i)->setOpacity(uint8_t(100 + i));
    press(bath->showerButton);
    // A finger at 700 is above the line at 580, and there the shower reaches the whole row of
    // bubbles wherever they are.
    move(500, 700);
    for (int i = 0; i < BathView::kBubbles; ++i) EXPECT_EQ(bath->bubble(i)->getOpacity(), 97 + i);
    // The shower keeps 54 points to the left of the finger, 500 - 54 = 446, while the spray has a
    // place of its own, 20 points to the right.
    EXPECT_EQ(at(bath->shower), eng::Vec2(446, 800));
    EXPECT_EQ(at(bath->spray()), eng::Vec2(520, 405));
    // Particles are born over time, so the spray needs some frames before it can be counted.
    frames(30);
    EXPECT_GT(bath->spray()->getParticleCount(), 0);
    EXPECT_TRUE(bath->isLatherPermitted());
    // One bubble below 16 is enough: it drops to 0 and ends the lather for all, though the others
    // are still showing.
    bath->bubble(4)->setOpacity(15);
    move(500, 700);
    EXPECT_EQ(bath->bubble(4)->getOpacity(), 0);
    EXPECT_FALSE(bath->isLatherPermitted());
    up(500, 700);
    // Putting the shower back also sends the spray to its parking place far above the window.
    EXPECT_GT(bath->spray()->getPositionY(), 10000);
    EXPECT_FALSE(bath->shower->isVisible());
}

TEST_F(BathTest, ShowerBelowTheLineStaysWherePickedAndFadesNothing) {
    openBath();
    shampooAndWait();
    for (int i = 0; i < BathView::kBubbles; ++i) bath->bubble(i)->setOpacity(120);
    const eng::Vec2 s = centreOf(bath->showerButton);
    down(s.x, s.y);
    // Read after the press, since picking the shower up sets its place.
    const eng::Vec2 picked = at(bath->shower);
    // Three heights below the line, 579 being the closest; the shower must not move, the spray
    // must stay parked and no bubble may fade.
    for (float y : {500.f, 579.f, 300.f}) move(400, y);
    EXPECT_EQ(at(bath->shower), picked);
    EXPECT_GT(bath->spray()->getPositionY(), 10000);
    EXPECT_EQ(bubbleOpacities(), std::vector<int>(BathView::kBubbles, 120));
    move(400, 580);  // the line itself counts as above
    // One stroke of 3 from 120: the three moves below the line took nothing.
    EXPECT_EQ(bath->bubble(0)->getOpacity(), 117);
    up(400, 580);
}

TEST_F(BathTest, EveryShowerPutBackWetsAllDropsEvenAfterAPlainTap) {
    openBath();
    // Down and up with no move between them: the drops appear when the shower is put back, not
    // while it is carried.
    tapNode(bath->showerButton);
    for (int i = 0; i < BathView::kBubbles; ++i) EXPECT_EQ(bath->drop(i)->getOpacity(), 244);
    EXPECT_EQ(bath->showerFlag, BathView::kReleased);
    EXPECT_TRUE(bath->showerButton->isVisible());
    // Dried by hand, to show that the second put-back sets the drops again and that this is not
    // done just once.
    bath->drop(3)->setOpacity(10);
    tapNode(bath->showerButton);
    EXPECT_EQ(bath->drop(3)->getOpacity(), 244);
}

TEST_F(BathTest, NextOpensTheSpaThroughTheTableAndBackKeyGoesToCharacterSelection) {
    openBath();
    tapNode(findPicture("level_next.png"));
    EXPECT_TRUE(logged("Scene facial_spa is not in the game yet") || runningClass() == "facial_spa");
    // Sent straight after the next button, so it may reach either the bath or the spa; the checks
    // accept character selection opening or being reported as absent.
    brindelle_back_key();
    frames(1);
    EXPECT_TRUE(logged("Tested OK"));
    EXPECT_TRUE(runningClass() == "char_selection" || logged("Scene char_selection is not in the game yet"));
}

TEST_F(BathTest, ACancelledTouchPutsTheHeldToolBack) {
    openBath();
    press(bath->towelButton);
    move(400, 500);
    // The cancel goes through the host's own entry point, which counts y from the top of the
    // window: 1024 - 500 is the same spot as y 500 in the move above. It must end the hold just as
    // a lift does.
    const int ids[1] = {0};
    const float xs[1] = {400}, ys[1] = {1024 - 500};
    brindelle_touches_cancel(1, ids, xs, ys);
    frames(1);
    EXPECT_EQ(bath->towelFlag, BathView::kReleased);
    EXPECT_FALSE(bath->towel->isVisible());
    EXPECT_TRUE(bath->towelButton->isVisible());
}
