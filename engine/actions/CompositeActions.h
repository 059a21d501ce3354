// Actions made of actions: one after another, all at once, a number of times, for ever.
// Children get their final update(1) even when one big step jumps past them, and an instant
// child (a call) runs exactly once when the time reaches it.
#pragma once
#include <initializer_list>
#include <vector>

#include "actions/Action.h"

namespace eng {

class Sequence : public IntervalAction {
public:
    static Sequence* create(std::initializer_list<Action*> actions);
    static Sequence* create(const std::vector<Action*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
protected:
    explicit Sequence(const std::vector<Action*>& actions);
    struct Child { RefPtr<Action> action; double start, end; bool started = false, finished = false; };
    std::vector<Child> children_;
};

class Spawn : public IntervalAction {
public:
    static Spawn* create(std::initializer_list<Action*> actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
protected:
    explicit Spawn(const std::vector<Action*>& actions);
    struct Child { RefPtr<Action> action; bool finished = false; };
    std::vector<Child> children_;
};

class Repeat : public IntervalAction {
public:
    static Repeat* create(Action* action, int times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
protected:
    Repeat(Action* action, int times);
    RefPtr<Action> inner_;
    int times_, loop_ = 0;
};

class RepeatForever : public Action {
public:
    static RepeatForever* create(IntervalAction* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float) override {}
    bool isDone() const override { return false; }
protected:
    explicit RepeatForever(IntervalAction* a) : inner_(a) {}
    RefPtr<IntervalAction> inner_;
};

}  // namespace eng
