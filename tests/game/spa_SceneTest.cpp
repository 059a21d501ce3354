// The facial spa's scene: what building it lays out, the three-page shelf and its arrows,
// choosing and closing a cream, the order of the touch handlers and the completion display.
#include <algorithm>
#include <filesystem>

#include "SharedState.h"
#include "director/Director.h"
#include "platform/FileUtils.h"
#include "spa_Fixture.h"

using eng::Vec2;
using Spa = facial_spa;

namespace {

// Counts exact matches only. The result is cast to an unsigned type to compare cleanly with 1u.
size_t countOf(const std::vector<std::string>& v, const std::string& s) {
    return size_t(std::count(v.begin(), v.end(), s));
}

}  // namespace

// ---- build ----------------------------------------------------------------------------------

TEST_F(SpaTest, BuildingStartsANewMakeoverPausesMusicThatIsOffAndQuietsTheHost) {
    // Values left from an earlier makeover. Three of them must go back to 0, but the hair pass
    // must go back to 1.
    var_hair_pass = 4;
    var_earring_pass = 2;
    var_lipstick_g = 90;
    chk_eyelash = 1;
    boot();
    music = 0;
    // The length of the log before the scene opens. Comparing from here on keeps the calls made by
    // boot() out of the counts below.
    const size_t mark = audioCalls().size();
    open("facial_spa");
    EXPECT_EQ(var_hair_pass, 1);
    EXPECT_EQ(var_earring_pass, 0);
    EXPECT_EQ(var_lipstick_g, 0);
    EXPECT_EQ(chk_eyelash, 0);
    const auto calls = audioCalls();
    const std::vector<std::string> since(calls.begin() + long(mark), calls.end());
    EXPECT_EQ(countOf(since, "stopAllEffects"), 1u);
    EXPECT_EQ(countOf(since, "pauseMusic"), 1u);
    const auto methods = hostMethods();
    // This must stop the test when it fails, because the iterators and the index below step back
    // three entries from the end.
    ASSERT_GE(methods.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(methods.end() - 3, methods.end()),
              (std::vector<std::string>{"sendScreen", "mainScreenFalse", "hideMore"}));
    // The third entry from the end is sendScreen, so this checks the name the scene reports to the
    // host.
    EXPECT_EQ(director()->getHostCalls()->log()[methods.size() - 3].args, std::vector<std::string>{"Brindelle_SpaView"});
}

