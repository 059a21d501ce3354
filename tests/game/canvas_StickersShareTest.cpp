// Stickers on the design canvas (placed where their item was tapped, gathered in the middle,
// dragged above the panels only, mirrored towards the drag, pinched within bounds, sent away
// by clearing without losing their count) and the share (the painted picture without the
// controls, opaque, in "Image_Save.png", and a share button that never paints).
#include "canvas_CanvasTest.h"

#include <cmath>

#include "platform/FileUtils.h"
#include "render/Image.h"

class StickerTest : public CanvasTest {
protected:
    // A sticker of the first theme from its item, left to reach the middle.
    eng::Sprite* addSticker(int number = 1) {
        if (design->shownCategory() != 3) category(103);
        const int before = design->stickerCount();
        tapNode(item(Buttons_Button_Panel_Menu, 3000 + number));
        seconds(0.6);
        return design->sticker(Design::kFirstStickerTag + before);
    }
};

TEST_F(StickerTest, ANewStickerStartsAtTheTapAndSlidesToTheMiddle) {
    openCanvas();
    category(104);
    eng::MenuItem* bell = item(Stickers_Button_Panel_Menu, 4005);
    const eng::Vec2 tapped = centreOf(bell) + eng::Vec2(3, -4);
    const size_t sounds = audioCalls().size();
    tap(tapped.x, tapped.y);
    eng::Sprite* s = design->sticker(Design::kFirstStickerTag);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->pictureFile(), "Category2_Clip_Art_5.png");
    EXPECT_NE(firstSoundSince(sounds).find("Button.m4a"), std::string::npos);
    EXPECT_EQ(design->stickerCount(), 1);
    // It left from the tapped point (one frame of a half-second slide ago).
    const eng::Vec2 first = s->getPosition();
    EXPECT_NEAR(first.x, tapped.x + (370 - tapped.x) / 30, 0.5);
    EXPECT_NEAR(first.y, tapped.y + (450 - tapped.y) / 30, 0.5);
    seconds(0.5);
    EXPECT_EQ(s->getPosition(), eng::Vec2(370, 450));
    EXPECT_FLOAT_EQ(s->getScaleX(), 1);
    EXPECT_EQ(s->getParent(), design);
    eng::Sprite* next = addSticker(7);
    EXPECT_EQ(next->getTag(), Design::kFirstStickerTag + 1);
    EXPECT_EQ(next->pictureFile(), "Category1_Clip_Art_7.png");
}

TEST_F(StickerTest, TheNewestStickerUnderTheFingerIsTheOneTaken) {
    openCanvas();
    addSticker(1);
    addSticker(2);
    addSticker(3);
    down(380, 455);
    EXPECT_EQ(design->selectedSticker(), Design::kFirstStickerTag + 2);
    EXPECT_TRUE(transparent(canvasPicture()));  // no stamp under a sticker
    up(380, 455);
    EXPECT_EQ(design->selectedSticker(), 0);
}

TEST_F(StickerTest, ADragMovesItOnlyAboveThePanelsButAlwaysTurnsItTowardsTheDrag) {
    openCanvas();
    eng::Sprite* s = addSticker();
    down(370, 450);
    struct Step { float x, y; eng::Vec2 at; bool mirrored; };
    const Step steps[] = {
        {420, 500, {420, 500}, true},   // right: mirrored
        {380, 520, {380, 520}, false},  // left: as drawn
        {380, 560, {380, 560}, false},  // straight up: as drawn
        {420, 300, {380, 560}, true},   // below the panels' line: it stays, but turns
        {400, 310, {380, 560}, false},  // on the line itself: still stays
        {400, 311, {400, 311}, false},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(testing::Message() << st.x << "," << st.y);
        move(st.x, st.y);
        EXPECT_EQ(s->getPosition(), st.at);
        EXPECT_EQ(s->isFlipX(), st.mirrored);
    }
    up(400, 311);
}

