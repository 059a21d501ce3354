// The renderer drawn into a real offscreen GL ES 2 context and read back.
#include <GLES2/gl2.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "base/Assert.h"
#include "render_GLFixture.h"

using namespace eng;
using namespace rendertest;

namespace {

constexpr Color4B kRed{255, 0, 0, 255}, kBlack{0, 0, 0, 255};

using RendererTest = GLTest;

TEST_F(RendererTest, QuadInTopLeftQuarterReadsBackAtTopLeft) {
    begin();
    draw(nullptr, quad(Rect(0, 512, 384, 512), kRed));
    r().endFrame();
    Image img = frame();
    ASSERT_EQ(img.width, kWinW);
    ASSERT_EQ(img.height, kWinH);
    EXPECT_TRUE(near(at(img, 2, 2), kRed));
    EXPECT_TRUE(near(at(img, 45, 61), kRed));
    EXPECT_TRUE(near(at(img, 50, 2), kBlack));    // right of the quad
    EXPECT_TRUE(near(at(img, 2, 66), kBlack));    // below it
    EXPECT_TRUE(near(at(img, 90, 120), kBlack));  // opposite corner
}

TEST_F(RendererTest, TextureIsUprightAndTintedAtAnyNpotSize) {
    // 3 x 2 picture: white top row, green bottom row.
    Image img = solidImage(3, 2, {255, 255, 255, 255});
    for (int x = 0; x < 3; ++x) img.pixel(x, 1)[0] = img.pixel(x, 1)[2] = 0;
    Texture* t = Texture::createFromImage(img);
    ASSERT_FALSE(t->empty());
    EXPECT_EQ(t->contentSize(), Size(3, 2));
    begin();
    draw(t, quad(Rect(0, 0, 768, 1024), {255, 128, 255, 255}));
    r().endFrame();
    Image out = frame();
    EXPECT_TRUE(near(at(out, 48, 3), {255, 128, 255, 255}));
    EXPECT_TRUE(near(at(out, 48, 124), {0, 128, 0, 255}));
}

TEST_F(RendererTest, CornerColoursBlendAcrossAQuadAmongQuadsOfOneColour) {
    // A gradient batched between quads of one colour keeps its corner colours, and they theirs.
    constexpr Color4B kBlue{0, 0, 255, 255};
    Quad gradient = quad(Rect(0, 512, 768, 512), kRed);
    gradient.v[1].r = gradient.v[3].r = 0;
    gradient.v[1].b = gradient.v[3].b = 255;
    begin();
    draw(nullptr, quad(Rect(0, 0, 384, 512), kBlue));
    draw(nullptr, gradient);
    draw(nullptr, quad(Rect(384, 0, 384, 512), kRed));
    r().endFrame();
    Image img = frame();
    EXPECT_TRUE(near(at(img, 0, 30), kRed, 4));
    EXPECT_TRUE(near(at(img, 47, 30), {127, 0, 128, 255}, 4));
    EXPECT_TRUE(near(at(img, 95, 30), kBlue, 4));
    EXPECT_TRUE(near(at(img, 20, 100), kBlue));
    EXPECT_TRUE(near(at(img, 70, 100), kRed));
}

struct BlendCase {
    const char* name;
    Color4B texel;  // straight alpha, as a file holds it; null texture when alpha is 0
    Color4B vertex;
    BlendFunc blend;
    Color4B expected;  // over opaque blue
};

class RendererBlendTest : public GLTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(RendererBlendTest, HalfTransparentQuadOverBlue) {
    const BlendCase& c = GetParam();
    Texture* t = c.texel.a ? Texture::createFromImage(solidImage(4, 4, c.texel)) : nullptr;
    begin({0, 0, 1, 1});
    draw(t, quad(Rect(0, 0, 768, 1024), c.vertex), c.blend);
    r().endFrame();
    EXPECT_TRUE(near(at(frame(), 40, 40), c.expected, 3));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RendererBlendTest,
    ::testing::Values(
        // The texture is premultiplied at load: (255,0,0,128) is stored as (128,0,0,128).
        BlendCase{"HalfAlphaTexture", {255, 0, 0, 128}, {255, 255, 255, 255}, blend::PREMULTIPLIED,
                  {128, 0, 127, 255}},
        // Half opacity on an opaque white texture: the caller passes a premultiplied colour.
        BlendCase{"HalfOpacityTint", {255, 255, 255, 255}, {128, 128, 128, 128}, blend::PREMULTIPLIED,
                  {128, 128, 255, 255}},
        // One blend function for colour and alpha alike: alpha becomes .5*.5 + 1*.5.
        BlendCase{"StraightColourQuad", {0, 0, 0, 0}, {255, 0, 0, 128}, blend::STRAIGHT,
                  {128, 0, 127, 191}},
        BlendCase{"AdditiveColourQuad", {0, 0, 0, 0}, {255, 0, 0, 128}, blend::ADDITIVE,
                  {128, 0, 255, 255}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RendererTest, BatchesWhileTextureAndBlendStayTheSame) {
    Texture* a = Texture::createFromImage(solidImage(2, 2, kRed));
    Texture* b = Texture::createFromImage(solidImage(2, 2, {0, 255, 0, 255}));
    constexpr int N = 50;
    struct Case {
        const char* name;
        std::function<const Texture*(int)> texture;
        std::function<BlendFunc(int)> blend;
        int drawCalls;
    };
    auto premultiplied = [](int) { return blend::PREMULTIPLIED; };
    const Case cases[] = {
        {"one texture", [&](int) { return a; }, premultiplied, 1},
        {"alternating textures", [&](int i) { return i % 2 ? b : a; }, premultiplied, N},
        {"alternating blend", [&](int) { return a; },
         [](int i) { return i % 2 ? blend::ADDITIVE : blend::PREMULTIPLIED; }, N},
        {"colour quads", [](int) { return nullptr; }, premultiplied, 1},
        {"two runs", [&](int i) { return i < N / 2 ? a : b; }, premultiplied, 2},
    };
    for (const Case& c : cases) {
        begin();
        for (int i = 0; i < N; ++i) draw(c.texture(i), quad(Rect(float(i), 0, 10, 10)), c.blend(i));
        r().endFrame();
        EXPECT_EQ(r().drawCallsLastFrame(), c.drawCalls) << c.name;
        EXPECT_EQ(r().quadsLastFrame(), N) << c.name;
    }
}

TEST_F(RendererTest, BatchLongerThanTheIndexBufferIsSplitAndFullyDrawn) {
    Texture* t = Texture::createFromImage(solidImage(2, 2, kRed));
    constexpr int N = 20000;
    begin();
    for (int i = 0; i < N - 1; ++i) draw(t, quad(Rect(0, 0, 8, 8)));
    draw(t, quad(Rect(760, 1016, 8, 8)));  // only the last quad touches the top right pixel
    r().endFrame();
    EXPECT_GT(r().drawCallsLastFrame(), 1);
    EXPECT_EQ(r().quadsLastFrame(), N);
    EXPECT_TRUE(near(at(frame(), kWinW - 1, 0), kRed));
}

// Every flush's vertices go to a fresh part of the stream: a frame of many flushes draws each
// with its own quads, also in the frames where the stream fills up and starts on new storage.
TEST_F(RendererTest, EachFlushDrawsItsOwnVerticesThroughFramesThatFillTheStream) {
    Texture* t = Texture::createFromImage(solidImage(2, 2, {255, 255, 255, 255}));
    constexpr int kStrips = 8, kFiller = 16000;  // 8 flushes a frame, about 1.3 MB of vertices
    auto colour = [](int frame, int strip) {
        return Color4B{uint8_t(30 * strip), uint8_t(255 - 20 * frame), uint8_t(40 + 25 * strip), 255};
    };
    const int frames = int(VertexStream::kStreamBytes / (kFiller * 4 * sizeof(QuadVertex))) + 3;
    while (glGetError() != GL_NO_ERROR) {
    }
    for (int f = 0; f < frames; ++f) {
        begin();
        for (int i = 0; i < kFiller; ++i) draw(t, quad(Rect(0, 0, 8, 8)));
        for (int s = 0; s < kStrips; ++s) {
            r().setClip(Rect(96.0f * s, 0, 96, 1024));  // each strip a flush of its own
            draw(t, quad(Rect(0, 0, 768, 1024), colour(f, s)));
        }
        r().clearClip();
        r().endFrame();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << "frame " << f;  // a map or write out of range
        const Image img = frame();
        for (int s = 0; s < kStrips; ++s)
            EXPECT_TRUE(near(at(img, 12 * s + 6, kWinH / 2), colour(f, s))) << "frame " << f << " strip " << s;
    }
}

TEST_F(RendererTest, EmptyTextureDrawsNothingAndKeepsTheBatch) {
    Texture* t = Texture::createFromImage(solidImage(2, 2, kRed));
    Texture* empty = Texture::createEmpty();
    begin();
    draw(t, quad(Rect(0, 0, 100, 100)));
    draw(empty, quad(Rect(0, 0, 768, 1024), {0, 255, 0, 255}));
    draw(t, quad(Rect(100, 0, 100, 100)));
    r().endFrame();
    EXPECT_EQ(r().drawCallsLastFrame(), 1);
    Image img = frame();
    EXPECT_TRUE(near(at(img, 5, kWinH - 5), kRed));
    EXPECT_TRUE(near(at(img, 60, 40), kBlack));
}

TEST_F(RendererTest, ColorMaskKeepsMaskedChannels) {
    begin({0, 0, 1, 1});
    draw(nullptr, quad(Rect(0, 0, 384, 1024), {255, 255, 255, 255}));
    r().setColorMask(false, true, false, true);
    draw(nullptr, quad(Rect(384, 0, 384, 1024), {255, 255, 255, 255}));  // flushed separately
    r().setColorMask(true, true, true, true);
    r().endFrame();
    Image img = frame();
    EXPECT_TRUE(near(at(img, 10, 60), {255, 255, 255, 255}));
    EXPECT_TRUE(near(at(img, 80, 60), {0, 255, 255, 255}));
}

// A 32 x 32 texture-backed framebuffer, as a render texture makes one.
struct Fbo {
    GLuint tex = 0, fbo = 0;
    Fbo() {
        glGenTextures(1, &tex);
        glBindTexture(GL_TEXTURE_2D, tex);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 32, 32, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
    }
    ~Fbo() {
        glDeleteFramebuffers(1, &fbo);
        glDeleteTextures(1, &tex);
    }
    Color4B pixel(int x, int y) {  // GL order: row 0 at the bottom
        GLint prev = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &prev);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        Color4B c;
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &c);
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(prev));
        return c;
    }
};

