// Boots the whole game through its entry interface on the shared offscreen GL context, with a
// host that answers every method by recording it (or withholds some), and a fresh writable
// folder per test. Touches are given in design points.
#pragma once
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "DesignSpace.h"
#include "EngineTest.h"
#include "HostMethods.h"
#include "Pictures.h"
#include "SharedState.h"
#include "audio/AudioEngine.h"
#include "brindelle.h"
#include "director/Director.h"
#include "platform/HostCalls.h"
#include "platform/SettingsStore.h"
#include "scene/NodeWalk.h"

namespace testsupport {

class GameTest : public ::testing::Test {
protected:
    std::string writable;
    std::set<std::string> withheld;  // host methods this host lacks
    std::string language = "en";
    // Set in a test before boot() to see what the host saw at the moment of a call.
    std::function<void(const std::string& method)> onHostCall;

    void SetUp() override {
        eng::logcapture::clear();
        ASSERT_TRUE(sharedGL().valid()) << sharedGL().error();
        writable = tempDir("game");
        resetSharedStateToStart();
    }
    void TearDown() override { brindelle_shutdown(); }

    // Launches the game: the splash scene is running after this.
    void boot(int w = 768, int h = 1024) {
        sharedGL().resize(w, h);
        width = w;
        height = h;
        brindelle_library_load(nullptr);
        brindelle_set_asset_dir(BRINDELLE_ASSET_DIR);
        brindelle_set_writable_dir(writable.c_str());
        brindelle_set_device_language(language.c_str());
        for (const HostMethod& m : ::hostMethods()) {
            if (withheld.count(m.method)) continue;
            eng::Director::getInstance()->getHostCalls()->registerMethod(
                m.role, m.method, m.signature, [this, name = std::string(m.method)](const std::vector<std::string>&) {
                    if (onHostCall) onHostCall(name);
                });
        }
        brindelle_surface_ready(w, h);
        frames(1);
    }
    // Opens a scene by class name and runs one frame so it is the running scene.
    void open(const char* className) {
        ASSERT_TRUE(brindelle_open_scene(className)) << className;
        frames(1);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) brindelle_frame(1.0 / 60.0);
    }
    void seconds(double s) { frames(int(s * 60 + 0.5)); }

    // phase 0 began, 1 moved, 2 ended, 3 cancelled; the point in design points.
    void touch(int phase, int id, float x, float y) {
        const int ids[1] = {id};
        const designspace::WindowPoint w = designspace::toWindow(x, y, width, height);
        const float xs[1] = {w.x}, ys[1] = {w.y};
        if (phase == 0) brindelle_touches_begin(1, ids, xs, ys);
        else if (phase == 1) brindelle_touches_move(1, ids, xs, ys);
        else if (phase == 2) brindelle_touches_end(1, ids, xs, ys);
        else brindelle_touches_cancel(1, ids, xs, ys);
    }
    void tap(float x, float y) {
        touch(0, 0, x, y);
        touch(2, 0, x, y);
        frames(1);
    }
    void drag(float x1, float y1, float x2, float y2, int steps = 10) {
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

    // ---- what the game did -----------------------------------------------------------------
    static eng::Director* director() { return eng::Director::getInstance(); }
    static eng::SettingsStore* settings() { return director()->getSettings(); }
    static std::vector<std::string> hostMethods() {
        std::vector<std::string> names;
        for (auto& c : director()->getHostCalls()->log()) names.push_back(c.method);
        return names;
    }
    static std::vector<std::string> audioCalls() {
        auto* rec = dynamic_cast<eng::RecordingAudioBackend*>(&director()->getAudio()->backend());
        return rec ? rec->calls() : std::vector<std::string>{};
    }
    static bool logged(const std::string& line) { return eng::logcapture::contains(line); }
    static std::string runningClass() {
        eng::Scene* s = director()->getRunningScene();
        if (!s || s->getChildren().empty()) return "";
        return s->getChildren().front()->gameClass();
    }
    static eng::Node* runningLayer() {
        eng::Scene* s = director()->getRunningScene();
        return s && !s->getChildren().empty() ? s->getChildren().front() : nullptr;
    }
    // The node showing the picture that a person sees on top (the one `tapnode` taps), or the
    // last drawn one when none is shown.
    static eng::Node* findPicture(eng::Node* root, const std::string& picture) {
        return eng::topmostShowing(root, picture, nullptr, false);
    }
    static eng::Node* findPicture(const std::string& picture) {
        return findPicture(director()->getRunningScene(), picture);
    }

    // Centre of a node's box in design points.
    static eng::Vec2 centreOf(eng::Node* n) {
        if (!n) {
            ADD_FAILURE() << "no such node";
            return {-1, -1};
        }
        const eng::Rect box = eng::worldBox(n, n->nodeToWorldTransform());
        return {box.midX(), box.midY()};
    }
    void tapNode(eng::Node* n) {
        ASSERT_NE(n, nullptr);
        const eng::Vec2 c = centreOf(n);
        tap(c.x, c.y);
    }

    int width = 768, height = 1024;
};

}  // namespace testsupport
