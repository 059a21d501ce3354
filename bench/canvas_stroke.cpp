// Painting on the design canvas: the time of one finger move that stamps a row of brushes into
// the canvas (one stamp a point), with the GPU's work waited for, for short and long moves, the
// plain brush and the rainbow (whose colour changes on every stamp), and the share (the picture
// drawn without the controls and written as PNG). The game runs through its entry interface on
// an offscreen GL context, as in the headless host.
//
//   bench_canvas_stroke [ROUNDS]   (default 30)
#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Figures.h"
#include "OffscreenDirector.h"
#include "brindelle.h"
#include "render/native/HeadlessGL.h"

namespace {

// Window pixels of a design point (the window is the design size here).
void touch(int phase, float x, float y) {
    const int id = 0;
    const float wy = 1024 - y;
    if (phase == 0) brindelle_touches_begin(1, &id, &x, &wy);
    else if (phase == 1) brindelle_touches_move(1, &id, &x, &wy);
    else brindelle_touches_end(1, &id, &x, &wy);
}

double medianMs(int rounds, const std::function<void()>& fn) {
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        fn();
        glFinish();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// One move of `length` points across the middle of the canvas (the finger already down).
double moveMs(int rounds, float length) {
    return medianMs(rounds, [length] {
        touch(0, 384 - length / 2, 600);
        touch(1, 384 + length / 2, 600);
        touch(2, 384 + length / 2, 600);
    });
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 30;
    eng::HeadlessGL gl;
    if (!launchGameOffscreen(gl, "/tmp/brindelle-bench-canvas")) return 1;
    brindelle_open_scene("Design");
    brindelle_frame(1.0 / 60);

    // A frame with nothing painted, to set the moves against.
    const double frame = medianMs(rounds, [&] { brindelle_frame(1.0 / 60); gl.present(); });
    figure("canvas", "a frame ms", frame);
    // A move: its landing stamp, the move (a stamp a point) and the lift.
    for (float length : {10.0f, 100.0f, 600.0f})
        figure("canvas", "a move of " + std::to_string(int(length)) + " points ms", moveMs(rounds, length));
    // The rainbow swatch, second item of the colour strip.
    touch(0, 94, 190);
    touch(2, 94, 190);
    brindelle_frame(1.0 / 60);
    figure("canvas", "a rainbow move of 600 points ms", moveMs(rounds, 600));
    const double share = medianMs(std::max(3, rounds / 5), [] {
        touch(0, 700, 900);
        touch(2, 700, 900);
    });
    figure("canvas", "a share ms", share);  // drawn without the controls, saved as PNG
    fflush(stdout);
    brindelle_shutdown();
    return 0;
}
