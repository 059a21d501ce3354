// What the engine benchmarks start with: an offscreen GL context of the design size and a
// director drawing into it, with the asset folder on the search path.
#pragma once
#include <cstdio>

#include "brindelle.h"
#include "director/Director.h"
#include "director/GLView.h"
#include "platform/FileUtils.h"
#include "render/native/HeadlessGL.h"

inline eng::Director* startOffscreenDirector(eng::HeadlessGL& gl) {
    if (!gl.create(768, 1024)) {
        std::fprintf(stderr, "no GL: %s\n", gl.error().c_str());
        return nullptr;
    }
    eng::Director* d = eng::Director::getInstance();
    d->setOpenGLView(768, 1024);
    d->getOpenGLView()->setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::ExactFit);
    d->getFileUtils()->addSearchPath(BRINDELLE_ASSET_DIR);
    d->setRendererReady();
    return d;
}

// What the game benchmarks start with: the whole game launched through its entry interface on an
// offscreen context of the design size, one frame run.
inline bool launchGameOffscreen(eng::HeadlessGL& gl, const char* writableDir) {
    if (!gl.create(768, 1024)) {
        std::fprintf(stderr, "no GL: %s\n", gl.error().c_str());
        return false;
    }
    brindelle_library_load(nullptr);
    brindelle_tune_allocator(1);  // as the headless host runs the game
    brindelle_set_asset_dir(BRINDELLE_ASSET_DIR);
    brindelle_set_writable_dir(writableDir);
    brindelle_surface_ready(768, 1024);
    brindelle_frame(1.0 / 60);
    return true;
}
