// Scene switches: the time of the frame that replaces one screen by another, cold (pictures
// loaded for the first time) and warm, and what a thousand switches leave behind (live
// objects, cached textures, resident memory). The game runs through its entry interface on
// an offscreen GL context, as in the headless host.
//
//   bench_scene_switch [SWITCHES]   (default 1000)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "OffscreenDirector.h"
#include "brindelle.h"
#include "director/Director.h"
#include "render/HeadlessGL.h"
#include "render/TextureCache.h"

namespace {

long residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

double switchMs(const eng::HeadlessGL& gl, const char* scene) {
    auto t0 = std::chrono::steady_clock::now();
    brindelle_open_scene(scene);  // the factory builds the new screen ...
    brindelle_frame(1.0 / 60);    // ... and this frame swaps it in and draws it
    gl.present();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

}  // namespace

int main(int argc, char** argv) {
    const int switches = argc > 1 ? std::max(2, std::atoi(argv[1])) : 1000;
    eng::HeadlessGL gl;
    if (!launchGameOffscreen(gl, "/tmp/brindelle-bench-switch")) return 1;

    const char* scenes[] = {"HelloWorld", "char_selection", "girl1_selection", "girl2_selection", "girl3_selection"};
    const int kinds = int(std::size(scenes));
    std::vector<double> cold, warm;
    for (int i = 0; i < kinds; ++i) cold.push_back(switchMs(gl, scenes[i]));
    const int64_t objects0 = eng::Ref::liveCount();
    const long rss0 = residentKiB();
    for (int i = 0; i < switches; ++i) warm.push_back(switchMs(gl, scenes[i % kinds]));
    const int64_t objects1 = eng::Ref::liveCount();
    const long rss1 = residentKiB();
    const size_t textures = eng::Director::getInstance()->getTextureCache()->size();

    printf("cold switch (first visit of %d screens): p50 %.2f ms  max %.2f ms\n", kinds, percentile(cold, 0.5),
           percentile(cold, 1.0));
    printf("switch after the first visit (%d):     p50 %.2f ms  p99 %.2f ms\n", switches, percentile(warm, 0.5),
           percentile(warm, 0.99));
    printf("live objects before/after: %lld / %lld\n", (long long)objects0, (long long)objects1);
    printf("resident memory before/after: %ld / %ld KiB (%+ld KiB)\n", rss0, rss1, rss1 - rss0);
    printf("textures cached at the end: %zu\n", textures);
    brindelle_shutdown();
    return 0;
}
