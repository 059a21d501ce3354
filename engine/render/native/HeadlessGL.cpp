#include "render/native/HeadlessGL.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstring>

#include "base/Log.h"

namespace eng {

namespace {

// The fence calls of EGL_KHR_fence_sync, looked up once; all three or none.
struct FenceCalls {
    PFNEGLCREATESYNCKHRPROC create;
    PFNEGLCLIENTWAITSYNCKHRPROC wait;
    PFNEGLDESTROYSYNCKHRPROC destroy;
    explicit operator bool() const { return create && wait && destroy; }
};

const FenceCalls& fenceCalls() {
    static const FenceCalls calls{
        reinterpret_cast<PFNEGLCREATESYNCKHRPROC>(eglGetProcAddress("eglCreateSyncKHR")),
        reinterpret_cast<PFNEGLCLIENTWAITSYNCKHRPROC>(eglGetProcAddress("eglClientWaitSyncKHR")),
        reinterpret_cast<PFNEGLDESTROYSYNCKHRPROC>(eglGetProcAddress("eglDestroySyncKHR")),
    };
    return calls;
}

bool hasExtension(const char* list, const char* name) {
    if (!list) return false;
    const size_t n = std::strlen(name);
    for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += n)
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    return false;
}

EGLConfig chooseConfig(EGLDisplay dpy, EGLint surfaceType) {
    const EGLint attrs[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, surfaceType,
                            EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                            EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(dpy, attrs, &config, 1, &count) || count == 0) return nullptr;
    return config;
}

}  // namespace

HeadlessGL::~HeadlessGL() {
    if (!display_) return;
    EGLDisplay dpy = display_;
    if (context_) {
        eglMakeCurrent(dpy, surface_ ? surface_ : EGL_NO_SURFACE, surface_ ? surface_ : EGL_NO_SURFACE,
                       context_);
        dropFence();
        destroyFramebuffer();
        eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(dpy, context_);
    }
    if (surface_) eglDestroySurface(dpy, surface_);
    // The display stays initialised for the life of the process. EGL displays are singletons per
    // platform, shared with anything else in the process (SDL's offscreen driver); terminating
    // it would pull their contexts away too, and it unloads the driver before LeakSanitizer
    // can name the allocations Mesa keeps for good. Initialising it again is free.
    eglReleaseThread();
}

bool HeadlessGL::fail(const std::string& why) {
    error_ = "HeadlessGL: " + why;
    log("%s", error_.c_str());
    return false;
}

bool HeadlessGL::create(int w, int h) {
    if (valid()) {
        resize(w, h);
        return true;
    }
    if (!openSurfaceless() && !openPbuffer())
        return fail("no OpenGL ES 2 through EGL (" + error_ + ")");
    width_ = w;
    height_ = h;
    makeFramebuffer();
    if (!fbo_) return fail("cannot make the offscreen framebuffer");
    return true;
}

