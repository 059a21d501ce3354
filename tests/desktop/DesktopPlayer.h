// What the desktop host's tests share: the options of a game in a test window, a command's
// output, and a player that feeds the window SDL events as a person would: the mouse at the
// window pixel of a design point, a touch screen's fingers, keys and focus.
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "DesktopApp.h"
#include "brindelle.h"

// A silent game of w x h pixels with its data in `dataDir`.
inline DesktopOptions testWindowOptions(const std::string& dataDir, const char* language, int w, int h) {
    DesktopOptions o;
    o.assetDir = BRINDELLE_ASSET_DIR;
    o.dataDir = dataDir;
    o.language = language;
    o.width = w;
    o.height = h;
    o.sound = false;
    return o;
}

// What a shell command prints on stdout; its exit code in `code` (-1 if it did not exit).
inline std::string commandOutput(const std::string& cmd, int* code = nullptr) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    const int status = pclose(p);
    if (code) *code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

class Player {
public:
    Player(DesktopApp& app) : app_(app) {}

    void frames(int n) { app_.step(n); }
    // A design point as the window pixel the mouse would be at.
    SDL_Point pixel(float x, float y) const {
        const SDL_Rect s = app_.surface();
        return {s.x + int(x * float(s.w) / 768.0f), s.y + int((1024.0f - y) * float(s.h) / 1024.0f)};
    }
    void button(Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = app_.windowId();
        e.button.button = SDL_BUTTON_LEFT;
        const SDL_Point p = pixel(x, y);
        e.button.x = p.x;
        e.button.y = p.y;
        SDL_PushEvent(&e);
    }
    void motion(float x, float y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = app_.windowId();
        const SDL_Point p = pixel(x, y);
        e.motion.x = p.x;
        e.motion.y = p.y;
        SDL_PushEvent(&e);
    }
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x / 768.0f;
        e.tfinger.y = (1024.0f - y) / 1024.0f;
        SDL_PushEvent(&e);
    }
    void key(SDL_Keycode k) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = app_.windowId();
        e.key.keysym.sym = k;
        SDL_PushEvent(&e);
        e.type = SDL_KEYUP;
        SDL_PushEvent(&e);
    }
    void focus(bool gained) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = app_.windowId();
        e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_PushEvent(&e);
    }
    // Clicks the picture on show, then lets the screen settle.
    void click(const char* picture, int settle = 30) {
        float x = 0, y = 0;
        ASSERT_TRUE(brindelle_debug_find_picture(picture, &x, &y)) << picture;
        button(SDL_MOUSEBUTTONDOWN, x, y);
        frames(1);
        button(SDL_MOUSEBUTTONUP, x, y);
        frames(settle);
    }

private:
    DesktopApp& app_;
};
