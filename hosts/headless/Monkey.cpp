#include "Monkey.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "brindelle.h"

namespace {

// How often each kind of event comes, out of the sum: mostly fingers on what is on screen.
constexpr int kWeights[] = {
    22,  // TapPicture
    26,  // DragPicture
    8,   // TapAnywhere
    8,   // Fingers
    4,   // Strays
    4,   // Back
    2,   // Lifecycle
    1,   // ContextLoss
    2,   // Shrink
    1,   // Share
    7,   // Jump
    6,   // Wait
};
static_assert(std::size(kWeights) == 12);

constexpr const char* kKindNames[] = {"tap on a picture", "drag from a picture", "tap anywhere",
                                      "finger sequence", "stray touches", "back key",
                                      "background and foreground", "context loss", "shrink request",
                                      "share callback", "scene jump", "wait"};

// What a host (or something pretending to be one) might hand the banner shrink request.
const char* const kShrinkStrings[] = {"97", "0", "", "-97", "150", "nan", "inf", "-inf", "1e400", "0x61",
                                      "99999999999999999999", " 97", "97 ", "9.7e1", "abc", "\xff\xfe",
                                      "-0", "2147483648", "50%", "1,5"};

constexpr int kMaxPictures = 512;

double threadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

}  // namespace

Monkey::Monkey(GameDriver& driver, uint32_t seed) : driver_(driver), seed_(seed), rng_(seed) {
    for (int i = 0; const char* name = brindelle_debug_scene_name(i); ++i) scenes_.push_back(name);
}

std::string Monkey::runningScene() const {
    for (const std::string& s : scenes_)
        if (brindelle_debug_check("scene", s.c_str())) return s;
    return "";
}

void Monkey::frames(int n) {
    for (int i = 0; i < n; ++i) {
        // The game thread's own CPU time in the frame: what would freeze a phone. Wall time
        // would also count the software rasterizer's threads and every other process on the
        // machine, and a loaded test machine is not a frozen game.
        const double t0 = threadSeconds();
        driver_.frames(1);
        const double took = threadSeconds() - t0;
        if (took > worstFrame_) {
            worstFrame_ = took;
            worstKind_ = current_;
        }
        ++frames_;
    }
}

std::vector<Monkey::Target> Monkey::targets() {
    float xy[2 * kMaxPictures];
    const char* names[kMaxPictures];
    const int n = std::min(brindelle_debug_pictures(kMaxPictures, xy, names), kMaxPictures);
    std::vector<Target> out;
    for (int i = 0; i < n; ++i) out.push_back({names[i], xy[2 * i], xy[2 * i + 1]});
    return out;
}

// A picture on screen, those not touched yet in this scene first; a random point if none.
Monkey::Target Monkey::pickTarget() {
    const std::string scene = runningScene();
    std::vector<Target> all = targets(), fresh;
    for (const Target& t : all) {
        shown_[scene].insert(t.picture);
        if (!touched_[scene].count(t.picture)) fresh.push_back(t);
    }
    const std::vector<Target>& from = !fresh.empty() && between(0, 2) > 0 ? fresh : all;
    if (from.empty()) return {"", rx(), ry()};
    Target t = from[size_t(between(0, int(from.size()) - 1))];
    touched_[scene].insert(t.picture);
    return t;
}

void Monkey::liftAll() {
    for (int id : down_) driver_.touch(between(0, 3) == 0 ? script::kCancelled : script::kEnded, id, rx(), ry());
    down_.clear();
}

