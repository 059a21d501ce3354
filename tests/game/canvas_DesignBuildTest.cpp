// The design canvas as it is built and as its strips and bar switch it: the background it
// starts from, the elements and their order, the five strips behind the shared globals, the
// category bar, the colour swatches, the brushes and the rainbow.
#include "canvas_CanvasTest.h"

#include <algorithm>

#include "platform/FileUtils.h"
#include "render/Image.h"
#include "render/TextureCache.h"

namespace {
// Reads the globals anew at each call, so after a scene change the list holds the new strips, or
// nulls once they are gone.
std::vector<QelScroll*> strips() {
    return {Paint1_Button_Panel_Menu, Paint2_Button_Panel_Menu, Brush_Button_Panel_Menu, Buttons_Button_Panel_Menu,
            Stickers_Button_Panel_Menu};
}
}  // namespace

// Opens the canvas three times, with no saved file, a good one and a damaged one. The place and
// size of the background must be the same whichever picture it ends up with.
TEST_F(CanvasTest, TheBackgroundIsTheSavedPictureWhenItCanBeRead) {
    struct Case { const char* what; int bytes; const char* picture; const char* line; };
    // bytes: 0 no file, 1 a real picture, 2 a file that is not a picture
    const Case cases[] = {
        {"none", 0, "Background_Drawing.png",
         "Design: no Image_Save.png in the writable directory, painting on Background_Drawing.png"},
        {"picture", 1, "Image_Save.png", nullptr},
        {"garbage", 2, "Background_Drawing.png", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new directory for each case, set before the canvas opens, so the picture saved by the
        // second case cannot be found by the third.
        writable = testsupport::tempDir("canvas");
        if (c.bytes == 1) {
            eng::Image img;
            img.width = 768;
            img.height = 1024;
            img.rgba.assign(size_t(768) * 1024 * 4, 255);
            for (size_t i = 0; i < img.rgba.size(); i += 4) img.rgba[i + 1] = 40;  // magenta
            ASSERT_TRUE(img.savePNG(writable + "/Image_Save.png"));
        } else if (c.bytes == 2) {
            writeSaved("this is no picture at all");
        }
        // Lines logged by an earlier case must not satisfy the checks of this one.
        eng::logcapture::clear();
        openCanvas();
        EXPECT_EQ(design->background->pictureFile(), c.picture);
        EXPECT_EQ(design->background->getPosition(), eng::Vec2(384, 512));
        EXPECT_EQ(design->background->getContentSize(), eng::Size(768, 1024));
        if (c.line) {
            EXPECT_TRUE(logged(c.line));
        }
        if (c.bytes == 2) {
            const auto& lines = eng::logcapture::lines();
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
                // rfind from position 0 tests only the start of the line; whatever follows the
                // prefix is left open.
                return l.rfind("Design: Image_Save.png cannot be read", 0) == 0;
            }));
        }
        // The background is a node of its own and is not painted into the canvas, so the canvas
        // starts clear even with a saved picture.
        EXPECT_TRUE(transparent(canvasPicture()));
        // The next case boots again in its own directory, so this game has to be closed first.
        brindelle_shutdown();
    }
}

// The two saved pictures differ only in red, 10 against 200, so a single pixel of the background
// tells which of them was loaded.
TEST_F(CanvasTest, AFreshSavedPictureIsShownNotAnOldCopyOfIt) {
    auto save = [this](uint8_t red) {
        eng::Image img;
        img.width = 768;
        img.height = 1024;
        img.rgba.assign(size_t(768) * 1024 * 4, 255);
        for (size_t i = 0; i < img.rgba.size(); i += 4) img.rgba[i] = red;
        ASSERT_TRUE(img.savePNG(writable + "/Image_Save.png"));
    };
    save(10);
    openCanvas();
    // The file name stays the same when the file is overwritten, so a plain lookup by name would
    // go on giving the picture with red 10.
    director()->getTextureCache()->addImage("Image_Save.png");  // someone cached the old picture
    save(200);
    open("Design");
    design = dynamic_cast<Design*>(runningLayer());
    eng::RenderTexture* rt = eng::RenderTexture::create(768, 1024);
    rt->begin();
    rt->visitNode(design->background);
    rt->end();
    // The picture has one colour throughout, so any point inside it would do; the margin of 2
    // allows for rounding on the way through the render texture.
    EXPECT_NEAR(at(rt->newImage(), 100, 100)[0], 200, 2);
}

