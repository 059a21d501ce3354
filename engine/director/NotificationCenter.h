// Named notifications: observers register a function under a name and an owner; post()
// calls every observer of that name. Posted names are kept in order for tests.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {

class NotificationCenter {
public:
    void addObserver(const void* owner, const std::string& name, std::function<void()> fn);
    void removeObserver(const void* owner);
    void post(const std::string& name);
    const std::vector<std::string>& posted() const { return posted_; }

private:
    struct Observer { const void* owner; std::string name; std::function<void()> fn; };
    std::vector<Observer> observers_;
    std::vector<std::string> posted_;
};

}  // namespace eng
