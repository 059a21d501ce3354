// Scene switches: the time of the frame that replaces one screen by another, for every scene of
// the scene table in turn: its first visit (its pictures loaded for the first time) and its
// visits after that, each after a dwell of kDwellFrames frames on the scene before (as a player
// stays a moment: the prefetcher has had its time), and what the switches leave behind (live
// objects, cached textures, resident memory) and use on the way (the peak of resident memory,
// and of texture memory in each scene with what is fetched ahead for the next). The game runs
// through its entry interface on an offscreen GL context, as in the headless host. Nothing is
// logged inside the timed switches: the lines a switch logs are caught and printed after them.
//
// The dwell frames run back to back, as fast as the GL takes them; on software GL that keeps
// every core busy, so the decoding workers (which yield to the frame) get little of the dwell.
// A second, shorter walk presents its dwell frames at 60 Hz, as a host whose buffer swap waits
// for the display does, and reports its switches as "after a paced dwell".
//
//   bench_scene_switch [SWITCHES]   (default 1000; rounded up to whole rounds of the table)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "Figures.h"
#include "OffscreenDirector.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "brindelle.h"
#include "director/Director.h"
#include "render/Texture.h"
#include "render/native/HeadlessGL.h"
#include "render/TextureCache.h"

namespace {

constexpr int kDwellFrames = 30;
constexpr int kPacedRounds = 5;  // of the scene table, in the paced walk
constexpr double kMiB = 1 << 20;

long residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

double switchMs(eng::HeadlessGL& gl, const char* scene) {
    auto t0 = std::chrono::steady_clock::now();
    brindelle_open_scene(scene);  // the factory builds the new screen ...
    brindelle_frame(1.0 / 60);    // ... and this frame swaps it in and draws it
    gl.finish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
    const int asked = argc > 1 ? std::max(2, std::atoi(argv[1])) : 1000;
    eng::HeadlessGL gl;
    if (!launchGameOffscreen(gl, "/tmp/brindelle-bench-switch")) return 1;
    std::vector<const char*> scenes;
    for (int i = 0; const char* s = brindelle_debug_scene_name(i); ++i) scenes.push_back(s);
    const int kinds = int(scenes.size());
    // Whole rounds of the table, so that the walk ends on the scene it started from and its
    // growth compares like with like.
    const int switches = (asked + kinds - 1) / kinds * kinds;

    // The log's lines go to this list while the switches are timed, not to stderr.
    std::vector<std::string> logged;
    eng::logcapture::setSink([&logged](const std::string& line) { logged.push_back(line); });
    std::map<std::string, double> cold, texturePeak;
    std::map<std::string, std::vector<double>> again;
    long rssPeak = 0;
    // The frames a player spends on the scene that just opened, each presented as a host
    // swaps its buffers (the rasteriser works them off as they come, not all at the next
    // switch); memory is sampled on each of the first walk's, which its peaks are of.
    auto dwell = [&](const char* s, bool paced) {
        for (int f = 0; f < kDwellFrames; ++f) {
            const auto start = std::chrono::steady_clock::now();
            brindelle_frame(1.0 / 60);
            gl.present();
            if (paced) {
                std::this_thread::sleep_until(start + std::chrono::microseconds(16667));
                continue;
            }
            rssPeak = std::max(rssPeak, residentKiB());
            texturePeak[s] = std::max(texturePeak[s], double(eng::Texture::liveBytes()) / kMiB);
        }
        gl.finish();
    };
    for (const char* s : scenes) {
        cold[s] = switchMs(gl, s);
        dwell(s, false);
    }
    const int64_t objects0 = eng::Ref::liveCount();
    const long rss0 = residentKiB();
    std::vector<double> all;
    for (int i = 0; i < switches; ++i) {
        const char* s = scenes[size_t(i % kinds)];
        again[s].push_back(switchMs(gl, s));
        all.push_back(again[s].back());
        rssPeak = std::max(rssPeak, residentKiB());
        dwell(s, false);
    }
    const int64_t objects1 = eng::Ref::liveCount();
    const long rss1 = residentKiB();
    const size_t textures = eng::Director::getInstance()->getTextureCache()->size();
    std::map<std::string, std::vector<double>> paced;
    std::vector<double> allPaced;
    // On from the scene the first walk ended on, after a paced dwell there too:
    // each paced switch is from the scene before it in the table, as in the first walk.
    dwell(scenes[size_t((switches - 1) % kinds)], true);
    for (int i = 0; i < kPacedRounds * kinds; ++i) {
        const char* s = scenes[size_t((switches + i) % kinds)];
        paced[s].push_back(switchMs(gl, s));
        allPaced.push_back(paced[s].back());
        dwell(s, true);
    }
    eng::logcapture::setSink(nullptr);

    for (const std::string& line : logged) std::fprintf(stderr, "%s\n", line.c_str());
    std::printf("%d switches through the %d scenes of the table, after a first visit of each, each after "
                "%d frames on the scene before, then %d after paced frames; the %zu lines they logged are on "
                "stderr\n",
                switches, kinds, kDwellFrames, kPacedRounds * kinds, logged.size());
    for (const char* s : scenes) {
        const std::string group = std::string("switch to ") + s;
        figure(group, "first visit ms", cold[s]);
        figure(group, "after a dwell p50 ms", percentile(again[s], 0.5));
        figure(group, "after a dwell p90 ms", percentile(again[s], 0.9));
        figure(group, "after a dwell p99 ms", percentile(again[s], 0.99));
        figure(group, "after a paced dwell p50 ms", percentile(paced[s], 0.5));
        figure(group, "after a paced dwell p90 ms", percentile(paced[s], 0.9));
        figure(group, "texture MB peak", texturePeak[s]);
    }
    figure("switches", "all after a dwell p50 ms", percentile(all, 0.5));
    figure("switches", "all after a dwell p90 ms", percentile(all, 0.9));
    figure("switches", "all after a dwell p99 ms", percentile(all, 0.99));
    figure("switches", "all after a paced dwell p50 ms", percentile(allPaced, 0.5));
    figure("switches", "all after a paced dwell p90 ms", percentile(allPaced, 0.9));
    figure("switches", "resident memory peak MB", double(rssPeak) / 1024);
    figure("switches", "live objects growth", double(objects1 - objects0));
    figure("switches", "resident memory growth MB", double(rss1 - rss0) / 1024);
    figure("switches", "textures cached at the end", double(textures));
    brindelle_shutdown();
    return 0;
}
