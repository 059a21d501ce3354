// The scene kit on a small scene of its own: a three-tool shelf (pick up, follow, the first
// held tool wins, a cancelled touch puts back, rules that call back into the shelf, arrivals,
// chosen tools that take the touches begun on them before a menu),
// a pager's ends, pulses that do not stack and keep their build scale, bursts that remove
// themselves.
#include <gtest/gtest.h>

#include "CarriedTools.h"
#include "GameLayer.h"
#include "GameTest.h"
#include "Pager.h"
#include "director/Director.h"
#include "scene/ParticleSystem.h"

using testsupport::GameTest;

namespace {

class KitProbe : public GameLayer {
public:
    static KitProbe* create() { return createLayer<KitProbe>(); }
    static eng::Scene* scene() { return sceneWith<KitProbe>(); }
    const char* className() const override { return "KitProbe"; }

    eng::Sprite *comb = nullptr, *combButton = nullptr, *brush = nullptr, *brushButton = nullptr;
    eng::Sprite *sponge = nullptr, *spongeButton = nullptr, *zone = nullptr;
    eng::Sprite *pad = nullptr, *padButton = nullptr;
    eng::Sprite *forward = nullptr, *back = nullptr, *item[3] = {};
    ToolState combState = kToolUnused, brushState = kToolUnused, spongeState = kToolUnused;
    ToolState padState = kToolUnused;
    int combMoves = 0, spongeArrived = 0, combPutBacks = 0, menuTaps = 0;
    // Rules that call back into the shelf, as a scene's own rules may.
    bool liftAgainOnPutBack = false, liftOnBrushMove = false;
    // Under Hide a page out of turn stays at its place and is made invisible. The parking kind,
    // which moves nodes away, gets pagers of its own in the later tests.
    Pager pager{Pager::Hide};

    bool init() override {
        initFrame(nullptr);
        addRows(kRows);
        for (int p = 0; p < 3; ++p) {
            item[p] = addRow({"Icon.png", {200.0f + 150 * p, 100}, 0, p == 0});
            pager.add(p + 1, item[p], {});
        }
        pager.setArrows(forward, {}, back, {});
        // A shelf item that a chosen tool may come to lie on.
        addButton("Icon-72.png", kShelfItemAt, 5, Fit::axes(), [this](eng::MenuItem*) { ++menuTaps; });
        gripChosenTools([this](eng::Vec2 p) { return tools.claim(p); });
        return true;
    }
    void touchBegan(eng::Vec2 p) override {
        if (!pager.turn(p)) tools.pickUp(p);
    }
    void touchMoved(eng::Vec2 p) override { tools.move(p); }
    void touchEnded(eng::Vec2) override { tools.lift(); }

    void combMoved(eng::Vec2) { ++combMoves; }
    // Counts before it calls back, so each entry shows up in the count. If the shelf still took
    // the comb for held while this rule runs, the nested lift would come here again without end.
    void combPutBack() {
        ++combPutBacks;
        if (liftAgainOnPutBack) tools.lift();
    }
    // With the flag set, the brush is put back in the middle of its own move, and the answer is
    // still yes. The shelf therefore cannot rely on the answer alone and has to look at the tool's
    // state again before it places the sprite.
    bool brushMayMove(eng::Vec2) {
        if (liftOnBrushMove) tools.lift();
        return true;
    }
    bool spongeLowEnough(eng::Vec2 p) { return p.y < 600; }
    // The arrival leaves touches off, and a tool with a callback gets them back here. The pad has
    // no callback, so for it the shelf does this itself.
    void arrived() {
        ++spongeArrived;
        setTouchEnabled(true);
    }

