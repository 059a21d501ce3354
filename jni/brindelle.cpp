// The entry points behind brindelle.h: they translate the host's calls into the director's
// and the application's, and hold the little the host configures before launch.
#include "brindelle.h"

#include <GLES2/gl2.h>
#include <malloc.h>

#include <memory>
#include <string>
#include <vector>

#include "AppDelegate.h"
#include "DebugViews.h"
#include "HostMethods.h"
#include "NativeMethods.h"
#include "SceneTable.h"
#include "audio/AudioEngine.h"
#include "base/Log.h"
#include "director/Director.h"
#include "director/NotificationCenter.h"
#include "platform/FileUtils.h"
#include "platform/HostCalls.h"
#include "platform/SettingsStore.h"
#include "render/Renderer.h"
#include "render/Texture.h"
#include "render/TextureCache.h"
#include "render/TexturePrefetcher.h"
#include "scene/Scene.h"

using namespace eng;

namespace {
struct Host {
    void* handle = nullptr;
    std::string assetDir, writableDir, language = "en";
    bool audioDevice = false;
    std::unique_ptr<AppDelegate> app;
    std::string sceneJson, stateJson, sceneTableJson, picturesJson;
};

Host& host() {
    static Host h;
    return h;
}

Director* director() { return Director::getInstance(); }

// Runs on the first usable surface. The order matters: paths, settings, audio and renderer are in
// place before the application starts, because its launch code may use them all.
void launch(int w, int h) {
    Host& hs = host();
    Director* d = director();
    d->setOpenGLView(float(w), float(h));
    FileUtils* files = d->getFileUtils();
    if (!hs.assetDir.empty()) files->addSearchPath(hs.assetDir);
    if (!hs.writableDir.empty()) files->setWritablePath(hs.writableDir);
    // Opened only after setWritablePath, so that the file lands in the host's directory when one
    // was given.
    d->getSettings()->open(files->writablePath() + "settings.sqlite");
    if (hs.audioDevice) d->setAudioBackend(makeDeviceAudioBackend());
    d->setRendererReady();
    hs.app = std::make_unique<AppDelegate>(hs.language);
    hs.app->applicationDidFinishLaunching();
}

// The largest surface side taken: beyond what any GL ES implementation draws, and small enough
// that every sum of pixels stays an int. A frame origin may lie as far off either way.
constexpr int kMaxSurfaceSide = 16384;

bool saneSurface(const char* what, int x_px, int y_px, int width_px, int height_px) {
    auto within = [](int v, int lo) { return v >= lo && v <= kMaxSurfaceSide; };
    if (within(width_px, 1) && within(height_px, 1) && within(x_px, -kMaxSurfaceSide) && within(y_px, -kMaxSurfaceSide))
        return true;
    if (x_px == 0 && y_px == 0)
        log("Surface: ignoring a %s of %d x %d pixels", what, width_px, height_px);
    else
        log("Surface: ignoring a %s of %d x %d pixels at (%d, %d)", what, width_px, height_px, x_px, y_px);
    return false;
}

void restoreContext() {
    // A new GL context: rebuild GL objects only, game state untouched.
    director()->setRendererReady();
    // Posted after the renderer is ready again, so observers that touch GL meet the new context.
    director()->getNotificationCenter()->post("event_come_to_foreground");
}
}  // namespace

