#include "director/Director.h"

#include <algorithm>
#include <chrono>

#include "actions/ActionManager.h"
#include "audio/AudioEngine.h"
#include "base/Log.h"
#include "director/NotificationCenter.h"
#include "director/Scheduler.h"
#include "input/Touch.h"
#include "input/TouchDispatcher.h"
#include "platform/FileUtils.h"
#include "platform/HostCalls.h"
#include "platform/SettingsStore.h"
#include "render/Renderer.h"
#include "render/Texture.h"
#include "render/TextureCache.h"
#include "render/TexturePrefetcher.h"
#include "scene/Layer.h"
#include "scene/Scene.h"

namespace eng {

namespace {
Director* g_director = nullptr;

double secondsSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}
}  // namespace

Director* Director::getInstance() {
    if (!g_director) g_director = new Director();
    return g_director;
}

bool Director::exists() { return g_director != nullptr; }

void Director::destroyInstance() {
    if (!g_director) return;
    delete g_director;
    g_director = nullptr;
}

Director::Director()
    : files_(std::make_unique<FileUtils>()),
      scheduler_(std::make_unique<Scheduler>()),
      actions_(std::make_unique<ActionManager>()),
      touches_(std::make_unique<TouchDispatcher>()),
      notifications_(std::make_unique<NotificationCenter>()),
      textures_(std::make_unique<TextureCache>(*files_)),
      prefetcher_(std::make_unique<TexturePrefetcher>(*textures_)),
      settings_(std::make_unique<SettingsStore>()),
      hostCalls_(std::make_unique<HostCalls>()) {
}

Director::~Director() {
    // Tear the scenes down while every service still exists, then free what they left.
    if (running_) {
        running_->onExit();
        running_->cleanup();
    }
    running_.reset();
    next_.reset();
    activeTouches_.clear();
    prefetcher_.reset();  // its worker stops; the pictures it held go with the cache's
    AutoreleasePool::current().drain();
    actions_->clear();
    scheduler_->clear();
    textures_->removeAll();
    AutoreleasePool::current().drain();
}

void Director::setOpenGLView(float frameW, float frameH) {
    view_.setFrameSize(frameW, frameH);
    hasView_ = true;
}

// ---- scenes -------------------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (running_ || next_) { replaceScene(scene); return; }
    next_ = scene;
}

void Director::replaceScene(Scene* scene) {
    if (scene) next_ = scene;
}

void Director::swapScenes() {
    RefPtr<Scene> old = running_;
    running_ = next_;
    next_.reset();
    if (old) {
        old->onExit();
        old->cleanup();
    }
    // Fingers that were down on the old scene belong to nobody now.
    activeTouches_.clear();
    old.reset();
    // Pictures only the old scene showed go with it; the new scene holds its own already.
    textures_->removeUnused();
    running_->onEnter();
    running_->onEnterTransitionDidFinish();
}

// ---- frame --------------------------------------------------------------------------------

void Director::mainLoop(float dt) {
    if (!animating_) return;
    auto t0 = std::chrono::steady_clock::now();
    const bool swapped = next_ != nullptr;
    if (swapped) swapScenes();
    scheduler_->update(dt);  // timers first: a timer may start an action that steps this frame
    actions_->update(dt);
    settings_->retryFailedFlush();  // a flush that another process's lock held back
    lastUpdate_ = secondsSince(t0);
    auto t1 = std::chrono::steady_clock::now();
    drawScene();
    lastRender_ = secondsSince(t1);
    // The frame that switches does only what the new scene needs: uploads ahead wait a frame.
    if (renderer_ && !swapped) prefetcher_->uploadSome();
    AutoreleasePool::current().drain();
    if (swapped) {
        // Pictures the old scene's last autoreleased objects (animations made this frame) still
        // held at the switch are free now: they go too, not at some later switch.
        textures_->removeUnused();
        // What the old scene freed leaves free pages in the middle of the heap: they go back to
        // the system, on the prefetcher's worker (walking the heap takes milliseconds), when
        // the host lets us tune its process's allocator.
        if (trimHeapAfterSwitch_) prefetcher_->trimHeapSoon();
    }
    ++frames_;
}

void Director::drawScene() {
    if (!renderer_) return;
    const Size frame = view_.getFrameSize();
    renderer_->beginFrame(view_.frameOriginX(), view_.frameOriginY(), int(frame.width), int(frame.height),
                          getWinSize(), clearColor);
    if (running_) running_->visit(*renderer_, Affine::identity());
    renderer_->endFrame();
}

void Director::drawSceneInto(uint32_t fbo) {
    if (!renderer_) return;
    const uint32_t window = renderer_->windowFramebuffer();
    renderer_->setWindowFramebuffer(fbo);
    drawScene();
    renderer_->setWindowFramebuffer(window);
}

