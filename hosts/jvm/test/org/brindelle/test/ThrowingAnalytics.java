package org.brindelle.test;

import org.brindelle.host.HostLog;

/** An analytics class whose screen reports fail, as a service that is down would. */
public final class ThrowingAnalytics {
    static final String WHY = "the analytics service is down";

    private ThrowingAnalytics() {}

    public static void setTrackerWithTrackingId(String id) {
        HostLog.record("setTrackerWithTrackingId", id);
    }

    public static void sendScreen(String name) {
        HostLog.record("sendScreen", name);
        throw new IllegalStateException(WHY);
    }
}
