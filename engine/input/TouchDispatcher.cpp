/*
 * Routes each batch of touches first to the targeted delegates, one touch at a time, and then
 * hands whatever was not swallowed to the set-based delegates as a group. Both lists are ordered
 * by priority, lower numbers first. Registrations and removals made from inside a callback are
 * queued, so the lists keep their shape during a dispatch, and are applied when the outermost
 * dispatch ends.
 */
#include "input/TouchDispatcher.h"

#include <algorithm>

namespace eng {

void TouchDispatcher::insertSorted(std::vector<Handler>& list, Handler h) {
    // Inserting after equal priorities keeps registration order among them: a 0 added to -1, 0, 5
    // lands between the 0 and the 5.
    auto it = std::upper_bound(list.begin(), list.end(), h.priority,
                               [](int p, const Handler& x) { return p < x.priority; });
    list.insert(it, std::move(h));
}

void TouchDispatcher::addTargeted(TargetedTouchDelegate* d, int priority, bool swallows) {
    if (!d) return;
    Handler h;
    h.targeted = d;
    h.priority = priority;
    h.swallows = swallows;
    if (dispatching_) { pendingAdd_.push_back(std::move(h)); return; }
    // Registering again replaces the old entry, claims included, so a delegate is listed once with
    // its latest priority.
    remove(d);
    insertSorted(targeted_, std::move(h));
}

void TouchDispatcher::addStandard(StandardTouchDelegate* d, int priority) {
    if (!d) return;
    Handler h;
    h.standard = d;
    h.priority = priority;
    if (dispatching_) { pendingAdd_.push_back(std::move(h)); return; }
    remove(d);
    insertSorted(standard_, std::move(h));
}

void TouchDispatcher::remove(const void* delegate) {
    auto match = [&](const Handler& h) { return h.key() == delegate; };
    if (dispatching_) {
        for (auto& h : targeted_) if (match(h)) h.removed = true;
        for (auto& h : standard_) if (match(h)) h.removed = true;
        // An add queued earlier in this dispatch is dropped too, while one queued after this call
        // survives, because removals are applied first.
        pendingAdd_.erase(std::remove_if(pendingAdd_.begin(), pendingAdd_.end(), match), pendingAdd_.end());
        pendingRemove_.push_back(delegate);
        return;
    }
    targeted_.erase(std::remove_if(targeted_.begin(), targeted_.end(), match), targeted_.end());
    standard_.erase(std::remove_if(standard_.begin(), standard_.end(), match), standard_.end());
}

void TouchDispatcher::removeAll() {
    if (dispatching_) {
        for (auto& h : targeted_) { h.removed = true; pendingRemove_.push_back(h.key()); }
        for (auto& h : standard_) { h.removed = true; pendingRemove_.push_back(h.key()); }
        pendingAdd_.clear();
        return;
    }
    targeted_.clear();
    standard_.clear();
}

bool TouchDispatcher::isRegistered(const void* delegate) const {
    // During a dispatch the answer already reflects queued changes: flagged entries do not count,
    // waiting additions do.
    auto match = [&](const Handler& h) { return h.key() == delegate && !h.removed; };
    return std::any_of(targeted_.begin(), targeted_.end(), match) ||
           std::any_of(standard_.begin(), standard_.end(), match) ||
           std::any_of(pendingAdd_.begin(), pendingAdd_.end(), match);
}

void TouchDispatcher::applyPending() {
    auto removes = std::move(pendingRemove_);
    pendingRemove_.clear();
    // The dispatch count is zero by now, so these calls edit the lists directly instead of
    // queueing again.
    for (const void* d : removes) remove(d);
    auto adds = std::move(pendingAdd_);
    pendingAdd_.clear();
    for (auto& h : adds) {
        if (h.targeted) addTargeted(h.targeted, h.priority, h.swallows);
        else addStandard(h.standard, h.priority);
    }
}

void TouchDispatcher::dispatchTargeted(TouchSet& remaining, Phase phase) {
    // Index loops: the list does not change during a dispatch (changes wait in pending).
    for (size_t i = 0; i < targeted_.size() && !remaining.empty(); ++i) {
        // The walk needs a copy because swallowing erases from the remaining set.
        TouchSet current = remaining;
        for (Touch* t : current) {
            Handler& h = targeted_[i];
            if (h.removed) break;
            bool claimed = false;
            auto it = std::find(h.claimed.begin(), h.claimed.end(), t);
            if (phase == Phase::Began) {
                if (h.targeted->touchBegan(t)) {
                    targeted_[i].claimed.push_back(t);
                    claimed = true;
                }
            } else if (it != h.claimed.end()) {
                claimed = true;
                // The claim ends with the touch and is dropped before the callback runs.
                if (phase != Phase::Moved) h.claimed.erase(it);
                if (phase == Phase::Moved) h.targeted->touchMoved(t);
                else if (phase == Phase::Ended) h.targeted->touchEnded(t);
                else h.targeted->touchCancelled(t);
            }
            // A claim without swallowing leaves the touch for later handlers. If touches A and B
            // begin and a swallowing handler claims only A, the handlers after it and the
            // set-based delegates see B alone; the stored claim withholds A's later moves from
            // them in the same way.
            if (claimed && targeted_[i].swallows)
                remaining.erase(std::find(remaining.begin(), remaining.end(), t));
        }
    }
}

void TouchDispatcher::dispatch(const TouchSet& touches, Phase phase) {
    if (touches.empty()) return;
    // Keep the touches alive for the whole dispatch.
    std::vector<RefPtr<Touch>> keep(touches.begin(), touches.end());
    ++dispatching_;
    TouchSet remaining = touches;
    dispatchTargeted(remaining, phase);
    for (size_t i = 0; i < standard_.size() && !remaining.empty(); ++i) {
        Handler& h = standard_[i];
        if (h.removed) continue;
        switch (phase) {
            case Phase::Began: h.standard->touchesBegan(remaining); break;
            case Phase::Moved: h.standard->touchesMoved(remaining); break;
            case Phase::Ended: h.standard->touchesEnded(remaining); break;
            case Phase::Cancelled: h.standard->touchesCancelled(remaining); break;
        }
    }
    // A counter rather than a flag lets a callback start another dispatch; only the outermost one
    // applies the queue.
    if (--dispatching_ == 0) applyPending();
}

void TouchDispatcher::touchesBegan(const TouchSet& t) { dispatch(t, Phase::Began); }
void TouchDispatcher::touchesMoved(const TouchSet& t) { dispatch(t, Phase::Moved); }
void TouchDispatcher::touchesEnded(const TouchSet& t) { dispatch(t, Phase::Ended); }
void TouchDispatcher::touchesCancelled(const TouchSet& t) { dispatch(t, Phase::Cancelled); }

}  // namespace eng
