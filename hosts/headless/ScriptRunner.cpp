#include "ScriptRunner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "ScriptFile.h"
#include "brindelle.h"

namespace {
constexpr double kFrame = 1.0 / 60.0;

bool parseFloat(const std::string& s, float& out) {
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return end && *end == '\0' && !s.empty() && std::isfinite(out);
}

bool parseInt(const std::string& s, int& out) {
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    out = int(v);
    return end && *end == '\0' && !s.empty();
}

// Splits on blanks; a "quoted part" stays one word (picture names have spaces).
std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> words;
    std::string w;
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') { quoted = !quoted; any = true; continue; }
        if (!quoted && (c == ' ' || c == '\t')) {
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

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}
}  // namespace

void ScriptRunner::frames(int n) {
    for (int i = 0; i < n; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        brindelle_frame(kFrame);
        // Timing waits for the rasterizer, which otherwise works on after the frame returns.
        if (present_) present_(opt_.stats);
        if (opt_.stats) {
            frameTimes_.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
            double u = 0, r = 0;
            brindelle_debug_frame_times(&u, &r);
            updateTimes_.push_back(u);
            renderTimes_.push_back(r);
        }
    }
}

void ScriptRunner::printStats() const {
    if (!opt_.stats) return;
    printf("frames: %zu\n", updateTimes_.size());
    printf("update ms: p50 %.3f  p99 %.3f\n", percentile(updateTimes_, 0.5) * 1e3, percentile(updateTimes_, 0.99) * 1e3);
    printf("render ms: p50 %.3f  p99 %.3f (drawing calls only)\n", percentile(renderTimes_, 0.5) * 1e3,
           percentile(renderTimes_, 0.99) * 1e3);
    printf("frame ms:  p50 %.3f  p99 %.3f (update, drawing and the GPU's work)\n", percentile(frameTimes_, 0.5) * 1e3,
           percentile(frameTimes_, 0.99) * 1e3);
}

void ScriptRunner::touch(int phase, int finger, float x, float y) {
    const int ids[1] = {finger};
    const float xs[1] = {script::pixelX(x, opt_.width)};
    const float ys[1] = {script::pixelY(y, opt_.height)};
    send(phase, 1, ids, xs, ys);
}

void ScriptRunner::send(int phase, int n, const int* ids, const float* xs, const float* ys) {
    switch (phase) {
        case 0: brindelle_touches_begin(n, ids, xs, ys); break;
        case 1: brindelle_touches_move(n, ids, xs, ys); break;
        case 2: brindelle_touches_end(n, ids, xs, ys); break;
        default: brindelle_touches_cancel(n, ids, xs, ys); break;
    }
}

// "touches moved 0 300 400 99 468 624": one touch set as a recording writes it, with no frame
// after it (the recording's own waits keep the time).
bool ScriptRunner::touchSet(const std::vector<std::string>& w, std::string& error) {
    static const char* const kPhases[] = {"began", "moved", "ended", "cancelled"};
    int phase = 0;
    while (phase < 4 && w[1] != kPhases[phase]) ++phase;
    if (phase == 4) { error = "touches began|moved|ended|cancelled F X Y [F X Y]..."; return false; }
    const size_t n = (w.size() - 2) / 3;
    if (w.size() < 5 || (w.size() - 2) % 3 != 0 || n > 10) { error = "touches needs 1 to 10 of F X Y"; return false; }
    int ids[10];
    float xs[10], ys[10];
    for (size_t i = 0; i < n; ++i) {
        float x = 0, y = 0;
        if (!parseInt(w[2 + 3 * i], ids[i]) || ids[i] < 0 || !parseFloat(w[3 + 3 * i], x) ||
            !parseFloat(w[4 + 3 * i], y)) {
            error = "touches: a finger is a number >= 0 followed by X Y";
            return false;
        }
        xs[i] = script::pixelX(x, opt_.width);
        ys[i] = script::pixelY(y, opt_.height);
    }
    send(phase, int(n), ids, xs, ys);
    return true;
}