bool HeadlessGL::openSurfaceless() {
    const char* clientExts = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay || !hasExtension(clientExts, "EGL_MESA_platform_surfaceless")) {
        error_ = "surfaceless platform unavailable";
        return false;
    }
    EGLDisplay dpy = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (dpy == EGL_NO_DISPLAY || !eglInitialize(dpy, nullptr, nullptr)) {
        error_ = "surfaceless display does not initialise";
        return false;
    }
    display_ = dpy;
    if (!hasExtension(eglQueryString(dpy, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context")) {
        error_ = "no surfaceless contexts";
        return false;
    }
    EGLConfig config = chooseConfig(dpy, 0);
    if (!config) {
        error_ = "no RGBA8 ES2 config on the surfaceless display";
        return false;
    }
    return makeContext(config);
}

bool HeadlessGL::openPbuffer() {
    display_ = nullptr;  // a surfaceless display that opened but could not serve us stays idle
    EGLDisplay dpy = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (dpy == EGL_NO_DISPLAY || !eglInitialize(dpy, nullptr, nullptr)) {
        error_ += "; default display does not initialise";
        return false;
    }
    display_ = dpy;
    EGLConfig config = chooseConfig(dpy, EGL_PBUFFER_BIT);
    if (!config) {
        error_ += "; no RGBA8 ES2 pbuffer config";
        return false;
    }
    const EGLint pbAttrs[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
    surface_ = eglCreatePbufferSurface(dpy, config, pbAttrs);
    if (!surface_) {
        error_ += "; cannot create a pbuffer";
        return false;
    }
    return makeContext(config);
}

bool HeadlessGL::makeContext(void* config) {
    if (!eglBindAPI(EGL_OPENGL_ES_API)) return false;
    const EGLint ctxAttrs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext ctx = eglCreateContext(display_, config, EGL_NO_CONTEXT, ctxAttrs);
    if (ctx == EGL_NO_CONTEXT) {
        error_ += "; cannot create an ES2 context";
        return false;
    }
    EGLSurface s = surface_ ? surface_ : EGL_NO_SURFACE;
    if (!eglMakeCurrent(display_, s, s, ctx)) {
        eglDestroyContext(display_, ctx);
        error_ += "; cannot make the context current";
        return false;
    }
    context_ = ctx;
    config_ = config;
    error_.clear();
    return true;
}

bool HeadlessGL::recreateContext() {
    if (!valid()) return false;
    dropFence();
    destroyFramebuffer();
    EGLDisplay dpy = display_;
    eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(dpy, context_);
    context_ = nullptr;
    if (!makeContext(config_)) return fail("cannot re-create the context (" + error_ + ")");
    makeFramebuffer();
    return fbo_ != 0 || fail("cannot make the offscreen framebuffer");
}

void HeadlessGL::makeFramebuffer() {
    // A texture attachment: RGBA8 textures are renderable in every ES 2 (and WebGL 1) driver,
    // RGBA8 renderbuffers only with an extension.
    glGenTextures(1, &colorTex_);
    glBindTexture(GL_TEXTURE_2D, colorTex_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTex_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        destroyFramebuffer();
        return;
    }
    glViewport(0, 0, width_, height_);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void HeadlessGL::destroyFramebuffer() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (colorTex_) glDeleteTextures(1, &colorTex_);
    fbo_ = colorTex_ = 0;
}

void HeadlessGL::resize(int w, int h) {
    if (!valid() || (w == width_ && h == height_)) return;
    destroyFramebuffer();
    width_ = w;
    height_ = h;
    makeFramebuffer();
}

Image HeadlessGL::readPixels() const {
    Image img;
    if (!fbo_) return img;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    std::vector<uint8_t> raw(size_t(width_) * height_ * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    // GL rows start at the bottom; pictures start at the top.
    img.width = width_;
    img.height = height_;
    img.rgba.resize(raw.size());
    const size_t stride = size_t(width_) * 4;
    for (int y = 0; y < height_; ++y)
        std::memcpy(&img.rgba[size_t(y) * stride], &raw[size_t(height_ - 1 - y) * stride], stride);
    img.premultiplied = true;  // what our premultiplied blending leaves in the framebuffer
    return img;
}

void HeadlessGL::present() {
    if (!context_) return;
    // A frame's fence, then the wait for the frame before's: the rasterizer is at most one frame
    // behind, as behind a window's double buffer. Mesa frees what the frames drew with (the
    // pictures a scene switch dropped, the frames' bins) only once it knows them finished;
    // flushed frames nobody waits for keep all that for as long as nobody asks.
    const FenceCalls& egl = fenceCalls();
    EGLSyncKHR fence = egl ? egl.create(display_, EGL_SYNC_FENCE_KHR, nullptr) : EGL_NO_SYNC_KHR;
    glFlush();
    if (lastFence_) {
        egl.wait(display_, lastFence_, 0, EGL_FOREVER_KHR);
        egl.destroy(display_, lastFence_);
    }
    lastFence_ = fence == EGL_NO_SYNC_KHR ? nullptr : fence;
}

void HeadlessGL::dropFence() {
    if (!lastFence_) return;  // a fence is kept only when the calls were there to make it
    fenceCalls().destroy(display_, lastFence_);
    lastFence_ = nullptr;
}

void HeadlessGL::finish() {
    if (!context_) return;
    glFinish();
    dropFence();  // nothing is left to wait for
}

}  // namespace eng
