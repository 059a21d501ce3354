/* The library's entry points: the one interface through which a host application (the
 * desktop, headless and web hosts, and the Java bridge in jni/java for a phone's Java side)
 * drives the game.
 *
 * Order of use:
 *   1. brindelle_library_load(host)            -> returns the interface version 0x10005
 *   2. configuration, before the first surface: brindelle_set_asset_dir, brindelle_set_writable_dir,
 *      brindelle_set_device_language, brindelle_register_host_method (any number),
 *      brindelle_use_audio_device, brindelle_set_random_seed, brindelle_set_log_handler,
 *      brindelle_tune_allocator, brindelle_set_scene_gate (a host that streams pictures)
 *   3. brindelle_surface_ready(w, h) with a current GL ES 2 context: the first call launches
 *      the game; a later call means the GL context was re-created, and only GL resources are
 *      rebuilt (and "event_come_to_foreground" is posted)
 *   4. every frame: brindelle_frame(dt) with the elapsed seconds, then the host swaps buffers
 *   5. input between frames: touches in window pixels (origin top left), the back key
 *   6. lifecycle: brindelle_enter_background / brindelle_enter_foreground
 *   7. brindelle_shutdown() when the process ends (optional)
 * Everything runs on the thread that owns the GL context. Nothing blocks, nothing is returned
 * by the game's host calls: they are fire-and-forget.
 */
#ifndef BRINDELLE_H
#define BRINDELLE_H