    static constexpr eng::Vec2 kShelfItemAt{250, 650};
    // The definitions below leave their bounds out and take them from here. A row or tool added
    // there needs its count raised here: too many entries do not compile, and too few leave empty
    // ones at the end.
    static const Row<KitProbe> kRows[11];
    static const CarriedTools<KitProbe>::Tool kTools[4];
    CarriedTools<KitProbe> tools{this, kTools};
};

using Place = CarriedTools<KitProbe>::Place;

// Each tool is a pair: a visible button at y 900 and a hidden, parked sprite at z 10 that is shown
// while carried. The sponge is built at scale 2 so that the pulse tests can tell a share of the
// build scale from a plain scale. The back arrow starts hidden because page 1 has nothing before
// it.
const GameLayer::Row<KitProbe> KitProbe::kRows[] = {
    {&KitProbe::combButton, {"Icon-72.png", {100, 900}}},
    {&KitProbe::comb, {"Icon.png", kParkedPoint, 10, false}},
    {&KitProbe::brushButton, {"Icon-72.png", {300, 900}}},
    {&KitProbe::brush, {"Icon.png", kParkedPoint, 10, false}},
    {&KitProbe::spongeButton, {"Icon-72.png", {500, 900}}},
    {&KitProbe::sponge, {"Icon.png", kParkedPoint, 10, false, Fit::mean(2)}},
    {&KitProbe::zone, {"Icon.png", {500, 200}, 0, false}},
    {&KitProbe::forward, {"Icon.png", {700, 100}}},
    {&KitProbe::back, {"Icon.png", {60, 100}, 0, false}},
    {&KitProbe::padButton, {"Icon-72.png", {680, 900}}},
    {&KitProbe::pad, {"Icon.png", kParkedPoint, 10, false}},
};

// The order is the priority: when several tools are held, the earliest entry acts. The first place
// is where a tool appears when picked up, the second where it goes when put back, and the pair
// after them is the grip added to the finger. The brush picked up at (300, 900) thus shows at (300
// + 10, 900 - 20) = (310, 880).
const CarriedTools<KitProbe>::Tool KitProbe::kTools[] = {
    {&KitProbe::combState, &KitProbe::combButton, &KitProbe::comb, Place::atButton(), Place::atButton(), {},
     nullptr, nullptr, &KitProbe::combMoved, &KitProbe::combPutBack},
    {&KitProbe::brushState, &KitProbe::brushButton, &KitProbe::brush, Place::atFinger(), Place::at(50, 50),
     {10, -20}, nullptr, &KitProbe::brushMayMove},
    {&KitProbe::spongeState, &KitProbe::spongeButton, &KitProbe::sponge, Place::at(500, 800), Place::atButton(), {},
     nullptr, &KitProbe::spongeLowEnough, nullptr, nullptr, {&KitProbe::zone, {480, 210}, 30, "arrived", &KitProbe::arrived}},
    // Arrives with no callback of its own, turning about its corner.
    {&KitProbe::padState, &KitProbe::padButton, &KitProbe::pad, Place::at(500, 700), Place::atButton(), {},
     nullptr, nullptr, nullptr, nullptr, {&KitProbe::zone, {480, 210}, 20, "padArrived", nullptr, 0.3f, {0, 0}}},
};

}  // namespace

class SceneKitTest : public GameTest {
protected:
    // Borrowed from the running scene, so it is good only while that scene runs. It stays null in
    // a test that opens another scene without calling openProbe.
    KitProbe* probe = nullptr;
    void openProbe() {
        boot();
        director()->replaceScene(KitProbe::scene());
        // The new scene is given a frame before its layer is looked up. The cast then makes sure
        // that the running layer is the probe and not one left from boot.
        frames(1);
        probe = dynamic_cast<KitProbe*>(runningLayer());
        ASSERT_NE(probe, nullptr);
    }
    // The first argument of touch is the phase (0 began, 1 moved, 2 ended, 3 cancelled) and the
    // second the finger. A frame follows each, so the expectations after a call see its effect.
    void down(float x, float y) { touch(0, 0, x, y); frames(1); }
    void move(float x, float y) { touch(1, 0, x, y); frames(1); }
    void up(float x, float y) { touch(2, 0, x, y); frames(1); }
};

TEST_F(SceneKitTest, RowsPlaceScaleAndHideTheirSprites) {
    openProbe();
    EXPECT_EQ(probe->combButton->getPosition(), eng::Vec2(100, 900));
    EXPECT_TRUE(GameLayer::isParked(probe->comb));
    EXPECT_FALSE(probe->comb->isVisible());
    EXPECT_EQ(probe->comb->getZOrder(), 10);
    EXPECT_FLOAT_EQ(probe->sponge->getScaleX(), 2);
    EXPECT_FALSE(GameLayer::isParked(probe->combButton));
}

TEST_F(SceneKitTest, APickedUpToolFollowsAndGoesHomeWhenLifted) {
    openProbe();
    down(300, 900);
    EXPECT_EQ(probe->brushState, kToolHeld);
    EXPECT_FALSE(probe->brushButton->isVisible());
    EXPECT_TRUE(probe->brush->isVisible());
    EXPECT_EQ(probe->brush->getPosition(), eng::Vec2(310, 880)) << "at the finger plus the grip";
    move(400, 500);
    EXPECT_EQ(probe->brush->getPosition(), eng::Vec2(410, 480));
    up(400, 500);
    EXPECT_EQ(probe->brushState, kToolPutBack);
    EXPECT_TRUE(probe->brushButton->isVisible());
    EXPECT_FALSE(probe->brush->isVisible());
    // The brush's home is a fixed point away from its button, which shows that going home does not
    // simply mean returning to where the tool was picked up.
    EXPECT_EQ(probe->brush->getPosition(), eng::Vec2(50, 50));
    // A touch on no button leaves every tool where it is.
    down(384, 600);
    EXPECT_EQ(probe->combState, kToolUnused);
    EXPECT_EQ(probe->spongeState, kToolUnused);
}

