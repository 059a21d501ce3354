package org.brindelle.host;

/**
 * The host activity: the promotion button and pop-up, the language of the host's own texts,
 * and the two native methods the host calls on the game. This host records what the game asks.
 */
public final class GameActivity {
    private static final GameActivity instance = new GameActivity();

    private GameActivity() {}

    public static Object showMore() {
        HostLog.record("showMore");
        return instance;
    }

    public static Object hideMore() {
        HostLog.record("hideMore");
        return instance;
    }

    public static Object mainScreenTrue() {
        HostLog.record("mainScreenTrue");
        return instance;
    }

    public static Object mainScreenFalse() {
        HostLog.record("mainScreenFalse");
        return instance;
    }

    public static Object getInstance() {
        HostLog.record("getInstance");
        return instance;
    }

    public static void call_multilang(String languageNumber) {
        HostLog.record("call_multilang", languageNumber);
    }

    /** Room for a banner: the game keeps n + 1 percent of the screen height (roughly). */
    public static native void ScaleMyView(String n);

    /** The share sheet is done. */
    public static native void saveShareCallback();
}
