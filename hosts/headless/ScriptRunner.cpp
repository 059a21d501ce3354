/*
 * Plays a text script against the game: taps, drags, waits, scene changes, checks and saved files,
 * each command a row of one table. The whole script is parsed and checked first, with repeat
 * blocks written out into a flat list, so a typo near the end is reported before anything has run.
 * The run then walks that list and calls the action of each line, stopping at the first one that
 * fails. Actions trust the checked words and numbers and reach the game through a few shared
 * helpers that turn design points into pixels and step the clock frame by frame. The monkey
 * command hands this same object over as the driver, so its random events take the same path.
 */
#include "ScriptRunner.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "Monkey.h"
#include "ScriptFile.h"
#include "brindelle.h"

namespace {
// Game time moves by this fixed step however long the frame really takes, so a script gives the
// same timing on a slow machine as on a fast one. The wait command divides by it to get its number
// of frames.
constexpr double kFrame = 1.0 / 60.0;

// The ranges a script may ask for. Coordinates far outside the window are still fingers on the
// glass (the game must cope), but not so far that the window's scale turns them infinite.
constexpr double kMaxCoordinate = 100000;
// At 60 frames a second this is 36000 frames for one wait line.
constexpr double kMaxWaitSeconds = 600;  // ten minutes of game time: far past any timer
// Bounds the step and move counts of the drags and strokes, and the count of a repeat as well.
constexpr int kMaxSteps = 1000;
constexpr int kFingers = 10;
constexpr double kMaxMonkeyEvents = 1e7;
// The lines repeat blocks may add, nested or not: far more than any play path needs, and no
// more than the parser can hold for a script from elsewhere. The file's own lines are not
// counted: a long recorded session replays whatever its length.
constexpr size_t kMaxRepeatedLines = 200000;

// The whole word must be a number: strtod stops at the first character it cannot use, so "12px"
// leaves end on the 'p' and is refused. It also reads "inf" and "nan", which is why the result
// must be finite. errno is cleared first because strtod sets it on a range error but does not
// reset it on success.
bool parseNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(s.c_str(), &end);
    return *end == '\0' && errno != ERANGE && std::isfinite(out);
}

// The character filter keeps out what strtoll would skip or stop at, such as leading blanks, "1.5"
// or "1e3". A misplaced sign like "+-5" passes the filter, but then strtoll converts nothing and
// end stays on the '+'. The value is handed back as a double because a line keeps its numbers in
// one list; the ranges used here are far below the point where doubles skip whole numbers.
bool parseWhole(const std::string& s, double lo, double hi, double& out) {
    if (s.empty() || s.find_first_not_of("+-0123456789") != std::string::npos) return false;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(s.c_str(), &end, 10);
    if (*end != '\0' || errno == ERANGE || double(v) < lo || double(v) > hi) return false;
    out = double(v);
    return true;
}

// Splits on blanks; a "quoted part" stays one word (picture names have spaces).
std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> words;
    std::string w;
    // any tells an empty quoted word from no word at all: "" in quotes is kept as an empty
    // argument, which the argument check can then refuse by name, while a run of blanks adds
    // nothing.
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') { quoted = !quoted; any = true; continue; }
        if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
            if (any) words.push_back(w);
            w.clear();
            any = false;
            continue;
        }
        w += c;
        any = true;
    }
    if (any) words.push_back(w);
    return words;
}

bool oneOf(const std::string& w, std::initializer_list<const char*> choices) {
    for (const char* c : choices)
        if (w == c) return true;
    return false;
}

// Nearest rank on a sorted copy: the position p * (n - 1) is rounded to a whole index. With 5
// samples, 0.5 gives 2.5, cut to index 2, the middle one; 0.99 gives 4.46, cut to index 4, the
// largest. The min keeps the index inside the list, and no samples give 0.
double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}
}  // namespace

// ---- the command table --------------------------------------------------------------------