void Director::setRendererReady() {
    if (!renderer_) {
        renderer_ = std::make_unique<Renderer>();
        if (!renderer_->init()) log("Director: the renderer could not start");
        return;
    }
    renderer_->reinit();
    // Every live picture, not only those still in the cache: a share empties the cache while
    // the menu's sprites keep showing theirs.
    Texture::reloadAll();
    auto hooks = restoreHooks_;
    for (auto& h : hooks) h.second();
}

void Director::addContextRestoreHook(const void* owner, std::function<void()> hook) {
    restoreHooks_.emplace_back(owner, std::move(hook));
}

void Director::removeContextRestoreHook(const void* owner) {
    restoreHooks_.erase(std::remove_if(restoreHooks_.begin(), restoreHooks_.end(),
                                       [&](const auto& h) { return h.first == owner; }),
                        restoreHooks_.end());
}

// ---- input --------------------------------------------------------------------------------

void Director::handleTouches(Phase phase, int n, const int* ids, const float* xs, const float* ys) {
    TouchSet set;
    for (int i = 0; i < n; ++i) {
        const Vec2 pixel{xs[i], ys[i]};
        const Vec2 p = view_.viewToDesign(pixel);
        auto it = activeTouches_.find(ids[i]);
        if (phase == Phase::Began) {
            if (it != activeTouches_.end()) continue;  // already down: a repeated report
            if (int(activeTouches_.size()) >= kMaxTouches) {
                log("Director: more than %d fingers; touch %d ignored", kMaxTouches, ids[i]);
                continue;
            }
            Touch* t = Touch::create(ids[i]);
            t->setTouchInfo(p, pixel, true);
            activeTouches_[ids[i]] = RefPtr<Touch>(t);
            set.push_back(t);
        } else {
            if (it == activeTouches_.end()) continue;  // never began (or began on another scene)
            it->second->setTouchInfo(p, pixel, false);
            set.push_back(it->second.get());
        }
    }
    // Hold the touches through the dispatch even when they end.
    std::vector<RefPtr<Touch>> keep(set.begin(), set.end());
    if (phase == Phase::Ended || phase == Phase::Cancelled)
        for (Touch* t : set) activeTouches_.erase(t->getId());
    switch (phase) {
        case Phase::Began: touches_->touchesBegan(set); break;
        case Phase::Moved: touches_->touchesMoved(set); break;
        case Phase::Ended: touches_->touchesEnded(set); break;
        case Phase::Cancelled: touches_->touchesCancelled(set); break;
    }
}

void Director::handleTouchesBegin(int n, const int* ids, const float* xs, const float* ys) {
    handleTouches(Phase::Began, n, ids, xs, ys);
}
void Director::handleTouchesMove(int n, const int* ids, const float* xs, const float* ys) {
    handleTouches(Phase::Moved, n, ids, xs, ys);
}
void Director::handleTouchesEnd(int n, const int* ids, const float* xs, const float* ys) {
    handleTouches(Phase::Ended, n, ids, xs, ys);
}
void Director::handleTouchesCancel(int n, const int* ids, const float* xs, const float* ys) {
    handleTouches(Phase::Cancelled, n, ids, xs, ys);
}

void Director::handleBackKey() {
    auto handlers = backKeyHandlers_;
    std::vector<RefPtr<Layer>> keep(handlers.begin(), handlers.end());
    for (Layer* l : handlers)
        if (std::find(backKeyHandlers_.begin(), backKeyHandlers_.end(), l) != backKeyHandlers_.end())
            l->keyBackClicked();
}

void Director::addBackKeyHandler(Layer* layer) {
    if (std::find(backKeyHandlers_.begin(), backKeyHandlers_.end(), layer) == backKeyHandlers_.end())
        backKeyHandlers_.push_back(layer);
}

void Director::removeBackKeyHandler(Layer* layer) {
    backKeyHandlers_.erase(std::remove(backKeyHandlers_.begin(), backKeyHandlers_.end(), layer),
                           backKeyHandlers_.end());
}

// ---- audio --------------------------------------------------------------------------------

AudioEngine* Director::getAudio() {
    if (!audio_) setAudioBackend(std::make_unique<RecordingAudioBackend>());
    return audio_.get();
}

void Director::setAudioBackend(std::unique_ptr<AudioBackend> backend) {
    audio_ = std::make_unique<AudioEngine>(std::move(backend));
    audio_->setResolver(
        [](const std::string& name, void* ctx) { return static_cast<FileUtils*>(ctx)->fullPathFor(name); },
        files_.get());
}

}  // namespace eng
