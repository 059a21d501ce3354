#include "GameWindow.h"

#include <GLES2/gl2.h>

#include <langinfo.h>

#include <algorithm>
#include <clocale>
#include <cstring>
#include <vector>

#include "brindelle.h"
#include "render/Image.h"

namespace {
const char kTitle[] = "Brindelle";
bool utf8Titles = false;
}

bool GameWindow::useUtf8Titles() {
    // Only the character type: numbers are still read and written the C way.
    setlocale(LC_CTYPE, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) setlocale(LC_CTYPE, "C.UTF-8");
    utf8Titles = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    return utf8Titles;
}

SDL_Rect GameWindow::fit(int w, int h) {
    if (w <= 0 || h <= 0) return {0, 0, 0, 0};
    // Tries the full width first, then the full height if that is too tall. For 1920 x 1080 the
    // first try is 2560 high, so the result is 810 x 1080 at x = 555.
    int fw = w, fh = w * 4 / 3;
    if (fh > h) {
        fh = h;
        fw = h * 3 / 4;
    }
    return {(w - fw) / 2, (h - fh) / 2, fw, fh};
}

bool GameWindow::open(int width, int height, bool fullscreen) {
    // These must be set before the window is created, since SDL chooses its pixel format from
    // them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) return false;
    gl_ = SDL_GL_CreateContext(window_);
    // The window stays in window_ on this path; close(), also called by the destructor, destroys
    // it.
    if (!gl_) return false;
    SDL_GL_MakeCurrent(window_, gl_);
    // SDL returns 0 when the swap interval is accepted. If it is not, vsync() tells the caller not
    // to count on swap() for its timing.
    vsync_ = SDL_GL_SetSwapInterval(1) == 0;
    SDL_SetWindowMinimumSize(window_, 150, 200);
    SDL_GetWindowSize(window_, &lastW_, &lastH_);
    measure();
    return true;
}

void GameWindow::close() {
    // The context goes before its window, and the cleared pointers make a second call do nothing.
    if (gl_) SDL_GL_DeleteContext(gl_);
    if (window_) SDL_DestroyWindow(window_);
    gl_ = nullptr;
    window_ = nullptr;
}

void GameWindow::sizes(int& windowW, int& windowH, int& drawableW, int& drawableH) const {
    SDL_GetWindowSize(window_, &windowW, &windowH);
    drawableW = drawW_;
    drawableH = drawH_;
}

void GameWindow::measure() {
    SDL_GL_GetDrawableSize(window_, &drawW_, &drawH_);
    surface_ = fit(drawW_, drawH_);
}

bool GameWindow::resized() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const Uint32 flags = SDL_GetWindowFlags(window_);
    const bool managed = flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED);
    if (!managed && w > 0 && h > 0) {
        if (w * 4 != h * 3) {
            // Follow the side the user dragged further; the other one gives way, in whole steps
            // of 3 x 4 pixels: any other size leaves a band of a pixel beside the game.
            const int dw = w > lastW_ ? w - lastW_ : lastW_ - w, dh = h > lastH_ ? h - lastH_ : lastH_ - h;
            const int steps = std::max(1, dw * 4 > dh * 3 ? w / 3 : h / 4);
            w = steps * 3;
            h = steps * 4;
        }
        keepOnScreen(w, h);
        SDL_GetWindowSize(window_, &w, &h);
    }
    lastW_ = w;
    lastH_ = h;
    const SDL_Rect before = surface_;
    measure();
    return std::memcmp(&before, &surface_, sizeof before) != 0;
}

// Never past the display the window is on, title bar and frame included: a window that grew
// at its old top-left hides the game's lower buttons where no mouse reaches them.
void GameWindow::keepOnScreen(int w, int h) {
    SDL_Rect usable{0, 0, 0, 0};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        SDL_SetWindowSize(window_, w, h);
        return;
    }
    int top = 0, left = 0, bottom = 0, right = 0;  // stay 0 without a window manager
    SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right);
    const SDL_Rect most = fit(usable.w - left - right, usable.h - top - bottom);
    if (most.h >= 4 && h > most.h) {
        h = most.h - most.h % 4;  // exactly 3:4
        w = h * 3 / 4;
    }
    int x = 0, y = 0, oldW = 0, oldH = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_GetWindowSize(window_, &oldW, &oldH);
    const int nx = std::max(usable.x + left, std::min(x, usable.x + usable.w - right - w));
    const int ny = std::max(usable.y + top, std::min(y, usable.y + usable.h - bottom - h));
    if (w != oldW || h != oldH) SDL_SetWindowSize(window_, w, h);
    if (nx != x || ny != y) SDL_SetWindowPosition(window_, nx, ny);
}

void GameWindow::toggleFullscreen() {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// For a drawable 1001 high with an 800-high surface at y = 100, the bottom edge is at 1001 - 100 -
// 800 = 101.
void GameWindow::placeGame() const {
    // GL counts rows from the bottom.
    brindelle_surface_viewport(surface_.x, drawH_ - surface_.y - surface_.h, surface_.w, surface_.h);
}

void GameWindow::notice(const std::string& text, double seconds) {
    // An em dash where titles are UTF-8; where no UTF-8 locale exists, plain ASCII.
    SDL_SetWindowTitle(window_, (std::string(kTitle) + (utf8Titles ? " \xe2\x80\x94 " : " - ") + text).c_str());
    noticeUntil_ = double(SDL_GetTicks64()) / 1000.0 + seconds;
    noticeShown_ = true;
}

void GameWindow::tick(double now) {
    if (noticeShown_ && now >= noticeUntil_) {
        SDL_SetWindowTitle(window_, kTitle);
        noticeShown_ = false;
    }
}

bool GameWindow::saveShot(const std::string& path) const {
    // Drawn again into a picture of our own: the back buffer's contents after a swap are
    // undefined, and an RGBA texture is what the headless host's screenshots are read from.
    const int w = surface_.w, h = surface_.h;
    if (w <= 0 || h <= 0) return false;
    GLuint tex = 0, fbo = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
    std::vector<uint8_t> raw(size_t(w) * size_t(h) * 4);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        // The texture holds just the surface, without the black border, so the game draws at its
        // origin; placeGame() below restores the window's offset.
        brindelle_surface_viewport(0, 0, w, h);
        brindelle_redraw();
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
        placeGame();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fbo);
    glDeleteTextures(1, &tex);
    // Tested only now so that the window's framebuffer is bound again and both GL objects are
    // deleted on failure too.
    if (!complete) return false;
    eng::Image img;
    img.width = w;
    img.height = h;
    img.rgba.resize(raw.size());
    const size_t stride = size_t(w) * 4;
    for (int y = 0; y < h; ++y)  // GL rows start at the bottom
        std::memcpy(&img.rgba[size_t(y) * stride], &raw[size_t(h - 1 - y) * stride], stride);
    img.premultiplied = true;
    return img.savePNG(path);
}