TEST_F(RendererTest, PushTargetDrawsOffscreenAndPopRestoresTheWindow) {
    Fbo inner, outer;
    begin();
    draw(nullptr, quad(Rect(0, 0, 384, 512), kRed));  // pending when the target changes
    r().pushTarget(outer.fbo, 32, 32, Size(64, 64));
    r().clear({0, 0, 1, 1});
    r().pushTarget(inner.fbo, 32, 32, Size(32, 32));
    r().clear({0, 0, 0, 0});
    draw(nullptr, quad(Rect(0, 0, 16, 16), {0, 255, 0, 255}));
    r().popTarget();
    draw(nullptr, quad(Rect(32, 32, 32, 32), {255, 255, 0, 255}));  // outer's own projection
    r().popTarget();
    draw(nullptr, quad(Rect(384, 512, 384, 512), kRed));
    r().endFrame();

    EXPECT_TRUE(near(inner.pixel(4, 4), {0, 255, 0, 255}));
    EXPECT_TRUE(near(inner.pixel(28, 28), {0, 0, 0, 0}));
    EXPECT_TRUE(near(outer.pixel(4, 4), {0, 0, 255, 255}));
    EXPECT_TRUE(near(outer.pixel(28, 28), {255, 255, 0, 255}));
    Image img = frame();
    EXPECT_TRUE(near(at(img, 5, kWinH - 5), kRed));  // bottom left, drawn before the push
    EXPECT_TRUE(near(at(img, kWinW - 5, 5), kRed));  // top right, drawn after the pops
    EXPECT_TRUE(near(at(img, 5, 5), kBlack));
    EXPECT_TRUE(near(at(img, kWinW - 5, kWinH - 5), kBlack));
}

