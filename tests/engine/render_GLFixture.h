// A GL ES 2 context and renderer shared by the render tests of one suite, with helpers to build
// quads in design points and to read back pixels.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "base/Geometry.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "render/native/HeadlessGL.h"
#include "render/Image.h"
#include "render/Renderer.h"
#include "render/Texture.h"

namespace rendertest {

// Window pixels and design points differ on purpose, so the projection's scaling is exercised.
constexpr int kWinW = 96, kWinH = 128;
constexpr eng::Size kDesign{768, 1024};

inline eng::QuadVertex vert(float x, float y, float u, float v, eng::Color4B c) {
    return {x, y, u, v, c.r, c.g, c.b, c.a};
}

struct Quad {
    eng::QuadVertex v[4];
};

// The whole picture on rect `r` (design points), every corner coloured `c`.
inline Quad quad(eng::Rect r, eng::Color4B c = {}) {
    return {{vert(r.minX(), r.minY(), 0, 1, c), vert(r.maxX(), r.minY(), 1, 1, c),
             vert(r.minX(), r.maxY(), 0, 0, c), vert(r.maxX(), r.maxY(), 1, 0, c)}};
}

inline eng::Image solidImage(int w, int h, eng::Color4B c) {
    eng::Image img;
    img.width = w;
    img.height = h;
    img.rgba.resize(size_t(w) * h * 4);
    for (size_t i = 0; i < img.rgba.size(); i += 4) {
        img.rgba[i] = c.r;
        img.rgba[i + 1] = c.g;
        img.rgba[i + 2] = c.b;
        img.rgba[i + 3] = c.a;
    }
    return img;
}

inline eng::Color4B at(const eng::Image& img, int x, int y) {
    const uint8_t* p = img.pixel(x, y);
    return {p[0], p[1], p[2], p[3]};
}

inline ::testing::AssertionResult near(eng::Color4B got, eng::Color4B want, int tol = 2) {
    auto off = [tol](int a, int b) { return std::abs(a - b) > tol; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b) || off(got.a, want.a))
        return ::testing::AssertionFailure()
               << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << "," << int(got.a)
               << ") want (" << int(want.r) << "," << int(want.g) << "," << int(want.b) << ","
               << int(want.a) << ")";
    return ::testing::AssertionSuccess();
}

class GLTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        gl_ = std::make_unique<eng::HeadlessGL>();
        if (!gl_->create(kWinW, kWinH)) return;
        renderer_ = std::make_unique<eng::Renderer>();
        if (!renderer_->init()) renderer_.reset();
    }
    static void TearDownTestSuite() {
        eng::AutoreleasePool::current().drain();
        renderer_.reset();  // its GL objects go before the context
        gl_.reset();
    }
    void SetUp() override {
        ASSERT_TRUE(gl_->valid()) << "no OpenGL ES 2 context: " << gl_->error();
        ASSERT_TRUE(renderer_) << "the renderer's shader did not build";
        eng::logcapture::clear();
    }
    void TearDown() override { eng::AutoreleasePool::current().drain(); }

    eng::Renderer& r() { return *renderer_; }
    void begin(eng::Color4F clear = {0, 0, 0, 1}) { r().beginFrame(kWinW, kWinH, kDesign, clear); }
    void draw(const eng::Texture* t, const Quad& q, eng::BlendFunc b = eng::blend::PREMULTIPLIED) {
        r().drawQuad(t, q.v, b);
    }
    eng::Image frame() { return gl_->readPixels(); }

    static inline std::unique_ptr<eng::HeadlessGL> gl_;
    static inline std::unique_ptr<eng::Renderer> renderer_;
};

}  // namespace rendertest