// Up to ten fingers, down together or one by one, moving, lifting in any order; now and then
// one is left down for a later sequence to find.
void Monkey::fingers() {
    const int n = between(2, 10);
    std::vector<int> ids;
    std::vector<float> xs, ys;
    for (int i = 0; i < n; ++i) {
        const Target t = between(0, 1) ? pickTarget() : Target{"", rx(), ry()};
        ids.push_back(between(0, 11));  // ids past 9 and ids twice both happen
        xs.push_back(t.x);
        ys.push_back(t.y);
    }
    if (between(0, 1)) {
        driver_.touches(script::kBegan, n, ids.data(), xs.data(), ys.data());
    } else {
        for (int i = 0; i < n; ++i) driver_.touch(script::kBegan, ids[size_t(i)], xs[size_t(i)], ys[size_t(i)]);
    }
    down_.insert(ids.begin(), ids.end());
    frames(1);
    for (int step = between(1, 12); step > 0; --step) {
        for (int i = 0; i < n; ++i) {
            xs[size_t(i)] += uniform(-60, 60);
            ys[size_t(i)] += uniform(-60, 60);
        }
        driver_.touches(script::kMoved, n, ids.data(), xs.data(), ys.data());
        frames(1);
    }
    std::shuffle(ids.begin(), ids.end(), rng_);
    for (int i = 0; i < n; ++i) {
        if (between(0, 9) == 0) continue;  // stays down
        const script::TouchPhase lift = between(0, 7) == 0 ? script::kCancelled : script::kEnded;
        driver_.touch(lift, ids[size_t(i)], xs[size_t(i)], ys[size_t(i)]);
        down_.erase(ids[size_t(i)]);
    }
    frames(1);
}

// Touches the game never saw begin, and a down for a finger already down.
void Monkey::strays() {
    const int id = between(0, 11);
    driver_.touch(script::TouchPhase(between(script::kMoved, script::kCancelled)), id, rx(), ry());
    if (between(0, 1)) {
        driver_.touch(script::kBegan, id, rx(), ry());
        driver_.touch(script::kBegan, id, rx(), ry());
        down_.insert(id);
    }
    frames(1);
}

// The least visited scene of the table, ties broken at random.
void Monkey::jump() {
    if (scenes_.empty()) return;
    long least = -1;
    std::vector<std::string> pick;
    for (const std::string& s : scenes_) {
        const auto it = visits_.find(s);
        const long v = it == visits_.end() ? 0 : it->second;
        if (least < 0 || v < least) {
            least = v;
            pick.clear();
        }
        if (v == least) pick.push_back(s);
    }
    liftAll();
    brindelle_open_scene(pick[size_t(between(0, int(pick.size()) - 1))].c_str());
    frames(1);
}

bool Monkey::unvisited() const {
    for (const std::string& s : scenes_)
        if (!visits_.count(s)) return true;
    return false;
}

void Monkey::event(Kind kind) {
    ++counts_[kind];
    current_ = kind;
    switch (kind) {
        case TapPicture: {
            const Target t = pickTarget();
            driver_.touch(script::kBegan, 0, t.x, t.y);
            frames(between(0, 1));
            driver_.touch(script::kEnded, 0, t.x, t.y);
            frames(1);
            break;
        }
        case DragPicture: {
            // Tools are carried onto other pictures (the bride, a zone) as often as anywhere.
            const Target from = pickTarget();
            const std::vector<Target> all = targets();
            const Target to = !all.empty() && between(0, 1) ? all[size_t(between(0, int(all.size()) - 1))]
                                                            : Target{"", rx(), ry()};
            const int steps = between(1, 16);
            driver_.touch(script::kBegan, 0, from.x, from.y);
            frames(1);
            for (int i = 1; i <= steps; ++i) {
                const float k = float(i) / float(steps);
                driver_.touch(script::kMoved, 0, from.x + (to.x - from.x) * k + uniform(-8, 8),
                              from.y + (to.y - from.y) * k + uniform(-8, 8));
                frames(1);
            }
            driver_.touch(between(0, 9) == 0 ? script::kCancelled : script::kEnded, 0, to.x, to.y);
            frames(1);
            break;
        }
        case TapAnywhere: {
            const float x = rx(), y = ry();
            driver_.touch(script::kBegan, 0, x, y);
            driver_.touch(script::kEnded, 0, x, y);
            frames(1);
            break;
        }
        case Fingers: fingers(); break;
        case Strays: strays(); break;
        case Back:
            brindelle_back_key();
            frames(1);
            break;
        case Lifecycle:
            brindelle_enter_background();
            if (between(0, 3) == 0) brindelle_enter_background();  // reported twice
            frames(between(0, 3));
            brindelle_enter_foreground();
            frames(1);
            break;
        case ContextLoss:
            driver_.loseContext();
            frames(1);
            break;
        case Shrink:
            brindelle_native_ScaleMyView(kShrinkStrings[between(0, int(std::size(kShrinkStrings)) - 1)]);
            frames(1);
            break;
        case Share:
            brindelle_native_saveShareCallback();
            frames(1);
            break;
        case Jump: jump(); break;
        case Wait: frames(between(1, 30)); break;
        case kKinds: break;
    }
}

