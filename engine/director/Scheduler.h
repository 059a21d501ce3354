// Timers keyed by (node, key). A timer fires every frame (interval 0) or every `interval`
// seconds after an optional first delay, a fixed number of times or for ever. Timers of a node
// that is not in the running scene are paused, not lost.
//
// Time is accumulated in double precision and a firing is due when the elapsed time reaches the
// interval within a microsecond, so that at exact 1/60 s frames a 5.0 s timer fires on frame 300.
// Timers may be added, renewed or cancelled from inside a timer callback; a timer cancelled
// during the walk does not fire afterwards, and one added fires from the next frame on.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Node;

class Scheduler {
public:
    using Fn = std::function<void(float)>;

    // repeat: extra firings after the first; -1 for ever.
    void schedule(Node* target, const std::string& key, Fn fn, float interval, int repeat,
                  float delay, bool paused);
    void unschedule(Node* target, const std::string& key);
    void unscheduleAll(Node* target);
    bool isScheduled(const Node* target, const std::string& key) const;
    void setPaused(Node* target, bool paused);
    void clear();

    void update(float dt);
    size_t count() const;

private:
    struct Timer {
        Node* target;
        std::string key;
        Fn fn;
        double interval, delay, elapsed = 0;
        int repeatsLeft;  // -1 for ever
        bool paused, dead = false, delayed;
    };
    void fire(Timer& t, double dt);

    std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace eng