extern "C" {

int brindelle_library_load(void* handle) {
    host().handle = handle;
    return BRINDELLE_INTERFACE_VERSION;
}

void* brindelle_host_handle(void) { return host().handle; }

// This and the next three only store values that launch reads, so a call after launch does not
// change the running game. Null counts as empty, and launch skips an empty directory.
void brindelle_set_asset_dir(const char* dir) { host().assetDir = dir ? dir : ""; }
void brindelle_set_writable_dir(const char* dir) { host().writableDir = dir ? dir : ""; }
void brindelle_set_device_language(const char* code) { host().language = code ? code : ""; }
void brindelle_use_audio_device(int on) { host().audioDevice = on != 0; }
// Goes straight to the director instead of waiting in Host for launch.
void brindelle_set_random_seed(unsigned int seed) { director()->getRandom().seed(seed); }

void brindelle_tune_allocator(int on) {
#ifdef __GLIBC__
    // Pictures are decoded into buffers of megabytes. Left to glibc's sliding threshold they
    // end up in the heap, which fragments and keeps growing over many scene switches; mapped
    // on their own they go back to the system when freed. Only ever switched on: the
    // threshold the process had before is not ours to know.
    if (on) mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    director()->setTrimHeapAfterSwitch(on != 0);
}

void brindelle_set_log_handler(brindelle_log_handler fn, void* context) {
    if (!fn) {
        logcapture::setSink(nullptr);
        return;
    }
    // The lambda keeps fn and context, so context must stay valid until the handler is replaced.
    // The line is lent for the call only: a handler that keeps it must copy it.
    logcapture::setSink([fn, context](const std::string& line) { fn(context, line.c_str()); });
}

void brindelle_register_host_method(const char* role, const char* method, const char* signature,
                                    brindelle_host_method fn, void* context) {
    // An incomplete registration is dropped without a message.
    if (!role || !method || !signature || !fn) return;
    director()->getHostCalls()->registerMethod(role, method, signature,
                                               [fn, context](const std::vector<std::string>& args) {
                                                   // The pointers borrow from args and end with the
                                                   // call. Without arguments argv may be null, so a
                                                   // host method must look at argc first.
                                                   std::vector<const char*> argv;
                                                   for (auto& a : args) argv.push_back(a.c_str());
                                                   fn(context, int(argv.size()), argv.data());
                                               });
}

int brindelle_host_method_count(void) { return int(hostMethods().size()); }

int brindelle_host_method_at(int index, const char** role, const char** method, const char** signature) {
    // Out of range, the outputs stay untouched. The test also makes the cast to size_t below
    // valid, as index is then not negative.
    if (index < 0 || index >= brindelle_host_method_count()) return 0;
    const HostMethod& m = hostMethods()[size_t(index)];
    if (role) *role = m.role;
    if (method) *method = m.method;
    if (signature) *signature = m.signature;
    return 1;
}

void brindelle_surface_ready(int width_px, int height_px) {
    if (!saneSurface("surface", 0, 0, width_px, height_px)) return;
    if (!director()->getOpenGLView()) launch(width_px, height_px);
    else restoreContext();
}

void brindelle_surface_resized(int width_px, int height_px) {
    if (!director()->getOpenGLView() || !saneSurface("resized surface", 0, 0, width_px, height_px)) return;
    director()->getOpenGLView()->setFrameSize(float(width_px), float(height_px));
    director()->getOpenGLView()->setFrameOrigin(0, 0);
}

void brindelle_surface_viewport(int x_px, int y_px, int width_px, int height_px) {
    if (!director()->getOpenGLView() || !saneSurface("viewport", x_px, y_px, width_px, height_px)) return;
    GLView* view = director()->getOpenGLView();
    view->setFrameSize(float(width_px), float(height_px));
    view->setFrameOrigin(x_px, y_px);
}

void brindelle_redraw(void) {
    if (!director()->getOpenGLView()) return;
    GLint bound = 0;
    // Asked of GL rather than taken as 0, so a host can bind its own framebuffer first. The
    // context must be current.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    director()->drawSceneInto(uint32_t(bound));
}

void brindelle_frame(double dt) {
    if (!director()->getOpenGLView()) return;
    // Written as a negation because every comparison with NaN is false: dt < 0 would let it
    // through.
    if (!(dt >= 0)) dt = 0;  // a negative step, or not a number, which would stop every timer for good
    if (dt > 0.25) dt = 0.25;  // a long stall must not fast-forward every timer at once
    director()->mainLoop(float(dt));
}

// The arrays run in parallel and must hold n entries each: touch ids[i] is at xs[i], ys[i]. An
// empty or incomplete report is dropped, here and in the three calls below.
void brindelle_touches_begin(int n, const int* ids, const float* xs, const float* ys) {
    if (n > 0 && ids && xs && ys) director()->handleTouchesBegin(n, ids, xs, ys);
}
void brindelle_touches_move(int n, const int* ids, const float* xs, const float* ys) {
    if (n > 0 && ids && xs && ys) director()->handleTouchesMove(n, ids, xs, ys);
}
void brindelle_touches_end(int n, const int* ids, const float* xs, const float* ys) {
    if (n > 0 && ids && xs && ys) director()->handleTouchesEnd(n, ids, xs, ys);
}
void brindelle_touches_cancel(int n, const int* ids, const float* xs, const float* ys) {
    if (n > 0 && ids && xs && ys) director()->handleTouchesCancel(n, ids, xs, ys);
}

void brindelle_back_key(void) { director()->handleBackKey(); }

void brindelle_enter_background(void) {
    // Before launch and after shutdown there is no application, and the call does nothing.
    if (host().app) host().app->applicationDidEnterBackground();
}
void brindelle_enter_foreground(void) {
    if (host().app) host().app->applicationWillEnterForeground();
}

void brindelle_native_ScaleMyView(const char* n) { ScaleMyView(n ? n : ""); }
void brindelle_native_saveShareCallback(void) { saveShareCallback(); }

int brindelle_open_scene(const char* className) {
    return scenetable::open(className ? className : "") ? 1 : 0;
}

void brindelle_set_scene_gate(brindelle_scene_gate fn, void* context) {
    if (!fn) return scenetable::setGate(nullptr);
    scenetable::setGate([fn, context](const scenetable::Entry& e) {
        std::string groups;
        for (const std::string& g : e.pictures) groups += (groups.empty() ? "" : ",") + g;
        return fn(context, e.className, groups.c_str()) != 0;
    });
}

const char* brindelle_debug_scene_json(void) {
    host().sceneJson = debugviews::sceneJson();
    return host().sceneJson.c_str();
}

const char* brindelle_debug_state_json(void) {
    host().stateJson = debugviews::stateJson();
    return host().stateJson.c_str();
}

int brindelle_debug_find_picture(const char* picture, float* x, float* y) {
    // Locals take the result, so either output may be null and both stay unchanged when nothing is
    // found.
    float px = 0, py = 0;
    if (!picture || !debugviews::findPicture(picture, px, py)) return 0;
    if (x) *x = px;
    if (y) *y = py;
    return 1;
}

int brindelle_debug_check(const char* what, const char* value) {
    // check takes std::string, which must not be built from null.
    if (!what || !value) return 0;
    return debugviews::check(what, value) ? 1 : 0;
}

const char* brindelle_debug_loaded_pictures_json(void) {
    host().picturesJson = debugviews::loadedPicturesJson();
    return host().picturesJson.c_str();
}

const char* brindelle_debug_scene_table_json(void) {
    // Class and group names are plain identifiers: nothing in them needs escaping.
    std::string& json = host().sceneTableJson;
    json = "[";
    for (const scenetable::Entry& e : scenetable::entries()) {
        json += std::string(json.size() > 1 ? "," : "") + "{\"scene\":\"" + e.className + "\",\"pictures\":[";
        for (size_t i = 0; i < e.pictures.size(); ++i) json += (i ? ",\"" : "\"") + e.pictures[i] + "\"";
        json += std::string("],\"next\":\"") + e.next + "\"}";
    }
    return (json += "]").c_str();
}

const char* brindelle_debug_scene_name(int index) {
    int built = 0;
    // built advances only for entries with a factory. With A and C built and B not, index 1 passes
    // A, skips B and returns C; index 2 gives null.
    for (const scenetable::Entry& e : scenetable::entries())
        if (e.factory && built++ == index) return e.className;
    return nullptr;
}

void brindelle_debug_live_counts(long* objects, long* textures) {
    // Pictures decoded ahead for the scene to come are bounded by the prefetcher and come and go
    // with the worker's timing, and the cache keeps what the game made under a name one to a
    // name: they are not what a leak check looks for.
    const long ahead = long(director()->getPrefetcher()->aheadCount() + director()->getTextureCache()->keptCount());
    if (objects) *objects = long(Ref::liveCount()) - ahead;
    if (textures) *textures = long(Texture::liveCount()) - ahead;
}

int brindelle_debug_pictures(int max, float* xy, const char** names) {
    // Static, so the names handed out stay valid after the return, until the next call replaces
    // the list.
    static std::vector<debugviews::DrawnPicture> drawn;
    drawn = debugviews::drawnPictures();
    for (int i = 0; i < int(drawn.size()) && i < max; ++i) {
        if (xy) {
            xy[2 * i] = drawn[size_t(i)].centre.x;
            xy[2 * i + 1] = drawn[size_t(i)].centre.y;
        }
        if (names) names[i] = drawn[size_t(i)].picture.c_str();
    }
    // The full count, not the number written: with 12 drawn and max 5, ten floats are filled and
    // 12 is returned. A max of 0 just counts.
    return int(drawn.size());
}

void brindelle_debug_frame_times(double* update_seconds, double* render_seconds) {
    if (update_seconds) *update_seconds = director()->lastUpdateSeconds();
    if (render_seconds) *render_seconds = director()->lastRenderSeconds();
}

void brindelle_debug_render_counts(long* draw_calls, long long* pixels_filled, long long* texture_bytes) {
    const Renderer* r = director()->getRenderer();
    // Without a renderer both frame figures are 0; the texture bytes come from the cache and do
    // not depend on it.
    if (draw_calls) *draw_calls = r ? r->drawCallsLastFrame() : 0;
    if (pixels_filled) *pixels_filled = r ? r->pixelsFilledLastFrame() : 0;
    if (texture_bytes) *texture_bytes = (long long)director()->getTextureCache()->bytes();
}

void brindelle_shutdown(void) {
    // The application goes first, while the director it may still use exists. The configuration in
    // Host stays.
    host().app.reset();
    Director::destroyInstance();
}

}  // extern "C"
