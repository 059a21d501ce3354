// The timed actions that move, scale, rotate, jump and fade a node, and the delay.
#pragma once
#include "actions/Action.h"
#include "base/Geometry.h"

namespace eng {

// Ends at a fixed point wherever the node starts; the path is worked out at start, so the same
// action can be started again from another place.
class MoveTo : public IntervalAction {
public:
    static MoveTo* create(float duration, Vec2 to);
    void startWithTarget(Node* target) override;
    void update(float t) override;
protected:
    MoveTo(float d, Vec2 to) : IntervalAction(d), to_(to) {}
    // from_ and delta_ are set by startWithTarget; only to_ is known at creation.
    Vec2 from_, to_, delta_;
};

// Moves relative to where the node stands at start, so each new start shifts it by delta again.
class MoveBy : public IntervalAction {
public:
    static MoveBy* create(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
protected:
    MoveBy(float d, Vec2 delta) : IntervalAction(d), delta_(delta) {}
    Vec2 from_, delta_;
};

// The scale goals are absolute factors, not multipliers of the current scale: going to 2 from 4
// shrinks the node.
class ScaleTo : public IntervalAction {
public:
    static ScaleTo* create(float duration, float s) { return create(duration, s, s); }
    static ScaleTo* create(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;
protected:
    ScaleTo(float d, float sx, float sy) : IntervalAction(d), toX_(sx), toY_(sy) {}
    float fromX_ = 1, fromY_ = 1, toX_, toY_;
};

// Turns to an absolute angle in degrees, by at most half a turn.
class RotateTo : public IntervalAction {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
protected:
    RotateTo(float d, float deg) : IntervalAction(d), to_(deg) {}
    float from_ = 0, to_, delta_ = 0;
};

// Turns by the full signed amount, so 720 makes two whole turns where RotateTo would reduce them.
class RotateBy : public IntervalAction {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
protected:
    RotateBy(float d, float deg) : IntervalAction(d), delta_(deg) {}
    float from_ = 0, delta_;
};

// Moves by `delta` while hopping `jumps` times to `height` above the straight path.
class JumpBy : public IntervalAction {
public:
    static JumpBy* create(float duration, Vec2 delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
protected:
    JumpBy(float d, Vec2 delta, float h, int j) : IntervalAction(d), delta_(delta), height_(h), jumps_(j) {}
    Vec2 from_, delta_;
    float height_;
    int jumps_;
};

// Fades from the opacity found at start to an absolute opacity of 0 to 255.
class FadeTo : public IntervalAction {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
protected:
    FadeTo(float d, uint8_t o) : IntervalAction(d), to_(o) {}
    uint8_t from_ = 255, to_;
};

// Changes nothing on the node; its duration alone holds back what follows it in a Sequence.
class DelayTime : public IntervalAction {
public:
    static DelayTime* create(float duration);
    void update(float) override {}
protected:
    explicit DelayTime(float d) : IntervalAction(d) {}
};

}  // namespace eng