TEST_F(SpaTest, TheFaceAndFixedElementsStandWhereTheTableSays) {
    openSpa();
    struct Case { eng::Node* node; const char* picture; Vec2 at; int z; };
    // Each row gives picture, position and z order as built, before any touch. Tools not yet in
    // use stand at kToolRest and the cucumber slices at the parked point, so a row fails if a tool
    // is left in view at the start.
    const Case cases[] = {
        {spa->background, "MakeoverBG.png", {384, 512}, 0},
        {spa->bride, "character.png", {384, 512}, 0},
        {spa->eyeBack, "eye_back_ipad.png", {369, 525}, 0},
        {spa->eyeballs, "eyeball_ipad.png", {366, 527}, 0},
        {spa->lips, "makeoverlips.png", {375, 319}, 0},
        {spa->eyeOutline, "black_border_eye_ipad.png", {0, 0}, 0},
        {spa->headTowel, "towel.png", {384, 512}, 20},
        {spa->eyebrows, "makeover_eyebrow_new.png", {381, 598}, 10},
        {spa->tipMarker, "fire.png", {383, 51}, 10},
        {spa->shelf, "makeovershelf.png", {383, 51}, 0},
        {spa->forwardArrow, "next.png", {700, 285}, 100},
        {spa->backArrow, "next.png", {100, 285}, 100},
        {spa->dirty2, "dirty_mask2_ipad.png", {379, 490}, 0},
        {spa->wrinkleLeft, "dirty_wrinkle_L_ipad.png", {262, 500}, 5},
        {spa->wrinkleRight, "dirty_wrinkle_R_ipad.png", {487, 500}, 5},
        {spa->mask, "blue_mask.png", {368, 497}, 0},
        {spa->cutter, "eyebrow_cutter_ani1.png", Spa::kToolRest, 30},
        {spa->brushes[3], "green_cream_brush.png", Spa::kToolRest, 30},
        {spa->closeButton, "makeoverclose.png", Spa::kToolRest, 30},
        {spa->drops[0], "waterdrop11_ipad.png", {377, 481}, 50},
        {spa->hairs[1], "eyebrow_ipad.png", {241, 618}, 15},
        {spa->pimples[7], "dirty_pimple0_ipad.png", {379, 490}, 15},
        {spa->hiddenPoints[35], "dirty_pimple_ipad.png", {421.01f, 455.16f}, 1000},
        {spa->cucumberLeft, "cucumber0.png", GameLayer::kParkedPoint, 100},
    };
    for (const Case& c : cases) {
        // Adds the picture's name to a failure, since all rows share the same four checks.
        SCOPED_TRACE(c.picture);
        EXPECT_EQ(c.node->pictureFile(), c.picture);
        // Positions are compared with a small tolerance because some, such as hidden point 35 at
        // (421.01, 455.16), are not whole numbers.
        EXPECT_NEAR(c.node->getPositionX(), c.at.x, 0.01);
        EXPECT_NEAR(c.node->getPositionY(), c.at.y, 0.01);
        EXPECT_EQ(c.node->getZOrder(), c.z);
    }
    EXPECT_EQ(spa->eyeballs->getColor(), (eng::Color3B{198, 226, 255}));
    EXPECT_EQ(spa->eyebrows->getColor(), (eng::Color3B{2, 2, 2}));
    EXPECT_EQ(spa->dirty2->getOpacity(), 100);
    EXPECT_EQ(spa->dirty1->getOpacity(), 255);
    EXPECT_FALSE(spa->tipMarker->isVisible());
    EXPECT_TRUE(spa->backArrow->isFlipX());
    EXPECT_FALSE(spa->backArrow->isVisible());
    EXPECT_TRUE(spa->forwardArrow->isVisible());
    EXPECT_FLOAT_EQ(spa->cutterDot->getScaleX(), 2.5f);
    EXPECT_FLOAT_EQ(spa->hiddenPoints[0]->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(spa->eraser->getScaleX(), 2.0f);
    EXPECT_EQ(spa->eraser->getZOrder(), -5);
    // With these factors the eraser adds nothing of its own and scales what is already there by
    // one minus its alpha. Stamping it into the snapshot therefore removes colour and alpha
    // together, and an opaque spot leaves a full hole.
    EXPECT_EQ(spa->eraser->getBlendFunc(), (eng::BlendFunc{eng::blend::ZERO, eng::blend::ONE_MINUS_SRC_ALPHA}));
    EXPECT_EQ(spa->snapshot->getSprite()->getBlendFunc(), eng::blend::STRAIGHT);
    EXPECT_EQ(spa->snapshot->pixelsWide(), 768);
    EXPECT_EQ(spa->spray->getZOrder(), 50);
    EXPECT_EQ(spa->steam->getZOrder(), 10);
    EXPECT_FLOAT_EQ(spa->steam->getScale(), 0.9f);
    EXPECT_TRUE(GameLayer::isParked(spa->spray));
    EXPECT_EQ(spa->rinseCounter, 255);
    // Three menus make a page, so items 0 to 2 show at the start and the rest wait for the arrows.
    for (int i = 0; i < Spa::kShelfItems; ++i) EXPECT_EQ(spa->shelfMenus[i]->isVisible(), i < 3) << i;
    // The snapshot covers the mask and every z-0 element added before it.
    const auto order = spa->sortedChildren();
    // Gives a node's place in the drawing order; a later place is drawn on top. A node that is
    // missing from the list would get the list's length.
    auto index = [&](eng::Node* n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
    // The snapshot must come directly after the mask. Anything between them would show through the
    // painted holes in front of the cream. The wrinkles have z 5 and stay above the snapshot, so
    // erasing it does not touch them.
    EXPECT_EQ(index(spa->snapshot), index(spa->mask) + 1);
    EXPECT_LT(index(spa->dirty1), index(spa->mask));
    EXPECT_LT(index(spa->shelf), index(spa->mask));
    EXPECT_GT(index(spa->wrinkleLeft), index(spa->snapshot));
}

// The cases 0 and 9 name no bride of their own and must fall back to the first bride's face.
struct SpaBrideCase { int bride; const char* picture; };
class SpaBrideTest : public SpaTest, public ::testing::WithParamInterface<SpaBrideCase> {};

TEST_P(SpaBrideTest, EachBrideHasHerFace) {
    // The choice is set before the scene opens because the face is picked while it is being built.
    char_color_check = GetParam().bride;
    openSpa();
    EXPECT_EQ(spa->bride->pictureFile(), GetParam().picture);
}

INSTANTIATE_TEST_SUITE_P(Brides, SpaBrideTest,
                         ::testing::Values(SpaBrideCase{1, "character.png"}, SpaBrideCase{2, "Character2_makeover.png"},
                                           SpaBrideCase{3, "Character3_makeover.png"}, SpaBrideCase{0, "character.png"},
                                           SpaBrideCase{9, "character.png"}),
                         [](const auto& info) { return "bride" + std::to_string(info.param.bride); });

// ---- the shelf ------------------------------------------------------------------------------

TEST_F(SpaTest, ArrowsTurnThreePagesAndAHiddenArrowAtAnEndDoesNothing) {
    openSpa();
    struct Step { Vec2 at; int page; bool forward, back; };
    // The steps form one walk and depend on their order: each starts on the page the one before
    // left. Page 1 refuses to go back and page 3 to go forward, so the page stays within 1 to 3.
    const Step steps[] = {
        {kBackArrow, 1, true, false},  // hidden, and nothing to go back to
        {kForwardArrow, 2, true, true},
        {kForwardArrow, 3, false, true},
        {kForwardArrow, 3, false, true},  // hidden on the last page
        {kBackArrow, 2, true, true},
        {kBackArrow, 1, true, false},
    };
    for (const Step& s : steps) {
        tapAt(s.at);
        EXPECT_EQ(spa->page(), s.page);
        EXPECT_EQ(spa->forwardArrow->isVisible(), s.forward) << "page " << s.page;
        EXPECT_EQ(spa->backArrow->isVisible(), s.back) << "page " << s.page;
        for (int i = 0; i < Spa::kShelfItems; ++i) {
            // Item 5 gives 5 / 3 + 1 = 2, so it belongs to the second page. Menus of the other
            // pages must be disabled as well as hidden, or a tap could still reach an item that
            // cannot be seen.
            EXPECT_EQ(spa->shelfMenus[i]->isVisible(), i / 3 + 1 == s.page);
            EXPECT_EQ(spa->shelfMenus[i]->isEnabled(), i / 3 + 1 == s.page);
        }
    }
}

TEST_F(SpaTest, WhileACreamIsOpenTheHiddenArrowsStillTurnThePage) {
    openSpa();
    choose(Spa::kRedItem);
    for (int i = 0; i < Spa::kShelfItems; ++i) EXPECT_FALSE(spa->shelfMenus[i]->isVisible());
    EXPECT_FALSE(spa->forwardArrow->isVisible());
    // The tap works although the arrow is hidden, so what limits the arrows is the page number and
    // not their visibility. Code that opens a cream cannot rely on hiding them to hold the page
    // still.
    tapAt(kForwardArrow);
    EXPECT_EQ(spa->page(), 2);
    EXPECT_TRUE(spa->shelfMenus[Spa::kCutterItem]->isVisible());
    EXPECT_TRUE(spa->backArrow->isVisible()) << "leaving the first page shows the way back";
    // With no cream open, page 2 shows both arrows. Here the turn brings back the way back and
    // leaves the forward arrow hidden until the cream is closed.
    EXPECT_FALSE(spa->forwardArrow->isVisible()) << "the forward arrow stays put away";
    EXPECT_FALSE(spa->shelfItems[Spa::kGreenItem]->isEnabled()) << "the other creams stay disabled";
    EXPECT_TRUE(spa->shelfItems[Spa::kCutterItem]->isEnabled());
}

TEST_F(SpaTest, ChoosingACreamLaysOutItsToolsAndRepaintsTheSnapshot) {
    openSpa();
    choose(Spa::kBlueItem);
    EXPECT_EQ(spa->brushes[0]->getPosition(), Spa::kBrushAt);
    EXPECT_EQ(spa->towels[0]->getPosition(), Spa::kTowelAt);
    EXPECT_EQ(spa->showers[0]->getPosition(), Spa::kShowerAt);
    EXPECT_EQ(spa->closeButton->getPosition(), Spa::kCloseAt);
    // The brushes of the creams that were not chosen stay at rest, so a touch at kBrushAt meets
    // one brush.
    EXPECT_EQ(spa->brushes[1]->getPosition(), Spa::kToolRest);
    EXPECT_TRUE(spa->shelfItems[Spa::kBlueItem]->isEnabled());
    for (int i : {Spa::kFoundationItem, Spa::kRedItem, Spa::kGreenItem}) EXPECT_FALSE(spa->shelfItems[i]->isEnabled());
    EXPECT_FALSE(spa->forwardArrow->isVisible());
    EXPECT_FALSE(spa->backArrow->isVisible());
    EXPECT_EQ(spa->mask->pictureFile(), "blue_mask.png");
    // The brush turns gradually, so its rotation is read after 0.6 seconds, when the turn is over.
    seconds(0.6);
    EXPECT_FLOAT_EQ(spa->brushes[0]->getRotation(), -90);
    // The snapshot hides the mask: the face shows, not the cream.
    EXPECT_EQ(snapshotAt({380, 560}).a, 255);
    EXPECT_EQ(transparentPixels(spa->snapshot->newImage()), 0);

    struct Case { int item; const char* mask; float turn; };
    // Only the blue and green brushes turn, in opposite directions. The item numbers of the creams
    // are also their indexes into the brushes, which is why c.item serves for both.
    const Case creams[] = {{Spa::kFoundationItem, "pink_mask.png", 0}, {Spa::kRedItem, "red_mask.png", 0},
                           {Spa::kGreenItem, "green_mask.png", 90}};
    for (const Case& c : creams) {
        reopen();
        choose(c.item);
        seconds(0.6);
        EXPECT_EQ(spa->mask->pictureFile(), c.mask);
        EXPECT_FLOAT_EQ(spa->brushes[c.item]->getRotation(), c.turn);
    }
}

TEST_F(SpaTest, ClosingACreamShowsItsPageAndPutsTheToolsAway) {
    struct Case { int page; bool forward, back; int firstMenu; };
    // The page is turned while the cream is open, and closing must show that page and not the one
    // the cream was chosen from.
    const Case cases[] = {{1, true, false, 0}, {2, true, true, 3}, {3, false, true, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        if (spa) reopen();
        else openSpa();
        openCream(0);
        paintPoints(0, {0, 1, 2});
        turnTo(c.page);
        // A drop and the counter get values that are neither empty nor full, so it is clear below
        // which of them closing resets: the drop goes to 0 and the counter stays at 101. The next
        // cream rinsed would go on from there.
        spa->drops[4]->setOpacity(200);
        spa->rinseCounter = 101;
        tapAt(Spa::kCloseAt);
        EXPECT_EQ(spa->page(), c.page);
        EXPECT_EQ(spa->forwardArrow->isVisible(), c.forward);
        EXPECT_EQ(spa->backArrow->isVisible(), c.back);
        // Page 2 has firstMenu 3, so menus 3, 4 and 5 give 1 on both sides and must show.
        for (int i = 0; i < Spa::kShelfItems; ++i) EXPECT_EQ(spa->shelfMenus[i]->isVisible(), i / 3 == c.firstMenu / 3);
        for (int i = 0; i < Spa::kCreams; ++i) {
            EXPECT_TRUE(spa->shelfItems[i]->isEnabled());
            EXPECT_EQ(spa->brushes[i]->getPosition(), Spa::kToolRest);
            EXPECT_EQ(spa->showers[i]->getPosition(), Spa::kToolRest);
        }
        EXPECT_GT(spa->closeButton->getPositionX(), 10000);
        EXPECT_EQ(spa->drops[4]->getOpacity(), 0);
        // Closing repaints the snapshot, which hides the mask, but the three covered points stay
        // covered. The coverage can therefore be ahead of what is seen on the face.
        EXPECT_EQ(transparentPixels(spa->snapshot->newImage()), 0) << "the painted holes are gone";
        // The coverage and the rinse counter belong to the whole scene.
        EXPECT_EQ(coveredPoints(), 3);
        EXPECT_EQ(spa->rinseCounter, 101);
    }
}

TEST_F(SpaTest, ClosingAPaintedCreamTakesItsDirtAway) {
    openSpa();
    openCream(1);
    paintAll(1);
    // Closing looks at this flag to decide whether the dirt goes. It must be set first, or the
    // checks below would test the wrong case.
    ASSERT_TRUE(spa->paintedMarker[1]);
    tapAt(Spa::kCloseAt);
    EXPECT_EQ(spa->dirty1->getPosition(), (Vec2{100000, 100000}));
    EXPECT_EQ(spa->dirty4->getPosition(), (Vec2{379, 490})) << "an unpainted cream keeps its dirt";
    // No rebuild is needed between the two creams, since closing the first one enables the shelf
    // items again. Each dirt sprite has its own place off the screen, so the exact positions are
    // checked.
    openCream(2);
    paintAll(2);
    tapAt(Spa::kCloseAt);
    EXPECT_EQ(spa->dirty3->getPosition(), (Vec2{10000, 100000}));
}

// ---- touch dispatch -------------------------------------------------------------------------

TEST_F(SpaTest, OneTouchCanPickUpABrushAShowerAndATowel) {
    openSpa();
    // The three handlers each test the touch for themselves, and a hit in one does not keep it
    // from the next. The held values use 0 for nothing held.
    choose(Spa::kRedItem);
    // Tools of the open cream laid over one another where the finger comes down.
    spa->showers[2]->setPosition(Spa::kBrushAt);
    spa->towels[2]->setPosition(Spa::kBrushAt);
    down(Spa::kBrushAt);
    EXPECT_EQ(spa->brushHeld, Spa::kRed);
    EXPECT_EQ(spa->currentCream, Spa::kRed);
    EXPECT_EQ(spa->showerHeld, Spa::kRed);
    EXPECT_EQ(spa->towelHeld, Spa::kRed);
    // A held brush is raised to z 500, above the other tools, and goes back to 30 when it is let
    // go.
    EXPECT_EQ(spa->brushes[2]->getZOrder(), 500);
    // At y = 300 the shower is below its limit of 450, so the event goes on past it and all three
    // tools follow. The brush and the wipe sit on the finger, the shower 120 to its left.
    move({300, 300});
    EXPECT_EQ(spa->brushes[2]->getPosition(), (Vec2{300, 300}));
    EXPECT_EQ(spa->showers[2]->getPosition(), (Vec2{180, 300}));
    EXPECT_EQ(spa->wipes[2]->getPosition(), (Vec2{300, 300}));
    up({300, 300});
    // A single release has to let go of all three tools. A value left set here would make the next
    // touch move a tool nobody picked up.
    EXPECT_EQ(spa->brushHeld, 0);
    EXPECT_EQ(spa->showerHeld, 0);
    EXPECT_EQ(spa->towelHeld, 0);
    EXPECT_EQ(spa->brushes[2]->getPosition(), Spa::kBrushAt);
    EXPECT_EQ(spa->brushes[2]->getZOrder(), 30);
    EXPECT_EQ(spa->showers[2]->getPosition(), Spa::kShowerAt);
    EXPECT_TRUE(GameLayer::isParked(spa->wipes[2]));
    EXPECT_TRUE(spa->towels[2]->isVisible());
    EXPECT_GT(spa->spray->getPositionY(), 10000);
    EXPECT_EQ(spa->touchEnds, 1) << "the shelf's tap went to its menu";
    // The log line gives the finger's position with two decimals, here the point where it was
    // moved to and lifted.
    EXPECT_TRUE(logged("PositionsOfHiiden.push_back(ccp(winsize.width/768*300.00, winsize.height/1024*300.00));"));
}

TEST_F(SpaTest, AShowerHeldAboveTheLineStopsTheEventBeforeTheTreatmentTool) {
    openSpa();
    choose(Spa::kBlueItem);
    choose(Spa::kPimpleItem);  // active at once: it follows the next touch anywhere
    // The shower can be gripped 200 above its centre, well away from the brush and the towel.
    const Vec2 showerGrip = centreOf(spa->showers[0]) + Vec2{0, 200};
    down(showerGrip);
    ASSERT_EQ(spa->showerHeld, Spa::kBlue);
    // Read after the touch has begun, so the comparison below is about the move alone.
    const Vec2 removerAt = spa->remover->getPosition();
    // One point above the limit the shower handler ends the event: the shower itself does not
    // move, and the remover, which is handled later, does not hear of the finger. The order of the
    // handlers matters here.
    move({400, 451});
    EXPECT_EQ(spa->lastShowerUsed, Spa::kBlue) << "set before the event stops";
    EXPECT_EQ(spa->remover->getPosition(), removerAt);
    EXPECT_EQ(spa->showers[0]->getPosition(), Spa::kShowerAt);
    EXPECT_EQ(spa->drops[0]->getOpacity(), 0);
    EXPECT_EQ(spa->mask->getOpacity(), 255);
    EXPECT_TRUE(GameLayer::isParked(spa->spray));
    // Exactly 450 counts as below the line. The same event now fills the drops by 5 and reaches
    // the remover.
    move({400, 450});
    EXPECT_EQ(spa->remover->getPosition(), (Vec2{400, 450}));
    EXPECT_EQ(spa->drops[0]->getOpacity(), 5);
}

// ---- completion -----------------------------------------------------------------------------

TEST_F(SpaTest, CompletionPlaysOnceClearsFourteenStepsAndASecondOneDoesNotStack) {
    openSpa();
    // Sets all 17 steps at once: three for each of the four creams and five treatments. The scene
    // notices on its next frame, so the tests have to run frames after calling it.
    auto finishAll = [this] {
        for (int i = 0; i < Spa::kCreams; ++i) spa->painted[i] = spa->rinsed[i] = spa->dried[i] = true;
        spa->eyebrowsDone = spa->pimplesDone = spa->cucumberDone = spa->steamDone = spa->wrinklesDone = true;
    };
    // Read before anything pulses, because the pulse changes the scale it is compared with.
    const float buildScale = spa->nextItem()->getScaleX();
    finishAll();
    spa->dried[3] = false;
    frames(3);
    EXPECT_FALSE(spa->isPulsing(spa->nextItem())) << "sixteen of seventeen is not done";
    spa->dried[3] = true;
    frames(1);
    EXPECT_TRUE(spa->isPulsing(spa->nextItem()));
    EXPECT_EQ(childrenShowing("PhaseCompleteParticle.plist"), 1u);
    eng::Node* burst = findPicture("PhaseCompleteParticle.plist");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getZOrder(), 5000);
    EXPECT_EQ(burst->getPosition(), (Vec2{384, 512}));
    // The frame that starts the celebration also clears 14 flags, the 12 of the creams and the two
    // for eyebrows and pimples. That is what keeps it from starting again every frame. Cucumber,
    // steam and wrinkles stay done, so a later completion needs just the other 14.
    for (int i = 0; i < Spa::kCreams; ++i) EXPECT_FALSE(spa->painted[i] || spa->rinsed[i] || spa->dried[i]);
    EXPECT_FALSE(spa->eyebrowsDone || spa->pimplesDone);
    EXPECT_TRUE(spa->cucumberDone && spa->steamDone && spa->wrinklesDone);
    frames(30);
    EXPECT_EQ(childrenShowing("PhaseCompleteParticle.plist"), 1u) << "not every frame";
    EXPECT_NEAR(spa->nextItem()->getScaleX(), buildScale * 0.9f, 0.02f) << "half a second down to 0.9";
    finishAll();
    frames(1);
    // Two pulses on the same button would both drive its scale, so the old one has to stop before
    // the new one starts. The burst, in contrast, is added beside the first.
    EXPECT_EQ(spa->nextItem()->numberOfRunningActions(), 1) << "the second pulse replaces the first";
    EXPECT_EQ(childrenShowing("PhaseCompleteParticle.plist"), 2u);
    // Long enough for both bursts to end, which shows that repeated completions do not pile up
    // nodes in the scene.
    seconds(10);
    EXPECT_EQ(childrenShowing("PhaseCompleteParticle.plist"), 0u) << "bursts remove themselves";
}

TEST_F(SpaTest, EveryStepIsCelebratedWithTheChimeAndASparkleAtTheCentre) {
    openSpa();
    const size_t before = celebrations();
    // The step's finish is called directly, with no steam needed. The second call finds the step
    // done and must add neither a chime nor a sparkle.
    spa->steam_done();
    spa->steam_done();
    EXPECT_EQ(celebrations(), before + 1);
    eng::Node* sparkle = findPicture("clean.plist");
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->getPosition(), (Vec2{384, 512}));
    EXPECT_EQ(sparkle->getZOrder(), 50);
}

// A broken install: the celebration particles cannot be read. The chime still plays and
// the completion still pulses the next button, without a crash.
TEST_F(SpaTest, CelebrationsSurviveParticleFilesThatCannotBeRead) {
    openSpa();
    // The scene is already built from the real assets at this point, so only files loaded from now
    // on come from the folder made here.
    const std::string dir = testsupport::tempDir("spa_assets");
    for (const auto& entry : std::filesystem::directory_iterator(BRINDELLE_ASSET_DIR)) {
        const std::string name = entry.path().filename().string();
        const auto target = std::filesystem::path(dir) / name;
        // The two particle files become plain files with unusable text and the others are links,
        // so nothing is written into the real asset folder.
        if (name == "clean.plist" || name == "PhaseCompleteParticle.plist") eng::FileUtils::writeFileAtomic(target.string(), "not a plist");
        else std::filesystem::create_symlink(entry.path(), target);
    }
    eng::Director::getInstance()->getFileUtils()->setSearchPaths({dir});
    const size_t before = celebrations();
    spa->steam_done();
    EXPECT_EQ(celebrations(), before + 1);
    EXPECT_TRUE(spa->steamDone);
    // steamDone is left out because the call above has set it, even though its sparkle could not
    // be loaded.
    for (int i = 0; i < Spa::kCreams; ++i) spa->painted[i] = spa->rinsed[i] = spa->dried[i] = true;
    spa->eyebrowsDone = spa->pimplesDone = spa->cucumberDone = spa->wrinklesDone = true;
    frames(1);
    EXPECT_TRUE(spa->isPulsing(spa->nextItem()));
    // The cleared flag shows that the completion ran to its end despite the missing burst.
    EXPECT_FALSE(spa->painted[0]);
}

TEST_F(SpaTest, TheFrameLeadsOnToTheSalonEntryAndBackToTheBrides) {
    openSpa();
    tapNode(spa->nextItem());
    // The scene changes on the next frame and not inside the tap, so the running class is read
    // after one frame.
    frames(1);
    EXPECT_EQ(runningClass(), "new_hair_sallon");
    // The tap has left the spa, so it is opened again to test the back key from the same scene.
    open("facial_spa");
    brindelle_back_key();
    frames(1);
    EXPECT_EQ(runningClass(), "char_selection");
    EXPECT_TRUE(logged("Tested OK"));
    open("BathView");
    tapNode(findPicture("level_next.png"));
    frames(1);
    EXPECT_EQ(runningClass(), "facial_spa");
}
