/*
 * Turns the running game into JSON text and answers yes-or-no and position queries about it. The
 * views start from the Director singleton and read what hangs off it at that moment; nothing is
 * kept here between calls. The JSON is assembled by hand, so text has to pass through quote and
 * floating-point numbers through num to keep the result parseable. The scene view recurses from
 * the running scene, handing each node's world transform to its children, while the picture
 * queries test world boxes against a window rectangle that starts at the origin.
 */
#include "DebugViews.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <variant>

#include "SharedState.h"
#include "audio/AudioEngine.h"
#include "base/Log.h"
#include "director/Director.h"
#include "platform/HostCalls.h"
#include "platform/SettingsStore.h"
#include "render/TextureCache.h"
#include "render/TexturePrefetcher.h"
#include "scene/Node.h"
#include "scene/NodeWalk.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

using namespace eng;

namespace {

// The length of the well-formed UTF-8 sequence that starts at s[i], 0 when there is none
// (a stray continuation byte, an overlong form, a surrogate, a cut-off sequence).
size_t utf8Sequence(const std::string& s, size_t i) {
    // Past the end of the string this yields 0, which is neither a lead byte nor a continuation
    // byte, so a sequence cut off by the end fails the range tests without a separate length
    // check.
    const auto at = [&](size_t k) { return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0u; };
    const unsigned c = at(0);
    // n counts the continuation bytes. Only the first has a range that depends on the lead byte;
    // the others may be anything from 0x80 to 0xBF.
    auto tail = [&](size_t n, unsigned lo, unsigned hi) -> size_t {
        if (at(1) < lo || at(1) > hi) return 0;
        for (size_t k = 2; k <= n; ++k)
            if ((at(k) & 0xC0) != 0x80) return 0;
        return n + 1;
    };
    if (c < 0x80) return 1;
    // 0xC0 and 0xC1 could only begin overlong forms, so they fall through to the final 0.
    if (c >= 0xC2 && c <= 0xDF) return tail(1, 0x80, 0xBF);
    if (c == 0xE0) return tail(2, 0xA0, 0xBF);
    // Has to come before the wider 0xE1 to 0xEF test, which also covers 0xED and would let the
    // surrogates U+D800 to U+DFFF through.
    if (c == 0xED) return tail(2, 0x80, 0x9F);
    if (c >= 0xE1 && c <= 0xEF) return tail(2, 0x80, 0xBF);
    if (c == 0xF0) return tail(3, 0x90, 0xBF);
    if (c >= 0xF1 && c <= 0xF3) return tail(3, 0x80, 0xBF);
    // The upper limit 0x8F ends the range at U+10FFFF, the last code point.
    if (c == 0xF4) return tail(3, 0x80, 0x8F);
    return 0;
}

// A JSON string. Text that is not UTF-8 (a host's raw bytes in the log) cannot stand in JSON
// as it is: each such byte is written as the code point of its value ("\u00ff").
std::string quote(const std::string& s) {
    std::string out = "\"";
    // No step in the loop header: a multi-byte sequence advances by its length, anything else by
    // one byte.
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const size_t n = utf8Sequence(s, i);
        if (n > 1) {
            out.append(s, i, n);
            i += n;
            continue;
        }
        ++i;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            default:
                // Control characters may not stand raw in a JSON string. The escape is six
                // characters and a terminator, which fits the buffer of 8.
                if (c < 0x20 || n == 0) {
                    char buf[8];
                    snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += char(c);
                }
        }
    }
    return out + "\"";
}

