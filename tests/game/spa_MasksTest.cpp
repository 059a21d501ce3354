// The cream masks: painting erases the face snapshot's alpha so the mask shows through, the
// hidden points measure the coverage, the shower rinses the mask and its dirt away, and the
// towel dries the drops of the last shower used.
#include "spa_Fixture.h"

#include "director/Director.h"
#include "render/TextureCache.h"
#include "SharedState.h"

using eng::Vec2;
using Spa = facial_spa;

// ---- painting -------------------------------------------------------------------------------

TEST_F(SpaTest, ThePaintedAreaShowsTheMaskAndTheRestTheFace) {
    openSpa();
    openCream(0);
    down(Spa::kBrushAt);
    // With the blue eraser 80 left of the finger and 100 above it, these two moves clear the
    // stretch from (320, 440) to (380, 440), so the sampled point (350, 440) lies at its middle.
    move({400, 340});
    move({460, 340});
    up({460, 340});
    // The blue brush erases 80 to the left of and 100 above the finger.
    const Vec2 painted{350, 440}, untouched{470, 650};
    EXPECT_EQ(snapshotAt(painted).a, 0);
    EXPECT_EQ(snapshotAt(untouched).a, 255);
    const eng::Color4B cream = screenAt(painted), face = screenAt(untouched);
    // The strong blue lead can only come from the mask under the erased snapshot. The margin of 30
    // keeps shading or blending from deciding the result.
    EXPECT_GT(cream.b, cream.r + 30) << "the blue mask";
    EXPECT_GT(face.r, face.b + 30) << "her skin";
}

// The layers under the snapshot are drawn only inside the stamps' box: the frame must be the
// one they would give drawn whole, through every step of a cream, a lost GL context mid-stroke
// and a shrunk view.
TEST_F(SpaTest, TheLayersUnderTheSnapshotAreLeftOutOnlyWhereTheyCannotShow) {
    openSpa();
    // The helper draws the same state twice, once clipped and once with the see-through box made
    // huge, then puts the box back. A channel may differ by 2 levels out of 255.
    EXPECT_LE(differenceFromUnclipped(), 2) << "opened";
    openCream(0);
    down(Spa::kBrushAt);
    // At the last point the eraser sits at (687, 1123), above the 1024-point height, so the
    // stamps' box has to cope with a stroke running past the window's edge.
    for (Vec2 p : {Vec2{400, 500}, Vec2{460, 560}, Vec2{700, 900}, Vec2{767, 1023}}) move(p);
    EXPECT_LE(differenceFromUnclipped(), 2) << "a stroke that leaves the mask and the window";
    brindelle_surface_ready(768, 1024);  // the GL context lost mid-stroke: the snapshot's pixels go
    frames(1);
    EXPECT_LE(differenceFromUnclipped(), 2) << "after a lost context";
    move({420, 420});
    up({420, 420});
    EXPECT_LE(differenceFromUnclipped(), 2) << "painting on after it";
    paintAll(0);
    EXPECT_LE(differenceFromUnclipped(), 2) << "painted: the snapshot cleared";
    // Each shower event takes 4 from the rinse counter, so 30 events leave it at 135 and the mask
    // half faded. The 40 that follow bring the total to 70, past the 65 a rinse needs, provided
    // that the count survives the lift between them.
    shower(0, 30);
    EXPECT_LE(differenceFromUnclipped(), 2) << "half rinsed";
    shower(0, 40);
    EXPECT_LE(differenceFromUnclipped(), 2) << "rinsed: the snapshot repainted";
    brindelle_native_ScaleMyView("97");
    frames(12);
    openCream(1);
    paintPoints(1, {3, 4, 5, 20, 21});
    EXPECT_LE(differenceFromUnclipped(), 2) << "painting in a shrunk view";
}

// A bride's face is painted into the snapshot on her first visit only; later visits show the
// kept face until the first cream repaints the snapshot: the very same pixels, at any window.
struct SpaKeptFaceCase { int w, h, bride; };
class SpaKeptFaceTest : public SpaTest, public ::testing::WithParamInterface<SpaKeptFaceCase> {};

