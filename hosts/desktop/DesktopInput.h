// Turns SDL's mouse, touch and key events into the game's touches and back key.
//
// - The left mouse button is finger 0.
// - Holding Ctrl or Shift while the button is down adds a second finger (id kMirrorFinger) at
//   the mirror image of the mouse around the window centre: moving the mouse towards the
//   centre pinches in, away from it pinches out. Releasing the key lifts that finger.
// - Real touch-screen fingers are fingers 1, 2, ... (the lowest free number), placed from
//   SDL's normalised coordinates onto the window.
// - Escape, Backspace and the Android-style AC Back key are the device back key.
// Positions go to the game in drawable pixels, origin top left, like the surface size.
#pragma once
#include <SDL.h>

#include <map>

class DesktopInput {
public:
    static constexpr int kMirrorFinger = 99;

    // Window size in screen units and drawable size in pixels (they differ on HiDPI screens).
    void setSizes(int windowW, int windowH, int drawableW, int drawableH);
    void handle(const SDL_Event& e);

private:
    void mouse(int phase, float x, float y);
    void mirror(int phase);
    void finger(const SDL_TouchFingerEvent& f, int phase);
    static void send(int phase, int n, const int* ids, const float* xs, const float* ys);

    float scaleX_ = 1, scaleY_ = 1;
    int drawW_ = 1, drawH_ = 1;
    bool mouseDown_ = false, mirrorDown_ = false;
    float mouseX_ = 0, mouseY_ = 0;  // drawable pixels
    std::map<SDL_FingerID, int> fingers_;
};