TEST_F(SceneKitTest, OnlyTheFirstHeldToolOfTheTableActsAndACancelPutsItBack) {
    openProbe();
    // Two fingers: the brush first, then the comb; the comb comes first in the table.
    touch(0, 0, 300, 900);
    // A second finger, sent before any frame has run. Both tools become held, so the shelf does
    // not refuse a pick-up because another tool is out.
    touch(0, 1, 100, 900);
    frames(1);
    ASSERT_EQ(probe->brushState, kToolHeld);
    ASSERT_EQ(probe->combState, kToolHeld);
    const eng::Vec2 brushAt = probe->brush->getPosition();
    // This is finger 0, the one that picked up the brush, and yet the comb follows it. The table
    // order decides, not the finger. The comb has no grip, so it lands exactly on the touch.
    move(200, 400);
    EXPECT_EQ(probe->comb->getPosition(), eng::Vec2(200, 400));
    EXPECT_EQ(probe->combMoves, 1);
    EXPECT_EQ(probe->brush->getPosition(), brushAt);
    touch(3, 0, 200, 400);
    frames(1);
    EXPECT_EQ(probe->combState, kToolPutBack);
    EXPECT_TRUE(probe->combButton->isVisible());
    EXPECT_EQ(probe->comb->getPosition(), eng::Vec2(100, 900));
    EXPECT_EQ(probe->brushState, kToolHeld) << "the next lift is the brush's";
}

TEST_F(SceneKitTest, AnArrivalPlacesTiltsAndHandsOverAfterItsDelay) {
    openProbe();
    down(500, 900);
    EXPECT_EQ(probe->sponge->getPosition(), eng::Vec2(500, 800));
    // Refused by spongeLowEnough, which wants y below 600: the sponge keeps its pick-up place and
    // does not go to the finger.
    move(500, 700);
    EXPECT_EQ(probe->sponge->getPosition(), eng::Vec2(500, 800)) << "refused above y 600";
    move(500, 230);  // the sponge's box now meets the zone's
    // The arrival is read only after this second move. By then the sponge has left the finger for
    // the arrival point of its table entry, (480, 210), and its state is already put back, so a
    // later lift finds nothing to take home.
    move(500, 220);
    EXPECT_EQ(probe->sponge->getPosition(), eng::Vec2(480, 210));
    EXPECT_EQ(probe->spongeState, kToolPutBack);
    EXPECT_FALSE(probe->isTouchEnabled());
    // The tilt is complete at 0.25 s but the callback has not run; by 0.35 s it has. The hand-over
    // falls between the two, and touches stay off until then.
    seconds(0.25);
    EXPECT_FLOAT_EQ(probe->sponge->getRotation(), 30);
    EXPECT_EQ(probe->spongeArrived, 0);
    seconds(0.1);
    EXPECT_EQ(probe->spongeArrived, 1);
    EXPECT_TRUE(probe->isTouchEnabled());
}

TEST_F(SceneKitTest, ThePagerStopsAtItsEndsAndHiddenArrowsStillTurn) {
    openProbe();
    Pager& pager = probe->pager;
    EXPECT_EQ(pager.pageCount(), 3);
    tap(60, 100);  // the hidden back arrow on page 1: nothing to go back to
    EXPECT_EQ(pager.page(), 1);
    // Three taps from page 1 give 2, 3 and 3 again: the last one finds no next page and does not
    // wrap round to the first.
    for (int expected : {2, 3, 3}) {
        tap(700, 100);
        EXPECT_EQ(pager.page(), expected);
    }
    EXPECT_FALSE(probe->forward->isVisible());
    EXPECT_TRUE(probe->back->isVisible());
    EXPECT_TRUE(probe->item[2]->isVisible());
    EXPECT_FALSE(probe->item[0]->isVisible());
    tap(700, 100);  // hidden, but its box still answers
    EXPECT_EQ(pager.page(), 3);
    tap(60, 100);
    tap(60, 100);
    EXPECT_EQ(pager.page(), 1);
    EXPECT_TRUE(probe->forward->isVisible());
    EXPECT_FALSE(probe->back->isVisible());
    EXPECT_TRUE(probe->item[0]->isVisible());
    // There are three pages, so 7 is out of range. The request is ignored and not clamped to the
    // last page.
    pager.showPage(7);
    EXPECT_EQ(pager.page(), 1);
}