TEST_P(SpaKeptFaceTest, ALaterVisitShowsTheFaceOfTheFirstPixelForPixel) {
    const SpaKeptFaceCase c = GetParam();
    // The game is booted without opening the spa because the bride has to be set before the scene
    // is built, which openSpa would not allow.
    boot(c.w, c.h);
    char_color_check = c.bride;
    // The texture cache is emptied so that the next visit counts as this bride's first, whatever
    // an earlier test in the same process left there.
    eng::Director::getInstance()->getTextureCache()->removeAll();
    reopen();
    EXPECT_EQ(spa->keptFace, nullptr) << "painted on the first visit";
    const eng::Image first = testsupport::sharedGL().readPixels();
    open("BathView");
    reopen();
    ASSERT_NE(spa->keptFace, nullptr) << "kept from the first visit";
    // Equality is exact here, unlike the tolerance of 2 used for clipping: the kept face has to
    // reproduce the painted one with no resampling or rounding.
    EXPECT_TRUE(testsupport::sharedGL().readPixels().rgba == first.rgba) << "the same frame, byte for byte";
    EXPECT_LE(differenceFromUnclipped(), 2);
    spa->bluemask_cream1();  // the shelf's blue cream
    EXPECT_EQ(spa->keptFace, nullptr) << "the cream's choice repaints the snapshot";
    EXPECT_EQ(snapshotAt({470, 650}).a, 255);
}

// The test name is built from the width alone, so a new case needs a width of its own; gtest
// refuses duplicate names.
INSTANTIATE_TEST_SUITE_P(Windows, SpaKeptFaceTest,
                         ::testing::Values(SpaKeptFaceCase{768, 1024, 1}, SpaKeptFaceCase{600, 900, 2}),
                         [](const auto& info) { return "w" + std::to_string(info.param.w); });

TEST_F(SpaTest, TheLayersUnderTheSnapshotShowInAViewportOffsetInTheFramebuffer) {
    openSpa();
    // The viewport keeps the 3:4 shape of the design but starts at (60, 40) in the framebuffer. A
    // clip box worked out without that origin would cut the layers in the wrong place.
    brindelle_surface_viewport(60, 40, 600, 800);
    frames(1);
    openCream(2);
    paintPoints(2, {0, 1, 2, 8, 9});
    EXPECT_LE(differenceFromUnclipped(), 2);
}

// The offset runs from the finger to the centre of the erased stroke, in design points. It is
// written out here rather than read from the spa, so a changed value there fails the test.
struct SpaStrokeCase { int cream; Vec2 offset; };
class SpaStrokeTest : public SpaTest, public ::testing::WithParamInterface<SpaStrokeCase> {};

TEST_P(SpaStrokeTest, TheFirstMoveErasesFromWhereTheTouchBeganPlusTheCreamsOffset) {
    openSpa();
    const int c = GetParam().cream;
    openCream(c);
    const Vec2 off = GetParam().offset, from = Spa::kBrushAt, to{400, 300};
    down(from);
    move(to);
    const eng::Image img = spa->snapshot->newImage();
    // There is a single move, so the start, the midpoint and the path between them can only be
    // clear if the stroke is filled in from the touch point, not stamped at the finger's new place
    // alone.
    EXPECT_EQ(pixel(img, from + off).a, 0) << "the stroke starts where the finger came down";
    EXPECT_EQ(pixel(img, from + (to - from) * 0.5f + off).a, 0);
    EXPECT_EQ(pixel(img, from + (to - from) * 0.5f + off + Vec2{0, 120}).a, 255) << "and keeps to its path";
    EXPECT_EQ(spa->brushes[c]->getPosition(), to);
    // The tip marker has an offset of its own, taken from the cream table, separate from the
    // eraser's: one measures coverage, the other clears pixels.
    EXPECT_EQ(spa->tipMarker->getPosition(), to + markerOffset(c));
    for (int other = 0; other < Spa::kCreams; ++other) {
        if (other != c) { EXPECT_TRUE(GameLayer::isParked(spa->brushes[other])); }
    }
}

INSTANTIATE_TEST_SUITE_P(Creams, SpaStrokeTest,
                         ::testing::Values(SpaStrokeCase{0, {-80, 100}}, SpaStrokeCase{1, {-80, 10}},
                                           SpaStrokeCase{2, {-80, -10}}, SpaStrokeCase{3, {-10, 130}}),
                         [](const auto& info) { return "cream" + std::to_string(info.param.cream); });