void ScriptRunner::drag(float x1, float y1, float x2, float y2, int steps) {
    touch(0, 0, x1, y1);
    frames(1);
    for (int i = 1; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        touch(1, 0, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
        frames(1);
    }
    touch(2, 0, x2, y2);
    frames(1);
}

std::string ScriptRunner::outPath(const std::string& file) const {
    if (opt_.shotDir.empty() || file.empty() || file[0] == '/') return file;
    return opt_.shotDir + "/" + file;
}

bool ScriptRunner::writeText(const std::string& file, const std::string& text, std::string& error) {
    std::ofstream out(outPath(file), std::ios::binary);
    out << text << "\n";
    if (!out) error = "cannot write " + outPath(file);
    return bool(out);
}

bool ScriptRunner::command(const std::vector<std::string>& w, std::string& error) {
    const std::string& c = w[0];
    const size_t n = w.size();
    auto floats = [&](size_t from, size_t count, float* out) {
        for (size_t i = 0; i < count; ++i)
            if (!parseFloat(w[from + i], out[i])) { error = "not a number: " + w[from + i]; return false; }
        return true;
    };
    auto finger = [&](int& f) {
        if (!parseInt(w[1], f) || f < 0 || f > 9) { error = "finger must be 0..9"; return false; }
        return true;
    };
    float v[4];
    int f = 0;
    if (c == "tap" && n == 3) {
        if (!floats(1, 2, v)) return false;
        touch(0, 0, v[0], v[1]);
        frames(1);
        touch(2, 0, v[0], v[1]);
        frames(1);
    } else if ((c == "down" || c == "move" || c == "up") && n == 4) {
        if (!finger(f) || !floats(2, 2, v)) return false;
        touch(c == "down" ? 0 : c == "move" ? 1 : 2, f, v[0], v[1]);
        frames(1);
    } else if (c == "drag" && (n == 5 || n == 6)) {
        int steps = 10;
        if (!floats(1, 4, v) || (n == 6 && (!parseInt(w[5], steps) || steps < 1))) {
            if (error.empty()) error = "steps must be a positive integer";
            return false;
        }
        drag(v[0], v[1], v[2], v[3], steps);
    } else if ((c == "tapnode" && n == 2) || (c == "dragnode" && (n == 4 || n == 5))) {
        float x = 0, y = 0;
        if (!brindelle_debug_find_picture(w[1].c_str(), &x, &y)) {
            error = "no node on screen shows " + w[1];
            return false;
        }
        if (c == "tapnode") {
            touch(0, 0, x, y);
            frames(1);
            touch(2, 0, x, y);
            frames(1);
        } else {
            int steps = 10;
            if (!floats(2, 2, v) || (n == 5 && (!parseInt(w[4], steps) || steps < 1))) {
                if (error.empty()) error = "steps must be a positive integer";
                return false;
            }
            drag(x, y, v[0], v[1], steps);
        }
    } else if (c == "touches" && n >= 2) {
        return touchSet(w, error);
    } else if (c == "wait" && n == 2) {
        if (!floats(1, 1, v) || v[0] < 0) { if (error.empty()) error = "wait needs seconds >= 0"; return false; }
        frames(int(std::lround(double(v[0]) / kFrame)));
    } else if (c == "back" && n == 1) {
        brindelle_back_key();
        frames(1);
    } else if (c == "background" && n == 1) {
        brindelle_enter_background();
    } else if (c == "foreground" && n == 1) {
        brindelle_enter_foreground();
        frames(1);
    } else if (c == "host" && (n == 2 || n == 3)) {
        if (w[1] == "ScaleMyView") brindelle_native_ScaleMyView(n == 3 ? w[2].c_str() : "");
        else if (w[1] == "saveShareCallback") brindelle_native_saveShareCallback();
        else if (w[1] == "surface") brindelle_surface_ready(opt_.width, opt_.height);
        else { error = "unknown host method " + w[1] + " (ScaleMyView, saveShareCallback, surface)"; return false; }
        frames(1);
    } else if (c == "scene" && n == 2) {
        if (!brindelle_open_scene(w[1].c_str())) { error = "no scene " + w[1]; return false; }
        frames(1);
    } else if (c == "expect" && n == 3) {
        bool ok = false;
        float x = 0, y = 0;
        if (w[1] == "picture") ok = brindelle_debug_find_picture(w[2].c_str(), &x, &y);
        else if (w[1] == "nopicture") ok = !brindelle_debug_find_picture(w[2].c_str(), &x, &y);
        else if (w[1] == "scene" || w[1] == "logged" || w[1] == "host" || w[1] == "audio")
            ok = brindelle_debug_check(w[1].c_str(), w[2].c_str());
        else { error = "expect what? (scene, logged, host, audio, picture, nopicture)"; return false; }
        if (!ok) { error = "expectation failed: " + w[1] + " " + w[2]; failedExpectation_ = true; return false; }
    } else if (c == "shot" && n == 2) {
        if (!saveShot_(outPath(w[1]))) { error = "cannot save " + outPath(w[1]); return false; }
    } else if (c == "dump" && n == 2) {
        return writeText(w[1], brindelle_debug_scene_json(), error);
    } else if (c == "state" && n == 2) {
        return writeText(w[1], brindelle_debug_state_json(), error);
    } else {
        error = "unknown command or wrong arguments: " + c;
        return false;
    }
    return true;
}

int ScriptRunner::run(std::istream& script) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        const size_t hash = line.find('#');
        if (hash != std::string::npos) line.resize(hash);
        std::vector<std::string> words = split(line);
        if (words.empty()) continue;
        std::string error;
        if (!command(words, error)) {
            fprintf(stderr, "script line %d: %s\n", number, error.c_str());
            return failedExpectation_ ? 3 : 2;
        }
    }
    return 0;
}
