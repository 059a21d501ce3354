// What the engine benchmarks start with: an offscreen GL context of the design size and a
// director drawing into it, with the asset folder on the search path.
#pragma once
#include <cstdio>

#include "director/Director.h"
#include "director/GLView.h"
#include "platform/FileUtils.h"
#include "render/HeadlessGL.h"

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
