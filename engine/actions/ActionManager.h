// Runs the actions of every node. Owned by the director and stepped once per frame after the
// timers. Actions of a node outside the running scene are paused. A callback that stops
// actions or removes nodes during the walk is safe: a stopped action is not stepped again and
// a node is kept alive until its own action step returns.
#pragma once
#include <vector>

#include "actions/Action.h"
#include "base/Ref.h"

namespace eng {

class Node;

class ActionManager {
public:
    ~ActionManager();
    void add(Action* action, Node* target, bool paused);
    void remove(Action* action);
    void removeByTag(Node* target, int tag);
    void removeAll(Node* target);
    void setPaused(Node* target, bool paused);
    int count(const Node* target) const;
    void clear();
    void update(float dt);

private:
    struct Entry {
        RefPtr<Action> action;
        Node* target;
        bool paused;
        bool dead = false;
    };
    std::vector<Entry> entries_;
};

}  // namespace eng
