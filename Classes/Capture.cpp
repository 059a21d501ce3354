/*
 * Draws a node into an offscreen texture and writes it as a PNG; the running-scene variant only
 * supplies the node, so both share one path.
 */
#include "Capture.h"

#include "director/Director.h"
#include "render/Renderer.h"
#include "scene/RenderTexture.h"
#include "scene/Scene.h"

using namespace eng;

bool captureRunningScene(Size size, const std::string& fileName, bool withAlpha) {
    return captureNode(Director::getInstance()->getRunningScene(), size, fileName, withAlpha);
}

bool captureNode(Node* node, Size size, const std::string& fileName, bool withAlpha) {
    Director* d = Director::getInstance();
    // With no running scene the node is null, and the call returns false before a texture is made.
    if (!node || !d->getRenderer()) return false;
    RenderTexture* capture = RenderTexture::create(int(size.width), int(size.height));
    const Size win = d->getWinSize();
    capture->setPosition(win.width / 2, win.height / 2);
    capture->begin();
    capture->visitNode(node);
    capture->end();
    return capture->saveToFile(fileName, RenderTexture::Format::PNG, withAlpha);
}
