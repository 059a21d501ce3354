/*
 * Bends the progress handed to the inner action, which shares this action's duration and is
 * started and stopped with it.
 */
#include "actions/EaseBackOut.h"

namespace eng {

EaseBackOut* EaseBackOut::create(IntervalAction* inner) { return autoreleased(new EaseBackOut(inner)); }

EaseBackOut::EaseBackOut(IntervalAction* inner) : IntervalAction(inner->duration()), inner_(inner) {}

void EaseBackOut::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseBackOut::stop() {
    inner_->stop();
    IntervalAction::stop();
}

// Gives 0 at t = 0, about 1.088 at 0.5 and 1 at 1, so inner actions must accept progress above 1.
float EaseBackOut::ease(float t) {
    const float overshoot = 1.70158f;
    t -= 1;
    return t * t * ((overshoot + 1) * t + overshoot) + 1;
}

void EaseBackOut::update(float t) { inner_->update(t >= 1.0f ? 1.0f : ease(t)); }

}  // namespace eng
