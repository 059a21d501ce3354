// The web host: the game in a browser page, drawing with WebGL 1 into the page's canvas. The
// page (web.js) owns everything around the game: it streams the packs, sizes the canvas,
// turns touches, pointers, Escape, the back gesture and page hide/show into the library's
// calls, drives the frames from requestAnimationFrame and answers the share. This file is
// the part that must be C++: the library's configuration, the GL context and the host methods,
// which it forwards to the page.
//
//   main(language, seed)   called by the page once the first pack is in
// A scene whose pictures are not in yet is held back (the page's gate): the page brings them
// in under a progress bar and opens the scene then.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "brindelle.h"
#include "director/Director.h"
#include "platform/SettingsStore.h"

namespace {

// The page answers every host method (web.js: host.call); the library's host-call log keeps
// them in order for the debug view.
EM_JS(void, web_host_call, (const char* method, const char* argument), {
    if (Module.brindelleHost) Module.brindelleHost.call(UTF8ToString(method), UTF8ToString(argument));
});

void hostMethod(void* method, int argc, const char* const* argv) {
    web_host_call(static_cast<const char*>(method), argc > 0 ? argv[0] : "");
}

// Whether the scene's pictures are in and decoded; if not, the page brings them in and opens
// the scene itself.
EM_JS(int, web_scene_gate, (const char* className), {
    return Module.brindelleHost.gate(UTF8ToString(className)) ? 1 : 0;
});

int sceneGate(void*, const char* className, const char*) { return web_scene_gate(className); }

// The game cannot start in this browser: the page tells the player instead of the loading bar.
EM_JS(void, web_cannot_start, (const char* reason), {
    Module.brindelleCannotStart = UTF8ToString(reason);
});

// The game's log on the browser's console.
void logLine(void*, const char* line) { std::fprintf(stderr, "%s\n", line); }

bool makeContext() {
    EmscriptenWebGLContextAttributes attrs;
    emscripten_webgl_init_context_attributes(&attrs);
    // A window shows the colours as drawn and never its alpha, as on every other host.
    attrs.alpha = false;
    attrs.depth = false;
    attrs.stencil = false;
    attrs.antialias = false;
    attrs.majorVersion = 1;
    attrs.minorVersion = 0;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE gl = emscripten_webgl_create_context("#canvas", &attrs);
    return gl > 0 && emscripten_webgl_make_context_current(gl) == EMSCRIPTEN_RESULT_SUCCESS;
}

}  // namespace

// For the page's debug hook (the tests): a setting written and flushed as the game writes one.
// type: 0 bool, 1 int, 2 float, 3 string, the value as text.
extern "C" EMSCRIPTEN_KEEPALIVE void web_debug_set_setting(const char* key, int type, const char* value) {
    eng::SettingsStore* store = eng::Director::getInstance()->getSettings();
    const std::string k = key ? key : "", v = value ? value : "";
    if (type == 0) store->setBool(k, v == "true" || v == "1");
    else if (type == 1) store->setInt(k, int(std::strtol(v.c_str(), nullptr, 10)));
    else if (type == 2) store->setFloat(k, std::strtof(v.c_str(), nullptr));
    else store->setString(k, v);
    store->flush();
}

int main(int argc, char** argv) {
    const char* language = argc > 1 ? argv[1] : "en";
    const unsigned seed = argc > 2 ? unsigned(std::strtoul(argv[2], nullptr, 10)) : 0;
    if (!makeContext()) {
        std::fprintf(stderr, "brindelle: this browser has no WebGL\n");
        web_cannot_start("this browser has no WebGL");
        return 1;
    }
    brindelle_library_load(nullptr);
    brindelle_set_log_handler(logLine, nullptr);
    brindelle_set_asset_dir("/assets");
    brindelle_set_writable_dir("/data");
    brindelle_set_device_language(language);
    brindelle_use_audio_device(1);
    brindelle_set_random_seed(seed);  // 0, as the headless host passes by default
    brindelle_set_scene_gate(sceneGate, nullptr);
    for (int i = 0; i < brindelle_host_method_count(); ++i) {
        const char *role, *method, *signature;
        brindelle_host_method_at(i, &role, &method, &signature);
        brindelle_register_host_method(role, method, signature, hostMethod, const_cast<char*>(method));
    }
    int w = 0, h = 0;
    emscripten_get_canvas_element_size("#canvas", &w, &h);
    brindelle_surface_ready(w, h);
    return 0;
}