TEST_F(SpaTest, AMoveOfOnePointOrLessDrawsNothingButMovesTheBrush) {
    struct Case { float dx; bool draws; };
    // The limit is strict: a move of exactly 1.0 draws nothing. Each case gets a new visit, so
    // transparent pixels from one cannot be counted in the next.
    for (const Case c : {Case{0.6f, false}, Case{1.0f, false}, Case{1.5f, true}}) {
        if (spa) reopen();
        else openSpa();
        openCream(2);
        const Vec2 to = Spa::kBrushAt + Vec2{c.dx, 0};
        down(Spa::kBrushAt);
        move(to);
        EXPECT_EQ(transparentPixels(spa->snapshot->newImage()) > 0, c.draws) << c.dx;
        EXPECT_NEAR(spa->brushes[2]->getPositionX(), to.x, 1e-3);
        up(to);
    }
}

TEST_F(SpaTest, TheLastOpenPointsCoveredInOneMoveCompleteTheMaskWithOneLeftAtMost) {
    // The marker midway between the first two points touches them both (and the sixth).
    struct Case { std::vector<int> uncovered; const char* logged; bool completes; };
    // The move covers points 0 and 1, so the total is 36 minus the uncovered points plus 2. With
    // three uncovered that is 33 + 2 = 35, enough to complete; with four it is 32 + 2 = 34, one
    // short.
    const Case cases[] = {
        {{0, 1}, "36 of 36", true},
        {{0, 1, 9}, "35 of 36", true},
        {{0, 1, 9, 10}, "34 of 36", false},
    };
    for (const Case& c : cases) {
        if (spa) reopen();
        else openSpa();
        openCream(0);
        // A visible point is one still to be covered. Setting visibility by hand gives the exact
        // starting count without painting, so the snapshot is still whole before the move.
        for (int i = 0; i < Spa::kHiddenPoints; ++i)
            spa->hiddenPoints[i]->setVisible(std::find(c.uncovered.begin(), c.uncovered.end(), i) != c.uncovered.end());
        eng::logcapture::clear();
        const size_t cheers = celebrations();
        const Vec2 between = (spa->hiddenPointList[0] + spa->hiddenPointList[1]) * 0.5f;
        down(Spa::kBrushAt);
        move(between - markerOffset(0));
        EXPECT_TRUE(logged(c.logged)) << c.logged;
        EXPECT_EQ(spa->painted[0], c.completes);
        EXPECT_EQ(spa->paintedMarker[0], c.completes);
        EXPECT_EQ(celebrations(), cheers + (c.completes ? 1 : 0));
        if (c.completes) {
            // Completion makes the points visible again, so a count of 0 here means a reset and
            // not a lack of painting.
            EXPECT_EQ(coveredPoints(), 0) << "the points start over";
            const eng::Image img = spa->snapshot->newImage();
            EXPECT_EQ(transparentPixels(img), img.width * img.height) << "the whole mask shows";
        } else {
            EXPECT_EQ(coveredPoints(), 34);
        }
        up(between);
    }
}

TEST_F(SpaTest, APaintedCreamIsCelebratedOnceAndItsCoverageIsRealPainting) {
    openSpa();
    openCream(3);
    const size_t cheers = celebrations();
    paintAll(3);
    EXPECT_TRUE(spa->painted[3]);
    EXPECT_EQ(celebrations(), cheers + 1);
    // The second pass visits all the points again, and they were reset on completion, so only the
    // painted flag can hold back another celebration.
    paintAll(3);
    EXPECT_EQ(celebrations(), cheers + 1) << "painted once";
    EXPECT_FALSE(spa->painted[0]);
}

TEST_F(SpaTest, DrawTextureMarksTheHeldCreamAndErasesUnderTheStamp) {
    openSpa();
    openCream(1);
    down(Spa::kBrushAt);
    // The eraser is placed by hand and the stamp called directly, so no stroke or coverage is
    // involved. The brush must be held first, since the held cream is the one marked.
    spa->eraser->setPosition(300, 600);
    spa->drawTexture();
    EXPECT_TRUE(spa->paintedMarker[1]);
    EXPECT_FALSE(spa->painted[1]) << "the step itself is not done";
    EXPECT_LE(snapshotAt({300, 600}).a, 4) << "one stamp, nearly clear at its centre";
    EXPECT_EQ(snapshotAt({300, 700}).a, 255);
}

// ---- rinsing --------------------------------------------------------------------------------