// The fill count is each quad's area inside its target in the target's pixels (the window is
// 96 x 128 pixels for 768 x 1024 points: 64 points a pixel), whatever the batching.
TEST_F(RendererTest, PixelsFilledAreEachQuadsAreaInsideItsTarget) {
    Texture* t = Texture::createFromImage(solidImage(2, 2, kRed));
    Texture* empty = Texture::createEmpty();
    // A square of half-diagonal 256 points turned by 45 degrees, centred on (cx, cy).
    auto diamond = [](float cx, float cy) {
        return Quad{{vert(cx, cy - 256, 0, 1, kRed), vert(cx + 256, cy, 1, 1, kRed), vert(cx - 256, cy, 0, 0, kRed),
                     vert(cx, cy + 256, 1, 0, kRed)}};
    };
    struct Case {
        const char* name;
        std::vector<Quad> quads;
        const Texture* texture;
        int64_t pixels;
    };
    const Case cases[] = {
        {"the whole window", {quad(Rect(0, 0, 768, 1024))}, t, 96 * 128},
        {"half off the right edge", {quad(Rect(384, 0, 768, 1024))}, t, 48 * 128},
        {"wholly outside", {quad(Rect(800, -300, 100, 100))}, t, 0},
        {"two on top of each other", {quad(Rect(0, 0, 384, 512)), quad(Rect(0, 0, 384, 512))}, t, 2 * 48 * 64},
        {"turned, inside", {diamond(384, 512)}, t, 2048},
        {"turned, half out on the left", {diamond(0, 512)}, t, 1024},
        {"turned, a corner out at the bottom left", {diamond(0, 0)}, t, 512},
        {"an empty picture", {quad(Rect(0, 0, 768, 1024))}, empty, 0},
    };
    begin();
    r().endFrame();  // whatever earlier tests drew between frames is counted there
    for (const Case& c : cases) {
        begin();
        for (const Quad& q : c.quads) draw(c.texture, q);
        r().endFrame();
        EXPECT_EQ(r().pixelsFilledLastFrame(), c.pixels) << c.name;
    }
    // Into a render target of 32 x 32 pixels for 64 x 64 points: counted in its own pixels.
    Fbo target;
    begin();
    r().pushTarget(target.fbo, 32, 32, Size(64, 64));
    draw(nullptr, quad(Rect(0, 0, 32, 64)));
    r().popTarget();
    draw(nullptr, quad(Rect(0, 0, 768, 1024)));
    r().endFrame();
    EXPECT_EQ(r().pixelsFilledLastFrame(), 16 * 32 + 96 * 128);
}

