/*
 * Collects the host's settings in layers: defaults and environment first, then the command line,
 * then the "#!" line of a replayed script. parseDesktopOptions() writes straight into the caller's
 * options, while takeReplayOptions() fills a copy and assigns it at the end, so a refused line
 * changes nothing. The second relies on the first having run: seedGiven, languageGiven and a
 * non-zero size tell it which settings the script may not replace.
 */
#include "DesktopOptions.h"

#include <cstdio>
#include <cstdlib>

#include "HostServices.h"
#include "ScriptFile.h"

namespace {

const char kUsage[] =
    "usage: brindelle_desktop [options]\n"
    "  --record FILE    write what you play to FILE, as a script the headless host replays\n"
    "  --replay FILE    play a recorded (or any headless) script in the window\n"
    "  --seed N         seed of the game's random choices (a recording writes the one it used)\n"
    "  --size WxH       window size in pixels (kept at 3:4 portrait)\n"
    "  --height PX      window height in pixels (the width follows at 3:4)\n"
    "  --fullscreen     start full screen (F11 or Alt+Enter switches)\n"
    "  --lang CODE      the device language the game is told (default: from $LANG)\n"
    "  --no-sound       play without sound\n"
    "  --verbose        print every call the game makes to its host, and the game's log\n"
    "  --assets DIR     where the game's pictures and sounds are\n"
    "  --data DIR       the game's settings and writable folder\n"
    "  --frames N       quit after N frames\n"
    "  --help           this text\n"
    "The mouse is a finger (hold Ctrl for a mirrored second finger); Escape or Backspace is the\n"
    "back key.\n";

int usage(FILE* to, const std::string& why, int code) {
    if (!why.empty()) std::fprintf(to, "brindelle_desktop: %s\n", why.c_str());
    std::fputs(kUsage, to);
    return code;
}

bool number(const char* v, long& out) {
    char* end = nullptr;
    out = std::strtol(v, &end, 10);
    // The text must be read to its end: "12x" stops at the x and fails, and the test of *v refuses
    // the empty string. An overflow comes back as the limit of long, so the range is for the
    // caller to check.
    return *v && !*end;
}

}  // namespace

int parseDesktopOptions(int argc, const char* const* argv, DesktopOptions& o) {
#ifdef BRINDELLE_ASSET_DIR
    o.assetDir = BRINDELLE_ASSET_DIR;
#endif
    // The environment variable replaces the compiled-in folder, and --assets, read later, replaces
    // both.
    if (const char* a = std::getenv("BRINDELLE_ASSETS")) o.assetDir = a;
    o.dataDir = userDataDir();
    // languageGiven stays false here: a language from the environment is a default that a script's
    // --lang can still replace.
    o.language = deviceLanguage();
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") return usage(stdout, "", 0);
        if (a == "--no-sound") { o.sound = false; continue; }
        if (a == "--verbose") { o.verbose = true; continue; }
        if (a == "--fullscreen") { o.fullscreen = true; continue; }
        // A new option with a value needs its name here and its own branch below. The last branch
        // tests no name and reads whatever is left as the seed.
        const bool takesValue = a == "--assets" || a == "--data" || a == "--height" || a == "--frames" ||
                                a == "--record" || a == "--replay" || a == "--seed" || a == "--size" || a == "--lang";
        if (!takesValue) return usage(stderr, "unknown option " + a, 2);
        if (i + 1 >= argc) return usage(stderr, a + " needs a value", 2);
        // The next word is the value even if it looks like an option: "--record --verbose" records
        // to a file called --verbose.
        const char* v = argv[++i];
        long n = 0;
        if (a == "--assets") o.assetDir = v;
        else if (a == "--data") o.dataDir = v;
        else if (a == "--record") o.recordFile = v;
        else if (a == "--replay") o.replayFile = v;
        else if (a == "--lang") {
            o.language = v;
            o.languageGiven = true;
        } else if (a == "--size") {
            if (!script::readSize(v, o.width, o.height)) return usage(stderr, "--size needs WxH, e.g. 600x800", 2);
        } else if (a == "--height") {
            if (!number(v, n) || n <= 0 || n > script::kMaxSide) return usage(stderr, "--height needs pixels", 2);
            o.height = int(n);
            // Zero leaves the width to follow from the height, and also drops the width an earlier
            // --size set.
            o.width = 0;
        } else if (a == "--frames") {
            if (!number(v, n) || n < 0) return usage(stderr, "--frames needs a number", 2);
            o.frames = n;
        } else {
            if (!script::readSeed(v, o.seed)) return usage(stderr, "--seed needs a number", 2);
            o.seedGiven = true;
        }
    }
    if (!o.recordFile.empty() && !o.replayFile.empty())
        return usage(stderr, "--record and --replay do not go together", 2);
    return -1;
}

std::string takeReplayOptions(const std::vector<std::string>& words, DesktopOptions& o) {
    DesktopOptions taken = o;
    // The tests in the loop look at o, not at the copy, so if a script names an option twice its
    // last value counts.
    const bool sizeGiven = o.width > 0 || o.height > 0;
    // Words go in pairs: "--size 600x800 --seed 7" takes two rounds, with i = 0 and i = 2.
    for (size_t i = 0; i < words.size(); i += 2) {
        const std::string& k = words[i];
        if (k != "--size" && k != "--lang" && k != "--seed")
            return "a script's #! line may name --size, --lang and --seed, not " + k;
        if (i + 1 >= words.size()) return k + " needs a value";
        const std::string& v = words[i + 1];
        int w = 0, h = 0;
        unsigned seed = 0;
        if (k == "--size") {
            // The value is checked even when the command line's own size wins, so a bad script is
            // refused either way.
            if (!script::readSize(v, w, h)) return "the script asks for a window of " + v;
            if (!sizeGiven) {
                taken.width = w;
                taken.height = h;
            }
        } else if (k == "--seed") {
            if (!script::readSeed(v, seed)) return "the script's seed " + v + " is not a number";
            if (!o.seedGiven) {
                taken.seed = seed;
                taken.seedGiven = true;
            }
        } else if (!o.languageGiven) {
            taken.language = v;
        }
    }
    o = taken;
    return "";
}
