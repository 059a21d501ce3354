// Render textures on the offscreen GL context: drawing nodes in, the alpha-only erase, the
// sprite on screen, saving, and keeping the contents over a re-created context.
#include <string>

#include "EngineTest.h"
#include "Pictures.h"
#include "director/NotificationCenter.h"
#include "render/Texture.h"
#include "render_GLFixture.h"
#include "scene/Layer.h"
#include "scene/RenderTexture.h"
#include "scene/Sprite.h"

using namespace eng;
using rendertest::at;
using rendertest::near;
using rendertest::solidImage;

namespace {

class RenderTextureTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        writable_ = testsupport::tempDir("rt-writable");
        director()->getFileUtils()->setWritablePath(writable_);
    }
    // A sprite of one colour (straight alpha), w x h points, at (x, y).
    static Sprite* solid(int w, int h, Color4B c, float x, float y) {
        Sprite* s = Sprite::createWithTexture(Texture::createFromImage(solidImage(w, h, c)));
        s->setPosition(x, y);
        return s;
    }
    std::string writable_;
};

TEST_F(RenderTextureTest, AlphaOnlyEraseKeepsColourAndLowersAlphaByTheStamp) {
    RenderTexture* rt = RenderTexture::create(64, 64);
    rt->clear(200 / 255.0f, 100 / 255.0f, 50 / 255.0f, 1);
    // The spa's eraser: a stamp at alpha 96 with (ZERO, ONE_MINUS_SRC_ALPHA), alpha mask only.
    Sprite* stamp = solid(16, 16, {255, 255, 255, 96}, 40, 40);
    stamp->setBlendFunc({blend::ZERO, blend::ONE_MINUS_SRC_ALPHA});
    rt->begin();
    rt->setColorMask(false, false, false, true);
    rt->visitNode(stamp);
    rt->visitNode(stamp);  // twice: alpha multiplies down again
    rt->end();
    Image img = rt->newImage();
    // Stamp covers x 32..47, y 32..47 in rt points; upright image row = 63 - y.
    const int a1 = 255 - 96;
    const int a2 = a1 * (255 - 96) / 255;
    EXPECT_TRUE(near(at(img, 40, 63 - 40), {200, 100, 50, uint8_t(a2)}, 3));
    EXPECT_TRUE(near(at(img, 10, 10), {200, 100, 50, 255}));
    EXPECT_TRUE(near(at(img, 60, 63 - 40), {200, 100, 50, 255}));

    // end() gave all four channels back: normal drawing writes colour again.
    rt->begin();
    rt->visitNode(solid(8, 8, {0, 255, 0, 255}, 4, 4));
    rt->end();
    EXPECT_TRUE(near(at(rt->newImage(), 4, 63 - 4), {0, 255, 0, 255}));
}

TEST_F(RenderTextureTest, LayerDrawnInAndSavedIsUprightAndNotBlack) {
    // A layer moved away from the origin: visitNode ignores nothing of its own transform.
    Layer* layer = Layer::create();
    layer->setPosition(10, 0);
    Sprite* top = solid(200, 100, {255, 0, 0, 255}, 110, 250);    // x 10..210, y 200..300
    Sprite* bottom = solid(200, 100, {0, 0, 255, 255}, 110, 50);   // y 0..100
    Sprite* faded = solid(50, 50, {255, 255, 255, 255}, 250, 150);
    faded->setOpacity(128);
    faded->setColor({255, 255, 0});
    layer->addChild(top);
    layer->addChild(bottom);
    layer->addChild(faded);
    RenderTexture* rt = RenderTexture::create(300, 300);
    rt->beginWithClear(0, 0, 0, 0);
    rt->visitNode(layer);
    rt->end();

    ASSERT_TRUE(rt->saveToFile("capture.png", RenderTexture::Format::PNG, true));
    ASSERT_TRUE(rt->saveToFile("capture.jpg"));
    ASSERT_TRUE(rt->saveToFile("opaque.png", RenderTexture::Format::PNG, false));
    struct Case { const char* file; int tol; bool alpha; };
    for (Case c : {Case{"capture.png", 2, true}, Case{"capture.jpg", 12, false}, Case{"opaque.png", 2, false}}) {
        SCOPED_TRACE(c.file);
        Image img = Image::load(writable_ + "/" + c.file);
        ASSERT_EQ(img.width, 300);
        ASSERT_EQ(img.height, 300);
        // Row 0 of the file is the top: red near the top, blue near the bottom, shifted by 10: x 20..220.
        EXPECT_TRUE(near(at(img, 100, 300 - 250), {255, 0, 0, 255}, c.tol));
        EXPECT_TRUE(near(at(img, 100, 300 - 50), {0, 0, 255, 255}, c.tol));
        EXPECT_TRUE(near(at(img, 15, 300 - 50), {0, 0, 0, uint8_t(c.alpha ? 0 : 255)}, c.tol));
        // Half-opaque yellow tint, saved with straight alpha.
        if (c.alpha) {
            EXPECT_TRUE(near(at(img, 260, 300 - 150), {255, 255, 0, 128}, 3));
        }
    }
}

