/*
 * Looks up a host method by name in a fixed table and passes the call on with the role and
 * signature found there. Callers supply only the name and string arguments, so a new method needs
 * a row before it can be called.
 */
#include "HostMethods.h"

#include <cstring>

#include "base/Log.h"
#include "director/Director.h"
#include "platform/HostCalls.h"

namespace {
const HostMethod kHostMethods[] = {
    {hostrole::kActivity, "showMore", hostsig::kReturnsActivity},
    {hostrole::kActivity, "hideMore", hostsig::kReturnsActivity},
    {hostrole::kActivity, "mainScreenTrue", hostsig::kReturnsActivity},
    {hostrole::kActivity, "mainScreenFalse", hostsig::kReturnsActivity},
    {hostrole::kActivity, "getInstance", hostsig::kReturnsActivity},
    {hostrole::kActivity, "call_multilang", hostsig::kOneString},
    {hostrole::kEngineActivity, "showInterstitialAd", hostsig::kVoid},
    {hostrole::kBridge, "SaveImageAndroidJNI", hostsig::kOneString},
    {hostrole::kAnalytics, "setTrackerWithTrackingId", hostsig::kOneString},
    {hostrole::kAnalytics, "sendScreen", hostsig::kOneString},
};
}  // namespace

std::span<const HostMethod> hostMethods() { return kHostMethods; }

// The first exact match is used, so names must be unique across roles. False means either a
// missing row, which is logged, or the result of the host call itself.
bool callHostMethod(const char* method, const std::vector<std::string>& args) {
    for (const HostMethod& m : kHostMethods)
        if (std::strcmp(m.method, method) == 0)
            return eng::Director::getInstance()->getHostCalls()->call(m.role, m.method, m.signature, args);
    eng::log("no host method %s in the table", method);
    return false;
}
