// Calls a function once when its turn in a sequence comes.
#pragma once
#include <functional>

#include "actions/Action.h"

namespace eng {

class CallFunc : public InstantAction {
public:
    static CallFunc* create(std::function<void()> fn) { return autoreleased(new CallFunc(std::move(fn))); }

protected:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    void execute() override {
        auto fn = fn_;  // the call may release this action
        if (fn) fn();
    }
    std::function<void()> fn_;
};

}  // namespace eng
