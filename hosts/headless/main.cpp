// The headless host: the game in an offscreen GL context on a virtual clock, driven by a
// script. Our test tool, demo recorder and the way to check the game without a screen.
//
//   brindelle_headless [--size WxH] [--writable DIR] [--assets DIR] [--lang CODE]
//                      [--scene NAME] [--shots DIR] [--stats] [--no-host METHOD]... SCRIPT|-
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

#include "ScriptRunner.h"
#include "brindelle.h"
#include "render/HeadlessGL.h"

namespace {

int usage(const char* why) {
    fprintf(stderr, "%s\nusage: brindelle_headless [--size WxH] [--writable DIR] [--assets DIR] [--lang CODE]\n"
                    "       [--scene NAME] [--shots DIR] [--stats] [--no-host METHOD]... SCRIPT|-\n", why);
    return 2;
}

// Every host method the game may call is answered by doing nothing: the library's host-call
// log (in "state") keeps them in order.
void recordOnly(void*, int, const char* const*) {}

void makeDirs(const std::string& path) {
    for (size_t i = 1; i <= path.size(); ++i)
        if (i == path.size() || path[i] == '/') mkdir(path.substr(0, i).c_str(), 0755);
}

}  // namespace

int main(int argc, char** argv) {
    HeadlessOptions opt;
#ifdef BRINDELLE_ASSET_DIR
    opt.assetDir = BRINDELLE_ASSET_DIR;
#endif
    opt.writableDir = "/tmp/brindelle-headless";
    std::set<std::string> withheld;
    std::string scriptPath;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--size") {
            const char* v = value();
            if (!v || sscanf(v, "%dx%d", &opt.width, &opt.height) != 2 || opt.width <= 0 || opt.height <= 0)
                return usage("--size needs WxH, e.g. 768x1024");
        } else if (a == "--writable" || a == "--assets" || a == "--lang" || a == "--scene" || a == "--shots" ||
                   a == "--no-host") {
            const char* v = value();
            if (!v) return usage((a + " needs a value").c_str());
            if (a == "--writable") opt.writableDir = v;
            else if (a == "--assets") opt.assetDir = v;
            else if (a == "--lang") opt.language = v;
            else if (a == "--scene") opt.scene = v;
            else if (a == "--shots") opt.shotDir = v;
            else withheld.insert(v);
        } else if (a == "--stats") {
            opt.stats = true;
        } else if (scriptPath.empty() && (a == "-" || a[0] != '-')) {
            scriptPath = a;
        } else {
            return usage(("unknown option " + a).c_str());
        }
    }
    if (scriptPath.empty()) return usage("no script given");
    std::ifstream file;
    if (scriptPath != "-") {
        file.open(scriptPath);
        if (!file) return usage(("cannot read " + scriptPath).c_str());
    }
    std::istream& script = scriptPath == "-" ? std::cin : file;
    if (!opt.shotDir.empty()) makeDirs(opt.shotDir);
    makeDirs(opt.writableDir);

    eng::HeadlessGL gl;
    if (!gl.create(opt.width, opt.height)) {
        fprintf(stderr, "no offscreen GL ES 2 context: %s\n", gl.error().c_str());
        return 1;
    }
    brindelle_library_load(nullptr);
    brindelle_set_asset_dir(opt.assetDir.c_str());
    brindelle_set_writable_dir(opt.writableDir.c_str());
    brindelle_set_device_language(opt.language.c_str());
    for (int i = 0; i < brindelle_host_method_count(); ++i) {
        const char *role, *method, *signature;
        brindelle_host_method_at(i, &role, &method, &signature);
        if (!withheld.count(method)) brindelle_register_host_method(role, method, signature, recordOnly, nullptr);
    }
    brindelle_surface_ready(opt.width, opt.height);

    ScriptRunner runner(opt, [&gl](const std::string& path) {
        makeDirs(path.substr(0, path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/')));
        return gl.readPixels().savePNG(path);
    }, [&gl](bool wait) { wait ? gl.finish() : gl.present(); });
    runner.frames(1);
    if (!opt.scene.empty()) {
        if (!brindelle_open_scene(opt.scene.c_str())) {
            fprintf(stderr, "no scene %s\n", opt.scene.c_str());
            brindelle_shutdown();
            return 2;
        }
        runner.frames(1);
    }
    const int code = runner.run(script);
    runner.printStats();
    brindelle_shutdown();
    return code;
}