TEST_F(StickerTest, APinchScalesAboutTheFingersWithinItsBounds) {
    openCanvas();
    // Each case: a fresh sticker at (370, 450), scale 1, fingers landing one after the other at
    // 360 and 400 (40 apart), then moving in one event.
    struct Case { eng::Vec2 a, b; float scale; eng::Vec2 at; };
    const Case cases[] = {
        {{350, 460}, {410, 460}, 1.5f, {365, 460}},  // 60 apart: half as big again, under the fingers
        {{350, 450}, {750, 450}, 3, {520, 450}},     // ten times apart: held at three times the mean
        {{369, 450}, {371, 450}, 1, {360, 450}},     // squeezed together: held at the mean scale
        {{370, 450}, {370, 450}, 1, {360, 450}},     // no distance at all: the scale stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b.x);
        eng::Sprite* s = addSticker();
        down(360, 450, 0);
        down(400, 450, 1);
        EXPECT_EQ(design->gestureMode(), 1);
        fingers(1, {{0, c.a.x, c.a.y}, {1, c.b.x, c.b.y}});
        EXPECT_EQ(design->gestureMode(), 2);
        EXPECT_FLOAT_EQ(s->getScale(), c.scale);
        EXPECT_NEAR(s->getPositionX(), c.at.x, 1e-3);
        EXPECT_NEAR(s->getPositionY(), c.at.y, 1e-3);
        // One finger moving alone after a pinch neither drags nor paints.
        fingers(1, {{1, c.b.x + 30, c.b.y + 30}});
        EXPECT_NEAR(s->getPositionX(), c.at.x, 1e-3);
        fingers(2, {{0, c.a.x, c.a.y}, {1, c.b.x + 30, c.b.y + 30}});
        EXPECT_EQ(design->gestureMode(), 1);
    }
    EXPECT_TRUE(transparent(canvasPicture()));
}

TEST_F(StickerTest, AFingerLeftDownWhenTheStickerIsLetGoNeitherPaintsNorDragsIt) {
    openCanvas();
    eng::Sprite* s = addSticker();
    // A pinch whose fingers lift one after the other, as real fingers do.
    down(360, 450, 0);
    down(400, 450, 1);
    fingers(1, {{0, 350, 450}, {1, 410, 450}});
    const eng::Vec2 pinched = s->getPosition();
    up(410, 450, 1);
    EXPECT_EQ(design->selectedSticker(), 0);
    move(300, 600, 0);
    move(250, 650, 0);
    EXPECT_TRUE(transparent(canvasPicture()));
    EXPECT_EQ(s->getPosition(), pinched);
    up(250, 650, 0);
    // A drag while another finger taps the canvas.
    down(pinched.x, pinched.y, 0);
    move(380, 500, 0);
    down(600, 700, 1);
    up(600, 700, 1);
    move(420, 560, 0);
    EXPECT_TRUE(transparent(canvasPicture()));
    EXPECT_EQ(s->getPosition(), eng::Vec2(380, 500));
    up(420, 560, 0);
    // The next finger paints again.
    drag(100, 700, 200, 700, 2);
    EXPECT_GT(alphaAt(canvasPicture(), 150, 700), 200);
}

TEST_F(StickerTest, OnlyTheFingerThatTookTheStickerDragsIt) {
    openCanvas();
    eng::Sprite* s = addSticker();
    down(370, 450, 0);
    move(400, 500, 0);
    EXPECT_TRUE(s->isFlipX());
    down(600, 700, 1);  // on the canvas, while the sticker is held: no stamp
    move(580, 720, 1);  // neither moves nor turns it
    EXPECT_EQ(s->getPosition(), eng::Vec2(400, 500));
    EXPECT_TRUE(s->isFlipX());
    fingers(1, {{1, 560, 740}, {0, 390, 520}});
    EXPECT_EQ(s->getPosition(), eng::Vec2(390, 520));
    EXPECT_FALSE(s->isFlipX());
    EXPECT_TRUE(transparent(canvasPicture()));
    fingers(2, {{0, 390, 520}, {1, 560, 740}});
}

TEST_F(StickerTest, TwoFingersBesideTheStickerDoNotPinchIt) {
    openCanvas();
    eng::Sprite* s = addSticker();
    down(360, 450, 0);
    down(600, 700, 1);
    fingers(1, {{0, 200, 700}, {1, 700, 700}});  // the first finger has left the sticker
    EXPECT_FLOAT_EQ(s->getScale(), 1);
    EXPECT_EQ(design->gestureMode(), 1);
    EXPECT_EQ(s->getPosition(), eng::Vec2(200, 700));  // one finger's drag, as a lone finger would
}