struct ScriptRunner::Command {
    const char* name;
    const char* args;   // as the usage shows them
    const char* help;
    // One letter per argument, the optional ones after '|': x coordinate, f finger, n steps,
    // r repeat count, s seconds, p picture, o output file, w any word, h host method, e expectation,
    // c scene class, S seed, N event count; T alone: a touch set (a phase, then F X Y each).
    const char* kinds;
    // Null for repeat and end. The parser uses those two up itself and never stores them as lines,
    // so the run can call the pointer without looking.
    bool (ScriptRunner::*action)(const Line&, std::string&);
};

#define ACTION(name) &ScriptRunner::name
const std::vector<ScriptRunner::Command>& ScriptRunner::table() {
    // Parsed lines keep pointers to these entries, so the table is built once and must not change
    // afterwards. The actions index their words and numbers without checking, relying on kinds for
    // how many there are and in what order: a change to kinds needs the same change in args and in
    // the action.
    static const std::vector<Command> commands = {
        {"tap", "X Y", "a finger down and up at a point", "xx", ACTION(tap)},
        {"down", "F X Y", "finger F (0..9) goes down", "fxx", ACTION(finger)},
        {"move", "F X Y", "finger F moves", "fxx", ACTION(finger)},
        {"up", "F X Y", "finger F lifts", "fxx", ACTION(finger)},
        {"drag", "X1 Y1 X2 Y2 [STEPS]", "one finger from a point to another in STEPS frames (10)", "xxxx|n", ACTION(drag)},
        {"touches", "began|moved|ended|cancelled F X Y [F X Y]...",
         "one touch set of 1 to 10 fingers as a recording writes it, with no frame after it", "T", ACTION(touchSet)},
        {"tapnode", "PICTURE", "a tap on the topmost node on screen that shows the picture", "p", ACTION(tapnode)},
        {"dragnode", "PICTURE X Y [STEPS]", "a drag from that node to a point", "pxx|n", ACTION(dragnode)},
        {"stroke", "F X1 Y1 X2 Y2 MOVES",
         "finger F moves along a line from the first point to the second: MOVES moves a frame apart, both ends included",
         "fxxxxn", ACTION(stroke)},
        {"rub", "F X1 Y1 X2 Y2 MOVES", "finger F moves to the first point, the second, the first... MOVES moves a frame apart",
         "fxxxxn", ACTION(rub)},
        {"repeat", "COUNT", "the lines up to the matching end, COUNT times (1..1000)", "r", nullptr},
        {"end", "", "closes the repeat above it", "", nullptr},
        {"wait", "SECONDS", "runs frames for that long (at most 600 s)", "s", ACTION(wait)},
        {"back", "", "the device's back key", "", ACTION(back)},
        {"background", "", "the app goes to the background", "", ACTION(background)},
        {"foreground", "", "the app comes back", "", ACTION(foreground)},
        {"host", "ScaleMyView N|saveShareCallback|surface",
         "a native call from the host; surface loses the GL context and makes a new one", "h|w", ACTION(host)},
        {"scene", "NAME", "opens a scene of the scene table", "c", ACTION(scene)},
        {"expect", "scene|logged|host|audio|picture|nopicture VALUE", "stops the run (exit 3) unless it holds", "ew",
         ACTION(expect)},
        {"shot", "FILE.png", "a screenshot", "o", ACTION(shot)},
        {"dump", "FILE.json", "the scene graph", "o", ACTION(dump)},
        {"state", "FILE.json", "shared state, settings, host calls, audio calls, log", "o", ACTION(state)},
        {"pictures", "FILE.json", "the pictures the texture cache holds (what the scene has loaded)", "o",
         ACTION(pictures)},
        {"monkey", "SEED COUNT", "COUNT seeded random events across every scene, checked as they go", "SN",
         ACTION(monkey)},
    };
    return commands;
}
#undef ACTION

