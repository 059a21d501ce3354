// Back-out easing: the inner action overshoots its end a little and settles back.
#pragma once
#include "actions/Action.h"

namespace eng {

class EaseBackOut : public IntervalAction {
public:
    static EaseBackOut* create(IntervalAction* inner);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    static float ease(float t);

protected:
    explicit EaseBackOut(IntervalAction* inner);
    RefPtr<IntervalAction> inner_;
};

}  // namespace eng
