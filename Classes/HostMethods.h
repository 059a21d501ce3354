// Every method the game may call on its host, in one table: the host class role, the method's
// name and its JNI-style signature. The game's calls (demoClass, GoogleAnalytics), the hosts
// that answer them and the tests all read this table, so a method is spelled once.
#pragma once
#include <span>
#include <string>
#include <vector>

namespace hostrole {
constexpr const char* kActivity = "host activity";
constexpr const char* kBridge = "host bridge class";
constexpr const char* kEngineActivity = "host engine activity";
constexpr const char* kAnalytics = "host analytics class";
}  // namespace hostrole

namespace hostsig {
constexpr const char* kReturnsActivity = "()Ljava/lang/Object;";
constexpr const char* kVoid = "()V";
constexpr const char* kOneString = "(Ljava/lang/String;)V";
}  // namespace hostsig

struct HostMethod {
    const char* role;
    const char* method;
    const char* signature;
};

// The whole table, in the order a host registers them.
std::span<const HostMethod> hostMethods();

// Calls a method of the table by name through the engine's host-call registry; false when the
// host lacks it (or the name is not in the table, which is a programming error and logged).
bool callHostMethod(const char* method, const std::vector<std::string>& args = {});
