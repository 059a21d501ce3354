// Every scene of the scene table, one after the other in the game launched offscreen:
//   - build cold: the scene made and its first frame drawn with none of its pictures cached
//     (each decoded from its file), and warm: the same with every picture in the texture cache;
//   - while its busiest tool works (its drive: its section of bench/drives.txt, a headless-host
//     script that starts on the open scene; the default section for a scene without one): the
//     frame time with the GPU's work (p50, p99), draw calls per frame, overdraw (pixels filled
//     per window pixel) and the texture cache's memory;
//   - "one screen ms": what filling the window once costs on this GL (frames of full-window
//     quads of one blended picture, the median frame over the screens it filled), measured
//     just before each scene's drive (the machine's pace drifts over a run, and a process's
//     first frames run slower: one measure at the start is thrown away); "fill / one screen
//     ms" is the median over the scenes;
//   - "fill floor ms": the scene's most filled frame's screens (overdraw max) times one screen,
//     and "frame p99 / fill floor", "frame p50 / fill floor": the p99 and the p50 of all its
//     frame times over that one floor (a frame that fills less than the most still counts
//     against the most);
//   - each frame against its own floor (its own overdraw times one screen): "busiest frames",
//     how many frames fill within 3 % of the most any frame filled, and "busiest frame / own
//     floor", the median ratio over those, so that one noisy frame does not decide it; "frame /
//     own floor p90" and "p99", over every frame of the drive.
// Frames are fill-bound on software GL: a ratio near 1.0 means the frame does little besides
// filling pixels. The drive starts as its scene opens, so its first frames carry the uploads of
// what is fetched ahead for the next scene (a few MiB a frame): they show in the p99, rarely in
// the busiest frames. The GL's two rasterizer threads are kept one a core (see pinRasterizers;
// BRINDELLE_BENCH_FREE_RASTERIZERS=1 leaves them to the scheduler, as before); the one screen is
// measured the same way. On a loaded machine the p99 is the scheduler's as much as ours.
// A scene added to the table is measured with the default drive until it gets its own.
//
//   bench_scene_report [CLASS...]   (default every scene)
//   BRINDELLE_BENCH_SHOTS=DIR keeps the drives' shots there, to see what they do.
//   BRINDELLE_BENCH_FRAMES=DIR keeps each scene's frames there (SCENE.tsv, one line a frame).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sched.h>
#include <unistd.h>

#include "Figures.h"
#include "OffscreenDirector.h"
#include "ScriptRunner.h"
#include "brindelle.h"
#include "director/Director.h"
#include "render/Renderer.h"
#include "render/Texture.h"
#include "render/native/HeadlessGL.h"
#include "render/TextureCache.h"
#include "render/TexturePrefetcher.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

