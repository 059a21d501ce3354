package org.brindelle.host;

/** The host analytics class: the tracker and the screen reports. */
public final class Analytics {
    private Analytics() {}

    public static void setTrackerWithTrackingId(String id) {
        HostLog.record("setTrackerWithTrackingId", id);
    }

    public static void sendScreen(String name) {
        HostLog.record("sendScreen", name);
    }
}
