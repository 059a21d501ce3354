#include "GoogleAnalytics.h"

#include "base/Log.h"
#include "demoClass.h"
#include "director/Director.h"
#include "platform/HostCalls.h"

namespace {
void callAnalytics(const char* method, const std::string& arg) {
    auto* calls = eng::Director::getInstance()->getHostCalls();
    if (!calls->call(hostrole::kAnalytics, method, hostsig::kOneString, {arg}))
        eng::log("GoogleAnalytics: the host has no method %s", method);
}
}  // namespace

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& id) { callAnalytics("setTrackerWithTrackingId", id); }
void GoogleAnalytics::sendScreen(const std::string& name) { callAnalytics("sendScreen", name); }