// Six significant digits hide float noise: 0.1f widened to double still prints as 0.1, while
// 1234567 becomes 1.23457e+06, which JSON accepts.
std::string num(double v) {
    char buf[32];
    snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

// Writes one node and, by recursion, its subtree. parentWorld maps the parent's space to the
// world, so the caller must pass the transform of the direct parent, or identity for the root.
void nodeJson(std::ostringstream& o, Node* n, const Affine& parentWorld, int depth) {
    const Affine world = parentWorld * n->nodeToParentTransform();
    const Rect box = worldBox(n, world);
    // A node's position is given in its parent's space, so it goes through parentWorld; using
    // world would apply the node's own transform twice.
    const Vec2 pos = parentWorld.apply(n->getPosition());
    const Color3B c = n->getColor();
    o << "{\"class\":" << quote(n->engineClass());
    if (!n->gameClass().empty()) o << ",\"gameClass\":" << quote(n->gameClass());
    o << ",\"tag\":" << n->getTag();
    if (!n->pictureFile().empty()) o << ",\"picture\":" << quote(n->pictureFile());
    o << ",\"position\":[" << num(pos.x) << "," << num(pos.y) << "]"
      << ",\"box\":[" << num(box.minX()) << "," << num(box.minY()) << "," << num(box.size.width) << ","
      << num(box.size.height) << "]"
      << ",\"scale\":[" << num(n->getScaleX()) << "," << num(n->getScaleY()) << "]"
      << ",\"rotation\":" << num(n->getRotation()) << ",\"opacity\":" << int(n->getOpacity())
      << ",\"visible\":" << (n->isVisible() ? "true" : "false")
      << ",\"effectivelyVisible\":" << (n->isEffectivelyVisible() ? "true" : "false")
      << ",\"color\":[" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "]"
      << ",\"z\":" << n->getZOrder();
    if (auto* s = dynamic_cast<Sprite*>(n))
        o << ",\"flip\":[" << (s->isFlipX() ? "true" : "false") << "," << (s->isFlipY() ? "true" : "false") << "]";
    // Children in drawing order, as the walk of scene/NodeWalk.h takes them.
    o << ",\"actions\":" << n->numberOfRunningActions() << ",\"children\":[";
    bool first = true;
    for (Node* child : n->sortedChildren()) {
        if (!first) o << ",";
        first = false;
        nodeJson(o, child, world, depth + 1);
    }
    o << "]}";
}

// The comma precedes each item but the first, so an empty vector gives [].
template <class T>
void list(std::ostringstream& o, const std::vector<T>& items, std::string (*fmt)(const T&)) {
    o << "[";
    for (size_t i = 0; i < items.size(); ++i) o << (i ? "," : "") << fmt(items[i]);
    o << "]";
}

// get_if matches the exact alternative, so a bool is written as true and never as 1. The last line
// takes what remains to be a string; std::get throws if a further alternative is ever added to the
// variant.
std::string settingValue(const SettingsStore::Value& v) {
    if (auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) return num(*f);
    return quote(std::get<std::string>(v));
}

std::string hostCall(const HostCalls::Call& c) {
    std::string s = "{\"role\":" + quote(c.role) + ",\"method\":" + quote(c.method) +
                    ",\"signature\":" + quote(c.signature) + ",\"args\":[";
    for (size_t i = 0; i < c.args.size(); ++i) s += (i ? "," : "") + quote(c.args[i]);
    return s + "]}";
}

std::string plain(const std::string& s) { return quote(s); }

}  // namespace

