/*
 * Keeps the running actions in one flat list and steps them in the order they were added. The
 * remove methods only mark entries dead, so indices stay valid when a step calls back into the
 * manager; update() erases the marked ones after its walk.
 */
#include "actions/ActionManager.h"

#include <algorithm>

#include "actions/Action.h"
#include "scene/Node.h"

namespace eng {

ActionManager::~ActionManager() { clear(); }

void ActionManager::add(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    // Running an action that already runs restarts it.
    for (auto& e : entries_)
        if (e.action.get() == action) e.dead = true;
    // The entry owns a reference to the action but holds the target as a plain pointer, so a
    // node's entries must be removed before it is destroyed.
    entries_.push_back({RefPtr<Action>(action), target, paused});
    action->startWithTarget(target);
}

void ActionManager::remove(Action* action) {
    for (auto& e : entries_)
        if (e.action.get() == action && !e.dead) { e.dead = true; e.action->stop(); }
}

// Stops the first live match only; others with the same tag keep running.
void ActionManager::removeByTag(Node* target, int tag) {
    for (auto& e : entries_)
        if (e.target == target && !e.dead && e.action->getTag() == tag) {
            e.dead = true;
            e.action->stop();
            return;
        }
}

void ActionManager::removeAll(Node* target) {
    for (auto& e : entries_)
        if (e.target == target && !e.dead) { e.dead = true; e.action->stop(); }
}

void ActionManager::setPaused(Node* target, bool paused) {
    for (auto& e : entries_)
        if (e.target == target) e.paused = paused;
}

int ActionManager::count(const Node* target) const {
    return int(std::count_if(entries_.begin(), entries_.end(),
                             [&](const Entry& e) { return e.target == target && !e.dead; }));
}

void ActionManager::clear() {
    for (auto& e : entries_) e.dead = true;
    entries_.clear();
}

void ActionManager::update(float dt) {
    // Walk by index over the entries present at the start; new ones start next frame.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        if (entries_[i].dead || entries_[i].paused) continue;
        // Local references, because the step may drop the last other one to the action or the
        // node, and both are still needed for isDone() and stop().
        RefPtr<Action> action = entries_[i].action;
        RefPtr<Node> keep(entries_[i].target);
        action->step(dt);
        // The step may have stopped this action, or added entries (which may reallocate).
        if (!entries_[i].dead && entries_[i].action.get() == action.get() && action->isDone()) {
            entries_[i].dead = true;
            action->stop();
        }
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dead; }),
                   entries_.end());
}

}  // namespace eng
