/*
 * Keeps callbacks in registration order and runs the matching ones synchronously inside a post.
 */
#include "director/NotificationCenter.h"

#include <algorithm>

namespace eng {

void NotificationCenter::addObserver(const void* owner, const std::string& name, std::function<void()> fn) {
    observers_.push_back({owner, name, std::move(fn)});
}

void NotificationCenter::removeObserver(const void* owner) {
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                    [&](const Observer& o) { return o.owner == owner; }),
                     observers_.end());
}

void NotificationCenter::post(const std::string& name) {
    posted_.push_back(name);
    auto snapshot = observers_;  // an observer may remove itself
    // The walk uses the copy, so a callback added during it waits for the next post, and one
    // removed still gets this one.
    for (auto& o : snapshot)
        if (o.name == name) o.fn();
}

}  // namespace eng
