package org.brindelle.test;

import org.brindelle.host.GameRenderer;
import org.brindelle.host.OffscreenTools;

/** Plays the game as a finger and a clock would: exact 1/60 s frames, taps on what is shown. */
final class Player {
    static final double FRAME = 1.0 / 60.0;
    final int width;
    final int height;

    Player(int width, int height) {
        this.width = width;
        this.height = height;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            GameRenderer.frame(FRAME);
            OffscreenTools.present();
        }
    }

    void waitSeconds(double seconds) {
        frames((int) Math.round(seconds / FRAME));
    }

    /** A finger down and up on the topmost node that shows the picture. */
    void tap(String picture) {
        float[] at = OffscreenTools.findPicture(picture);
        Check.that(at != null, "no node on screen shows " + picture);
        int[] ids = {0};
        float[] xs = {at[0] * width / 768f};
        float[] ys = {(1024f - at[1]) * height / 1024f};
        GameRenderer.touchesBegin(ids, xs, ys);
        frames(1);
        GameRenderer.touchesEnd(ids, xs, ys);
        frames(1);
    }

    void back() {
        GameRenderer.backKey();
        frames(1);
    }

    void expectScene(String scene) {
        Check.that(OffscreenTools.check("scene", scene), "the running scene is not " + scene);
    }

    void expectLogged(String line) {
        Check.that(OffscreenTools.check("logged", line), "never logged: " + line);
    }
}
