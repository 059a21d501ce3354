// The registry through which the library reaches its host application. A method is keyed by
// the host class role ("demoClass", "GoogleAnalytics"), its name and its JNI-style signature
// ("(Ljava/lang/String;)V"). Calls are fire-and-forget: arguments are strings, and a method the
// host did not register is skipped (call() returns false).
#pragma once
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace eng {

class HostCalls {
public:
    using Handler = std::function<void(const std::vector<std::string>& args)>;

    struct Call {
        std::string role, method, signature;
        std::vector<std::string> args;
    };

    void registerMethod(const std::string& role, const std::string& method,
                        const std::string& signature, Handler handler);
    void unregisterAll();
    bool has(const std::string& role, const std::string& method, const std::string& signature) const;

    // Runs the registered handler; false when the host has no such method.
    bool call(const std::string& role, const std::string& method, const std::string& signature,
              const std::vector<std::string>& args = {});

    // The latest calls that reached a handler (2,048 to 4,096 of them), in order: the headless
    // host dumps them, and a game left running for days keeps no more.
    static constexpr size_t kMaxLoggedCalls = 4096;
    const std::vector<Call>& log() const { return log_; }
    void clearLog() { log_.clear(); }

private:
    using Key = std::tuple<std::string, std::string, std::string>;
    std::map<Key, Handler> methods_;
    std::vector<Call> log_;
};

}  // namespace eng