namespace {

constexpr int kWarmBuilds = 5;
constexpr const char* kDrives = BRINDELLE_BENCH_DIR "/drives.txt";
constexpr double kMB = 1 << 20;

// The running scene replaced by an empty one, and every picture nobody holds dropped: those
// the prefetcher decoded ahead for it too (the scene before it in the table is often the one
// before it on the road of play), or its cold build would find them ready.
void dropEveryPicture() {
    eng::Director* d = eng::Director::getInstance();
    d->replaceScene(eng::Scene::create());
    d->getPrefetcher()->expect({}, {});
    d->getPrefetcher()->waitIdle();
    brindelle_frame(1.0 / 60);
    d->getTextureCache()->removeUnused();
}

// What filling the window once costs: frames of kScreens full-window quads of a blended
// (not opaque) picture, the median frame over the screens it filled, with the prefetcher idle.
double oneScreenMs(eng::HeadlessGL& gl) {
    constexpr int kScreens = 8, kFrames = 24;
    eng::Image img;
    img.width = 768;
    img.height = 1024;
    img.rgba.resize(size_t(img.width) * img.height * 4);
    for (size_t i = 0; i < img.rgba.size(); i += 4) {
        const size_t px = i / 4;
        img.rgba[i] = uint8_t(px % 251), img.rgba[i + 1] = uint8_t(px % 241), img.rgba[i + 2] = 180;
        img.rgba[i + 3] = 250;  // blended, as most of a scene's pictures
    }
    eng::Director* d = eng::Director::getInstance();
    // Nothing decoded or uploaded ahead alongside: the floor is the fill alone.
    d->getPrefetcher()->waitIdle();
    d->getPrefetcher()->uploadReady();
    eng::Scene* scene = eng::Scene::create();
    eng::Texture* t = eng::Texture::createFromImage(img);
    for (int i = 0; i < kScreens; ++i) {
        eng::Sprite* s = eng::Sprite::createWithTexture(t);
        s->setPosition(384, 512);
        scene->addChild(s);
    }
    d->replaceScene(scene);
    std::vector<double> ms;
    for (int f = 0; f < kFrames; ++f) {
        const auto t0 = std::chrono::steady_clock::now();
        brindelle_frame(1.0 / 60);
        gl.finish();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    const double filled = double(d->getRenderer()->pixelsFilledLastFrame()) / (768.0 * 1024.0);
    return percentile(ms, 0.5) / filled;
}

double buildMs(eng::HeadlessGL& gl, const char* scene) {
    const auto t0 = std::chrono::steady_clock::now();
    brindelle_open_scene(scene);  // the factory builds it ...
    brindelle_frame(1.0 / 60);    // ... and the next frame swaps it in and draws it
    gl.finish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// The scene's section of bench/drives.txt, or the default one; the other lines are left blank,
// so that the line a drive stops on is numbered as in the file.
std::string driveFor(const std::string& scene) {
    std::ifstream file(kDrives);
    std::string line, own, fallback;
    bool inOwn = false, inDefault = false, found = false;
    while (std::getline(file, line)) {
        if (!line.empty() && line[0] == '[') {
            std::istringstream names(line.substr(1, line.find(']') - 1));
            inOwn = inDefault = false;
            for (std::string name; names >> name;) {
                inOwn = inOwn || name == scene;
                inDefault = inDefault || name == "default";
            }
            found = found || inOwn;
            line.clear();
        }
        own += (inOwn ? line : "") + "\n";
        fallback += (inDefault ? line : "") + "\n";
    }
    return found ? own : fallback;
}

// Plays the scene's drive with frame stats on; false (and a note) if it stopped early.
bool drive(eng::HeadlessGL& gl, const std::string& scene, const std::string& shots, FrameStats& stats) {
    HeadlessOptions opt;
    opt.stats = true;
    opt.shotDir = shots + "/" + scene;
    HeadlessHooks hooks;
    hooks.present = [&gl](bool wait) { wait ? gl.finish() : gl.present(); };
    hooks.saveShot = [&gl](const std::string& path) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        eng::Image shot = gl.readPixels();
        shot.premultiplied = false;
        return shot.savePNG(path, false);
    };
    ScriptRunner runner(opt, hooks);
    std::istringstream script(driveFor(scene));
    const int code = runner.run(script);
    stats = runner.stats();
    if (code != 0)
        std::printf("%s: its drive in %s stopped early (exit %d; the line is on stderr)\n", scene.c_str(), kDrives, code);
    return code == 0;
}

// Each frame against its own fill floor: its time over its screens filled times one screen.
// The busiest frames are those filling within kBusiest of the most any frame filled; their
// median ratio says what the scene's heaviest frame costs besides its fill, without one noisy
// frame deciding it.
struct OwnFloor {
    std::vector<double> ratio;  // a frame's, in order
    size_t busiest = 0;         // frames within kBusiest of the most filled
    double busiestRatio = 0;    // their median ratio
};

OwnFloor ownFloor(const FrameStats& stats, double screenMs) {
    constexpr double kBusiest = 0.03;
    OwnFloor own;
    const double most = percentile(stats.overdraw, 1.0);
    std::vector<double> busiest;
    for (size_t i = 0; i < stats.frame.size() && i < stats.overdraw.size(); ++i) {
        const double floorMs = stats.overdraw[i] * screenMs;
        own.ratio.push_back(floorMs > 0 ? stats.frame[i] * 1e3 / floorMs : 0);
        if (stats.overdraw[i] >= most * (1 - kBusiest)) busiest.push_back(own.ratio.back());
    }
    own.busiest = busiest.size();
    own.busiestRatio = percentile(busiest, 0.5);
    return own;
}

// One line a frame (its time, its update's and drawing calls', the CPU all threads used,
// screens filled, draw calls, its ratio to its own floor), to see which frames are slow and why.
void keepFrames(const char* dir, const std::string& scene, const FrameStats& stats, const OwnFloor& own) {
    std::filesystem::create_directories(dir);
    std::ofstream out(std::filesystem::path(dir) / (scene + ".tsv"));
    out << "frame\tms\tupdate ms\trender ms\tcpu ms\toverdraw\tdraw calls\t/ own floor\n";
    for (size_t i = 0; i < own.ratio.size(); ++i)
        out << i << '\t' << stats.frame[i] * 1e3 << '\t' << stats.update[i] * 1e3 << '\t' << stats.render[i] * 1e3
            << '\t' << stats.cpu[i] * 1e3 << '\t' << stats.overdraw[i] << '\t' << stats.drawCalls[i] << '\t'
            << own.ratio[i] << '\n';
}

// Each of the software GL's rasterizer threads ("llvmpipe-N") kept on a core of its own among
// those the bench may use. Left to the scheduler, both are now and then woken onto the same
// core and fill one after the other, and the frame takes twice its time with the other core
// idle (its CPU time then equals its wall time instead of twice it): every fifth frame or so,
// in every scene alike, the splash's single picture too. That is the kernel's placement of the
// GL's threads, not this game's work, and it would hide what the game's own frames cost.
// Returns how many were placed.
int pinRasterizers() {
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return 0;
    std::vector<int> cores;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &allowed)) cores.push_back(c);
    int placed = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (name.rfind("llvmpipe-", 0) != 0 || cores.empty()) continue;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cores[size_t(std::atoi(name.c_str() + 9)) % cores.size()], &one);
        if (sched_setaffinity(std::stoi(task.path().filename().string()), sizeof one, &one) == 0) ++placed;
    }
    return placed;
}

}  // namespace

