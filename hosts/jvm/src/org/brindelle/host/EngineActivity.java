package org.brindelle.host;

/** The host engine activity: full-screen advertisements. */
public final class EngineActivity {
    private EngineActivity() {}

    public static void showInterstitialAd() {
        HostLog.record("showInterstitialAd");
    }
}