namespace {
// Checks one argument against its kind; "" when it is fine, else what is wrong.
std::string checkArgument(char kind, const std::string& w, double& number) {
    // Kinds that are plain words leave 0 here, so numbers has an entry for each argument and an
    // action can use one index for both lists.
    number = 0;
    switch (kind) {
        case 'x':
            if (!parseNumber(w, number)) return "not a number: " + w;
            if (std::fabs(number) > kMaxCoordinate) return "coordinate out of range (|v| <= 100000): " + w;
            return "";
        case 'f':
            return parseWhole(w, 0, kFingers - 1, number) ? "" : "finger must be 0..9: " + w;
        case 'n':
            return parseWhole(w, 1, kMaxSteps, number) ? "" : "steps must be a whole number 1..1000: " + w;
        case 'r':
            return parseWhole(w, 1, kMaxSteps, number) ? "" : "repeat needs a whole count 1..1000: " + w;
        case 's':
            if (!parseNumber(w, number) || number < 0 || number > kMaxWaitSeconds)
                return "wait needs seconds from 0 to 600: " + w;
            return "";
        case 'S':
            return parseWhole(w, 0, 4294967295.0, number) ? "" : "seed must be a whole number 0..4294967295: " + w;
        case 'N':
            return parseWhole(w, 1, kMaxMonkeyEvents, number) ? "" : "count must be a whole number 1..10000000: " + w;
        case 'p':
            return w.empty() ? "an empty picture name matches no node" : "";
        case 'c':
            return w.empty() ? "an empty scene name" : "";
        case 'o':
            return w.empty() ? "an empty file name" : "";
        case 'h':
            return oneOf(w, {"ScaleMyView", "saveShareCallback", "surface"})
                       ? ""
                       : "unknown host method " + w + " (ScaleMyView, saveShareCallback, surface)";
        case 'e':
            return oneOf(w, {"scene", "logged", "host", "audio", "picture", "nopicture"})
                       ? ""
                       : "expect what? (scene, logged, host, audio, picture, nopicture)";
        // Kind 'w' ends up here: the word is passed on as it stands, even when empty.
        default:
            return "";
    }
}

const ScriptRunner::Command* find(const std::string& name) {
    for (const auto& c : ScriptRunner::table())
        if (name == c.name) return &c;
    return nullptr;
}

// "moved 0 300 400 99 468 624": a phase, then 1 to 10 fingers (any id >= 0) with their points.
std::string checkTouchSet(ScriptRunner::Line& line) {
    const std::vector<std::string>& w = line.words;
    if (w.empty() || !oneOf(w[0], {"began", "moved", "ended", "cancelled"}))
        return "touches began|moved|ended|cancelled F X Y [F X Y]...";
    // Whole triples after the phase word. "moved 0 300 400 99 468 624" has 7 words, so n is 2;
    // with the last word missing, 5 % 3 leaves 2 and the line is refused. The upper limit matters
    // beyond the message: the touchSet action copies the fingers into arrays of kFingers entries.
    const size_t n = (w.size() - 1) / 3;
    if (w.size() < 4 || (w.size() - 1) % 3 != 0 || n > size_t(kFingers)) return "touches needs 1 to 10 of F X Y";
    // Slot 0 belongs to the phase word and stays 0, so a number has the same index as its word.
    // The touchSet action counts on this when it reads finger i from 1 + 3 * i.
    line.numbers.assign(w.size(), 0);
    for (size_t i = 1; i < w.size(); ++i) {
        // Unlike the F of down, move and up, an id here may be above 9, since a recording carries
        // whatever ids the session had.
        const bool finger = (i - 1) % 3 == 0;
        std::string why = finger ? (parseWhole(w[i], 0, 2147483647.0, line.numbers[i]) ? "" : "touches: a finger is a number >= 0: " + w[i])
                                 : checkArgument('x', w[i], line.numbers[i]);
        if (!why.empty()) return why;
    }
    return "";
}

// Reads one line's words into a checked Line; "" when it is fine.
std::string checkLine(const std::vector<std::string>& words, ScriptRunner::Line& line) {
    // words must hold at least the command's name; the parser skips blank lines before it calls
    // this.
    const ScriptRunner::Command* c = find(words[0]);
    if (!c) return "unknown command " + words[0] + " (brindelle_headless --help lists them)";
    if (std::string(c->kinds) == "T") {
        line.command = c;
        line.words.assign(words.begin() + 1, words.end());
        return checkTouchSet(line);
    }
    const std::string kinds = c->kinds;
    // For "xxxx|n" the bar is at 4, so 4 arguments are required and 5 are the most, the bar itself
    // not being counted. Without a bar the two limits are the same.
    const size_t bar = kinds.find('|');
    const size_t required = bar == std::string::npos ? kinds.size() : bar;
    const size_t most = bar == std::string::npos ? kinds.size() : kinds.size() - 1;
    const size_t n = words.size() - 1;
    if (n < required || n > most) return std::string("wrong arguments: ") + c->name + " " + c->args;
    line.command = c;
    line.words.assign(words.begin() + 1, words.end());
    line.numbers.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        // Past the required arguments the index steps over the bar: in "xxxx|n" the fifth
        // argument, i = 4, takes kinds[5], the 'n'.
        const char kind = kinds[i < required ? i : i + 1];
        std::string why = checkArgument(kind, line.words[i], line.numbers[i]);
        if (!why.empty()) return why;
    }
    return "";
}
}  // namespace

