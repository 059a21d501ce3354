/*
 * Runs callbacks on accumulated frame time. Cancelling a timer only marks its entry dead; the
 * update walks a copy of the list, fires what is due and then erases the dead entries. The copy
 * shares its entries with the list, so a cancellation made inside a callback is seen later in the
 * same walk.
 */
#include "director/Scheduler.h"

#include <algorithm>

#include "base/Ref.h"
#include "scene/Node.h"

namespace eng {

namespace {
constexpr double kEpsilon = 1e-6;
}

void Scheduler::schedule(Node* target, const std::string& key, Fn fn, float interval, int repeat,
                         float delay, bool paused) {
    for (auto& t : timers_) {
        if (!t->dead && t->target == target && t->key == key) {
            // Renewing a running timer keeps its place and restarts its clock.
            t->fn = std::move(fn);
            t->interval = interval;
            t->delay = delay;
            t->delayed = delay > 0;
            t->elapsed = 0;
            t->repeatsLeft = repeat;
            return;
        }
    }
    auto t = std::make_shared<Timer>(Timer{target, key, std::move(fn), interval, delay, 0, repeat,
                                           paused, false, delay > 0});
    timers_.push_back(std::move(t));
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    for (auto& t : timers_)
        if (t->target == target && t->key == key) t->dead = true;
}

void Scheduler::unscheduleAll(Node* target) {
    for (auto& t : timers_)
        if (t->target == target) t->dead = true;
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const auto& t) {
        return !t->dead && t->target == target && t->key == key;
    });
}

void Scheduler::setPaused(Node* target, bool paused) {
    for (auto& t : timers_)
        if (t->target == target) t->paused = paused;
}

void Scheduler::clear() {
    // A walk in progress holds its own references to these entries, so the flag is what stops it
    // from firing them.
    for (auto& t : timers_) t->dead = true;
    timers_.clear();
}

size_t Scheduler::count() const {
    return size_t(std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return !t->dead; }));
}

void Scheduler::fire(Timer& t, double dt) {
    // The node lives at least until its callback returns, even if the callback removes it.
    RefPtr<Node> keep(t.target);
    // With repeat 2 the count goes 2, 1, 0 and the third firing ends the timer; -1 matches neither
    // branch and runs on. Marking it dead before the callback makes a reschedule from there create
    // a new entry.
    if (t.repeatsLeft == 0) t.dead = true;
    else if (t.repeatsLeft > 0) --t.repeatsLeft;
    Fn fn = t.fn;  // the callback may renew or cancel this very timer
    fn(float(dt));
}

void Scheduler::update(float dtf) {
    const double dt = dtf;
    std::vector<std::shared_ptr<Timer>> walk = timers_;
    for (auto& tp : walk) {
        Timer& t = *tp;
        if (t.dead || t.paused) continue;
        t.elapsed += dt;
        if (t.interval <= 0 && !t.delayed) {
            double e = t.elapsed;
            t.elapsed = 0;
            fire(t, e);
            continue;
        }
        double due = t.delayed ? t.delay : t.interval;
        if (t.elapsed + kEpsilon >= due) {
            double e = t.elapsed;
            // Time past the due moment carries over: at interval 0.5 and elapsed 0.6 the callback
            // gets 0.6 and 0.1 remains. The max covers a firing that the tolerance let through
            // slightly early.
            t.elapsed = std::max(0.0, t.elapsed - due);
            // Cleared before the call, because the callback may renew this timer with a new delay.
            t.delayed = false;
            fire(t, e);
        }
    }
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->dead; }),
                  timers_.end());
}

}  // namespace eng