bool Monkey::check(long done, std::string& error) {
    ++checks_;
    current_ = kKinds;
    auto fail = [&](const std::string& what) {
        error = "monkey (seed " + std::to_string(seed_) + ") after event " + std::to_string(done) + ": " + what;
        return false;
    };
    if (worstFrame_ > kMaxFrameSeconds)
        return fail("a frame took " + std::to_string(int(worstFrame_ * 1000)) + " ms");
    liftAll();
    brindelle_enter_foreground();  // a background left over would stop the frames
    if (!brindelle_open_scene("HelloWorld")) return fail("the scene table has no main menu");
    frames(3);
    if (!brindelle_debug_check("scene", "HelloWorld")) return fail("the game no longer answers: no main menu");
    long objects = 0, textures = 0;
    brindelle_debug_live_counts(&objects, &textures);
    if (baseObjects_ < 0) {
        baseObjects_ = objects;
        baseTextures_ = textures;
        return true;
    }
    if (objects > baseObjects_ || textures > baseTextures_)
        return fail("back on the main menu " + std::to_string(objects - baseObjects_) + " more objects and " +
                    std::to_string(textures - baseTextures_) + " more textures live than on the first visit");
    return true;
}

bool Monkey::run(long events, std::string& error) {
    if (!check(0, error)) return false;  // the level to come back to
    const int total = [] {
        int t = 0;
        for (int w : kWeights) t += w;
        return t;
    }();
    for (long i = 1; i <= events; ++i) {
        int r = between(0, total - 1), kind = 0;
        while (r >= kWeights[kind]) r -= kWeights[kind++];
        // Every tenth event goes to a scene not visited yet, while there is one.
        if (i % 10 == 1 && unvisited()) kind = Jump;
        ++visits_[runningScene()];
        event(Kind(kind));
        ++events_;
        if ((i % kChunk == 0 || i == events) && !check(i, error)) return false;
    }
    // A run long enough to get round must have been everywhere.
    if (events >= long(40 * scenes_.size()))
        for (const std::string& s : scenes_)
            if (!visits_.count(s)) {
                error = "monkey (seed " + std::to_string(seed_) + ") never reached " + s;
                return false;
            }
    return true;
}

void Monkey::printReport(FILE* out) const {
    fprintf(out, "monkey: seed %u, %ld events, %ld frames, %ld checks, slowest frame %.0f ms (%s)\n", seed_,
            events_, frames_, checks_, worstFrame_ * 1000, worstKind_ < kKinds ? kKindNames[worstKind_] : "a check");
    for (int k = 0; k < kKinds; ++k) fprintf(out, "  %-26s %ld\n", kKindNames[k], counts_[k]);
    for (const std::string& s : scenes_) {
        const auto shown = shown_.find(s), touched = touched_.find(s);
        fprintf(out, "  scene %-18s %6ld events, pictures touched %zu of %zu seen\n", s.c_str(),
                visits_.count(s) ? visits_.at(s) : 0L, touched == touched_.end() ? size_t(0) : touched->second.size(),
                shown == shown_.end() ? size_t(0) : shown->second.size());
    }
}