std::string ScriptRunner::usage() {
    std::string out = "commands (coordinates in design points, 768 x 1024, origin bottom left):\n";
    for (const auto& c : ScriptRunner::table()) {
        // The help text starts in column 34. A head too long for that keeps its own line and the
        // help goes below it, indented to the same column.
        std::string head = std::string("  ") + c.name + (*c.args ? " " : "") + c.args;
        if (head.size() < 34) head.resize(34, ' ');
        else head += "\n" + std::string(34, ' ');
        out += head + c.help + "\n";
    }
    return out;
}

// Repeat blocks are written out as they close, so the result is one flat list in playing order. An
// inner block closes before the outer one and is already written out when the outer one copies it.
// On failure badLine and error say what to report, and lines may hold part of the script.
bool ScriptRunner::parse(std::istream& script, std::vector<std::pair<int, Line>>& lines, int& badLine,
                         std::string& error) {
    struct Open {
        int line, count;
        size_t first;  // where the block's lines begin in `lines`
    };
    std::vector<Open> repeats;
    size_t repeated = 0;  // lines the blocks have added so far
    std::string text;
    int number = 0;
    auto fail = [&](int at, std::string why) {
        badLine = at;
        error = std::move(why);
        return false;
    };
    while (std::getline(script, text)) {
        ++number;
        // This drops the "#!" options line at the head of a recording too; here it is only a
        // comment.
        const size_t hash = text.find('#');
        if (hash != std::string::npos) text.resize(hash);
        const std::vector<std::string> words = split(text);  // a CRLF line's '\r' is a blank
        if (words.empty()) continue;
        Line line;
        error = checkLine(words, line);
        if (!error.empty()) return fail(number, error);
        const std::string name = line.command->name;
        if (name == "repeat") {
            repeats.push_back({number, int(line.numbers[0]), lines.size()});
            continue;
        }
        if (name == "end") {
            if (repeats.empty()) return fail(number, "end without a repeat");
            const Open block = repeats.back();
            repeats.pop_back();
            // The first pass through the block is already in lines, so only count - 1 copies are
            // added. A tap inside "repeat 3" inside "repeat 2" adds 2 at the inner end, leaving 3
            // lines, then 3 more at the outer end: 6 lines, of which 5 count towards the limit.
            const size_t size = lines.size() - block.first, added = size * size_t(block.count - 1);
            // Tested before copying, so that a block over the limit is refused without its memory
            // being taken. The error names the repeat, not the end.
            if (repeated + added > kMaxRepeatedLines)
                return fail(block.line, "repeat blocks add more than 200000 lines");
            repeated += added;
            // The source is looked up by index every time because push_back may move the list's
            // storage. Copies keep the number of the line they came from, so an error in a later
            // pass still points into the script.
            for (int k = 1; k < block.count; ++k)
                for (size_t i = 0; i < size; ++i) lines.push_back(lines[block.first + i]);
            continue;
        }
        lines.emplace_back(number, std::move(line));
    }
    // getline stops in the same way at the end of the file and on a read error. Without this test
    // a script cut short by an error would run as if it were complete.
    if (script.bad()) return fail(number + 1, "the script cannot be read");
    if (!repeats.empty()) return fail(repeats.back().line, "repeat without an end");
    return true;
}