TEST_F(CanvasTest, TheBuildAddsTheElementsInOrderWithTheirPlacesAndScales) {
    openCanvas();
    // In drawing order: z first, then the order of adding.
    std::vector<eng::Node*> expected = {design->brush, design->background, design->canvas, design->toolPanel,
                                        design->stripBacking, Paint1_Button_Panel_Menu, Paint2_Button_Panel_Menu,
                                        design->categoryBar, Brush_Button_Panel_Menu, Buttons_Button_Panel_Menu,
                                        Stickers_Button_Panel_Menu, design->shareSprite, design->backSprite};
    // The brush leads through its z of -1, and the share and back sprites close the list with
    // their z of 100.
    std::vector<eng::Node*> children = design->sortedChildren();
    EXPECT_EQ(children, expected);

    // The brush's row is given the position the brush already has, so it is there for the z, scale
    // and picture. A render texture comes from no file, hence the empty name for the canvas.
    struct Place { eng::Node* n; eng::Vec2 at; int z; float scaleX, scaleY; const char* picture; };
    const Place places[] = {
        {design->toolPanel, {384, 64}, 0, 1.2f, 1.15f, "Mainpanel.png"},
        {design->stripBacking, {384, 189}, 0, 1.2f, 1.15f, "panel_down.png"},
        {design->shareSprite, {700, 900}, 100, 2, 2, "btn_Share.png"},
        {design->backSprite, {80, 900}, 100, 2, 2, "menu.png"},
        {design->brush, design->brush->getPosition(), -1, 1, 1, "Main_Brush_1.png"},
        {design->canvas, {384, 512}, 0, 1, 1, ""},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.picture);
        EXPECT_EQ(p.n->getPosition(), p.at);
        EXPECT_EQ(p.n->getZOrder(), p.z);
        EXPECT_FLOAT_EQ(p.n->getScaleX(), p.scaleX);
        EXPECT_FLOAT_EQ(p.n->getScaleY(), p.scaleY);
        EXPECT_EQ(p.n->pictureFile(), p.picture);
    }
    EXPECT_EQ(design->canvas->pixelsWide(), 768);
    EXPECT_EQ(design->canvas->pixelsHigh(), 1024);
    // The brush's own colour and the stored colour are separate at the start: the brush is pure
    // red while the stored colour is that of swatch 24. Picking a swatch brings them together.
    EXPECT_EQ(design->brush->getColor(), (eng::Color3B{255, 0, 0}));
    EXPECT_EQ(design->brush->getBlendFunc(), (eng::BlendFunc{eng::blend::ONE, eng::blend::ONE_MINUS_SRC_ALPHA}));
    // The build tinted the lower row last with swatch 24.
    EXPECT_EQ(design->storedColour(), (eng::Color3B{38, 43, 26}));
    EXPECT_EQ(design->shownCategory(), 1);
    EXPECT_EQ(design->stickerCount(), 0);
    EXPECT_EQ(design->gestureMode(), 1);
    EXPECT_FALSE(design->isRainbowOn());
    EXPECT_EQ(design->rainbowColour(), (eng::Color3B{255, 0, 0}));
    EXPECT_EQ(design->rainbowPhase(), 1);

    // The category bar: five buttons 35 apart, centred at (384, 65).
    const eng::Vec2 bar = design->categoryBar->getPosition();
    EXPECT_EQ(bar, eng::Vec2(384, 65));
    // Positions are relative to the bar, so the first and last buttons mirror each other about its
    // centre and their sum is 0.
    EXPECT_FLOAT_EQ(barItem(101)->getPositionX() + barItem(105)->getPositionX(), 0);
    // Centres are apart by half of each button, 84 together, plus the gap of 35, which makes 119.
    EXPECT_FLOAT_EQ(barItem(102)->getPositionX() - barItem(101)->getPositionX(), 84 + 35);
}