TEST_F(SpaTest, AShowerHeldAboveTheLineLeavesDropsSprayAndMaskAlone) {
    openSpa();
    openCream(0);
    down(centreOf(spa->showers[0]) + Vec2{0, 200});
    // These heights, 451 to 455, all count as above the line. The shower is still recorded as the
    // last one used, although no water falls.
    for (int i = 0; i < 5; ++i) move({500, 451 + float(i)});
    EXPECT_EQ(spa->lastShowerUsed, Spa::kBlue);
    for (eng::Sprite* d : spa->drops) EXPECT_EQ(d->getOpacity(), 0);
    EXPECT_TRUE(GameLayer::isParked(spa->spray));
    EXPECT_EQ(spa->mask->getOpacity(), 255);
    EXPECT_EQ(spa->rinseCounter, 255);
    move({500, 300});
    // With the finger at (500, 300), the shower sits 120 to its left, the spray at (-260, +275)
    // from it and the rinse marker at (-220, +250). One event adds 5 to a drop and takes 4 from
    // the counter.
    EXPECT_EQ(spa->showers[0]->getPosition(), (Vec2{380, 300}));
    EXPECT_EQ(spa->spray->getPosition(), (Vec2{240, 575}));
    EXPECT_EQ(spa->rinseMarker->getPosition(), (Vec2{280, 550}));
    EXPECT_EQ(spa->drops[3]->getOpacity(), 5);
    EXPECT_EQ(spa->rinseCounter, 251);
}

TEST_F(SpaTest, ARinseNeedsTheBrushOfThatCreamTouchedFirst) {
    openSpa();
    choose(Spa::kRedItem);
    // The cream is chosen but its brush untouched, so these ten events leave the counter and the
    // dirt as they were.
    shower(2, 10);
    EXPECT_EQ(spa->rinseCounter, 255);
    EXPECT_EQ(spa->dirty3->getOpacity(), 255);
    down(Spa::kBrushAt);
    up(Spa::kBrushAt);
    shower(2, 10);
    // Ten events of 4 bring the counter to 215. The opacities stand at 219 because each event
    // applies the counter's value before lowering it, leaving them one step behind.
    EXPECT_EQ(spa->rinseCounter, 215);
    EXPECT_EQ(spa->dirty3->getOpacity(), 219);
    EXPECT_EQ(spa->mask->getOpacity(), 219);
}

// The dirt is a pointer to member because each cream fades a different sprite, and the place it is
// sent to after the rinse differs too.
struct SpaRinseCase { int cream; eng::Sprite* facial_spa::*dirt; Vec2 dirtParked; };
class SpaRinseTest : public SpaTest, public ::testing::WithParamInterface<SpaRinseCase> {};

TEST_P(SpaRinseTest, APaintedMaskRinsesOffWithItsDirtOnTheSixtyFifthEvent) {
    openSpa();
    const int c = GetParam().cream;
    openCream(c);
    paintAll(c);
    const size_t cheers = celebrations();
    // The drag is written out instead of using shower(), which lifts at the end: the shower's
    // place after the rinse can only be seen while the finger is still down.
    down(centreOf(spa->showers[c]) + Vec2{0, 200});
    for (int i = 0; i < 64; ++i) move({500, 300 + float(i % 2)});
    eng::Sprite* dirt = spa->*GetParam().dirt;
    // After 64 events the counter is 255 - 256 = -1 and the opacity, one step behind, is 255 - 252
    // = 3. That is already below 6, yet the rinse is noticed only on the next event.
    EXPECT_EQ(spa->rinseCounter, -1);
    EXPECT_EQ(dirt->getOpacity(), 3);
    EXPECT_FALSE(spa->rinsed[c]);
    move({500, 300});
    EXPECT_TRUE(spa->rinsed[c]) << "the mask faded below 6";
    EXPECT_EQ(celebrations(), cheers + 1);
    EXPECT_EQ(spa->rinseCounter, 255);
    EXPECT_EQ(spa->showers[c]->getPosition(), Spa::kShowerAfterRinse);
    EXPECT_EQ(dirt->getOpacity(), 0);
    EXPECT_EQ(dirt->getPosition(), GetParam().dirtParked);
    EXPECT_EQ(spa->mask->getOpacity(), 255);
    EXPECT_EQ(snapshotAt({375, 450}).a, 255) << "repainted, hiding the mask";
    up({500, 300});
    EXPECT_EQ(spa->showers[c]->getPosition(), Spa::kShowerAt);
}

INSTANTIATE_TEST_SUITE_P(BlueAndFoundation, SpaRinseTest,
                         ::testing::Values(SpaRinseCase{0, &facial_spa::dirty4, GameLayer::kParkedPoint},
                                           SpaRinseCase{1, &facial_spa::dirty1, facial_spa::kToolRest}),
                         [](const auto& info) { return info.param.cream == 0 ? "blue" : "foundation"; });