// Returns 0 when every line succeeded, 2 for a script that does not parse or a command that could
// not be carried out, and 3 when an expectation or the monkey's checks failed.
int ScriptRunner::run(std::istream& script) {
    std::vector<std::pair<int, Line>> lines;
    int bad = 0;
    std::string error;
    if (!parse(script, lines, bad, error)) {
        fprintf(stderr, "script line %d: %s\n", bad, error.c_str());
        return 2;
    }
    for (const auto& [number, line] : lines) {
        error.clear();
        if (!(this->*line.command->action)(line, error)) {
            fprintf(stderr, "script line %d: %s\n", number, error.c_str());
            return failedExpectation_ ? 3 : 2;
        }
    }
    return 0;
}

// ---- frames and fingers -------------------------------------------------------------------

namespace {
// CPU time of all the process's threads together, so work done by a software rasterizer's threads
// counts here, unlike in the monkey's own measure, which covers the calling thread only.
double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}
}  // namespace

void ScriptRunner::frames(int n) {
    for (int i = 0; i < n; ++i) {
        // The clocks are read only when stats are wanted. With stats on, each frame adds one entry
        // to every list, so the lists stay the same length and an index means the same frame in
        // all of them.
        const double cpu0 = opt_.stats ? processCpuSeconds() : 0;
        const auto t0 = std::chrono::steady_clock::now();
        brindelle_frame(kFrame);
        // Timing waits for the rasterizer, which otherwise works on after the frame returns.
        if (hooks_.present) hooks_.present(opt_.stats);
        if (opt_.stats) {
            stats_.frame.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
            stats_.cpu.push_back(processCpuSeconds() - cpu0);
            double u = 0, r = 0;
            brindelle_debug_frame_times(&u, &r);
            stats_.update.push_back(u);
            stats_.render.push_back(r);
            long calls = 0;
            long long pixels = 0, bytes = 0;
            brindelle_debug_render_counts(&calls, &pixels, &bytes);
            stats_.drawCalls.push_back(double(calls));
            // Pixels filled over pixels in the window: 960000 filled at 600 x 800 is 2.0, every
            // pixel drawn twice on average.
            stats_.overdraw.push_back(double(pixels) / (double(opt_.width) * opt_.height));
            stats_.textureBytes.push_back(double(bytes));
        }
    }
}

void ScriptRunner::printStats() const {
    if (!opt_.stats) return;
    auto line = [](const char* what, const std::vector<double>& v, double scale, const char* unit) {
        printf("%-15s p50 %.3f  p99 %.3f  max %.3f%s\n", what, percentile(v, 0.5) * scale, percentile(v, 0.99) * scale,
               percentile(v, 1.0) * scale, unit);
    };
    printf("frames: %zu\n", stats_.frame.size());
    line("update ms:", stats_.update, 1e3, "");
    line("render ms:", stats_.render, 1e3, " (drawing calls only)");
    line("frame ms:", stats_.frame, 1e3, " (update, drawing and the GPU's work)");
    line("draw calls:", stats_.drawCalls, 1, "");
    line("overdraw:", stats_.overdraw, 1, " (pixels filled per window pixel)");
    line("texture MB:", stats_.textureBytes, 1.0 / (1 << 20), " (the texture cache)");
}