TEST_F(RenderTextureTest, SpriteShowsThePictureUprightInTheScene) {
    RenderTexture* rt = RenderTexture::create(768, 1024);
    rt->setPosition(384, 512);
    rt->begin();
    rt->visitNode(solid(768, 512, {255, 0, 0, 255}, 384, 768));  // top half red
    rt->visitNode(solid(768, 512, {0, 255, 0, 255}, 384, 256));  // bottom half green
    rt->end();
    runScene(rt);
    Image screen = testsupport::sharedGL().readPixels();
    EXPECT_TRUE(near(at(screen, 384, 100), {255, 0, 0, 255}));
    EXPECT_TRUE(near(at(screen, 384, 900), {0, 255, 0, 255}));

    // The spa's look: the sprite drawn with (SRC_ALPHA, ONE_MINUS_SRC_ALPHA) over the scene.
    rt->getSprite()->setBlendFunc(blend::STRAIGHT);
    rt->clear(0, 0, 0, 0);
    frames(1);
    EXPECT_TRUE(near(at(testsupport::sharedGL().readPixels(), 384, 100), {0, 0, 0, 255}));
}

TEST_F(RenderTextureTest, ContentsSurviveARecreatedContextWhenCopiedOnTheWayToTheBackground) {
    RenderTexture* rt = RenderTexture::create(32, 32);
    rt->retain();
    rt->beginWithClear(0, 0, 1, 1);
    rt->visitNode(solid(8, 8, {255, 0, 0, 255}, 4, 4));
    rt->end();
    director()->getNotificationCenter()->post("event_come_to_background");
    director()->setRendererReady();  // as after a new context: every GL name is made again
    Image img = rt->newImage();
    EXPECT_TRUE(near(at(img, 4, 31 - 4), {255, 0, 0, 255}));
    EXPECT_TRUE(near(at(img, 20, 10), {0, 0, 255, 255}));
    EXPECT_FALSE(rt->getSprite()->getTexture()->empty());

    // Drawn into after the copy and then lost: transparent again, and said so.
    rt->clear(0, 1, 0, 1);
    director()->setRendererReady();
    EXPECT_TRUE(near(at(rt->newImage(), 20, 10), {0, 0, 0, 0}));
    EXPECT_TRUE(logged("RenderTexture: contents of a 32 x 32 render texture were lost with the GL context"));
    rt->release();
}

TEST_F(RenderTextureTest, MisuseIsHarmless) {
    RenderTexture* empty = RenderTexture::create(0, 0);
    empty->begin();
    empty->visitNode(solid(4, 4, {255, 0, 0, 255}, 2, 2));
    empty->end();
    EXPECT_TRUE(empty->newImage().empty());
    EXPECT_FALSE(empty->saveToFile("empty.png"));

    RenderTexture* rt = RenderTexture::create(16, 16);
    rt->visitNode(solid(4, 4, {255, 0, 0, 255}, 2, 2));  // outside begin/end: ignored
    EXPECT_TRUE(logged("RenderTexture: visitNode() outside begin()/end(); ignored"));
    rt->begin();
    rt->begin();
    rt->visitNode(rt);  // itself: left out
    rt->end();
    rt->end();
    EXPECT_TRUE(near(at(rt->newImage(), 8, 8), {0, 0, 0, 0}));
    EXPECT_FALSE(rt->saveToFile("no/such/dir/x.png"));
    frames(1);  // the renderer's targets are balanced again
    EXPECT_FALSE(logged("Renderer: 1 render targets were left pushed"));
}

}  // namespace