TEST_F(StickerTest, ClearingSendsStickersAwayAndKeepsTheirCount) {
    openCanvas();
    eng::Sprite* a = addSticker(1);
    drag(370, 450, 200, 700, 4);
    eng::Sprite* b = addSticker(2);
    drag(100, 700, 600, 700, 5);  // some paint
    ASSERT_FALSE(transparent(canvasPicture()));
    category(Design::kClearTag);
    EXPECT_TRUE(transparent(canvasPicture()));
    EXPECT_TRUE(GameLayer::isParked(a));
    EXPECT_TRUE(GameLayer::isParked(b));
    EXPECT_EQ(a->getParent(), design);
    EXPECT_EQ(design->stickerCount(), 2);
    EXPECT_EQ(design->shownCategory(), 3);
    EXPECT_TRUE(Buttons_Button_Panel_Menu->row()->isVisible());
    eng::Sprite* c = addSticker(3);
    EXPECT_EQ(c->getTag(), Design::kFirstStickerTag + 2);
    down(370, 450);
    EXPECT_EQ(design->selectedSticker(), c->getTag());
    up(370, 450);
    // One still sliding to the middle goes too, and stays away.
    tapNode(item(Buttons_Button_Panel_Menu, 3004));
    seconds(0.1);
    category(Design::kClearTag);
    seconds(0.6);
    EXPECT_TRUE(GameLayer::isParked(design->sticker(Design::kFirstStickerTag + 3)));
}

TEST_F(StickerTest, AStickerCaughtWhileItSlidesFollowsTheFinger) {
    openCanvas();
    category(103);
    tapNode(item(Buttons_Button_Panel_Menu, 3001));
    seconds(0.3);
    eng::Sprite* s = design->sticker(Design::kFirstStickerTag);
    const eng::Vec2 at = s->getPosition();
    down(at.x, at.y);
    move(at.x + 20, at.y + 200);
    seconds(0.5);
    EXPECT_EQ(s->getPosition(), eng::Vec2(at.x + 20, at.y + 200));
    up(at.x + 20, at.y + 200);
}

// ---- share and back --------------------------------------------------------------------------------

class ShareTest : public CanvasTest {
protected:
    eng::Image saved() const { return eng::Image::load(writable + "/Image_Save.png"); }
    eng::Image paper() const {
        return eng::Image::load(director()->getFileUtils()->fullPathFor("Background_Drawing.png"));
    }
};

TEST_F(ShareTest, TheSharedPictureShowsThePaintingAndNoControls) {
    openCanvas();
    drag(100, 600, 600, 600, 5);
    pick(5);
    drag(150, 15, 600, 15, 5);  // under the panel: shown once it is out of the way
    const size_t hostCalls = hostMethods().size(), sounds = audioCalls().size();
    tapNode(design->shareSprite);

    const eng::Image picture = saved();
    ASSERT_EQ(picture.width, 768);
    ASSERT_EQ(picture.height, 1024);
    for (size_t i = 3; i < picture.rgba.size(); i += 4) ASSERT_EQ(picture.rgba[i], 255) << "opaque";
    EXPECT_EQ(alphaAt(canvasPicture(), 700, 900), 0);  // the share button leaves no stamp
    EXPECT_EQ(at(picture, 300, 600), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(at(picture, 300, 15), (std::array<int, 4>{100, 150, 236, 255}));
    // Where the share, back, panels and strips were, the paper shows.
    const eng::Image paperPicture = paper();
    for (eng::Vec2 p : {eng::Vec2{700, 900}, eng::Vec2{80, 900}, eng::Vec2{60, 190}, eng::Vec2{384, 65}, eng::Vec2{700, 20}}) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        const std::array<int, 4> got = at(picture, p.x, p.y), want = at(paperPicture, p.x, p.y);
        for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(got[size_t(ch)], want[size_t(ch)], 2);
    }
    const std::vector<std::string> calls = hostMethods();
    ASSERT_EQ(calls.size(), hostCalls + 1);
    EXPECT_EQ(calls.back(), "SaveImageAndroidJNI");
    EXPECT_EQ(director()->getHostCalls()->log().back().args, std::vector<std::string>{"Image_Save.png"});
    EXPECT_NE(firstSoundSince(sounds).find("Button.m4a"), std::string::npos);
}

