// Screen reports to the host's analytics service. A host without the method gets a debug log
// line naming it and nothing else.
#pragma once
#include <string>

class GoogleAnalytics {
public:
    static void setTrackerWithTrackingId(const std::string& id);
    static void sendScreen(const std::string& name);
};
