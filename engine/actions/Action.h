// Actions change a node over time. An interval action maps its elapsed fraction t in [0, 1]
// to the node (update(t)); composite actions (sequence, spawn, repeat) split their time among
// children; instant actions act once when their turn comes.
//
// The action manager steps every running action once per frame, after the timers, with the
// frame's dt. There is no skipped first frame: at exact 1/60 s steps a 0.5 s action reaches
// t = 1 on its 30th frame. Actions are reusable: running one again restarts it from t = 0.
#pragma once
#include "base/Ref.h"

namespace eng {

class Node;

class Action : public Ref {
public:
    virtual void startWithTarget(Node* target) { target_ = target; }
    virtual void stop() { target_ = nullptr; }
    virtual void step(float dt) = 0;
    virtual void update(float t) = 0;
    virtual bool isDone() const = 0;
    virtual float duration() const { return 0; }

    Node* target() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int t) { tag_ = t; }

protected:
    Node* target_ = nullptr;
    int tag_ = -1;
};

// An action with a duration: elapsed time accumulates in double precision and t reaches 1
// when the elapsed time is within a microsecond of the duration.
class IntervalAction : public Action {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float duration() const override { return duration_; }
    double elapsed() const { return elapsed_; }

protected:
    explicit IntervalAction(float duration) : duration_(duration) {}
    float duration_;
    double elapsed_ = 0;
    bool started_ = false;
};

// Acts once, at its turn.
class InstantAction : public Action {
public:
    void startWithTarget(Node* target) override { Action::startWithTarget(target); done_ = false; }
    void step(float) override { update(1); }
    void update(float) override {
        if (!done_) { done_ = true; execute(); }
    }
    bool isDone() const override { return done_; }

protected:
    virtual void execute() = 0;
    bool done_ = false;
};

}  // namespace eng
