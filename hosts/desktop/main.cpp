// The desktop host: the game in an SDL2 window with a GL ES 2 context, played with the mouse
// or a touch screen, with sound. A thin backend: it talks to the game only through brindelle.h.
//
//   brindelle_desktop [--assets DIR] [--data DIR] [--height PX] [--frames N] [--no-sound]
//
// The window is portrait 3:4, 75% of the screen's height unless --height says otherwise, and
// resizable: the game's design space is stretched to whatever size it has. Losing focus or
// minimising sends the game to the background (frame loop and music stop); coming back
// brings it to the foreground. Settings and the game's writable folder live in
// $XDG_DATA_HOME/brindelle; analytics reports go to analytics.log there.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "DesktopInput.h"
#include "HostServices.h"
#include "brindelle.h"

namespace {

struct Options {
    std::string assetDir, dataDir;
    int height = 0;
    long frames = -1;  // run for ever
    bool sound = true;
};

int usage(const char* why) {
    std::fprintf(stderr, "%s\nusage: brindelle_desktop [--assets DIR] [--data DIR] [--height PX] [--frames N] "
                         "[--no-sound]\n", why);
    return 2;
}

bool parse(int argc, char** argv, Options& o, int& exitCode) {
#ifdef BRINDELLE_ASSET_DIR
    o.assetDir = BRINDELLE_ASSET_DIR;
#endif
    if (const char* a = std::getenv("BRINDELLE_ASSETS")) o.assetDir = a;
    o.dataDir = userDataDir();
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        if (a == "--no-sound") { o.sound = false; continue; }
        if (a == "--help" || a == "-h") { exitCode = usage("The Brindelle bridal makeover game."); return false; }
        if (!v) { exitCode = usage(("unknown option or missing value: " + a).c_str()); return false; }
        ++i;
        if (a == "--assets") o.assetDir = v;
        else if (a == "--data") o.dataDir = v;
        else if (a == "--height") o.height = std::atoi(v);
        else if (a == "--frames") o.frames = std::atol(v);
        else { exitCode = usage(("unknown option " + a).c_str()); return false; }
    }
    return true;
}

// Portrait 3:4 at 75% of the usable screen height (or the height asked for).
void windowSize(int askedHeight, int& w, int& h) {
    SDL_Rect usable{0, 0, 1024, 768};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    h = askedHeight > 0 ? askedHeight : usable.h * 3 / 4;
    if (h < 200) h = 200;
    w = h * 3 / 4;
}

class Window {
public:
    ~Window() { close(); }
    void close() {
        if (gl_) SDL_GL_DeleteContext(gl_);
        if (window_) SDL_DestroyWindow(window_);
        gl_ = nullptr;
        window_ = nullptr;
    }
    bool open(int w, int h) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
        window_ = SDL_CreateWindow("Brindelle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) return false;
        gl_ = SDL_GL_CreateContext(window_);
        if (!gl_) return false;
        SDL_GL_MakeCurrent(window_, gl_);
        vsync_ = SDL_GL_SetSwapInterval(1) == 0;
        return true;
    }
    void sizes(int& w, int& h, int& dw, int& dh) const {
        SDL_GetWindowSize(window_, &w, &h);
        SDL_GL_GetDrawableSize(window_, &dw, &dh);
    }
    void swap() { SDL_GL_SwapWindow(window_); }
    bool vsync() const { return vsync_; }
    Uint32 id() const { return SDL_GetWindowID(window_); }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext gl_ = nullptr;
    bool vsync_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    int exitCode = 0;
    if (!parse(argc, argv, opt, exitCode)) return exitCode;

    // Touches arrive as touches; SDL's synthetic mouse events for them would double them.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "brindelle: no window system: %s\n", SDL_GetError());
        return 1;
    }
    int w = 0, h = 0;
    windowSize(opt.height, w, h);
    Window window;
    if (!window.open(w, h)) {
        std::fprintf(stderr, "brindelle: no GL ES 2 window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }

    HostServices host;
    host.writableDir = opt.dataDir + "/";
    host.analyticsLog = opt.dataDir + "/analytics.log";
    host.picturesDir = userPicturesDir();
    if (!makeDirs(opt.dataDir)) std::fprintf(stderr, "brindelle: cannot make %s\n", opt.dataDir.c_str());
    const std::string language = deviceLanguage();

    brindelle_library_load(nullptr);
    brindelle_set_asset_dir(opt.assetDir.c_str());
    brindelle_set_writable_dir(host.writableDir.c_str());
    brindelle_set_device_language(language.c_str());
    host.registerAll();
    brindelle_use_audio_device(opt.sound ? 1 : 0);
    int ww = 0, wh = 0, dw = 0, dh = 0;
    window.sizes(ww, wh, dw, dh);
    DesktopInput input;
    input.setSizes(ww, wh, dw, dh);
    brindelle_surface_ready(dw, dh);
    std::printf("[brindelle] playing in a %d x %d window; assets %s, data %s, language %s\n", dw, dh,
                opt.assetDir.c_str(), opt.dataDir.c_str(), language.c_str());
    std::fflush(stdout);

    bool running = true, background = false;
    auto toBackground = [&](bool on) {
        if (on == background) return;
        background = on;
        if (on) brindelle_enter_background();
        else brindelle_enter_foreground();
    };
    Uint64 last = SDL_GetPerformanceCounter();
    const double tick = 1.0 / double(SDL_GetPerformanceFrequency());
    for (long frame = 0; running && (opt.frames < 0 || frame < opt.frames); ++frame) {
        SDL_Event e;
        // In the background nothing moves: wait for events instead of spinning.
        bool have = background ? SDL_WaitEventTimeout(&e, 100) : SDL_PollEvent(&e);
        for (; have; have = SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) running = false;
            if (e.type == SDL_WINDOWEVENT && e.window.windowID == window.id()) {
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        window.sizes(ww, wh, dw, dh);
                        input.setSizes(ww, wh, dw, dh);
                        brindelle_surface_resized(dw, dh);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED: toBackground(true); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED: toBackground(false); break;
                    default: break;
                }
            }
            input.handle(e);
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        double dt = double(now - last) * tick;
        last = now;
        if (background) continue;
        if (dt > 0.25) dt = 0.25;  // a stall (a dragged window) must not fast-forward the game
        brindelle_frame(dt);
        window.swap();
        // Without vsync, keep to about 60 frames a second rather than a busy loop.
        if (!window.vsync()) {
            const double spent = double(SDL_GetPerformanceCounter() - now) * tick;
            if (spent < 1.0 / 60) SDL_Delay(Uint32((1.0 / 60 - spent) * 1000));
        }
    }
    brindelle_shutdown();  // frees the game's GL objects while the context is still current
    window.close();
    SDL_Quit();
    return 0;
}