TEST_F(SpaTest, RedAndGreenAreRinsedOnceEveryDropIsFull) {
    for (int c : {2, 3}) {
        if (spa) reopen();
        else openSpa();
        // The brush is never touched, so the fading counter plays no part and the full drops alone
        // finish the rinse: 50 events give 250, and one more after a lift gives 255.
        choose(c);
        shower(c, 50);
        EXPECT_EQ(spa->drops[0]->getOpacity(), 250);
        EXPECT_FALSE(spa->rinsed[c]);
        shower(c, 1);
        EXPECT_EQ(spa->drops[0]->getOpacity(), 255);
        EXPECT_TRUE(spa->rinsed[c]);
    }
}

// ---- drying ---------------------------------------------------------------------------------

TEST_F(SpaTest, TheBlueTowelAfterTheRedShowerDriesNothing) {
    openSpa();
    choose(Spa::kRedItem);
    // At 5 an event the drops are full after 51, so 60 leave them at 255. The red shower is now
    // the last one used, and a towel dries only the drops of its own shower.
    shower(2, 60);
    spa->bluemask_cream1();  // the blue towel comes out with the red shower's drops still there
    down(Spa::kTowelAt);
    ASSERT_EQ(spa->towelHeld, Spa::kBlue);
    for (int i = 0; i < 10; ++i) move(spa->drops[0]->getPosition());
    EXPECT_EQ(spa->drops[0]->getOpacity(), 255);
    EXPECT_EQ(spa->wipes[0]->getPosition(), spa->drops[0]->getPosition()) << "its wipe follows the finger";
    up(spa->drops[0]->getPosition());
    EXPECT_TRUE(GameLayer::isParked(spa->wipes[0]));
}

TEST_F(SpaTest, TowelsDryADropInSixBlueOrEightyOneOtherEvents) {
    struct Case { int cream; std::vector<int> steps; };
    // The blue towel takes 50 a move, so the fifth leaves 5 and the sixth stops at 0.
    const Case cases[] = {
        {0, {205, 155, 105, 55, 5, 0}},
        {2, {252, 249}},  // three a move
    };
    for (const Case& c : cases) {
        if (spa) reopen();
        else openSpa();
        choose(c.cream);
        shower(c.cream, 60);
        down(Spa::kTowelAt);
        for (int expected : c.steps) {
            move(spa->drops[1]->getPosition());
            EXPECT_EQ(spa->drops[1]->getOpacity(), expected);
        }
        up(spa->drops[1]->getPosition());
    }
    // The red towel: 255 - 3 x 80 is 15, below 16, so the 81st wipe takes it.
    down(Spa::kTowelAt);
    // This carries on with the red visit left by the last case. Two wipes are already done and the
    // loop adds 78, making 80; the drop keeps its opacity while the towel is down.
    for (int i = 2; i < 80; ++i) move(spa->drops[1]->getPosition());
    EXPECT_EQ(spa->drops[1]->getOpacity(), 15);
    move(spa->drops[1]->getPosition());
    EXPECT_EQ(spa->drops[1]->getOpacity(), 0);
}

TEST_F(SpaTest, ANearlyDryDropWipedByTheBlueTowelGoesToZeroNotRoundToFull) {
    openSpa();
    choose(Spa::kBlueItem);
    shower(0, 8);  // the drops stand at 40
    ASSERT_EQ(spa->drops[1]->getOpacity(), 40);
    down(Spa::kTowelAt);
    // 40 - 50 is negative and would wrap to 246 in an unsigned byte, turning the drop nearly
    // opaque again.
    move(spa->drops[1]->getPosition());
    EXPECT_EQ(spa->drops[1]->getOpacity(), 0);
}

TEST_F(SpaTest, TheLastDropWipedAwayDriesTheCreamOnce) {
    openSpa();
    choose(Spa::kBlueItem);
    shower(0, 60);
    // The other drops are emptied by hand so that drop 0 is the last. Six blue wipes then clear
    // it, and the extra move afterwards checks that drying is not celebrated twice.
    for (int i = 1; i < Spa::kDrops; ++i) spa->drops[i]->setOpacity(0);
    const size_t cheers = celebrations();
    down(Spa::kTowelAt);
    for (int i = 0; i < 6; ++i) move(spa->drops[0]->getPosition());
    EXPECT_TRUE(spa->dried[0]);
    EXPECT_FALSE(spa->dried[2]);
    move(spa->drops[0]->getPosition());
    EXPECT_EQ(celebrations(), cheers + 1);
}