TEST_F(ShareTest, TheShareTouchNeitherStampsNorPaintsNorMovesAStickerAndTheStripsStayAsTheyWere) {
    openWithASticker();
    // A sticker under the share button.
    drag(370, 450, 690, 880, 4);
    eng::Sprite* s = design->sticker(Design::kFirstStickerTag);
    ASSERT_EQ(s->getPosition(), eng::Vec2(690, 880));
    down(700, 900);
    move(500, 700);
    move(300, 600);
    up(300, 600);
    EXPECT_TRUE(transparent(canvasPicture()));
    EXPECT_EQ(s->getPosition(), eng::Vec2(690, 880));
    EXPECT_EQ(hostMethods().back(), "SaveImageAndroidJNI");
    // The shown strip is shown again, the hidden ones stay hidden.
    EXPECT_TRUE(Buttons_Button_Panel_Menu->isVisible() && Buttons_Button_Panel_Menu->row()->isVisible());
    for (QelScroll* strip : {Paint1_Button_Panel_Menu, Paint2_Button_Panel_Menu, Brush_Button_Panel_Menu, Stickers_Button_Panel_Menu}) {
        EXPECT_TRUE(strip->isVisible());
        EXPECT_FALSE(strip->row()->isVisible());
    }
    for (eng::Node* n : std::initializer_list<eng::Node*>{design->shareSprite, design->backSprite, design->toolPanel,
                                                         design->stripBacking, design->categoryBar})
        EXPECT_TRUE(n->isVisible());
    // The sticker is in the picture.
    const eng::Image picture = saved();
    const std::array<int, 4> got = at(picture, 690, 880), want = at(paper(), 690, 880);
    EXPECT_GT(std::abs(got[0] - want[0]) + std::abs(got[1] - want[1]) + std::abs(got[2] - want[2]), 30);
    // Another finger still paints, even when it moves in one event with the share finger.
    drag(100, 500, 200, 500, 2);
    EXPECT_GT(alphaAt(canvasPicture(), 150, 500), 200);
    down(700, 900, 0);
    down(100, 300, 1);
    fingers(1, {{0, 690, 890}, {1, 200, 300}});
    EXPECT_GT(alphaAt(canvasPicture(), 150, 300), 200);
    fingers(2, {{0, 690, 890}, {1, 200, 300}});
}

TEST_F(ShareTest, ASharedPictureIsTheNextCanvasBackground) {
    openCanvas();
    drag(100, 600, 600, 600, 5);
    tapNode(design->shareSprite);
    open("Design");
    design = dynamic_cast<Design*>(runningLayer());
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(design->background->pictureFile(), "Image_Save.png");
    EXPECT_TRUE(transparent(canvasPicture()));
    eng::RenderTexture* rt = eng::RenderTexture::create(768, 1024);
    rt->begin();
    rt->visitNode(design->background);
    rt->end();
    EXPECT_EQ(at(rt->newImage(), 300, 600), (std::array<int, 4>{255, 0, 0, 255}));
}

TEST_F(ShareTest, AShareThatCannotBeWrittenOpensNoShareSheet) {
    writable = writable + "/not-a-folder";
    std::ofstream(writable) << "a file where the folder should be";
    openCanvas();
    const size_t hostCalls = hostMethods().size();
    tapNode(design->shareSprite);
    EXPECT_EQ(hostMethods().size(), hostCalls);
    EXPECT_TRUE(logged("Design: Image_Save.png could not be written; nothing to share"));
}

TEST_F(ShareTest, TheBackSpriteAndTheBackKeyGoToCharacterSelectionWithoutAStamp) {
    openCanvas();
    // Within one frame: the next one replaces the canvas.
    touch(0, 0, 80, 900);
    EXPECT_TRUE(transparent(canvasPicture()));
    touch(1, 0, 300, 600);
    EXPECT_TRUE(transparent(canvasPicture()));
    touch(2, 0, 300, 600);
    frames(2);
    EXPECT_EQ(runningClass(), "char_selection");
    open("Design");
    brindelle_back_key();
    frames(2);
    EXPECT_EQ(runningClass(), "char_selection");
    EXPECT_TRUE(logged("Tested OK"));
}
