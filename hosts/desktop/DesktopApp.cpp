#include "DesktopApp.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <vector>

#ifdef BRINDELLE_HAS_ALSA
#include <alsa/asoundlib.h>
#endif

#include "ScriptFile.h"
#include "ScriptRunner.h"
#include "brindelle.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

double seconds() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

// Portrait 3:4 at 75% of the usable screen height, or the size asked for, kept at 3:4.
void initialSize(const DesktopOptions& o, int& w, int& h) {
    // These values stand only if both display queries fail.
    SDL_Rect usable{0, 0, 1024, 768};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    h = o.height > 0 ? o.height : usable.h * 3 / 4;
    if (h < 200) h = 200;
    // A requested width counts only when it is exactly 3:4 with the final height: 600 x 800
    // passes, since 600 * 4 == 800 * 3. With 700 x 800 the width becomes 800 * 3 / 4 = 600.
    w = o.width > 0 && o.width * 4 == h * 3 ? o.width : h * 3 / 4;
}

// The game's log on the terminal: everything with --verbose; by default only what a player
// must know about (no sound device).
void logLine(void* verbose, const char* line) {
    const std::string l = line;
    if (*static_cast<bool*>(verbose) || l.rfind("Audio: no sound", 0) == 0) std::fprintf(stderr, "%s\n", line);
}

#ifdef BRINDELLE_HAS_ALSA
void alsaSaysNothing(const char*, int, const char*, int, const char*, ...) {}
#endif

// SDL opens the sound device through ALSA, whose library prints every step that fails (eight
// lines where there is no sound card). The game's own line says what a player needs to know;
// --verbose leaves ALSA's as they are.
void quietSoundLibrary(bool verbose) {
#ifdef BRINDELLE_HAS_ALSA
    snd_lib_error_set_handler(verbose ? nullptr : alsaSaysNothing);  // nullptr: ALSA's own
#else
    (void)verbose;
#endif
}

}  // namespace

int DesktopApp::start() {
    if (!opt_.replayFile.empty()) {
        if (!std::ifstream(opt_.replayFile)) {
            std::fprintf(stderr, "brindelle: cannot read %s\n", opt_.replayFile.c_str());
            return 2;
        }
        const std::string refused = takeReplayOptions(script::optionsLine(opt_.replayFile), opt_);
        if (!refused.empty()) {
            std::fprintf(stderr, "brindelle: %s: %s\n", opt_.replayFile.c_str(), refused.c_str());
            return 2;
        }
    }
    GameWindow::useUtf8Titles();
    quietSoundLibrary(opt_.verbose);
    // Touches arrive as touches; SDL's synthetic mouse events for them would double them.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "brindelle: no window system: %s\n", SDL_GetError());
        return 1;
    }
    started_ = true;
    int w = 0, h = 0;
    initialSize(opt_, w, h);
    if (!window_.open(w, h, opt_.fullscreen)) {
        std::fprintf(stderr, "brindelle: no GL ES 2 window: %s\n", SDL_GetError());
        return 1;
    }

    host_.writableDir = opt_.dataDir + "/";
    host_.analyticsLog = opt_.dataDir + "/analytics.log";
    // A replay is someone else's session played back: its shares are not the player's pictures.
    host_.picturesDir = opt_.replayFile.empty() ? userPicturesDir() : "";
    host_.verbose = opt_.verbose;
    host_.onShared = [this](const std::string& to) { window_.notice("picture saved as " + to, 6); };
    if (!makeDirs(opt_.dataDir)) std::fprintf(stderr, "brindelle: cannot make %s\n", opt_.dataDir.c_str());
    if (!opt_.seedGiven) opt_.seed = unsigned(SDL_GetPerformanceCounter() ^ uint64_t(std::time(nullptr)));

    brindelle_library_load(nullptr);
    brindelle_tune_allocator(1);  // the game is this whole process
    brindelle_set_log_handler(logLine, &opt_.verbose);
    brindelle_set_asset_dir(opt_.assetDir.c_str());
    brindelle_set_writable_dir(host_.writableDir.c_str());
    brindelle_set_device_language(opt_.language.c_str());
    brindelle_set_random_seed(opt_.seed);
    host_.registerAll();
    brindelle_use_audio_device(opt_.sound ? 1 : 0);
    const SDL_Rect s = window_.surface();
    brindelle_surface_ready(s.w, s.h);
    placeGame();
    // The launch frame, as the headless host runs it before a script: not the player's time.
    brindelle_frame(kFrame);
    window_.swap();

    HostServices::tell("settings and the game's files are in " + opt_.dataDir);
    HostServices::tell(host_.picturesDir.empty() ? "a replay saves no shared pictures"
                                                 : "shared pictures are saved in " + host_.picturesDir);
    if (opt_.verbose)
        HostServices::tell("a " + std::to_string(s.w) + " x " + std::to_string(s.h) + " game, assets " + opt_.assetDir +
                           ", language " + opt_.language + ", seed " + std::to_string(opt_.seed));
    if (!opt_.recordFile.empty()) {
        if (!recorder_.open(opt_.recordFile, s.w, s.h, opt_.language, opt_.seed)) {
            std::fprintf(stderr, "brindelle: cannot write %s\n", opt_.recordFile.c_str());
            return 2;
        }
        input_.setRecorder(&recorder_);
        HostServices::tell("recording this session to " + opt_.recordFile);
    }
    return 0;
}

