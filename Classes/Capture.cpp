#include "Capture.h"

#include "base/Log.h"
#include "director/Director.h"
#include "render/Renderer.h"
#include "scene/Scene.h"

#if __has_include("scene/RenderTexture.h")
#include "scene/RenderTexture.h"
#define BRINDELLE_HAS_RENDER_TEXTURE 1
#endif

using namespace eng;

bool captureRunningScene(Size size, const std::string& fileName, bool withAlpha) {
    Director* d = Director::getInstance();
    Scene* scene = d->getRunningScene();
    if (!scene || !d->getRenderer()) return false;
#ifdef BRINDELLE_HAS_RENDER_TEXTURE
    RenderTexture* capture = RenderTexture::create(int(size.width), int(size.height));
    const Size win = d->getWinSize();
    capture->setPosition(win.width / 2, win.height / 2);
    capture->begin();
    scene->visit(*d->getRenderer(), Affine::identity());
    capture->end();
    return capture->saveToFile(fileName, RenderTexture::Format::PNG, withAlpha);
#else
    log("Capture: render textures are not built in; %s not written", fileName.c_str());
    return false;
#endif
}