TEST_F(SceneKitTest, ArrowsTheScenePutAwayComeBackOnlyWhereAnEndCallsForThem) {
    openProbe();
    Pager& pager = probe->pager;
    pager.showForwardArrow(false);  // a tool is out: the scene puts both arrows away
    pager.showBackArrow(false);
    // Each step holds the x to tap (700 forward, 60 back) and what must show afterwards. The pager
    // does not work out both arrows afresh on each turn: on page 2 after the first tap the forward
    // arrow stays away although page 3 exists, and it returns only on the way back from page 3.
    struct Step { float x; int page; bool forward, back; };
    const Step steps[] = {
        {700, 2, false, true},  // leaving the first page shows the way back
        {700, 3, false, true},
        {60, 2, true, true},    // leaving the last page shows the way forward
        {60, 1, true, false},
    };
    for (const Step& s : steps) {
        tap(s.x, 100);
        EXPECT_EQ(pager.page(), s.page);
        EXPECT_EQ(probe->forward->isVisible(), s.forward) << s.page;
        EXPECT_EQ(probe->back->isVisible(), s.back) << s.page;
        EXPECT_TRUE(probe->item[s.page - 1]->isVisible());
    }
}

TEST_F(SceneKitTest, APulseRestartedDoesNotStackAndStoppedKeepsItsBuildScale) {
    openProbe();
    eng::Sprite* s = probe->sponge;
    probe->pulse(s, 0.9f, 1.0f);
    seconds(0.3);
    // The sprite is partly shrunk at this moment. If the new pulse measured from there, say from
    // 1.9, its low end would be 0.9 × 1.9 = 1.71 and not 1.8, and each restart would shrink it
    // further.
    probe->pulse(s, 0.9f, 1.0f);  // a second completion while the first pulse runs
    EXPECT_EQ(s->numberOfRunningActions(), 1);
    seconds(0.5);
    EXPECT_NEAR(s->getScaleX(), 1.8f, 1e-4) << "0.9 of the build scale 2, not of a shrunk scale";
    probe->stopPulse(s);
    EXPECT_FALSE(probe->isPulsing(s));
    EXPECT_EQ(s->numberOfRunningActions(), 0);
    EXPECT_FLOAT_EQ(s->getScaleX(), 2);
    EXPECT_FLOAT_EQ(s->getScaleY(), 2);
}

