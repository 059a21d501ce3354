// A full-window node that takes input. With touches enabled it receives either sets of
// touches (the default: the set-based handlers, priority 0) or, in one-by-one mode, single
// touches as a targeted handler with its own priority and swallowing flag. With the keypad
// enabled it receives the device back key. Registration follows the layer's life in the
// running scene: on enter it registers, on exit it unregisters.
#pragma once
#include "input/TouchDelegate.h"
#include "scene/Node.h"

namespace eng {

class Layer : public Node, public StandardTouchDelegate, public TargetedTouchDelegate {
public:
    static Layer* create();

    enum class TouchMode { AllAtOnce, OneByOne };
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchMode(TouchMode m);
    void setTouchPriority(int p);
    int getTouchPriority() const { return priority_; }
    void setSwallowsTouches(bool s);

    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }
    virtual void keyBackClicked() {}

    // One-by-one mode: claim a touch by returning true.
    bool touchBegan(Touch*) override { return false; }

    void onEnter() override;
    void onExit() override;
    const char* engineClass() const override { return "Layer"; }

protected:
    Layer();
    void registerTouches();
    void unregisterTouches();

private:
    bool touchEnabled_ = false, keypadEnabled_ = false, swallows_ = false;
    TouchMode mode_ = TouchMode::AllAtOnce;
    int priority_ = 0;
};

}  // namespace eng
