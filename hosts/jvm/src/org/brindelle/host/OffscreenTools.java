package org.brindelle.host;

/** For hosts without a window (tests, tools): an offscreen GL context and a look at the game. */
public final class OffscreenTools {
    private OffscreenTools() {}

    /** Makes an offscreen GL ES 2 context current on this thread; false when there is no GL. */
    public static native boolean createSurface(int widthPx, int heightPx);

    /** What a buffer swap would do, once a frame. */
    public static native void present();

    public static native boolean saveShot(String pngPath);

    /** The centre, in design points (768 x 1024, origin bottom left), of the topmost drawn node showing the picture; null when none is on screen. */
    public static native float[] findPicture(String picture);

    /** "scene" (game class of the running scene), "logged" (an exact log line), "host", "audio". */
    public static native boolean check(String what, String value);

    /** Makes the game call its host method `times` times within this one native call; false when the host lacks it. */
    public static native boolean callHost(String method, String[] args, int times);

    public static native void destroySurface();
}
