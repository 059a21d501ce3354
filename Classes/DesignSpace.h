// The game's design space: every screen is laid out in 768 x 1024 points, origin bottom left,
// and stretched exactly to the window. Plain data with no engine types, so the art generator,
// the hosts and the tests read the same numbers as the scenes.
#pragma once

namespace designspace {

constexpr int kWidth = 768;
constexpr int kHeight = 1024;

struct WindowPoint {
    float x, y;
};

// Where a design point lands in a window of w x h pixels whose origin is its top left corner:
// the form in which a host reports touches.
constexpr WindowPoint toWindow(float x, float y, int w, int h) {
    return {x * float(w) / float(kWidth), (float(kHeight) - y) * float(h) / float(kHeight)};
}

}  // namespace designspace