namespace debugviews {

std::string sceneJson() {
    std::ostringstream o;
    Scene* scene = Director::getInstance()->getRunningScene();
    // With no running scene the answer is still valid JSON.
    if (!scene) return "null";
    nodeJson(o, scene, Affine::identity(), 0);
    return o.str();
}

std::string stateJson() {
    Director* d = Director::getInstance();
    std::ostringstream o;
    o << "{\"shared\":{";
    bool firstShared = true;
    for (const SharedGlobal& g : sharedGlobals()) {
        o << (firstShared ? "" : ",") << quote(g.name) << ":";
        firstShared = false;
        // Each kind needs a case here: a key written without a value would break the whole
        // document.
        switch (g.kind) {
            case SharedGlobal::Int: o << g.asInt(); break;
            case SharedGlobal::Float: o << num(g.asFloat()); break;
            case SharedGlobal::Size: o << "[" << num(g.asSize().width) << "," << num(g.asSize().height) << "]"; break;
        }
    }
    o << "}";
    o << ",\"settings\":{";
    bool first = true;
    for (auto& [key, value] : d->getSettings()->all()) {
        o << (first ? "" : ",") << quote(key) << ":" << settingValue(value);
        first = false;
    }
    o << "},\"hostCalls\":";
    list<HostCalls::Call>(o, d->getHostCalls()->log(), hostCall);
    o << ",\"audio\":";
    // The cast gives null when the current backend is not the recording one, and the audio list
    // then comes out empty.
    auto* rec = dynamic_cast<RecordingAudioBackend*>(&d->getAudio()->backend());
    list<std::string>(o, rec ? rec->calls() : std::vector<std::string>{}, plain);
    o << ",\"log\":";
    list<std::string>(o, logcapture::lines(), plain);
    o << "}";
    return o.str();
}

std::string loadedPicturesJson() {
    Director* d = Director::getInstance();
    TextureCache* cache = d->getTextureCache();
    TexturePrefetcher* ahead = d->getPrefetcher();
    // The cache counts as one holder and the prefetcher as a second when it has the picture. A
    // picture held by just those two has a count of 2, which is not above 2, and is left out; one
    // more holder makes it 3 and lists it.
    std::vector<std::string> names;
    // Held by more than the cache (and the prefetcher, which keeps the next scene's pictures).
    for (const std::string& name : cache->names())
        if (cache->find(name)->refCount() > 1 + (ahead->holds(name) ? 1 : 0)) names.push_back(name);
    std::sort(names.begin(), names.end());
    std::ostringstream o;
    list<std::string>(o, names, plain);
    return o.str();
}

std::vector<DrawnPicture> drawnPictures() {
    std::vector<DrawnPicture> out;
    Director* d = Director::getInstance();
    Scene* scene = d->getRunningScene();
    if (!scene) return out;
    const Size win = d->getWinSize();
    const Rect window(0, 0, win.width, win.height);
    walkInDrawOrder(scene, [&](Node* n, const Affine& world) {
        if (n->pictureFile().empty() || !n->isEffectivelyVisible() || n->getOpacity() == 0) return;
        // A menu item shows its pictures through child sprites: the item stands for them.
        if (n->getParent() && n->getParent()->pictureFile() == n->pictureFile()) return;
        const Rect box = worldBox(n, world);
        // Touching the window is enough, so a centre can lie outside it: a box from x = -60 to 20
        // is listed with centre x = -20.
        if (box.intersectsRect(window)) out.push_back({n->pictureFile(), {box.midX(), box.midY()}});
    });
    return out;
}

bool check(const std::string& what, const std::string& value) {
    Director* d = Director::getInstance();
    if (what == "scene") {
        // Compares the game class of the scene's first child, not of the scene itself. The
        // emptiness test must precede front().
        Scene* scene = d->getRunningScene();
        return scene && !scene->getChildren().empty() && scene->getChildren().front()->gameClass() == value;
    }
    if (what == "logged") return logcapture::contains(value);
    if (what == "host") {
        // Only the method name counts; role, signature and arguments are ignored.
        for (auto& c : d->getHostCalls()->log())
            if (c.method == value) return true;
        return false;
    }
    if (what == "audio") {
        auto* rec = dynamic_cast<RecordingAudioBackend*>(&d->getAudio()->backend());
        if (!rec) return false;
        for (auto& line : rec->calls())
            if (line == value) return true;
    }
    // Reached by an unknown check name and by an audio line that was not found.
    return false;
}

// x and y are written only on success, so on false the caller's values stay as they were.
bool findPicture(const std::string& picture, float& x, float& y) {
    Director* d = Director::getInstance();
    Scene* scene = d->getRunningScene();
    if (!scene) return false;
    const Size win = d->getWinSize();
    const Rect window(0, 0, win.width, win.height);
    Node* shown = topmostShowing(scene, picture, &window);
    if (!shown) return false;
    // No walk supplies the transform here, so the node works out its own up to the world.
    const Rect box = worldBox(shown, shown->nodeToWorldTransform());
    x = box.midX();
    y = box.midY();
    return true;
}

}  // namespace debugviews
