// The headless host: the game in an offscreen GL context on a virtual clock, driven by a
// script. Our test tool, demo recorder and the way to check the game without a screen.
//
//   brindelle_headless [--size WxH] [--writable DIR] [--assets DIR] [--lang CODE]
//                      [--scene NAME] [--shots DIR] [--stats] [--seed N] [--no-host METHOD]... SCRIPT|-
//
//   brindelle_headless --scene-table    prints the scene table as JSON (the web build's packer
//                                        reads the road of play from it)
//
// A script file may name options in "#!" lines at its head (a recorded session does): they
// apply first, the command line after them.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "ScriptFile.h"
#include "ScriptRunner.h"
#include "brindelle.h"
#include "render/native/HeadlessGL.h"

namespace {

// The last screen of a script that takes no shot of its own, in its --shots folder.
const char kFinalShot[] = "final.png";

int usage(const char* why) {
    fprintf(stderr, "%s%susage: brindelle_headless [--size WxH] [--writable DIR] [--assets DIR] [--lang CODE]\n"
                    "       [--scene NAME] [--shots DIR] [--stats] [--seed N] [--no-host METHOD]... SCRIPT|-\n"
                    "       brindelle_headless --scene-table\n%s",
            why, *why ? "\n" : "", ScriptRunner::usage().c_str());
    return *why ? 2 : 0;
}

// Every host method the game may call is answered by doing nothing: the library's host-call
// log (in "state") keeps them in order.
void recordOnly(void*, int, const char* const*) {}

void makeDirs(const std::string& path) {
    for (size_t i = 1; i <= path.size(); ++i)
        if (i == path.size() || path[i] == '/') mkdir(path.substr(0, i).c_str(), 0755);
}

// Reads options (and, unless they come from a script's head, the script's name) into `opt`;
// returns 0, or the usage code.
int parseOptions(const std::vector<std::string>& args, bool header, HeadlessOptions& opt,
                 std::set<std::string>& withheld, std::string& scriptPath) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A script names only what its replay needs: never where anything is written.
        if (header && a != "--size" && a != "--lang" && a != "--seed")
            return usage(("a script's #! line may name --size, --lang and --seed, not " + a).c_str());
        auto value = [&]() -> const char* { return i + 1 < args.size() ? args[++i].c_str() : nullptr; };
        if (a == "--help" || a == "-h") {
            return usage("");
        } else if (a == "--size") {
            const char* v = value();
            if (!v || !script::readSize(v, opt.width, opt.height))
                return usage(("--size needs WxH, each side 1.." + std::to_string(script::kMaxSide) + ", e.g. 768x1024").c_str());
        } else if (a == "--seed") {
            const char* v = value();
            if (!v || !script::readSeed(v, opt.seed)) return usage("--seed needs a whole number 0..4294967295");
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
        } else if (!header && scriptPath.empty() && (a == "-" || a[0] != '-')) {
            scriptPath = a;
        } else {
            return usage(("unknown option " + a).c_str());
        }
    }
    return 0;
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
    const std::vector<std::string> args(argv + 1, argv + argc);
    HeadlessOptions firstLook = opt;
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") return usage("");
        if (a == "--scene-table") return std::puts(brindelle_debug_scene_table_json()) < 0;
    }
    if (int code = parseOptions(args, false, firstLook, withheld, scriptPath)) return code;
    if (scriptPath.empty()) return usage("no script given");
    struct stat st {};
    if (scriptPath != "-" && stat(scriptPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return usage((scriptPath + " is a directory, not a script").c_str());
    // A recorded session names the size, language and seed it needs in its "#!" line; the
    // command line comes after it, so what is given there wins.
    if (scriptPath != "-") {
        std::string ignored;
        if (int code = parseOptions(script::optionsLine(scriptPath), true, opt, withheld, ignored)) return code;
    }
    std::string again;
    if (int code = parseOptions(args, false, opt, withheld, again)) return code;
    std::ifstream file;
    if (scriptPath != "-") {
        file.open(scriptPath, std::ios::binary);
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
    brindelle_tune_allocator(1);  // the game is this whole process
    brindelle_set_asset_dir(opt.assetDir.c_str());
    brindelle_set_writable_dir(opt.writableDir.c_str());
    brindelle_set_device_language(opt.language.c_str());
    brindelle_set_random_seed(opt.seed);
    for (int i = 0; i < brindelle_host_method_count(); ++i) {
        const char *role, *method, *signature;
        brindelle_host_method_at(i, &role, &method, &signature);
        if (!withheld.count(method)) brindelle_register_host_method(role, method, signature, recordOnly, nullptr);
    }
    brindelle_surface_ready(opt.width, opt.height);

    HeadlessHooks hooks;
    int shots = 0;
    hooks.saveShot = [&gl, &shots](const std::string& path) {
        ++shots;
        makeDirs(path.substr(0, path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/')));
        // A window shows the colours as drawn and never its alpha: a screenshot is opaque.
        eng::Image shot = gl.readPixels();
        shot.premultiplied = false;
        return shot.savePNG(path, false);
    };
    hooks.present = [&gl](bool wait) { wait ? gl.finish() : gl.present(); };
    // As a phone does when the app comes back: the old context and every GL name in it are gone.
    hooks.loseContext = [&gl] { return gl.recreateContext(); };
    ScriptRunner runner(opt, hooks);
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
    // A recording has no shot line of its own: given a folder for shots, it still gets the
    // screen it ended on, the one a bug report wants.
    if (!opt.shotDir.empty() && shots == 0) {
        const std::string last = script::outputPath(opt.shotDir, kFinalShot, false);
        if (hooks.saveShot(last)) printf("the last screen is in %s\n", last.c_str());
    }
    runner.printStats();
    brindelle_shutdown();
    return code;
}
