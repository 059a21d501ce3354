/*
 * Splits the progress or time given to a composite action among its children. Sequence, Spawn and
 * Repeat turn t (0 to 1) into seconds using their own duration, then give each running child its
 * own share from 0 to 1. RepeatForever has no end, so it passes raw time steps to its child
 * instead. In the first three, a child that runs out its time gets update(1) and then stop(), and
 * the finished flags or loop_ tell a later stop() what is still running.
 */
#include "actions/CompositeActions.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Slack in seconds, so rounding in t * duration_ cannot hold a child back from its start or end.
constexpr double kEpsilon = 1e-6;

float sumDurations(const std::vector<Action*>& actions) {
    double d = 0;
    for (Action* a : actions) d += a->duration();
    return float(d);
}

float maxDuration(const std::vector<Action*>& actions) {
    float d = 0;
    for (Action* a : actions) d = std::max(d, a->duration());
    return d;
}
}  // namespace

// ---- Sequence ------------------------------------------------------------------------------

Sequence* Sequence::create(std::initializer_list<Action*> actions) {
    return create(std::vector<Action*>(actions));
}
Sequence* Sequence::create(const std::vector<Action*>& actions) {
    return autoreleased(new Sequence(actions));
}

// Lays the children end to end in seconds: durations 1, 0 and 2 give the spans 0..1, 1..1 and
// 1..3.
Sequence::Sequence(const std::vector<Action*>& actions) : IntervalAction(sumDurations(actions)) {
    double at = 0;
    for (Action* a : actions) {
        if (!a) continue;
        children_.push_back({RefPtr<Action>(a), at, at + a->duration()});
        at += a->duration();
    }
}

void Sequence::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    for (auto& c : children_) c.started = c.finished = false;
}

// Children not yet reached were never started, and finished ones were already stopped by update,
// so both are skipped.
void Sequence::stop() {
    for (auto& c : children_)
        if (c.started && !c.finished) c.action->stop();
    IntervalAction::stop();
}

// For durations 1, 0 and 2 and t = 0.5, now is 1.5: the first two children are closed and the
// third gets (1.5 - 1) / 2 = 0.25.
void Sequence::update(float t) {
    const double now = double(t) * duration_;
    Node* target = target_;
    for (auto& c : children_) {
        if (c.finished) continue;
        if (now + kEpsilon < c.start && !(t >= 1.0f)) break;
        // Starting this late lets a child read the node as the earlier children left it.
        if (!c.started) { c.action->startWithTarget(target); c.started = true; }
        const double d = c.end - c.start;
        if (t >= 1.0f || now + kEpsilon >= c.end) {
            c.action->update(1);
            c.finished = true;
            c.action->stop();
            if (!target_) return;  // a call in the sequence stopped it
        } else {
            c.action->update(d > 0 ? float((now - c.start) / d) : 1.0f);
            break;
        }
    }
}

// ---- Spawn ---------------------------------------------------------------------------------

Spawn* Spawn::create(std::initializer_list<Action*> actions) {
    return autoreleased(new Spawn(std::vector<Action*>(actions)));
}

Spawn::Spawn(const std::vector<Action*>& actions) : IntervalAction(maxDuration(actions)) {
    for (Action* a : actions)
        if (a) children_.push_back({RefPtr<Action>(a)});
}

// All children start before any is updated, so they all read the same initial node state.
void Spawn::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    for (auto& c : children_) { c.finished = false; c.action->startWithTarget(target); }
}

void Spawn::stop() {
    for (auto& c : children_)
        if (!c.finished) c.action->stop();
    IntervalAction::stop();
}

void Spawn::update(float t) {
    const double now = double(t) * duration_;
    for (auto& c : children_) {
        if (c.finished) continue;
        const double d = c.action->duration();
        // With lengths 1 and 2 and t = 0.75, now is 1.5: the first child closes and the second
        // gets 0.75. A zero length closes here too, so the division below never meets it.
        if (t >= 1.0f || now + kEpsilon >= d) {
            c.action->update(1);
            c.finished = true;
            c.action->stop();
        } else {
            c.action->update(float(now / d));
        }
    }
}

// ---- Repeat --------------------------------------------------------------------------------

Repeat* Repeat::create(Action* action, int times) { return autoreleased(new Repeat(action, times)); }

Repeat::Repeat(Action* action, int times)
    : IntervalAction(action->duration() * float(std::max(times, 1))), inner_(action), times_(std::max(times, 1)) {}

void Repeat::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    loop_ = 0;
    inner_->startWithTarget(target);
}

void Repeat::stop() {
    // After the last loop update has already stopped the inner action.
    if (loop_ < times_) inner_->stop();
    IntervalAction::stop();
}

// An inner length of 2 repeated 3 times lasts 6; at t = 0.75, now is 4.5, so two loops close and
// the third gets (4.5 - 4) / 2 = 0.25.
void Repeat::update(float t) {
    const double d = inner_->duration();
    const double now = double(t) * duration_;
    Node* target = target_;
    // Close every loop that the time has passed, then place the current one.
    while (loop_ < times_ && (t >= 1.0f || d <= 0 || now + kEpsilon >= d * (loop_ + 1))) {
        inner_->update(1);
        inner_->stop();
        ++loop_;
        // A fresh start per loop lets a relative move continue from where the last one ended.
        if (loop_ < times_ && target_) inner_->startWithTarget(target);
        if (t >= 1.0f && loop_ >= times_) return;
        if (!target_) return;
    }
    if (loop_ < times_ && d > 0) inner_->update(float((now - d * loop_) / d));
}

// ---- RepeatForever -------------------------------------------------------------------------

RepeatForever* RepeatForever::create(IntervalAction* action) {
    return autoreleased(new RepeatForever(action));
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    // The target is checked again because the inner step may have stopped this action.
    if (!inner_->isDone() || !target_) return;
    // Carry the time past the end into the next round so the pulse keeps its period.
    double over = inner_->elapsed() - inner_->duration();
    inner_->stop();
    inner_->startWithTarget(target_);
    if (over > 1e-9 && inner_->duration() > 0) inner_->step(float(over));
}

}  // namespace eng