TEST_F(CanvasTest, TheStripsHoldTheirItemsAndOnlyTheColourRowsShowAtFirst) {
    openCanvas();
    struct Strip { QelScroll* s; int count, firstTag; const char* first; const char* third; bool shown; };
    const Strip table[] = {
        {Paint1_Button_Panel_Menu, 24, 2001, "eraser.png", "pencil-icon01.png", true},
        {Paint2_Button_Panel_Menu, 24, 2001, "eraser.png", "pencil-icon02.png", true},
        {Brush_Button_Panel_Menu, 12, 1001, "Main_Brush_1.png", "Main_Brush_3.png", false},
        {Buttons_Button_Panel_Menu, 10, 3001, "Category1_Clip_Art_1.png", "Category1_Clip_Art_3.png", false},
        {Stickers_Button_Panel_Menu, 10, 4001, "Category2_Clip_Art_1.png", "Category2_Clip_Art_3.png", false},
    };
    for (const Strip& t : table) {
        SCOPED_TRACE(t.first);
        ASSERT_NE(t.s, nullptr);
        EXPECT_EQ(t.s->fetchCount(), t.count);
        // Tags run on from the first one, so the third item is firstTag + 2. In the colour rows
        // that is 2003, which shows pencil-icon01.png in one and pencil-icon02.png in the other.
        EXPECT_EQ(item(t.s, t.firstTag)->pictureFile(), t.first);
        EXPECT_EQ(item(t.s, t.firstTag + 2)->pictureFile(), t.third);
        EXPECT_EQ(t.s->row()->isVisible(), t.shown);
        // All five rows lie at the same height, 190, so being shown and taking touches have to
        // change together.
        EXPECT_EQ(t.s->isTouchOff(), !t.shown);
        EXPECT_FLOAT_EQ(t.s->row()->getPositionY(), 190);
        EXPECT_FLOAT_EQ(t.s->rowPosition(), t.s->startPosition());
    }
    // Both colour rows show the same swatch at the same place; the lower one wears its colour.
    for (int n : {1, 2, 3, 12, 24}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(centreOf(item(Paint1_Button_Panel_Menu, 2000 + n)), centreOf(item(Paint2_Button_Panel_Menu, 2000 + n)));
    }
    // The tint is the colour the swatch stores when picked: 235, 0, 0 for swatch 3. White on the
    // upper row means its picture is drawn untinted.
    EXPECT_EQ(item(Paint1_Button_Panel_Menu, 2003)->getColor(), (eng::Color3B{235, 0, 0}));
    EXPECT_EQ(item(Paint1_Button_Panel_Menu, 2014)->getColor(), (eng::Color3B{30, 146, 146}));
    EXPECT_EQ(item(Paint2_Button_Panel_Menu, 2014)->getColor(), (eng::Color3B{255, 255, 255}));
}

TEST_F(CanvasTest, TheBuildTalksToTheHostInOrder) {
    openCanvas();
    const std::vector<std::string> expected = {"sendScreen", "showInterstitialAd", "mainScreenFalse", "hideMore"};
    std::vector<std::string> calls = hostMethods();
    // Searching backwards finds the last sendScreen, so calls made while booting are skipped.
    // base() points one past the found element, hence the -1: found at index 1, base() is at index
    // 2.
    auto from = std::find(calls.rbegin(), calls.rend(), "sendScreen").base() - 1;
    EXPECT_EQ(std::vector<std::string>(from, calls.end()), expected);
    EXPECT_EQ(director()->getHostCalls()->log().back().method, "hideMore");
}

