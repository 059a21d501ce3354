// Turns SDL's mouse, touch and key events into the game's touches and back key.
//
// - The left mouse button is finger 0.
// - Holding Ctrl or Shift while the button is down adds a second finger (id kMirrorFinger) at
//   the mirror image of the mouse around the game's centre: moving the mouse towards the
//   centre pinches in, away from it pinches out. Releasing the key lifts that finger.
// - Real touch-screen fingers are fingers 1, 2, ... (the lowest free number), placed from
//   SDL's normalised coordinates onto the window.
// - Escape, Backspace and the Android-style AC Back key are the device back key.
// Every point goes to the game as the design point a recording writes, turned back into a
// pixel of the game's surface (the 3:4 area of the window it draws in, origin top left) the
// way a replay does it: what the game is given is what a replay of the recording gives it.
#pragma once
#include <SDL.h>

#include <map>

#include "ScriptFile.h"

class SessionRecorder;

class DesktopInput {
public:
    static constexpr int kMirrorFinger = 99;

    // Window size in screen units, drawable size in pixels (they differ on HiDPI screens) and
    // the game's surface within the drawable (pixels, origin top left).
    void setSizes(int windowW, int windowH, int drawableW, int drawableH, SDL_Rect surface);
    void setRecorder(SessionRecorder* recorder) { recorder_ = recorder; }
    // Returns true for the back key: the host runs a frame before the next event.
    bool handle(const SDL_Event& e);
    // Lifts every finger still down (the window lost focus).
    void cancelAll();

private:
    void mouse(script::TouchPhase phase, float x, float y);
    void mirror(script::TouchPhase phase);
    void finger(const SDL_TouchFingerEvent& f, script::TouchPhase phase);
    void send(script::TouchPhase phase, int n, const int* ids, const float* xs, const float* ys);

    float scaleX_ = 1, scaleY_ = 1;
    SDL_Rect surface_{0, 0, 1, 1};
    int drawW_ = 1, drawH_ = 1;
    bool mouseDown_ = false, mirrorDown_ = false;
    float mouseX_ = 0, mouseY_ = 0;  // surface pixels
    std::map<SDL_FingerID, int> fingers_;
    SessionRecorder* recorder_ = nullptr;
};
