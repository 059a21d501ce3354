/*
 * Turns SDL events into touch sets for the game. handle() sorts the events, mouse(), mirror() and
 * finger() turn positions into surface pixels, and send() passes each set to the recorder and then
 * to the game. The last mouse position is kept because a key press that adds or lifts the mirror
 * finger carries no position of its own. After a resize setSizes() has to run again, or positions
 * are scaled for the old window.
 */
#include "DesktopInput.h"

#include <string>

#include "ScriptFile.h"
#include "SessionRecorder.h"
#include "brindelle.h"

namespace {
using script::kBegan;
using script::kCancelled;
using script::kEnded;
using script::kMoved;

bool modifierHeld() { return (SDL_GetModState() & (KMOD_CTRL | KMOD_SHIFT)) != 0; }

bool isModifier(SDL_Keycode k) {
    return k == SDLK_LCTRL || k == SDLK_RCTRL || k == SDLK_LSHIFT || k == SDLK_RSHIFT;
}
}  // namespace

void DesktopInput::setSizes(int windowW, int windowH, int drawableW, int drawableH, SDL_Rect surface) {
    drawW_ = drawableW > 0 ? drawableW : 1;
    drawH_ = drawableH > 0 ? drawableH : 1;
    // Mouse events come in window units but touches go out in pixels: a window 400 wide with a
    // drawable 800 wide gives a scale of 2. A window size of zero falls back to 1 rather than
    // dividing by it.
    scaleX_ = windowW > 0 ? float(drawW_) / float(windowW) : 1;
    scaleY_ = windowH > 0 ? float(drawH_) / float(windowH) : 1;
    surface_ = surface;
    if (surface_.w <= 0) surface_.w = 1;
    if (surface_.h <= 0) surface_.h = 1;
}

void DesktopInput::send(script::TouchPhase phase, int n, const int* ids, const float* xs, const float* ys) {
    float px[2], py[2];
    std::string written[2];
    // The arrays above hold two points, so a larger set is dropped before it can overrun them.
    if (n > 2) return;
    for (int i = 0; i < n; ++i) {
        const script::Written d = script::designPoint(xs[i], ys[i], surface_.w, surface_.h);
        px[i] = script::pixelX(d.x, surface_.w);
        py[i] = script::pixelY(d.y, surface_.h);
        written[i] = d.text;
    }
    // Written before the game is called, so the touch is already on file if that call crashes.
    if (recorder_) recorder_->touches(phase, n, ids, written);
    switch (phase) {
        case kBegan: brindelle_touches_begin(n, ids, px, py); break;
        case kMoved: brindelle_touches_move(n, ids, px, py); break;
        case kEnded: brindelle_touches_end(n, ids, px, py); break;
        default: brindelle_touches_cancel(n, ids, px, py); break;
    }
}

void DesktopInput::mouse(script::TouchPhase phase, float x, float y) {
    // With a scale of 2 and a surface starting at x = 100, a mouse at x = 80 lands on surface
    // pixel 60.
    mouseX_ = x * scaleX_ - float(surface_.x);
    mouseY_ = y * scaleY_ - float(surface_.y);
    if (phase == kBegan) mouseDown_ = true;
    const int id = 0;
    // The mouse finger and its mirror move together, as one two-finger set.
    if (mirrorDown_ && phase == kMoved) {
        const int ids[2] = {0, kMirrorFinger};
        const float xs[2] = {mouseX_, float(surface_.w) - mouseX_};
        const float ys[2] = {mouseY_, float(surface_.h) - mouseY_};
        send(kMoved, 2, ids, xs, ys);
        return;
    }
    // The mirror finger lifts before the mouse finger and goes down after it, so it is never down
    // alone.
    if (phase == kEnded && mirrorDown_) mirror(kEnded);
    send(phase, 1, &id, &mouseX_, &mouseY_);
    if (phase == kBegan && modifierHeld()) mirror(kBegan);
    if (phase == kEnded) mouseDown_ = false;
}

void DesktopInput::mirror(script::TouchPhase phase) {
    // Beginning while it is down or ending while it is up does nothing, so the game gets no
    // doubled begin or end.
    if ((phase == kBegan) == mirrorDown_) return;
    const int id = kMirrorFinger;
    // On a 600 x 800 surface a mouse at (200, 100) puts the mirror finger at (400, 700).
    const float x = float(surface_.w) - mouseX_, y = float(surface_.h) - mouseY_;
    send(phase, 1, &id, &x, &y);
    mirrorDown_ = phase == kBegan;
}

void DesktopInput::finger(const SDL_TouchFingerEvent& f, script::TouchPhase phase) {
    int id = 0;
    auto it = fingers_.find(f.fingerId);
    if (phase == kBegan) {
        if (it != fingers_.end()) return;
        // With 1 and 3 held, the next finger gets 2. Counting starts at 1 because 0 is the mouse.
        auto taken = [&](int n) {
            for (auto& held : fingers_)
                if (held.second == n) return true;
            return false;
        };
        id = 1;  // the lowest number no finger holds
        while (taken(id)) ++id;
        fingers_[f.fingerId] = id;
    } else {
        // A move or lift of a finger that has no entry has no number to report, so it is dropped.
        if (it == fingers_.end()) return;
        id = it->second;
        if (phase == kEnded || phase == kCancelled) fingers_.erase(it);
    }
    const float x = f.x * float(drawW_) - float(surface_.x), y = f.y * float(drawH_) - float(surface_.y);
    send(phase, 1, &id, &x, &y);
}

void DesktopInput::cancelAll() {
    if (mouseDown_) {
        if (mirrorDown_) mirror(kCancelled);
        const int id = 0;
        send(kCancelled, 1, &id, &mouseX_, &mouseY_);
        mouseDown_ = false;
    }
}

bool DesktopInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a touch as a mouse event marked SDL_TOUCH_MOUSEID; skipping
            // those keeps one touch from arriving as two fingers.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !mouseDown_)
                mouse(kBegan, float(e.button.x), float(e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID && mouseDown_) mouse(kMoved, float(e.motion.x), float(e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mouseDown_)
                mouse(kEnded, float(e.button.x), float(e.button.y));
            break;
        case SDL_FINGERDOWN: finger(e.tfinger, kBegan); break;
        case SDL_FINGERMOTION: finger(e.tfinger, kMoved); break;
        case SDL_FINGERUP: finger(e.tfinger, kEnded); break;
        case SDL_KEYDOWN:
            if (e.key.repeat) break;
            if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE ||
                e.key.keysym.sym == SDLK_AC_BACK) {
                if (recorder_) recorder_->backKey();
                brindelle_back_key();
                return true;
            }
            if (mouseDown_ && isModifier(e.key.keysym.sym)) mirror(kBegan);
            break;
        case SDL_KEYUP:
            // With both Ctrl and Shift held, letting go of one keeps the mirror finger down until
            // the other is released too.
            if (mirrorDown_ && isModifier(e.key.keysym.sym) && !modifierHeld()) mirror(kEnded);
            break;
        case SDL_WINDOWEVENT:
            // Leaving the window with the button down: SDL still reports the release, but a
            // lost focus may not; lift the fingers so nothing stays stuck down.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) cancelAll();
            break;
        default: break;
    }
    return false;
}