TEST_F(CanvasTest, TheGlobalsLeaveWithTheCanvasButNotWithAnOlderOne) {
    openCanvas();
    // Both canvases use the same five globals. When the first one goes, it must not clear pointers
    // that by then belong to the second.
    open("Design");  // a second canvas replaces the first
    auto* second = dynamic_cast<Design*>(runningLayer());
    ASSERT_NE(second, design);
    for (QelScroll* s : strips()) {
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getParent(), second);
    }
    open("char_selection");
    // With no canvas left to take them over, the globals must be null rather than point at strips
    // that went with their scene.
    for (QelScroll* s : strips()) EXPECT_EQ(s, nullptr);
}

// ---- the category bar ----------------------------------------------------------------------------

TEST_F(CanvasTest, TheCategoryBarShowsOneStripAtATime) {
    openCanvas();
    // The cases hold the addresses of the globals, which are read only when compared, so the table
    // does not depend on which strips exist when it is built.
    struct Case { int tag; int category; std::vector<QelScroll**> shown; };
    // The order matters: 105 comes straight after 101, so the colour rows are already showing and
    // the test can see that clearing leaves them and category 1 alone.
    const Case cases[] = {
        {102, 2, {&Brush_Button_Panel_Menu}},
        {103, 3, {&Buttons_Button_Panel_Menu}},
        {104, 4, {&Stickers_Button_Panel_Menu}},
        {101, 1, {&Paint1_Button_Panel_Menu, &Paint2_Button_Panel_Menu}},
        {105, 1, {&Paint1_Button_Panel_Menu, &Paint2_Button_Panel_Menu}},  // clearing keeps them
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // Marks the end of the audio log before the tap, so the sound found below is the first one
        // the tap caused.
        const size_t sounds = audioCalls().size();
        category(c.tag);
        EXPECT_EQ(design->shownCategory(), c.category);
        for (QelScroll* s : strips()) {
            const bool shown = std::any_of(c.shown.begin(), c.shown.end(), [s](QelScroll** g) { return *g == s; });
            EXPECT_EQ(s->row()->isVisible(), shown);
            EXPECT_EQ(s->isTouchOff(), !shown);
        }
        EXPECT_NE(firstSoundSince(sounds).find("Button.m4a"), std::string::npos);
    }
}

TEST_F(CanvasTest, SwitchingStripsPutsTheOldStripBackAtItsStart) {
    openCanvas();
    category(102);
    // Kept from before the switch: the strip is hidden by it, not replaced, so its position can
    // still be read afterwards.
    QelScroll* brushes = Brush_Button_Panel_Menu;
    // A flick that leaves the row gliding when the bar is tapped.
    down(500, 190);
    // Two quick moves of 30 and a release with no pause give the row speed, so it is still moving
    // when the bar is tapped.
    move(470, 190);
    move(440, 190);
    up(440, 190);
    category(103);
    // Long enough for a glide that was not stopped to carry the row away from its start again.
    seconds(0.4);
    EXPECT_FLOAT_EQ(brushes->rowPosition(), brushes->startPosition());
}

// ---- swatches and brushes -------------------------------------------------------------------------

TEST_F(CanvasTest, EachSwatchSetsTheColourTheRainbowAndTheBlend) {
    openCanvas();
    // The source adds nothing and the canvas keeps 1 - alpha of what it had: a fully opaque brush
    // pixel clears it, a half opaque one leaves half.
    const eng::BlendFunc erase{eng::blend::ZERO, eng::blend::ONE_MINUS_SRC_ALPHA};
    const eng::BlendFunc paint{eng::blend::ONE, eng::blend::ONE_MINUS_SRC_ALPHA};
    struct Case { int swatch; eng::Color3B stored; bool rainbow; bool erases; };
    // All cases run on one canvas, each from the state the last one left. The eraser therefore
    // expects the colour of swatch 5, the rainbow that of swatch 3, and the second eraser also
    // shows that leaving the rainbow turns it off.
    const Case cases[] = {
        {5, {100, 150, 236}, false, false},
        {1, {100, 150, 236}, false, true},   // the eraser keeps the colour
        {3, {235, 0, 0}, false, false},      // and a colour after it paints again
        {2, {235, 0, 0}, true, false},       // the rainbow starts from the stored colour
        {1, {235, 0, 0}, false, true},
        {11, {0, 0, 0}, false, false},
        {24, {38, 43, 26}, false, false},
        {19, {235, 36, 132}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swatch);
        pick(c.swatch);
        EXPECT_EQ(design->storedColour(), c.stored);
        EXPECT_EQ(design->brush->getColor(), c.stored);
        EXPECT_EQ(design->isRainbowOn(), c.rainbow);
        EXPECT_EQ(design->brush->getBlendFunc(), c.erases ? erase : paint);
    }
}

