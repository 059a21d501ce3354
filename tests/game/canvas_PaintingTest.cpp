// Painting on the design canvas, read back from the canvas's own pixels: a landing finger
// stamps once, a move stamps a contiguous row, two fingers landing together stamp nothing, the
// eraser takes paint away, a colour after it paints again and the rainbow carries on where it
// stopped.
#include "canvas_CanvasTest.h"

#include <algorithm>
#include <limits>

namespace {
// Along the row y from x0 to x1: how many points carry paint (alpha above `min`).
int paintedAlong(const eng::Image& img, float x0, float x1, float y, int min = 200) {
    int n = 0;
    for (float x = x0; x <= x1; x += 1) n += CanvasTest::alphaAt(img, x, y) > min;
    return n;
}
}  // namespace

TEST_F(CanvasTest, AStillTapLeavesExactlyOneStamp) {
    openCanvas();
    const eng::Image expected = oneStamp({400, 600});
    tap(400, 600);
    const eng::Image canvas = canvasPicture();
    EXPECT_EQ(at(canvas, 400, 600), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(canvas.rgba, expected.rgba);
}

TEST_F(CanvasTest, TwoFingersLandingTogetherStampNothingButALaterFingerDoes) {
    openCanvas();
    fingers(0, {{0, 300, 600}, {1, 500, 600}});
    EXPECT_EQ(design->gestureMode(), 2);
    EXPECT_TRUE(transparent(canvasPicture()));
    fingers(2, {{0, 300, 600}, {1, 500, 600}});
    EXPECT_EQ(design->gestureMode(), 1);
    // Fingers landing one after the other are each a touch of their own.
    down(300, 600, 0);
    down(500, 600, 1);
    const eng::Image canvas = canvasPicture();
    EXPECT_GT(alphaAt(canvas, 300, 600), 200);
    EXPECT_GT(alphaAt(canvas, 500, 600), 200);
}

TEST_F(CanvasTest, AStrokeIsAContiguousRowOfStampsWithBothEnds) {
    openCanvas();
    struct Case { float x0, y0, x1, y1; int steps; };
    const Case cases[] = {
        {100, 600, 600, 600, 5},   // 100 points a move
        {100, 400, 700, 400, 1},   // one long move
        {200, 800, 210, 800, 20},  // half a point a move
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        down(c.x0, c.y0);
        for (int i = 1; i <= c.steps; ++i)
            move(c.x0 + (c.x1 - c.x0) * float(i) / float(c.steps), c.y0 + (c.y1 - c.y0) * float(i) / float(c.steps));
        up(c.x1, c.y1);
        const eng::Image canvas = canvasPicture();
        EXPECT_EQ(paintedAlong(canvas, c.x0, c.x1, c.y0), int(c.x1 - c.x0) + 1);
        // Nothing beyond the brush's reach of either end, nor off the line.
        EXPECT_EQ(alphaAt(canvas, c.x0 - 8, c.y0), 0);
        EXPECT_EQ(alphaAt(canvas, c.x1 + 8, c.y0), 0);
        EXPECT_EQ(alphaAt(canvas, (c.x0 + c.x1) / 2, c.y0 + 8), 0);
    }
}

TEST_F(CanvasTest, TheEraserTakesPaintAwayAndAColourAfterItPaintsAgain) {
    openCanvas();
    drag(100, 600, 600, 600, 5);
    ASSERT_EQ(paintedAlong(canvasPicture(), 100, 600, 600), 501);
    pick(1);
    drag(200, 600, 400, 600, 4);
    eng::Image canvas = canvasPicture();
    EXPECT_EQ(paintedAlong(canvas, 200, 400, 600, 0), 0);  // transparent again, not white
    EXPECT_EQ(paintedAlong(canvas, 100, 190, 600), 91);    // the rest stays
    EXPECT_EQ(paintedAlong(canvas, 410, 600, 600), 191);
    EXPECT_EQ(at(canvas, 500, 600), (std::array<int, 4>{255, 0, 0, 255}));
    // Erasing where nothing is painted leaves nothing.
    drag(100, 300, 600, 300, 5);
    EXPECT_EQ(paintedAlong(canvasPicture(), 100, 600, 300, 0), 0);

    pick(5);
    drag(200, 600, 400, 600, 4);
    canvas = canvasPicture();
    EXPECT_EQ(paintedAlong(canvas, 200, 400, 600), 201);
    EXPECT_EQ(at(canvas, 300, 600), (std::array<int, 4>{100, 150, 236, 255}));
}

TEST_F(CanvasTest, TheRainbowAfterTheEraserStartsFromTheStoredColourThenCarriesOn) {
    openCanvas();
    pick(2);
    // The landing stamp takes the stored colour and does not move the rainbow on.
    down(100, 600);
    EXPECT_EQ(at(canvasPicture(), 100, 600), (std::array<int, 4>{38, 43, 26, 255}));
    EXPECT_EQ(design->rainbowColour(), (eng::Color3B{255, 0, 0}));
    // 51 stamps from the previous point to this one, the rainbow one step after each.
    move(150, 600);
    up(150, 600);
    EXPECT_EQ(design->rainbowColour(), (eng::Color3B{255, 0, 51}));
    EXPECT_EQ(at(canvasPicture(), 150, 600), (std::array<int, 4>{255, 0, 50, 255}));

    pick(1);
    drag(100, 300, 110, 300, 2);  // the eraser leaves the rainbow where it is
    EXPECT_EQ(design->rainbowColour(), (eng::Color3B{255, 0, 51}));
    pick(9);
    pick(2);
    EXPECT_EQ(design->brush->getBlendFunc(), (eng::BlendFunc{eng::blend::ONE, eng::blend::ONE_MINUS_SRC_ALPHA}));
    EXPECT_EQ(design->brush->getColor(), (eng::Color3B{231, 182, 1}));
    down(300, 500);
    move(310, 500);
    up(310, 500);
    EXPECT_EQ(design->rainbowColour(), (eng::Color3B{255, 0, 62}));
    const eng::Image canvas = canvasPicture();
    EXPECT_EQ(at(canvas, 310, 500), (std::array<int, 4>{255, 0, 61, 255}));
    // The landing stamp's soft edge, which no later stamp reaches, is the stored colour.
    const std::array<int, 4> edge = at(canvas, 295, 500);
    ASSERT_GT(edge[3], 20);
    EXPECT_NEAR(edge[0] * 255.0 / edge[3], 231, 14);
    EXPECT_NEAR(edge[1] * 255.0 / edge[3], 182, 14);
}

TEST_F(CanvasTest, AFingerThatLandsOnAShownStripDragsItAndPaintsNothing) {
    openCanvas();
    // Between two swatches nothing claims the finger but the strip: it drags the strip, and a
    // stroke there would lie unseen under the strip until the shared picture showed it.
    const float gap = centreOf(item(Paint2_Button_Panel_Menu, 2001)).x + 33;
    const float rowWas = Paint2_Button_Panel_Menu->rowPosition();
    tap(gap, 190);
    drag(gap, 190, gap + 300, 200, 6);
    EXPECT_TRUE(transparent(canvasPicture()));
    seconds(0.3);
    EXPECT_FLOAT_EQ(Paint2_Button_Panel_Menu->rowPosition(), rowWas);  // dragged past its start: back
    // A hidden strip's band is canvas like any other, and a stroke may run into a strip's band.
    category(102);
    drag(300, 150, 300, 140, 2);
    EXPECT_GT(alphaAt(canvasPicture(), 300, 145), 200);
    drag(500, 300, 500, 200, 4);
    EXPECT_GT(alphaAt(canvasPicture(), 500, 200), 200);
}

TEST_F(CanvasTest, AStrokeOnASelectedStickerMovesItAndPaintsNothing) {
    openWithASticker();
    drag(370, 450, 300, 700, 5);
    EXPECT_TRUE(transparent(canvasPicture()));
    EXPECT_EQ(design->sticker(Design::kFirstStickerTag)->getPosition(), eng::Vec2(300, 700));
}

TEST_F(CanvasTest, ACancelledTouchEndsTheGestureLikeALift) {
    openWithASticker();
    fingers(0, {{0, 370, 450}, {1, 400, 460}});
    EXPECT_EQ(design->selectedSticker(), Design::kFirstStickerTag);
    EXPECT_EQ(design->gestureMode(), 2);
    fingers(3, {{0, 370, 450}, {1, 400, 460}});
    EXPECT_EQ(design->selectedSticker(), 0);
    EXPECT_EQ(design->gestureMode(), 1);
}

TEST_F(CanvasTest, AMoveToAWildPointIsCappedNotHung) {
    openCanvas();
    down(100, 600);
    const int id = 0;
    const float x = 5e7f, y = 100;
    brindelle_touches_move(1, &id, &x, &y);
    frames(1);
    const auto& lines = eng::logcapture::lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("points is painted with 4096 stamps") != std::string::npos;
    }));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    brindelle_touches_move(1, &id, &nan, &y);
    up(100, 600);
    EXPECT_GT(alphaAt(canvasPicture(), 100, 600), 200);
}

TEST_F(CanvasTest, WithTheBannerShrinkThePaintStillLandsUnderTheFinger) {
    openCanvas();
    brindelle_native_ScaleMyView("90");
    seconds(0.6);
    ASSERT_LT(director()->getRunningScene()->getScaleY(), 0.95f);
    tap(384, 900);
    tap(384, 500);
    eng::RenderTexture* screen = eng::RenderTexture::create(768, 1024);
    screen->begin();
    screen->visitNode(director()->getRunningScene());
    screen->end();
    const eng::Image shown = screen->newImage();
    for (float y : {900.0f, 500.0f}) {
        SCOPED_TRACE(y);
        const std::array<int, 4> px = at(shown, 384, y);
        EXPECT_GT(px[0], 200);
        EXPECT_LT(px[1], 40);
        EXPECT_LT(px[2], 40);
    }
}
