/*
 * Sends both analytics calls through callHostMethod with one string argument and logs the method's
 * name when that returns false, so callers see no failure.
 */
#include "GoogleAnalytics.h"

#include "base/Log.h"
#include "HostMethods.h"

namespace {
void callAnalytics(const char* method, const std::string& arg) {
    if (!callHostMethod(method, {arg}))
        eng::log("GoogleAnalytics: the host has no method %s", method);
}
}  // namespace

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& id) { callAnalytics("setTrackerWithTrackingId", id); }
void GoogleAnalytics::sendScreen(const std::string& name) { callAnalytics("sendScreen", name); }