TEST_F(CanvasTest, ATappedSwatchHopsInBothRowsAndComesBack) {
    openCanvas();
    eng::MenuItem* lower = item(Paint1_Button_Panel_Menu, 2005);
    eng::MenuItem* upper = item(Paint2_Button_Panel_Menu, 2005);
    // The height at rest, taken before the first tap; every later return is measured against it.
    const float y = upper->getPositionY();
    const size_t sounds = audioCalls().size();
    tapNode(upper);  // the upper row takes the tap over the lower one
    EXPECT_EQ(design->storedColour(), (eng::Color3B{100, 150, 236}));
    EXPECT_NE(firstSoundSince(sounds).find("Button.m4a"), std::string::npos);
    seconds(0.05);
    EXPECT_GT(upper->getPositionY(), y + 10);
    // The rows lie exactly over each other, so the two copies of a swatch have to move as one.
    EXPECT_FLOAT_EQ(lower->getPositionY(), upper->getPositionY());
    // With the 0.05 s above this makes 0.2 s since the tap, by which time the hop must be over.
    seconds(0.15);
    EXPECT_FLOAT_EQ(upper->getPositionY(), y);
    EXPECT_FLOAT_EQ(lower->getPositionY(), y);
    // Tapped again in mid-hop, it hops afresh and still comes back to the row.
    for (float gap : {0.05f, 0.1f}) {
        SCOPED_TRACE(gap);
        tapNode(upper);
        seconds(gap);
        // This tap lands while the swatch is off its row. A hop that returned to wherever it began
        // would leave the swatch raised for good.
        tapNode(upper);
        seconds(0.3);
        EXPECT_FLOAT_EQ(upper->getPositionY(), y);
        EXPECT_FLOAT_EQ(lower->getPositionY(), y);
    }
}

TEST_F(CanvasTest, ABrushSwapKeepsTheColourAndTheBlend) {
    openCanvas();
    pick(7);
    // The eraser changes the blend but keeps the colour of swatch 7, so both differ from what a
    // new brush starts with and a swap that reset either would show.
    pick(1);
    category(102);
    for (int n : {4, 9, 10}) {
        SCOPED_TRACE(n);
        tapNode(item(Brush_Button_Panel_Menu, 1000 + n));
        EXPECT_EQ(design->brush->pictureFile(), "Main_Brush_" + std::to_string(n) + ".png");
        EXPECT_EQ(design->brush->getColor(), (eng::Color3B{208, 28, 112}));
        EXPECT_EQ(design->brush->getBlendFunc(), (eng::BlendFunc{eng::blend::ZERO, eng::blend::ONE_MINUS_SRC_ALPHA}));
    }
    // Their shapes decide the stroke: no two brushes leave the same stamp.
    std::vector<eng::Image> stamps;
    // Back to painting: with the eraser's blend each stamp on a clear canvas would stay empty, and
    // all twelve would be equal.
    pick(3);
    for (int n = 1; n <= 12; ++n) {
        design->brush->setTexture("Main_Brush_" + std::to_string(n) + ".png");
        stamps.push_back(oneStamp({100, 500}));
        // Compares the new stamp with every earlier one, 66 pairs in all. The first brush has none
        // to compare with; m counts from 0, so the message adds 1.
        for (int m = 0; m + 1 < n; ++m) EXPECT_NE(stamps[size_t(m)].rgba, stamps.back().rgba) << m + 1 << " and " << n;
    }
}

