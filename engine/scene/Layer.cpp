/*
 * Keeps a node's touch and back-key registrations in step with whether it is running. The setters
 * store their value and reach the dispatcher or the director only while the layer runs; otherwise
 * onEnter() registers with whatever is stored by then. onExit() undoes that but leaves the flags
 * set, so entering again registers again.
 */
#include "scene/Layer.h"

#include "director/Director.h"
#include "input/TouchDispatcher.h"

namespace eng {

Layer::Layer() {
    ignoreAnchor_ = true;
    anchor_ = {0.5f, 0.5f};
    contentSize_ = Director::getInstance()->getWinSize();
}

Layer* Layer::create() { return autoreleased(new Layer()); }

void Layer::registerTouches() {
    auto* d = Director::getInstance()->getTouchDispatcher();
    // The swallowing flag goes along only in one-by-one mode.
    if (mode_ == TouchMode::OneByOne) d->addTargeted(this, priority_, swallows_);
    else d->addStandard(this, priority_);
}

// Removes both kinds of handler without looking at mode_, because setTouchMode() has stored the
// new mode by the time it calls this: going from AllAtOnce to OneByOne, the entry to remove is
// still the standard one.
void Layer::unregisterTouches() {
    Director::getInstance()->getTouchDispatcher()->remove(static_cast<TargetedTouchDelegate*>(this));
    Director::getInstance()->getTouchDispatcher()->remove(static_cast<StandardTouchDelegate*>(this));
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled) registerTouches();
    else unregisterTouches();
}

void Layer::setTouchMode(TouchMode m) {
    if (mode_ == m) return;
    mode_ = m;
    if (touchEnabled_ && isRunning()) { unregisterTouches(); registerTouches(); }
}

void Layer::setTouchPriority(int p) {
    if (priority_ == p) return;
    priority_ = p;
    // The dispatcher was handed the old priority at registration, so a live layer registers anew.
    if (touchEnabled_ && isRunning()) { unregisterTouches(); registerTouches(); }
}

void Layer::setSwallowsTouches(bool s) {
    if (swallows_ == s) return;
    swallows_ = s;
    if (touchEnabled_ && isRunning()) { unregisterTouches(); registerTouches(); }
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled) return;
    keypadEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled) Director::getInstance()->addBackKeyHandler(this);
    else Director::getInstance()->removeBackKeyHandler(this);
}

void Layer::onEnter() {
    if (touchEnabled_) registerTouches();
    if (keypadEnabled_) Director::getInstance()->addBackKeyHandler(this);
    Node::onEnter();
}

void Layer::onExit() {
    if (touchEnabled_) unregisterTouches();
    if (keypadEnabled_) Director::getInstance()->removeBackKeyHandler(this);
    Node::onExit();
}

}  // namespace eng