int main(int argc, char** argv) {
    const std::set<std::string> only(argv + 1, argv + argc);
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("brindelle-bench-scenes-" + std::to_string(getpid()));
    const char* keep = std::getenv("BRINDELLE_BENCH_SHOTS");
    const std::string shots = keep && *keep ? keep : (dir / "shots").string();
    const char* framesDir = std::getenv("BRINDELLE_BENCH_FRAMES");
    if (framesDir && !*framesDir) framesDir = nullptr;
    if (!std::ifstream(kDrives)) {
        std::fprintf(stderr, "cannot read %s\n", kDrives);
        return 1;
    }
    eng::HeadlessGL gl;
    if (!launchGameOffscreen(gl, dir.c_str())) return 1;
    const char* freeRasterizers = std::getenv("BRINDELLE_BENCH_FREE_RASTERIZERS");
    if (!(freeRasterizers && *freeRasterizers))
        std::printf("the GL's rasterizer threads: %d kept on cores of their own\n", pinRasterizers());
    oneScreenMs(gl);  // the first frames of a process run slower (its shaders, its pages)
    std::vector<double> screens;
    int status = 0;
    for (int i = 0; const char* scene = brindelle_debug_scene_name(i); ++i) {
        if (!only.empty() && !only.count(scene)) continue;
        // The floor is measured just before the drive: the machine's pace drifts over a run.
        const double screenMs = oneScreenMs(gl);
        screens.push_back(screenMs);
        dropEveryPicture();
        const double cold = buildMs(gl, scene);
        std::vector<double> warm;
        for (int w = 0; w < kWarmBuilds; ++w) warm.push_back(buildMs(gl, scene));
        FrameStats stats;
        if (!drive(gl, scene, shots, stats)) status = 1;
        figure(scene, "build cold ms", cold);
        figure(scene, "build warm ms", percentile(warm, 0.5));
        figure(scene, "frame p50 ms", percentile(stats.frame, 0.5) * 1e3);
        figure(scene, "frame p99 ms", percentile(stats.frame, 0.99) * 1e3);
        figure(scene, "draw calls p50", percentile(stats.drawCalls, 0.5));
        figure(scene, "draw calls max", percentile(stats.drawCalls, 1.0));
        figure(scene, "overdraw p50", percentile(stats.overdraw, 0.5));
        figure(scene, "overdraw max", percentile(stats.overdraw, 1.0));
        figure(scene, "texture MB max", percentile(stats.textureBytes, 1.0) / kMB);
        const double floorMs = percentile(stats.overdraw, 1.0) * screenMs;
        figure(scene, "one screen ms", screenMs);
        figure(scene, "fill floor ms", floorMs);
        figure(scene, "frame p99 / fill floor", percentile(stats.frame, 0.99) * 1e3 / floorMs);
        figure(scene, "frame p50 / fill floor", percentile(stats.frame, 0.5) * 1e3 / floorMs);
        const OwnFloor own = ownFloor(stats, screenMs);
        figure(scene, "busiest frames", double(own.busiest));
        figure(scene, "busiest frame / own floor", own.busiestRatio);
        figure(scene, "frame / own floor p90", percentile(own.ratio, 0.9));
        figure(scene, "frame / own floor p99", percentile(own.ratio, 0.99));
        if (framesDir) keepFrames(framesDir, scene, stats, own);
        std::fflush(stdout);
    }
    figure("fill", "one screen ms", percentile(screens, 0.5));
    brindelle_shutdown();
    std::filesystem::remove_all(dir);
    return status;
}
