// An offscreen OpenGL ES 2 context for tests, benchmarks and the headless host.
//
// create() opens Mesa's surfaceless EGL platform (a pbuffer on the default display when that is
// missing), makes an ES 2 context current on this thread and binds a w x h RGBA8 framebuffer
// object that stands in for the window. readPixels() returns that framebuffer upright, top row
// first, like a screenshot.
//
// It does not make a window, swap buffers or share its context between threads.
#pragma once
#include <cstdint>
#include <string>

#include "render/Image.h"

namespace eng {

class HeadlessGL {
public:
    HeadlessGL() = default;
    ~HeadlessGL();
    HeadlessGL(const HeadlessGL&) = delete;
    HeadlessGL& operator=(const HeadlessGL&) = delete;

    // False (with a log line and error()) when no GL ES 2 is available at all.
    bool create(int w, int h);
    // Re-makes the framebuffer at the new size; its contents are lost.
    void resize(int w, int h);
    // What a phone does when the app comes back: the GL context is destroyed (with every
    // texture, buffer and shader in it) and a new one made current, with a new framebuffer.
    // Every GL name handed out before is meaningless afterwards. False if no new context.
    bool recreateContext();
    uint32_t framebuffer() const { return fbo_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Image readPixels() const;
    // What a window's buffer swap does: hands the frame's work to the driver and waits until the
    // frame before it is finished, so the rasterizer stays at most a frame behind and what
    // finished frames drew with is freed (Mesa keeps a deleted picture while a draw may need it).
    void present();
    // Waits until the GPU (Mesa's rasterizer threads) has finished the frame: for timing.
    void finish();

    bool valid() const { return context_ != nullptr; }
    const std::string& error() const { return error_; }

private:
    bool fail(const std::string& why);
    bool openSurfaceless();
    bool openPbuffer();
    bool makeContext(void* config);
    void makeFramebuffer();
    void destroyFramebuffer();

    void* display_ = nullptr;  // EGLDisplay, EGLContext, EGLSurface kept opaque here
    void* context_ = nullptr;
    void* surface_ = nullptr;
    void* config_ = nullptr;
    void* lastFence_ = nullptr;  // EGLSyncKHR of the frame presented last
    void dropFence();
    uint32_t fbo_ = 0, colorTex_ = 0;
    int width_ = 0, height_ = 0;
    std::string error_;
};

}  // namespace eng
