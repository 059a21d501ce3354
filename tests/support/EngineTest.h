// A fresh director per test on a shared offscreen GL context, with helpers to touch the window
// in design points and to run exact 1/60 s frames.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Log.h"
#include "director/Director.h"
#include "platform/FileUtils.h"
#include "render/native/HeadlessGL.h"
#include "render/Renderer.h"
#include "scene/Scene.h"

namespace testsupport {

// One GL context for the whole test process.
inline eng::HeadlessGL& sharedGL() {
    static eng::HeadlessGL gl;
    static bool made = gl.create(768, 1024);
    (void)made;
    return gl;
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::logcapture::clear();
        ASSERT_TRUE(sharedGL().valid()) << sharedGL().error();
        sharedGL().resize(768, 1024);
        auto* d = eng::Director::getInstance();
        d->setOpenGLView(768, 1024);
        d->getOpenGLView()->setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::ExactFit);
        d->getFileUtils()->addSearchPath(BRINDELLE_ASSET_DIR);
        d->getFileUtils()->addSearchPath(BRINDELLE_FIXTURE_DIR);
        d->setRendererReady();
    }
    void TearDown() override { eng::Director::destroyInstance(); }

    static eng::Director* director() { return eng::Director::getInstance(); }
    static constexpr float kFrame = 1.0f / 60.0f;

    // Runs a scene holding `root` (or `root` itself if it is a scene) and enters it.
    eng::Scene* runScene(eng::Node* root) {
        auto* scene = dynamic_cast<eng::Scene*>(root);
        if (!scene) {
            scene = eng::Scene::create();
            scene->addChild(root);
        }
        director()->runWithScene(scene);
        frames(1);
        return scene;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) director()->mainLoop(kFrame);
    }
    void seconds(double s) { frames(int(s * 60 + 0.5)); }

    // Touches in design points.
    static eng::Vec2 toPixels(float x, float y) {
        return director()->getOpenGLView()->designToView({x, y});
    }
    void down(int id, float x, float y) { send(0, id, x, y); }
    void move(int id, float x, float y) { send(1, id, x, y); }
    void up(int id, float x, float y) { send(2, id, x, y); }
    void tap(float x, float y) {
        down(0, x, y);
        up(0, x, y);
    }
    void send(int phase, int id, float x, float y) {
        eng::Vec2 p = toPixels(x, y);
        const int ids[1] = {id};
        const float xs[1] = {p.x}, ys[1] = {p.y};
        if (phase == 0) director()->handleTouchesBegin(1, ids, xs, ys);
        else if (phase == 1) director()->handleTouchesMove(1, ids, xs, ys);
        else director()->handleTouchesEnd(1, ids, xs, ys);
    }
    static bool logged(const std::string& line) { return eng::logcapture::contains(line); }
};

}  // namespace testsupport