void ScriptRunner::touch(script::TouchPhase phase, int finger, float x, float y) { touches(phase, 1, &finger, &x, &y); }

// The one way from design points to the game's touch calls; a single touch comes through here as a
// set of one. It runs no frame, so the caller decides which touches fall between the same two
// frames.
void ScriptRunner::touches(script::TouchPhase phase, int n, const int* ids, const float* x, const float* y) {
    // A negative count is taken as 0 for the buffers, since converted to size_t it would ask for
    // an enormous list.
    std::vector<float> xs(size_t(std::max(n, 0))), ys(xs.size());
    for (size_t i = 0; i < xs.size(); ++i) {
        xs[i] = script::pixelX(x[i], opt_.width);
        ys[i] = script::pixelY(y[i], opt_.height);
    }
    switch (phase) {
        case script::kBegan: brindelle_touches_begin(n, ids, xs.data(), ys.data()); break;
        case script::kMoved: brindelle_touches_move(n, ids, xs.data(), ys.data()); break;
        case script::kEnded: brindelle_touches_end(n, ids, xs.data(), ys.data()); break;
        default: brindelle_touches_cancel(n, ids, xs.data(), ys.data()); break;
    }
}

bool ScriptRunner::loseContext() {
    // The game hears of the surface only once the hook has made the new context, because it may
    // start using GL in that call. Without a hook there is nothing to replace, and the surface is
    // simply announced again.
    if (hooks_.loseContext && !hooks_.loseContext()) return false;
    brindelle_surface_ready(opt_.width, opt_.height);
    return true;
}