// What lies under an opaque cover is drawn only where it shows: a clip keeps the quads after it
// inside its rectangle (and they count only the pixels inside), a pushed target draws unclipped
// and its pop gives the clip back, and an empty clip lets nothing through.
TEST_F(RendererTest, AClipKeepsTheQuadsAfterItInsideItsRectangle) {
    constexpr Color4B kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
    Fbo target;
    begin();
    r().endFrame();
    begin();
    r().setClip(Rect(0, 0, 384, 512));  // the bottom left quarter
    draw(nullptr, quad(Rect(0, 0, 768, 1024), kRed));
    r().pushTarget(target.fbo, 32, 32, Size(32, 32));
    r().clear({0, 0, 0, 0});
    draw(nullptr, quad(Rect(0, 0, 32, 32), kGreen));
    r().popTarget();
    draw(nullptr, quad(Rect(0, 0, 768, 1024), kBlue));
    r().clearClip();
    draw(nullptr, quad(Rect(384, 512, 384, 512), kRed));  // the top right quarter
    r().setClip(Rect(0, 0, 0, 0));
    draw(nullptr, quad(Rect(0, 512, 384, 512), kRed));  // the top left: nothing
    r().endFrame();

    EXPECT_TRUE(near(target.pixel(28, 28), kGreen));
    Image img = frame();
    EXPECT_TRUE(near(at(img, 5, kWinH - 5), kBlue));
    EXPECT_TRUE(near(at(img, kWinW - 5, kWinH - 5), kBlack));
    EXPECT_TRUE(near(at(img, kWinW - 5, 5), kRed));
    EXPECT_TRUE(near(at(img, 5, 5), kBlack));
    EXPECT_EQ(r().pixelsFilledLastFrame(), 48 * 64 + 32 * 32 + 48 * 64 + 48 * 64);
}