TEST_F(CanvasTest, TheRainbowRunsThroughTheSpectrumInSixPhases) {
    openCanvas();
    pick(2);
    struct Case { int steps; eng::Color3B colour; int phase; };
    // Steps add up from row to row. One channel moves by 1 per step, and the phase changes on the
    // step that reaches the end: after 1 + 254 steps blue is 255 and phase 2 begins. Six phases of
    // 255 make 1530 steps, after which the colour is red and the phase 1 again.
    const Case cases[] = {
        {1, {255, 0, 1}, 1},       {254, {255, 0, 255}, 2},  {255, {0, 0, 255}, 3},  {255, {0, 255, 255}, 4},
        {255, {0, 255, 0}, 5},     {255, {255, 255, 0}, 6},  {254, {255, 1, 0}, 6},  {1, {255, 0, 0}, 1},
        {100, {255, 0, 100}, 1},
    };
    for (const Case& c : cases) {
        // Calls the step directly, so the count is exact and does not depend on frame times.
        for (int i = 0; i < c.steps; ++i) design->Change_Color_Scheduler();
        EXPECT_EQ(design->rainbowColour(), c.colour);
        EXPECT_EQ(design->rainbowPhase(), c.phase);
        EXPECT_EQ(design->brush->getColor(), c.colour);
    }
}

// The chosen swatch and the chosen brush wear a ring, over the item, that moves with it; the
// item's box (what a tap hits) stays its picture's.
TEST_F(CanvasTest, TheChosenSwatchAndBrushWearARingThatLeavesTheirBoxesAlone) {
    openCanvas();
    // Gives the tags of the items that have a visible child whose picture name contains "chosen".
    // Rings that exist but are hidden do not count.
    auto ringsShown = [this](QelScroll* strip) {
        std::vector<int> tags;
        for (eng::Node* i : strip->row()->getChildren())
            for (eng::Node* c : i->getChildren())
                if (c->pictureFile().find("chosen") != std::string::npos && c->isVisible()) tags.push_back(i->getTag());
        return tags;
    };
    // The brush starts at 255, 0, 0 while swatch 3 is 235, 0, 0. The stored colour does equal
    // swatch 24's, but that was not a choice and earns no ring.
    EXPECT_EQ(ringsShown(Paint2_Button_Panel_Menu), std::vector<int>{}) << "the start red is no swatch's";
    EXPECT_EQ(ringsShown(Brush_Button_Panel_Menu), std::vector<int>{1001});
    eng::MenuItem* eraser = item(Paint2_Button_Panel_Menu, 2001);
    const eng::Rect box = eraser->rect();
    tapNode(eraser);
    EXPECT_EQ(ringsShown(Paint2_Button_Panel_Menu), std::vector<int>{2001});
    // Only the size is compared, since a tapped swatch hops and its box may be off the row just
    // now.
    EXPECT_FLOAT_EQ(eraser->rect().size.width, box.size.width);
    EXPECT_FLOAT_EQ(eraser->rect().size.height, box.size.height);
    pick(8);
    // The list has to hold this one tag alone, so the eraser's ring must have gone as the new one
    // came.
    EXPECT_EQ(ringsShown(Paint2_Button_Panel_Menu), std::vector<int>{2008});
    EXPECT_EQ(ringsShown(Paint1_Button_Panel_Menu), std::vector<int>{}) << "one ring, on the row that takes taps";
    // The colour rows are still the ones showing, so the brush's handler is called directly
    // instead of tapping a hidden item.
    design->Brush_Menu_Touch(item(Brush_Button_Panel_Menu, 1006));
    EXPECT_EQ(ringsShown(Brush_Button_Panel_Menu), std::vector<int>{1006});
}