// Mouse and touch mapping depends on the window's sizes and surface, so this must run again
// whenever the surface changes.
void DesktopApp::placeGame() {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    window_.sizes(ww, wh, dw, dh);
    input_.setSizes(ww, wh, dw, dh, window_.surface());
    window_.placeGame();
}

// Losing focus and being minimized can both arrive for one switch; the early return makes the
// second a no-op, so the recording and the game see one change.
void DesktopApp::setBackground(bool on) {
    if (on == background_) return;
    background_ = on;
    if (on) {
        recorder_.background();
        brindelle_enter_background();
    } else {
        recorder_.foreground();
        brindelle_enter_foreground();
    }
}

// Returns true when a frame has to run before the next event is handled; step() then stops
// polling. Quitting only clears running_, and the loops end when they next check it.
bool DesktopApp::event(const SDL_Event& e) {
    if (e.type == SDL_QUIT) running_ = false;
    // Key repeats are skipped so that holding F11 does not flip the mode back and forth. The early
    // return keeps the shortcut from the game's input.
    if (e.type == SDL_KEYDOWN && !e.key.repeat &&
        (e.key.keysym.sym == SDLK_F11 || (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))) {
        window_.toggleFullscreen();
        return false;
    }
    if (e.type == SDL_WINDOWEVENT && e.window.windowID == window_.id()) {
        switch (e.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                if (window_.resized()) {
                    placeGame();
                    const SDL_Rect s = window_.surface();
                    recorder_.note("the window changed size: the game now draws " + std::to_string(s.w) + " x " +
                                   std::to_string(s.h));
                }
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                if (background_) {  // nothing runs, but the window must show the game again
                    brindelle_redraw();
                    window_.swap();
                }
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED:
                input_.handle(e);  // lifts the fingers first
                setBackground(true);
                return false;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED:
                if (!background_) return false;
                setBackground(false);
                return true;  // a replay runs a frame after "foreground"
            default: break;
        }
    }
    return input_.handle(e);
}

// The recorder and framesRun_ advance together with the game, one per frame, so the recorded frame
// count matches what was played.
void DesktopApp::frame() {
    brindelle_frame(kFrame);
    recorder_.frames(1);
    ++framesRun_;
    window_.swap();
}

