#include "ToolGrip.h"

#include <algorithm>

#include "GameLayer.h"
#include "scene/Menu.h"

using namespace eng;

ToolGrip::ToolGrip(GameLayer* scene, OnTool onTool) : scene_(scene), onTool_(std::move(onTool)) {
    setTouchMode(TouchMode::OneByOne);
    // Just before the menus, which go first among the scene's handlers.
    setTouchPriority(Menu::kHandlerPriority - 1);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

ToolGrip* ToolGrip::create(GameLayer* scene, OnTool onTool) {
    return autoreleased(new ToolGrip(scene, std::move(onTool)));
}

bool ToolGrip::touchBegan(Touch* touch) {
    if (!scene_->isTouchEnabled() || !onTool_(scene_->convertToNodeSpace(touch->getLocation()))) return false;
    held_.push_back(touch);
    scene_->touchesBegan({touch});
    return true;
}

// A scene that switched its touches off meanwhile hears no more of this one, as it would not
// through its own handlers.
void ToolGrip::touchMoved(Touch* touch) {
    if (scene_->isTouchEnabled()) scene_->touchesMoved({touch});
}

void ToolGrip::touchEnded(Touch* touch) {
    release(touch);
    if (scene_->isTouchEnabled()) scene_->touchesEnded({touch});
}

void ToolGrip::touchCancelled(Touch* touch) {
    release(touch);
    if (scene_->isTouchEnabled()) scene_->touchesCancelled({touch});
}

void ToolGrip::release(Touch* touch) { held_.erase(std::remove(held_.begin(), held_.end(), touch), held_.end()); }

bool ToolGrip::drivesOtherThan(const TouchSet& touches) const {
    if (held_.empty()) return false;
    return std::none_of(touches.begin(), touches.end(),
                        [this](Touch* t) { return std::find(held_.begin(), held_.end(), t) != held_.end(); });
}
