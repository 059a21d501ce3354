/*
 * Takes the window size from the director once, when a scene is constructed.
 */
#include "scene/Scene.h"

#include "director/Director.h"

namespace eng {

Scene::Scene() {
    ignoreAnchor_ = true;
    anchor_ = {0.5f, 0.5f};
    contentSize_ = Director::getInstance()->getWinSize();
}

Scene* Scene::create() { return autoreleased(new Scene()); }

}  // namespace eng
