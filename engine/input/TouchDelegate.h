// What the touch dispatcher talks to. A targeted delegate receives one touch at a time and
// claims it by returning true from touchBegan; a set-based delegate receives the set of touches
// that no swallowing targeted delegate took.
#pragma once
#include "input/Touch.h"

namespace eng {

class TargetedTouchDelegate {
public:
    virtual ~TargetedTouchDelegate() = default;
    virtual bool touchBegan(Touch* touch) = 0;
    virtual void touchMoved(Touch*) {}
    virtual void touchEnded(Touch*) {}
    virtual void touchCancelled(Touch*) {}
};

class StandardTouchDelegate {
public:
    virtual ~StandardTouchDelegate() = default;
    virtual void touchesBegan(const TouchSet&) {}
    virtual void touchesMoved(const TouchSet&) {}
    virtual void touchesEnded(const TouchSet&) {}
    virtual void touchesCancelled(const TouchSet&) {}
};

}  // namespace eng