// Events left in the queue after one that needs a frame wait for the next step(), which keeps
// their order relative to frames. Such an event forces one frame even when `frames` is 0. In the
// background no frame runs.
bool DesktopApp::step(int frames) {
    SDL_Event e;
    bool frameNow = false;
    while (!frameNow && SDL_PollEvent(&e)) frameNow = event(e);
    if (background_) return running_;
    if (frameNow && frames < 1) frames = 1;
    for (int i = 0; i < frames; ++i) frame();
    window_.tick(double(SDL_GetTicks64()) / 1000.0);
    return running_;
}

int DesktopApp::run() { return opt_.replayFile.empty() ? runLive() : runReplay(); }

int DesktopApp::runLive() {
    double base = seconds();
    long due = 0;
    while (running_ && (opt_.frames < 0 || framesRun_ < opt_.frames)) {
        if (background_) {
            SDL_WaitEventTimeout(nullptr, 100);  // nothing moves: wait, leaving the event queued
            step(0);
            base = seconds();  // the time in the background is not the game's
            due = framesRun_;
            continue;
        }
        const long before = framesRun_;
        // The target is computed from a fixed base instead of adding up rounded steps, so no error
        // builds up. With due 100 and 0.06 s passed it is 100 + 3 = 103; if 101 frames have run, 2
        // are owed.
        const long target = due + long((seconds() - base) / kFrame);
        long frames = target - framesRun_;
        if (frames > 8) {  // a stall (a dragged window): no fast-forward, go on from now
            base = seconds();
            due = framesRun_;
            frames = 1;
        }
        // The count can be negative after an event forced a frame ahead of the clock; nothing is
        // owed then.
        step(frames > 0 ? int(frames) : 0);
        // Sleeps only when no frame ran, so the loop does not spin a processor core while waiting
        // for the next one.
        if (framesRun_ == before && !window_.vsync()) SDL_Delay(2);
        else if (framesRun_ == before) SDL_Delay(1);
    }
    return 0;
}

int DesktopApp::runReplay() {
    HeadlessOptions ho;
    const SDL_Rect s = window_.surface();
    ho.width = s.w;
    ho.height = s.h;
    ho.language = opt_.language;
    ho.seed = opt_.seed;
    ho.confined = true;  // a recording from someone else writes nowhere but here
    double next = seconds();
    ScriptRunner runner(
        ho, [this](const std::string& path) { return window_.saveShot(path); },
        [this, &next](bool) {
            window_.swap();
            // Keep the window alive and the replay at the game's own speed.
            SDL_Event e;
            while (SDL_PollEvent(&e))
                if (e.type == SDL_QUIT) running_ = false;
            if (!running_) {
                // std::exit() does not unwind the stack, so the cleanup has to be called
                // explicitly first.
                finish();
                std::exit(0);
            }
            // `next` is an absolute deadline, so the milliseconds cut off by the cast do not add
            // up. When the replay is late, the deadline moves to now and no burst of fast frames
            // follows.
            next += kFrame;
            const double now = seconds();
            if (next > now) SDL_Delay(Uint32((next - now) * 1000));
            else next = now;
        });
    std::ifstream in(opt_.replayFile);
    HostServices::tell("replaying " + opt_.replayFile);
    const int code = runner.run(in);
    HostServices::tell(code == 0 ? "the replay ran to its end" : "the replay stopped early");
    // Stay on the last frame until the player closes the window.
    while (running_ && opt_.frames < 0) {
        SDL_Event e;
        if (!SDL_WaitEventTimeout(&e, 100)) continue;
        if (e.type == SDL_QUIT) running_ = false;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {
            brindelle_redraw();
            window_.swap();
        }
    }
    return code;
}

// A second call does nothing, thanks to started_. The log handler stays until after the shutdown
// so that its messages still get through, and SDL goes last because the window depends on it.
void DesktopApp::finish() {
    if (!started_) return;
    started_ = false;
    recorder_.close();
    brindelle_shutdown();  // frees the game's GL objects while the context is still current
    brindelle_set_log_handler(nullptr, nullptr);
    window_.close();
    SDL_Quit();
}
