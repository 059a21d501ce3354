package org.brindelle.host;

/**
 * The game's entry points for the thread that owns the GL context. Once a surface is ready,
 * everything here but configure and surfaceReady must come from that thread; the game turns
 * other threads away (and logs it).
 */
public final class GameRenderer {
    private GameRenderer() {}

    /** Before the first surface: where the assets are, where the game may write, "de"... */
    public static native void configure(String assetDir, String writableDir, String languageCode);

    /** A current GL ES 2 context: the first call launches the game, a later one restores it. */
    public static native void surfaceReady(int widthPx, int heightPx);

    public static native void surfaceResized(int widthPx, int heightPx);

    public static native void frame(double seconds);

    /** Touches in window pixels, origin top left: one id and one point per finger. */
    public static native void touchesBegin(int[] ids, float[] xs, float[] ys);

    public static native void touchesMove(int[] ids, float[] xs, float[] ys);

    public static native void touchesEnd(int[] ids, float[] xs, float[] ys);

    public static native void touchesCancel(int[] ids, float[] xs, float[] ys);

    public static native void backKey();

    public static native void pause();

    public static native void resume();

    /** When the process ends, with the GL context still current. */
    public static native void shutdown();
}
