/*
 * Turns frame steps into a fraction of the duration, capped at 1, for update().
 */
#include "actions/Action.h"

#include <algorithm>

namespace eng {

namespace {
constexpr double kEpsilon = 1e-6;
}

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    started_ = true;
}

void IntervalAction::step(float dt) {
    elapsed_ += dt;
    // A zero duration skips the division and gives 1 at the first step.
    float t = duration_ <= 0 ? 1.0f
                             : float(std::min(1.0, elapsed_ + kEpsilon >= duration_ ? 1.0 : elapsed_ / duration_));
    update(t);
}

bool IntervalAction::isDone() const { return elapsed_ + kEpsilon >= duration_; }

}  // namespace eng