// Takes steps + 2 frames: one after the press, one per move, one after the lift. From x 100 to 200
// in 4 steps the moves go to 125, 150, 175 and 200, so the finger has arrived before it lifts.
// steps must be at least 1, which the argument check and the default both ensure.
void ScriptRunner::dragPath(float x1, float y1, float x2, float y2, int steps) {
    touch(script::kBegan, 0, x1, y1);
    frames(1);
    for (int i = 1; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        touch(script::kMoved, 0, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
        frames(1);
    }
    touch(script::kEnded, 0, x2, y2);
    frames(1);
}

std::string ScriptRunner::outPath(const std::string& file) const {
    return script::outputPath(opt_.shotDir, file, opt_.confined);
}

// Closed before it is judged: a full disk shows only when the last buffer is written.
bool ScriptRunner::writeText(const std::string& file, const std::string& text, std::string& error) {
    // File arguments are never empty by the time they get here, so an empty path can only mean
    // that a confined script was refused this name.
    const std::string path = outPath(file);
    if (path.empty()) {
        error = "a script may not write " + file;
        return false;
    }
    std::ofstream out(path, std::ios::binary);
    out << text << "\n";
    out.close();
    if (out.fail()) error = "cannot write " + path;
    return !out.fail();
}

// ---- the actions ----------------------------------------------------------------------------

namespace {
float f(const ScriptRunner::Line& l, size_t i) { return float(l.numbers[i]); }
// A line has no number for an optional argument left out; 10 is then the default that the usage
// shows.
int steps(const ScriptRunner::Line& l, size_t i) { return l.numbers.size() > i ? int(l.numbers[i]) : 10; }
}  // namespace

bool ScriptRunner::tap(const Line& l, std::string&) {
    touch(script::kBegan, 0, f(l, 0), f(l, 1));
    // The frame between press and lift lets the game update with the finger down, where a press
    // and lift in the same frame would be over before the next update.
    frames(1);
    touch(script::kEnded, 0, f(l, 0), f(l, 1));
    frames(1);
    return true;
}

bool ScriptRunner::touchSet(const Line& l, std::string&) {
    // The search has no end test: it relies on checkTouchSet having let through only words that
    // are in kTouchPhaseWords. A new phase word must be added to both places.
    int phase = script::kBegan;
    while (l.words[0] != script::kTouchPhaseWords[phase]) ++phase;
    int ids[kFingers];
    float xs[kFingers], ys[kFingers];
    const int n = int(l.words.size() - 1) / 3;
    for (int i = 0; i < n; ++i) {
        ids[i] = int(l.numbers[size_t(1 + 3 * i)]);
        xs[i] = float(l.numbers[size_t(2 + 3 * i)]);
        ys[i] = float(l.numbers[size_t(3 + 3 * i)]);
    }
    // No frame follows, so a script can send several sets before the next update, as a real
    // session may; a wait line moves the game on.
    touches(script::TouchPhase(phase), n, ids, xs, ys);
    return true;
}

bool ScriptRunner::finger(const Line& l, std::string&) {
    // One action serves down, move and up, told apart by the name in the table; anything but the
    // first two counts as a lift.
    const std::string name = l.command->name;
    touch(name == "down" ? script::kBegan : name == "move" ? script::kMoved : script::kEnded, int(l.numbers[0]), f(l, 1),
          f(l, 2));
    frames(1);
    return true;
}

// Each point worked out in double from the ends, so that a line of whole steps lands on the
// very points a script of single moves would name. One move goes to the second point.
bool ScriptRunner::stroke(const Line& l, std::string&) {
    // Sends moves only: the finger is neither pressed nor lifted here, so the script does that
    // with down and up around it. With 5 moves from x 100 to 200 the points are 100, 125, 150, 175
    // and 200.
    const int moves = int(l.numbers[5]);
    const double x1 = l.numbers[1], y1 = l.numbers[2], x2 = l.numbers[3], y2 = l.numbers[4];
    for (int i = 0; i < moves; ++i) {
        // For one move k and last are both 1, which gives the second point and avoids dividing by
        // 0. Multiplying by k before dividing keeps the products of whole coordinates exact.
        const double last = double(std::max(moves - 1, 1)), k = moves == 1 ? 1.0 : double(i);
        touch(script::kMoved, int(l.numbers[0]), float(x1 + (x2 - x1) * k / last), float(y1 + (y2 - y1) * k / last));
        frames(1);
    }
    return true;
}

bool ScriptRunner::rub(const Line& l, std::string&) {
    for (int i = 0; i < int(l.numbers[5]); ++i) {
        // The index of the point's x in the line: 1 for X1 Y1 on even moves, 3 for X2 Y2 on odd
        // ones. Like stroke, this neither presses nor lifts.
        const size_t at = i % 2 == 0 ? 1 : 3;
        touch(script::kMoved, int(l.numbers[0]), f(l, at), f(l, at + 1));
        frames(1);
    }
    return true;
}

bool ScriptRunner::drag(const Line& l, std::string&) {
    dragPath(f(l, 0), f(l, 1), f(l, 2), f(l, 3), steps(l, 4));
    return true;
}

bool ScriptRunner::tapnode(const Line& l, std::string& error) {
    float x = 0, y = 0;
    // Looked up once, before the press: the lift goes to the same point even if the node moves in
    // the frame between.
    if (!brindelle_debug_find_picture(l.words[0].c_str(), &x, &y)) {
        error = "no node on screen shows " + l.words[0];
        return false;
    }
    touch(script::kBegan, 0, x, y);
    frames(1);
    touch(script::kEnded, 0, x, y);
    frames(1);
    return true;
}

bool ScriptRunner::dragnode(const Line& l, std::string& error) {
    float x = 0, y = 0;
    if (!brindelle_debug_find_picture(l.words[0].c_str(), &x, &y)) {
        error = "no node on screen shows " + l.words[0];
        return false;
    }
    // The picture's name takes index 0, so the target point is at 1 and 2 and the optional steps
    // at 3.
    dragPath(x, y, f(l, 1), f(l, 2), steps(l, 3));
    return true;
}

bool ScriptRunner::wait(const Line& l, std::string&) {
    // Rounded to the nearest frame: 0.5 s is 30 frames, 0.01 s is 0.6 and becomes 1, and 0.005 s
    // is 0.3 and runs none.
    frames(int(std::lround(l.numbers[0] / kFrame)));
    return true;
}

bool ScriptRunner::back(const Line&, std::string&) {
    brindelle_back_key();
    frames(1);
    return true;
}

bool ScriptRunner::background(const Line&, std::string&) {
    // No frame is run here, unlike in back and foreground, so the next command finds the game just
    // as this call left it.
    brindelle_enter_background();
    return true;
}

bool ScriptRunner::foreground(const Line&, std::string&) {
    brindelle_enter_foreground();
    frames(1);
    return true;
}

bool ScriptRunner::host(const Line& l, std::string& error) {
    const std::string& method = l.words[0];
    // The value goes over as text, unchecked, so that a script can try the game with strings that
    // are not numbers; left out, it is an empty string. The last branch needs no name test,
    // because the argument check lets only three methods through and the third is surface.
    if (method == "ScaleMyView") brindelle_native_ScaleMyView(l.words.size() > 1 ? l.words[1].c_str() : "");
    else if (method == "saveShareCallback") brindelle_native_saveShareCallback();
    else if (!loseContext()) {
        error = "cannot make a new GL context";
        return false;
    }
    frames(1);
    return true;
}

bool ScriptRunner::scene(const Line& l, std::string& error) {
    if (!brindelle_open_scene(l.words[0].c_str())) {
        error = "no scene " + l.words[0];
        return false;
    }
    frames(1);
    return true;
}

bool ScriptRunner::expect(const Line& l, std::string& error) {
    // Runs no frame of its own, so it judges the game as the line before left it. The two picture
    // forms use the same lookup as tapnode and ignore the point; the other words go to the game's
    // own check under their own names.
    const std::string& what = l.words[0];
    const std::string& value = l.words[1];
    float x = 0, y = 0;
    bool ok = false;
    if (what == "picture") ok = brindelle_debug_find_picture(value.c_str(), &x, &y);
    else if (what == "nopicture") ok = !brindelle_debug_find_picture(value.c_str(), &x, &y);
    else ok = brindelle_debug_check(what.c_str(), value.c_str());
    if (!ok) {
        error = "expectation failed: " + what + " " + value;
        // Turns the exit code from 2 into 3, so a caller can tell a game that misbehaved from a
        // script that could not be carried out.
        failedExpectation_ = true;
    }
    return ok;
}

bool ScriptRunner::shot(const Line& l, std::string& error) {
    // Tested apart from the saving so that a refused name gets its own message. A host without a
    // saveShot hook fails the line below instead of passing without a picture.
    if (outPath(l.words[0]).empty()) {
        error = "a script may not write " + l.words[0];
        return false;
    }
    if (hooks_.saveShot && hooks_.saveShot(outPath(l.words[0]))) return true;
    error = "cannot save " + outPath(l.words[0]);
    return false;
}

bool ScriptRunner::dump(const Line& l, std::string& error) {
    return writeText(l.words[0], brindelle_debug_scene_json(), error);
}

bool ScriptRunner::state(const Line& l, std::string& error) {
    return writeText(l.words[0], brindelle_debug_state_json(), error);
}

bool ScriptRunner::pictures(const Line& l, std::string& error) {
    return writeText(l.words[0], brindelle_debug_loaded_pictures_json(), error);
}

bool ScriptRunner::monkey(const Line& l, std::string& error) {
    // The seed and count were range-checked at parse time, so both conversions keep their value.
    // As the driver is this runner, the monkey's frames also go into the stats when those are on.
    Monkey m(*this, uint32_t(l.numbers[0]));
    const bool ok = m.run(long(l.numbers[1]), error);
    // Printed whether or not the run passed, since the counts and the slowest frame help to
    // explain a failure.
    m.printReport(stdout);
    if (!ok) failedExpectation_ = true;
    return ok;
}