TEST_F(SceneKitTest, APulseBetweenGivenScalesGrowsASmallItemAndStopsAtItsBuildScale) {
    openProbe();
    eng::Sprite* s = probe->sponge;
    // Set before the first pulse, so this uneven scale is the one to come back to, not the 2 of
    // the row.
    s->setScale(0.8f, 0.6f);
    // The pairs are plain x and y scales, not shares of the build scale as in pulse. The loop
    // takes half a second to reach the first pair and another half to reach the second.
    probe->pulseBetween(s, {0.9f, 1.8f}, {1.0f, 2.0f});
    seconds(0.5);
    EXPECT_NEAR(s->getScaleX(), 0.9f, 1e-4);
    EXPECT_NEAR(s->getScaleY(), 1.8f, 1e-4);
    seconds(0.5);
    EXPECT_NEAR(s->getScaleX(), 1.0f, 1e-3);
    EXPECT_NEAR(s->getScaleY(), 2.0f, 1e-3);
    probe->pulseBetween(s, {0.9f, 1.8f}, {1.0f, 2.0f});  // restarted mid-way: one loop, same build scale
    EXPECT_EQ(s->numberOfRunningActions(), 1);
    seconds(0.2);
    probe->stopPulse(s);
    EXPECT_FLOAT_EQ(s->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(s->getScaleY(), 0.6f);
}

TEST_F(SceneKitTest, ABurstRemovesItselfWhenItsParticlesAreDone) {
    openProbe();
    eng::ParticleSystem* ps = probe->burst("PhaseCompleteParticle.plist", {384, 512}, 5000);
    ASSERT_TRUE(ps->isLoaded());
    EXPECT_EQ(ps->getZOrder(), 5000);
    EXPECT_EQ(ps->getParent(), probe);
    // Counted with the burst already added, so its removal shows as one less. The burst's own
    // pointer is not read after the wait, because the removal may have freed it.
    const size_t before = probe->getChildren().size();
    seconds(8);
    EXPECT_EQ(probe->getChildren().size(), before - 1);
}

TEST_F(SceneKitTest, APictureShownTwiceResolvesToTheSameNodeForTheTestsAndTheHeadlessHost) {
    boot();
    open("BathView");
    // Asks the host's lookup and turns the answer into a point to compare with the test's own
    // lookup. If nothing is found, the expectation inside fails and the point stays at (0, 0).
    auto hostFinds = [](const char* picture) {
        float x = 0, y = 0;
        EXPECT_TRUE(brindelle_debug_find_picture(picture, &x, &y));
        return eng::Vec2(x, y);
    };
    // The shampoo's button and its hidden bottle show one picture: the button is the one seen.
    eng::Node* seen = findPicture("shampoo_bottle_ipad.png");
    ASSERT_NE(seen, nullptr);
    EXPECT_TRUE(seen->isVisible());
    EXPECT_EQ(centreOf(seen), hostFinds("shampoo_bottle_ipad.png"));
    const eng::Vec2 button = centreOf(seen);
    touch(0, 0, button.x, button.y);  // picked up: now the bottle is the one seen
    frames(1);
    eng::Node* carried = findPicture("shampoo_bottle_ipad.png");
    EXPECT_NE(carried, seen);
    EXPECT_EQ(centreOf(carried), hostFinds("shampoo_bottle_ipad.png"));
    // A menu item stands for the sprites that draw it.
    EXPECT_STREQ(findPicture("level_next.png")->engineClass(), "MenuItemSprite");
}

TEST_F(SceneKitTest, AParkingPagerDisablesTheMenusItPutsAwayAndCanEmptyItsShelf) {
    openProbe();
    Pager pager(Pager::Park);
    eng::Menu* menus[2] = {eng::Menu::create(), eng::Menu::create()};
    for (int p = 0; p < 2; ++p) {
        probe->addChild(menus[p]);
        // The places are (100, 100) and (200, 100). The pager has to remember them, because
        // parking overwrites a menu's position: the last line of the test finds the second menu
        // back at (200, 100).
        pager.add(p + 1, menus[p], {100.0f + 100 * p, 100});
    }
    pager.showPage(1);
    EXPECT_TRUE(menus[0]->isEnabled());
    EXPECT_FALSE(menus[1]->isEnabled());
    EXPECT_TRUE(GameLayer::isParked(menus[1]));
    pager.hideAll();
    EXPECT_FALSE(menus[0]->isEnabled());
    EXPECT_TRUE(GameLayer::isParked(menus[0]));
    EXPECT_EQ(pager.page(), 1) << "emptying the shelf keeps its page";
    pager.showPage(2);
    EXPECT_TRUE(menus[1]->isEnabled());
    EXPECT_EQ(menus[1]->getPosition(), eng::Vec2(200, 100));
}

TEST_F(SceneKitTest, RulesThatCallBackIntoTheShelfNeitherLoopNorCarryAPutBackTool) {
    openProbe();
    probe->liftAgainOnPutBack = true;  // the comb's put-back lifts again
    down(100, 900);
    // The lift puts the comb back and its rule lifts again at once. The comb must count as put
    // back before the rule is called; then the nested lift finds nothing held and the count stays
    // at 1.
    up(100, 900);
    EXPECT_EQ(probe->combPutBacks, 1);
    EXPECT_EQ(probe->combState, kToolPutBack);
    // The brush's move rule puts it back and lets the move through: it stays home.
    probe->liftOnBrushMove = true;
    down(300, 900);
    // The rule sends the brush home in the middle of this move. Were the move carried out
    // regardless, the hidden brush would end at (410, 480) and not at (50, 50).
    move(400, 500);
    EXPECT_EQ(probe->brushState, kToolPutBack);
    EXPECT_EQ(probe->brush->getPosition(), eng::Vec2(50, 50));
    EXPECT_FALSE(probe->brush->isVisible());
}

TEST_F(SceneKitTest, AnArrivalWithNoCallbackGivesTouchesBackAndSettlingUndoesItsPivot) {
    openProbe();
    down(680, 900);
    move(500, 230);
    move(500, 220);
    ASSERT_EQ(probe->padState, kToolPutBack);
    ASSERT_FALSE(probe->isTouchEnabled());
    seconds(0.35);
    EXPECT_TRUE(probe->isTouchEnabled());
    EXPECT_EQ(probe->pad->getAnchorPoint(), eng::Vec2(0, 0)) << "it waits at the zone for the scene";
    // The arrival leaves the pad at the zone with its anchor on the corner, and the scene decides
    // when that ends. Settling undoes the lot: anchor, tilt, button and place.
    probe->tools.settle(&KitProbe::pad);
    EXPECT_EQ(probe->pad->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(probe->pad->getRotation(), 0);
    EXPECT_TRUE(probe->padButton->isVisible());
    EXPECT_EQ(probe->pad->getPosition(), eng::Vec2(680, 900));
}

TEST_F(SceneKitTest, APulsedNodeTakenOutOfTheSceneIsNoLongerPulsing) {
    openProbe();
    probe->pulse(probe->item[0], 0.7f, 0.8f);
    ASSERT_TRUE(probe->isPulsing(probe->item[0]));
    // The probe's pager was given this sprite too and holds on to it, so the pointer can still be
    // asked about after the layer has let go.
    probe->item[0]->removeFromParent();
    EXPECT_FALSE(probe->isPulsing(probe->item[0]));
    probe->pulse(probe->sponge, 0.9f, 1.0f);  // letting go of the removed one on the way
    seconds(0.2);
    EXPECT_TRUE(probe->isPulsing(probe->sponge));
}

TEST_F(SceneKitTest, BurstsThatCannotBeReadOrWouldNeverEndLeaveNothingBehind) {
    openProbe();
    const size_t before = probe->getChildren().size();
    EXPECT_EQ(probe->burst("no_such_particle.plist", {384, 512}, 5000), nullptr);
    EXPECT_EQ(probe->getChildren().size(), before);
    // This effect has no end of its own, so waiting for its particles would wait for ever. The
    // burst has to stop it: it still emits at 2 s and is gone by 4.5 s.
    eng::ParticleSystem* endless = probe->burst("new_bathshower_particle.plist", {384, 512}, 5000);
    ASSERT_NE(endless, nullptr);
    ASSERT_EQ(endless->getDuration(), eng::ParticleSystem::kEndless);
    seconds(2);
    EXPECT_TRUE(endless->isActive());
    seconds(2.5);
    EXPECT_EQ(probe->getChildren().size(), before) << "stopped, its last particles done, removed";
}

TEST_F(SceneKitTest, APagerOutlivesNodesTakenAwayAndAnEmptyOneShowsNoArrows) {
    openProbe();
    Pager pager(Pager::Park);
    pager.setArrows(probe->forward, {700, 100}, probe->back, {60, 100});
    pager.showPage(1);
    EXPECT_TRUE(GameLayer::isParked(probe->forward)) << "no pages: no page to turn to";
    EXPECT_TRUE(GameLayer::isParked(probe->back));
    {
        eng::Sprite* gone = eng::Sprite::create("Icon.png");
        probe->addChild(gone);
        pager.add(1, gone, {100, 100});
        pager.add(2, probe->item[1], {200, 100});
        frames(1);  // nothing but the layer and the pager hold it now
        // From here the pager alone keeps the sprite alive. The two page turns below still place
        // and park it, which would touch freed memory if the pager kept a bare pointer.
        gone->removeFromParent();
    }
    pager.showPage(2);
    pager.showPage(1);
    EXPECT_TRUE(GameLayer::isParked(probe->item[1]));
    EXPECT_EQ(probe->forward->getPosition(), eng::Vec2(700, 100));
}

// A tool chosen on the shelf is held without a touch on its button: a drag that starts anywhere
// works it, and the lift puts it back as if it had been picked up.
TEST_F(SceneKitTest, AShelfChosenToolIsWorkedByADragThatStartsAnywhere) {
    openProbe();
    probe->tools.choose(&KitProbe::comb);
    EXPECT_EQ(probe->combState, kToolHeld);
    EXPECT_EQ(probe->comb->getPosition(), probe->combButton->getPosition()) << "at its pick-up place";
    down(600, 300);  // on no button
    EXPECT_EQ(probe->combState, kToolHeld) << "a touch elsewhere leaves the choice held";
    move(620, 320);
    EXPECT_EQ(probe->combMoves, 1);
    EXPECT_EQ(probe->comb->getPosition(), eng::Vec2(620, 320));
    up(620, 320);
    EXPECT_EQ(probe->combState, kToolPutBack);
    EXPECT_EQ(probe->combPutBacks, 1);
    EXPECT_EQ(probe->comb->getPosition(), probe->combButton->getPosition()) << "home at its button";
    probe->tools.choose(&KitProbe::zone);  // not a tool of the table
    EXPECT_EQ(probe->tools.firstHeld(), nullptr);
}

// A chosen tool lying on a shelf item takes the touch that begins on it before the item's menu,
// and that touch drives it even when a tool earlier in the table is chosen too; a choice whose
// tap would only end chosen tools puts them all back first.
TEST_F(SceneKitTest, ATouchThatBeginsOnAChosenToolDrivesItBeforeTheMenuUnderIt) {
    openProbe();
    probe->tools.choose(&KitProbe::comb);
    probe->tools.choose(&KitProbe::brush);
    probe->brush->setPosition(KitProbe::kShelfItemAt);
    probe->brush->setVisible(true);
    down(KitProbe::kShelfItemAt.x, KitProbe::kShelfItemAt.y);
    move(300, 400);
    EXPECT_EQ(probe->brush->getPosition(), eng::Vec2(310, 380)) << "the brush, at the finger plus its grip";
    EXPECT_EQ(probe->combMoves, 0) << "the comb, first in the table, waits";
    up(300, 400);
    EXPECT_EQ(probe->menuTaps, 0);
    EXPECT_EQ(probe->brushState, kToolPutBack);
    EXPECT_EQ(probe->combState, kToolHeld);
    // A hidden chosen tool claims nothing: the item under it is tapped.
    tap(KitProbe::kShelfItemAt.x, KitProbe::kShelfItemAt.y);
    EXPECT_EQ(probe->menuTaps, 1);
    EXPECT_EQ(probe->combState, kToolHeld) << "the menu took that touch";
    probe->tools.choose(&KitProbe::brush);
    probe->tools.putAwayChosen();
    EXPECT_EQ(probe->tools.firstHeld(), nullptr);
    EXPECT_EQ(probe->combPutBacks, 1);
}

namespace {

// Tools whose state the scene keeps in ints of its own: two brushes that share one int (the
// colour of the brush in the hand), and two shelf tools in arrays (a flag and a sprite each);
// a prop that a lift never puts down, and shelf tools that grip no touch or refuse some lifts.
class TrayProbe : public GameLayer {
public:
    static eng::Scene* scene() { return sceneWith<TrayProbe>(); }
    static TrayProbe* create() { return createLayer<TrayProbe>(); }
    const char* className() const override { return "TrayProbe"; }

    eng::Sprite *prop = nullptr, *brushes[2] = {}, *shelfTools[3] = {};
    ToolState propState = kToolUnused;
    int colourHeld = 0, chosen[3] = {};
    int lastBrushPutBack = -1;

    bool init() override {
        initFrame(nullptr);
        prop = addRow({"Icon.png", {100, 900}});
        for (int i = 0; i < 2; ++i) {
            brushes[i] = addRow({"Icon.png", {300.0f + 200 * i, 900}});
            shelfTools[i] = addRow({"Icon.png", {300.0f + 200 * i, 500}});
        }
        shelfTools[2] = addRow({"Icon.png", {500, 300}});
        return true;
    }
    template <int I> void brushPutBack() { lastBrushPutBack = I; }
    bool inStrip(eng::Vec2 p) { return p.y < 100; }

    using Tools = CarriedTools<TrayProbe>;
    template <int I>
    static constexpr Tools::Tool brushRow() {
        return {.state = Tools::flagIn<&TrayProbe::colourHeld>(), .button = Tools::spriteAt<&TrayProbe::brushes>(I),
                .carried = Tools::spriteAt<&TrayProbe::brushes>(I), .pickUp = Tools::Place::stays(),
                .home = Tools::Place::stays(), .putBack = &TrayProbe::brushPutBack<I>, .held = 10 * (I + 1)};
    }
    static const Tools::Tool kTray[6];
    Tools tools{this, kTray};
};

const TrayProbe::Tools::Tool TrayProbe::kTray[] = {
    {.state = &TrayProbe::propState, .button = &TrayProbe::prop, .carried = &TrayProbe::prop,
     .pickUp = Tools::Place::stays(), .home = Tools::Place::stays(), .staysHeld = true, .grips = false},
    {.state = Tools::flagAt<&TrayProbe::chosen>(0), .carried = Tools::spriteAt<&TrayProbe::shelfTools>(0),
     .pickUp = Tools::Place::stays(), .home = Tools::Place::at(700, 700)},
    {.state = Tools::flagAt<&TrayProbe::chosen>(1), .carried = Tools::spriteAt<&TrayProbe::shelfTools>(1),
     .pickUp = Tools::Place::stays(), .home = Tools::Place::at(700, 700), .putDownIf = &TrayProbe::inStrip,
     .grips = false},
    brushRow<0>(),
    brushRow<1>(),
    // No button and no places given.
    {.state = Tools::flagAt<&TrayProbe::chosen>(2), .carried = Tools::spriteAt<&TrayProbe::shelfTools>(2)},
};

}  // namespace

class TrayTest : public GameTest {
protected:
    TrayProbe* probe = nullptr;
    void SetUp() override {
        boot();
        director()->replaceScene(TrayProbe::scene());
        frames(1);
        probe = dynamic_cast<TrayProbe*>(runningLayer());
        ASSERT_NE(probe, nullptr);
    }
};

// Two rows share one int: it holds the colour of the brush picked up, and the lift of the other
// brush's row finds nothing held; the put-back hook knows its own brush.
TEST_F(TrayTest, BrushesSharingAnIntHoldTheirOwnValueAndComeBackToIt) {
    auto& tools = probe->tools;
    EXPECT_TRUE(tools.pickUp({500, 900}));
    EXPECT_EQ(probe->colourHeld, 20);
    EXPECT_TRUE(probe->brushes[1]->isVisible()) << "a tool that is its own button stays as it is";
    tools.lift(TrayProbe::Tools::spriteAt<&TrayProbe::brushes>(0));
    EXPECT_EQ(probe->colourHeld, 20) << "not the brush in the hand";
    EXPECT_TRUE(tools.move({520, 600}));
    EXPECT_EQ(probe->brushes[1]->getPosition(), eng::Vec2(520, 600));
    tools.lift();
    EXPECT_EQ(probe->colourHeld, 0);
    EXPECT_EQ(probe->lastBrushPutBack, 1);
}

// A chosen tool kept in arrays; the prop that stays held is passed over by the lift; a tool that
// refuses a lift outside its strip stops that lift; a tool that does not grip is never claimed,
// and a pick-up drops the claim of the touch.
TEST_F(TrayTest, ArrayToolsPropsThatStayHeldAndLiftsThatAToolRefuses) {
    auto& tools = probe->tools;
    const auto first = TrayProbe::Tools::spriteAt<&TrayProbe::shelfTools>(0);
    const auto second = TrayProbe::Tools::spriteAt<&TrayProbe::shelfTools>(1);
    EXPECT_TRUE(tools.pickUp({100, 900}));
    tools.choose(first);
    EXPECT_EQ(probe->chosen[0], 1);
    EXPECT_EQ(probe->chosen[1], 0);
    tools.lift();
    EXPECT_EQ(probe->chosen[0], 0) << "the prop first in the table stays held, the next one goes";
    EXPECT_EQ(probe->propState, kToolHeld);
    EXPECT_EQ(probe->shelfTools[0]->getPosition(), eng::Vec2(700, 700));
    EXPECT_TRUE(probe->shelfTools[0]->isVisible()) << "a tool without a button stays shown";

    tools.choose(second);
    EXPECT_FALSE(tools.claim({500, 500})) << "it grips no touch";
    tools.choose(first);
    probe->shelfTools[0]->setPosition({300, 500});
    EXPECT_TRUE(tools.claim({300, 500}));
    tools.lift({300, 500});
    EXPECT_EQ(probe->chosen[0], 0) << "the claimed tool goes first";
    tools.lift({300, 500});
    EXPECT_EQ(probe->chosen[1], 1) << "outside its strip: this lift puts nothing back";
    tools.lift({300, 50});
    EXPECT_EQ(probe->chosen[1], 0);

    tools.choose(first);
    tools.choose(second);
    probe->shelfTools[0]->setPosition({300, 500});
    ASSERT_TRUE(tools.claim({300, 500}));
    EXPECT_TRUE(tools.pickUp({300, 900}));
    EXPECT_TRUE(tools.move({310, 880}));
    EXPECT_EQ(probe->shelfTools[0]->getPosition(), eng::Vec2(300, 500)) << "the claim dropped";
    EXPECT_EQ(probe->prop->getPosition(), eng::Vec2(310, 880)) << "the first held of the table takes the move";
    tools.putAwayChosen();
    EXPECT_EQ(probe->chosen[0] + probe->chosen[1] + probe->colourHeld, 0);
    EXPECT_EQ(probe->propState, kToolHeld) << "putting every chosen tool away leaves the prop alone";
}

// A tool that is only ever chosen and names no places is chosen and put back where it lies.
TEST_F(TrayTest, AToolWithNoButtonAndNoPlacesStaysWhereItLies) {
    auto& tools = probe->tools;
    tools.choose(TrayProbe::Tools::spriteAt<&TrayProbe::shelfTools>(2));
    EXPECT_EQ(probe->chosen[2], 1);
    tools.lift();
    EXPECT_EQ(probe->chosen[2], 0);
    EXPECT_EQ(probe->shelfTools[2]->getPosition(), eng::Vec2(500, 300));
}
