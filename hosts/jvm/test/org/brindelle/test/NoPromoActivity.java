package org.brindelle.test;

import org.brindelle.host.HostLog;

/** A host activity without the promotion methods (showMore, hideMore, mainScreenTrue/False). */
public final class NoPromoActivity {
    private static final NoPromoActivity instance = new NoPromoActivity();

    private NoPromoActivity() {}

    public static Object getInstance() {
        HostLog.record("getInstance");
        return instance;
    }

    public static void call_multilang(String languageNumber) {
        HostLog.record("call_multilang", languageNumber);
    }

    public static native void ScaleMyView(String n);

    public static native void saveShareCallback();
}
