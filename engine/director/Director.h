// The director owns the engine's state and runs one frame at a time.
//
// It owns: the GL view (frame size and design resolution), the running scene and the one
// waiting to replace it, the scheduler and action manager, touch dispatch and the back-key
// handlers, notifications, the texture cache and its prefetcher, file utils, the settings store, the audio
// engine, the host-call registry, the random source and (once a host made a GL context
// current) the renderer.
//
// A frame, mainLoop(dt):
//   1. if a scene is waiting, the old one exits, is cleaned up (its timers and actions end)
//      and released, the textures nobody holds any more are dropped, and the new one enters;
//   2. timers fire, then actions step, all with dt;
//   3. the scene graph is drawn, if there is a renderer, and (but in the frame that switched)
//      a few pictures the prefetcher decoded ahead are uploaded;
//   4. the autorelease pool is drained; after a switch, when the host allows it, the heap
//      gives freed pages back (on a prefetcher's worker).
// Input (touches in window pixels, the back key) is dispatched at once when the host reports
// it, between frames. While the animation is stopped (the app is in the background) mainLoop
// does nothing. The director does not own the window or the GL context: hosts do.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Geometry.h"
#include "base/Random.h"
#include "base/Ref.h"
#include "director/GLView.h"

namespace eng {

class ActionManager;
class AudioEngine;
class AudioBackend;
class FileUtils;
class HostCalls;
class Layer;
class NotificationCenter;
class Renderer;
class Scene;
class Scheduler;
class SettingsStore;
class TextureCache;
class TexturePrefetcher;
class Touch;
class TouchDispatcher;

class Director {
public:
    static Director* getInstance();
    static bool exists();
    // Ends the running scene and frees everything the director owns (tests, shutdown).
    static void destroyInstance();

    // ---- view --------------------------------------------------------------------------------
    GLView* getOpenGLView() { return hasView_ ? &view_ : nullptr; }
    void setOpenGLView(float frameW, float frameH);
    // The design size once one is set; the frame size before.
    Size getWinSize() const { return view_.getDesignResolutionSize(); }
    Size getFrameSize() const { return view_.getFrameSize(); }

    // ---- scenes ------------------------------------------------------------------------------
    void runWithScene(Scene* scene);
    // The replacement takes effect at the start of the next frame.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return running_.get(); }
    Scene* getNextScene() const { return next_.get(); }

    // ---- frame loop --------------------------------------------------------------------------
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }
    void startAnimation() { animating_ = true; }
    void stopAnimation() { animating_ = false; }
    bool isAnimating() const { return animating_; }
    void mainLoop(float dt);
    uint64_t frameCount() const { return frames_; }
    double lastUpdateSeconds() const { return lastUpdate_; }
    double lastRenderSeconds() const { return lastRender_; }

    // ---- input (window pixels, origin top left) ----------------------------------------------
    static constexpr int kMaxTouches = 10;
    void handleTouchesBegin(int n, const int* ids, const float* xs, const float* ys);
    void handleTouchesMove(int n, const int* ids, const float* xs, const float* ys);
    void handleTouchesEnd(int n, const int* ids, const float* xs, const float* ys);
    void handleTouchesCancel(int n, const int* ids, const float* xs, const float* ys);
    void handleBackKey();
    void addBackKeyHandler(Layer* layer);
    void removeBackKeyHandler(Layer* layer);

    // ---- rendering ---------------------------------------------------------------------------
    // The host made a GL context current: create the renderer (first time) or rebuild every GL
    // object after the context was lost (re-uploads textures; other owners hook in below).
    void setRendererReady();
    void addContextRestoreHook(const void* owner, std::function<void()> hook);
    void removeContextRestoreHook(const void* owner);
    Renderer* getRenderer() const { return renderer_.get(); }
    void drawScene();
    // Draws the running scene into another framebuffer (a host's screenshot), time standing.
    void drawSceneInto(uint32_t fbo);
    Color4F clearColor{0, 0, 0, 1};

    // ---- owned services ------------------------------------------------------------------------
    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actions_.get(); }
    TouchDispatcher* getTouchDispatcher() const { return touches_.get(); }
    NotificationCenter* getNotificationCenter() const { return notifications_.get(); }
    TextureCache* getTextureCache() const { return textures_.get(); }
    TexturePrefetcher* getPrefetcher() const { return prefetcher_.get(); }
    // After a scene switch, the heap's free pages go back to the system (on the prefetcher's
    // worker). Off by default: the heap is the host process's, a host asks for it.
    void setTrimHeapAfterSwitch(bool on) { trimHeapAfterSwitch_ = on; }
    FileUtils* getFileUtils() const { return files_.get(); }
    SettingsStore* getSettings() const { return settings_.get(); }
    HostCalls* getHostCalls() const { return hostCalls_.get(); }
    AudioEngine* getAudio();
    // The one random source: particle systems and the game's random choices draw from it.
    Random& getRandom() { return random_; }
    // Replaces the audio backend (the recording one is the default).
    void setAudioBackend(std::unique_ptr<AudioBackend> backend);

private:
    Director();
    ~Director();
    void swapScenes();
    enum class Phase { Began, Moved, Ended, Cancelled };
    void handleTouches(Phase phase, int n, const int* ids, const float* xs, const float* ys);

    GLView view_;
    bool hasView_ = false;
    RefPtr<Scene> running_, next_;
    double interval_ = 1.0 / 60;
    bool displayStats_ = false, animating_ = true, trimHeapAfterSwitch_ = false;
    uint64_t frames_ = 0;
    double lastUpdate_ = 0, lastRender_ = 0;

    Random random_;
    std::unique_ptr<FileUtils> files_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actions_;
    std::unique_ptr<TouchDispatcher> touches_;
    std::unique_ptr<NotificationCenter> notifications_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TexturePrefetcher> prefetcher_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<HostCalls> hostCalls_;
    std::unique_ptr<AudioEngine> audio_;
    std::unique_ptr<Renderer> renderer_;
    std::unordered_map<int, RefPtr<Touch>> activeTouches_;
    std::vector<Layer*> backKeyHandlers_;
    std::vector<std::pair<const void*, std::function<void()>>> restoreHooks_;
};

}  // namespace eng
