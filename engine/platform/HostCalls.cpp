#include "platform/HostCalls.h"

#include "base/Recent.h"

namespace eng {

void HostCalls::registerMethod(const std::string& role, const std::string& method,
                               const std::string& signature, Handler handler) {
    methods_[Key{role, method, signature}] = std::move(handler);
}

void HostCalls::unregisterAll() {
    methods_.clear();
}

bool HostCalls::has(const std::string& role, const std::string& method,
                    const std::string& signature) const {
    return methods_.count(Key{role, method, signature}) != 0;
}

bool HostCalls::call(const std::string& role, const std::string& method,
                     const std::string& signature, const std::vector<std::string>& args) {
    auto it = methods_.find(Key{role, method, signature});
    if (it == methods_.end() || !it->second) return false;
    // Logged before running so the order stays the order of calls even when a handler
    // itself calls back into the host.
    appendRecent(log_, Call{role, method, signature, args}, kMaxLoggedCalls);
    // A copy: the handler may re-register or unregister methods while it runs.
    Handler handler = it->second;
    handler(args);
    return true;
}

}  // namespace eng