#ifdef __cplusplus
extern "C" {
#endif

#define BRINDELLE_INTERFACE_VERSION 0x10005

/* A host method: receives the call's string arguments. */
typedef void (*brindelle_host_method)(void* context, int argc, const char* const* argv);

int brindelle_library_load(void* host_handle);
void* brindelle_host_handle(void);

void brindelle_set_asset_dir(const char* dir);
void brindelle_set_writable_dir(const char* dir);
/* The device language as a two-letter code ("en", "de", ...). */
void brindelle_set_device_language(const char* code);
/* role: "host activity", "host bridge class", "host engine activity", "host analytics class";
 * signature in the JNI form, e.g. "(Ljava/lang/String;)V" or "()Ljava/lang/Object;". */
void brindelle_register_host_method(const char* role, const char* method, const char* signature,
                                    brindelle_host_method fn, void* context);
/* The host methods the game may call (role, method, signature), index 0 to count - 1; a host
 * walks them to register what it offers. 0 when the index is out of range. */
int brindelle_host_method_count(void);
int brindelle_host_method_at(int index, const char** role, const char** method, const char** signature);
/* 1: play sound through the audio device; 0 (default): record the calls only. */
void brindelle_use_audio_device(int on);
/* Seeds the game's one random source (particles, the game's random choices). The same seed
 * and the same input give the same run; without a call the seed is fixed, so runs repeat.
 * May be called at any time; the numbers drawn from then on follow from it. */
void brindelle_set_random_seed(unsigned int seed);
/* 1: the library tunes the process's allocator (glibc) for its pictures, buffers of megabytes:
 * they are mapped on their own instead of in the heap (mallopt's mmap threshold, set at once),
 * and the heap's free pages go back to the system after each scene switch (malloc_trim, on a
 * worker thread). For a host that is the game's own process (the desktop and headless hosts).
 * 0 (default): the allocator is left as the host set it, as a JVM or a host app with its own
 * tuning expects. */
void brindelle_tune_allocator(int on);
/* Every line of the game's log goes to `fn` instead of stderr (a phone's log, a host that
 * shows only some lines); NULL puts it back on stderr. */
typedef void (*brindelle_log_handler)(void* context, const char* line);
void brindelle_set_log_handler(brindelle_log_handler fn, void* context);

void brindelle_surface_ready(int width_px, int height_px);
/* The window changed size (same GL context): only the stretch to the window changes. */
void brindelle_surface_resized(int width_px, int height_px);
/* The game draws into this rectangle of the host's framebuffer (GL pixels, origin bottom left,
 * as glViewport takes them) and takes its size as the surface size; the rest of the
 * framebuffer is cleared to black. Touches stay relative to the rectangle's top left. A host
 * that keeps the game's aspect in a window of another shape (full screen) uses it. */
void brindelle_surface_viewport(int x_px, int y_px, int width_px, int height_px);
void brindelle_frame(double dt_seconds);
/* Draws the running scene again as it stands, without advancing time, into the framebuffer
 * bound now: the window's, for a host whose window lost its picture (an expose while in the
 * background), or one of the host's own for a screenshot. */
void brindelle_redraw(void);

void brindelle_touches_begin(int n, const int* ids, const float* xs, const float* ys);
void brindelle_touches_move(int n, const int* ids, const float* xs, const float* ys);
void brindelle_touches_end(int n, const int* ids, const float* xs, const float* ys);
void brindelle_touches_cancel(int n, const int* ids, const float* xs, const float* ys);
void brindelle_back_key(void);

void brindelle_enter_background(void);
void brindelle_enter_foreground(void);

/* The native methods the host may call. */
void brindelle_native_ScaleMyView(const char* n);
void brindelle_native_saveShareCallback(void);

/* Opens a scene by its class name through the scene table (tests, tours); 0 if unknown. */
int brindelle_open_scene(const char* class_name);
/* A host that brings a scene's pictures in while the game runs (the web host streams them) is
 * asked before any scene is built, with the art groups of its pictures (comma separated): 0
 * holds the scene back while the running one goes on, and the host opens it with
 * brindelle_open_scene once its pictures are in. NULL (the default): every scene opens at once. */
typedef int (*brindelle_scene_gate)(void* context, const char* class_name, const char* groups);
void brindelle_set_scene_gate(brindelle_scene_gate fn, void* context);
/* For tools (the headless host): JSON texts valid until the next call of the same function. */
const char* brindelle_debug_scene_json(void);
const char* brindelle_debug_state_json(void);
/* Centre, in design points, of the topmost drawn node that shows `picture` and lies at least
 * partly in the window; 0 if there is none. */
int brindelle_debug_find_picture(const char* picture, float* x, float* y);
/* Checks for scripts and tools; 1 when true:
 *   "scene"  value = the game class of the running scene's layer
 *   "logged" value = an exact line of the engine log since launch
 *   "host"   value = a host method the game has called
 *   "audio"  value = an exact line of the recorded audio calls */
int brindelle_debug_check(const char* what, const char* value);
/* The pictures of the texture cache in use, sorted: what the running scene has loaded (not
 * what is decoded ahead for the next one). */
const char* brindelle_debug_loaded_pictures_json(void);
/* The scene table: [{"scene": CLASS, "pictures": [GROUP, ...], "next": CLASS or ""}, ...] in its
 * order, the road of play starting at the first. */
const char* brindelle_debug_scene_table_json(void);
/* The scenes the game has built, by class name in scene-table order; NULL past the last. */
const char* brindelle_debug_scene_name(int index);
/* Live engine objects (nodes, actions, textures and the rest) and live textures: leak checks. */
void brindelle_debug_live_counts(long* objects, long* textures);
/* The drawn nodes that show a picture and lie at least partly in the window, in drawing order:
 * up to `max` centres (design points) into xy[2 * i], xy[2 * i + 1] and picture names into
 * names[i] (valid until the next call). Returns how many there are in all. */
int brindelle_debug_pictures(int max, float* xy, const char** names);
/* Seconds the last frame spent updating (timers, actions) and drawing. */
void brindelle_debug_frame_times(double* update_seconds, double* render_seconds);
/* What the last frame cost the GPU: its draw calls, the pixels its quads filled (the window's
 * and render textures'), and the bytes of the textures in the texture cache. */
void brindelle_debug_render_counts(long* draw_calls, long long* pixels_filled, long long* texture_bytes);

void brindelle_shutdown(void);

#ifdef __cplusplus
}
#endif

#endif