TEST_F(RendererTest, UnbalancedPopIsLoggedAndHarmless) {
    begin();
    if (eng::kAssertsOn) {
        // A debug build stops at the misuse, with the same line.
        EXPECT_DEATH(r().popTarget(), "popTarget without pushTarget");
        return;
    }
    r().popTarget();
    draw(nullptr, quad(Rect(0, 0, 768, 1024), kRed));
    r().endFrame();
    EXPECT_TRUE(logcapture::contains("Renderer: popTarget without pushTarget"));
    EXPECT_TRUE(near(at(frame(), 40, 40), kRed));
}

TEST_F(RendererTest, MissingOrCorruptFileGivesEmptyTextureAndOneLogLine) {
    const std::string corrupt = std::string(BRINDELLE_BINARY_DIR) + "/render_corrupt.png";
    {
        FILE* f = std::fopen(corrupt.c_str(), "wb");
        ASSERT_TRUE(f);
        std::fputs("\x89PNG\r\n\x1a\nnot really", f);
        std::fclose(f);
    }
    for (const std::string& path : {std::string("/nonexistent/dir/picture.png"), corrupt}) {
        logcapture::clear();
        Texture* t = Texture::createFromFile(path);
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->empty());
        EXPECT_EQ(t->contentSize(), Size(0, 0));
        EXPECT_EQ(logcapture::lines().size(), 1u) << path;
        EXPECT_TRUE(logcapture::contains("Texture: cannot load '" + path + "'"));
    }
}

// Blending off changes the fill cost, never the pixels: each case is drawn over blue and read.
TEST_F(RendererTest, OnlyFullyOpaqueQuadsUnderAnOverBlendDrawWithoutBlending) {
    Image holed = solidImage(4, 4, kRed);
    holed.pixel(3, 3)[3] = 254;  // one pixel short of opaque is not opaque
    struct Case {
        const char* name;
        Image texel;
        Color4B vertex;
        BlendFunc blend;
        bool opaque;
        Color4B expected;  // at the middle of the window
    };
    const Case cases[] = {
        {"opaque picture", solidImage(4, 4, kRed), {255, 255, 255, 255}, blend::PREMULTIPLIED, true, kRed},
        {"opaque picture, tinted", solidImage(4, 4, {255, 255, 255, 255}), {0, 255, 0, 255}, blend::PREMULTIPLIED,
         true, {0, 255, 0, 255}},
        {"opaque picture, straight blend", solidImage(4, 4, kRed), {255, 255, 255, 255}, blend::STRAIGHT, true, kRed},
        {"opaque picture faded", solidImage(4, 4, kRed), {128, 128, 128, 128}, blend::PREMULTIPLIED, false,
         {128, 0, 127, 255}},
        {"opaque picture, additive", solidImage(4, 4, kRed), {255, 255, 255, 255}, blend::ADDITIVE, false,
         {255, 0, 255, 255}},
        {"picture with one soft pixel", holed, {255, 255, 255, 255}, blend::PREMULTIPLIED, false, kRed},
        {"half transparent picture", solidImage(4, 4, {255, 0, 0, 128}), {255, 255, 255, 255},
         blend::PREMULTIPLIED, false, {128, 0, 127, 255}},
    };
    for (const Case& c : cases) {
        Texture* t = Texture::createFromImage(c.texel);
        bool everyPixelOpaque = true;
        for (size_t i = 3; i < c.texel.rgba.size(); i += 4) everyPixelOpaque = everyPixelOpaque && c.texel.rgba[i] == 255;
        EXPECT_EQ(t->opaque(), everyPixelOpaque) << c.name;
        begin({0, 0, 1, 1});
        draw(t, quad(Rect(0, 0, 768, 1024), c.vertex), c.blend);
        r().endFrame();
        EXPECT_EQ(r().opaqueQuadsLastFrame(), c.opaque ? 1 : 0) << c.name;
        EXPECT_TRUE(near(at(frame(), 48, 64), c.expected, 3)) << c.name;
    }
}

// A quad that cannot change a pixel is not drawn at all (and not counted); one that can is.
TEST_F(RendererTest, QuadsOutsideTheTargetOrInvisibleAreCulled) {
    constexpr Color4B kWhite{255, 255, 255, 255}, kClear{0, 0, 0, 0};
    struct Case {
        const char* name;
        Rect rect;
        Color4B vertex;
        BlendFunc blend;
        bool drawn;
    };
    const Case cases[] = {
        {"in the window", Rect(100, 100, 50, 50), kWhite, blend::PREMULTIPLIED, true},
        {"parked far away", Rect(20000, 20000, 50, 50), kWhite, blend::PREMULTIPLIED, false},
        {"left of the window", Rect(-60, 100, 50, 50), kWhite, blend::PREMULTIPLIED, false},
        {"below the window", Rect(100, -60, 50, 50), kWhite, blend::PREMULTIPLIED, false},
        {"touching the right edge", Rect(768, 100, 50, 50), kWhite, blend::PREMULTIPLIED, false},
        {"overlapping the top edge", Rect(100, 1000, 50, 50), kWhite, blend::PREMULTIPLIED, true},
        {"larger than the window", Rect(-100, -100, 1000, 1300), kWhite, blend::PREMULTIPLIED, true},
        {"opacity 0", Rect(100, 100, 50, 50), kClear, blend::PREMULTIPLIED, false},
        {"opacity 0, straight", Rect(100, 100, 50, 50), {255, 255, 255, 0}, blend::STRAIGHT, false},
        {"opacity 0, additive", Rect(100, 100, 50, 50), {255, 255, 255, 0}, blend::ADDITIVE, false},
        // Premultiplied light with no alpha adds itself: a glow, not nothing.
        {"glow without alpha", Rect(100, 100, 50, 50), {255, 255, 255, 0}, blend::PREMULTIPLIED, true},
        {"multiply at alpha 0", Rect(100, 100, 50, 50), kClear, {blend::DST_COLOR, blend::ZERO}, true},
    };
    for (const Case& c : cases) {
        begin();
        draw(nullptr, quad(c.rect, c.vertex), c.blend);
        r().endFrame();
        EXPECT_EQ(r().quadsLastFrame(), c.drawn ? 1 : 0) << c.name;
    }
    // Against the target drawn into: a render texture's own size, not the window's.
    Fbo small;
    begin();
    r().pushTarget(small.fbo, 32, 32, Size(32, 32));
    draw(nullptr, quad(Rect(40, 0, 8, 8)));    // inside the window, outside the target
    draw(nullptr, quad(Rect(0, 0, 8, 8)));
    r().popTarget();
    r().endFrame();
    EXPECT_EQ(r().quadsLastFrame(), 1);
}

TEST_F(RendererTest, ReinitInAFreshContextRestoresTexturesFromKeptPixels) {
    Texture* t = Texture::createFromImage(solidImage(3, 3, {0, 255, 0, 255}));
    t->retain();
    // Lose the context the way a host does: a new one, nothing carried over.
    renderer_.reset();
    gl_ = std::make_unique<HeadlessGL>();
    ASSERT_TRUE(gl_->create(kWinW, kWinH));
    renderer_ = std::make_unique<Renderer>();
    ASSERT_TRUE(renderer_->init());
    t->reload();
    begin();
    draw(t, quad(Rect(0, 0, 768, 1024)));
    r().endFrame();
    EXPECT_TRUE(near(at(frame(), 40, 40), {0, 255, 0, 255}));
    t->release();
}

}  // namespace
