package org.brindelle.test;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Comparator;
import java.util.List;
import java.util.Set;
import java.util.function.Consumer;
import java.util.stream.Stream;

import org.brindelle.host.GameActivity;
import org.brindelle.host.GameRenderer;
import org.brindelle.host.HostLog;
import org.brindelle.host.OffscreenTools;
import org.brindelle.host.ShareBridge;

/**
 * The game in a real JVM, driven through its JNI bridge by the host classes of this folder on
 * an offscreen GL context. One case per process (the game is one per process, and the host's
 * class names are read when the library loads):
 *
 *   java -Djava.library.path=BUILD -cp CLASSES org.brindelle.test.JvmHostTest CASE ASSETS RUN_DIR TRACKING_ID
 */
public final class JvmHostTest {
    static final int WIDTH = 384;
    static final int HEIGHT = 512;

    private final Path runDir;
    private final Path writable;
    private final String assets;
    private final String trackingId;

    private JvmHostTest(String assets, Path runDir, String trackingId) {
        this.assets = assets;
        this.runDir = runDir;
        this.writable = runDir.resolve("data");
        this.trackingId = trackingId;
    }

    public static void main(String[] args) throws IOException {
        if (args.length != 4) {
            System.err.println("usage: JvmHostTest CASE ASSET_DIR RUN_DIR TRACKING_ID");
            System.exit(2);
        }
        JvmHostTest test = new JvmHostTest(args[1], Path.of(args[2]), args[3]);
        test.freshRunDir();
        try {
            test.run(args[0]);
        } catch (Check.Failure failure) {
            System.err.println("FAILED " + args[0] + ": " + failure.getMessage());
            System.exit(1);
        }
        System.out.println("PASSED " + args[0]);
    }

    private void run(String name) {
        switch (name) {
            case "PlaysFromTheSplashToTheBath" -> playsFromTheSplashToTheBath();
            case "WithoutPromotionPlaysTheSameAndOnlyLogs" -> withoutPromotionPlaysTheSameAndOnlyLogs();
            case "ThrowingHostMethodIsLoggedAndPlayGoesOn" -> throwingHostMethodIsLoggedAndPlayGoesOn();
            case "StrangeNativeCallsAreTurnedAway" -> strangeNativeCallsAreTurnedAway();
            case "MissingRendererClassFailsTheLoad" -> missingRendererClassFailsTheLoad();
            case "HostCallsLeaveNoLocalReferencesBehind" -> hostCallsLeaveNoLocalReferencesBehind();
            default -> throw new Check.Failure("no case " + name);
        }
    }

    // ---- the cases ---------------------------------------------------------------

    private void playsFromTheSplashToTheBath() {
        Player player = launch();
        playToTheBath(player);
        Check.sameCalls(roadOfPlay(), HostLog.calls());
        byte[] shared = ShareBridge.lastShared();
        Check.that(shared != null && shared.length > 8 && shared[1] == 'P' && shared[2] == 'N' && shared[3] == 'G',
                "the share sheet was called before Image_Save.png was written");
        // Going to the background and back pauses and resumes the music.
        GameRenderer.pause();
        Check.that(OffscreenTools.check("audio", "pauseMusic"), "the music did not pause");
        GameRenderer.resume();
        player.frames(1);
        Check.that(OffscreenTools.check("audio", "resumeMusic"), "the music did not resume");
        end(player);
    }

    private void withoutPromotionPlaysTheSameAndOnlyLogs() {
        System.setProperty("brindelle.activity", "org.brindelle.test.NoPromoActivity");
        Player player = launch();
        playToTheBath(player, NoPromoActivity::ScaleMyView, NoPromoActivity::saveShareCallback);
        Set<String> promotion = Set.of("showMore()", "hideMore()", "mainScreenTrue()", "mainScreenFalse()");
        List<String> expected = new ArrayList<>(roadOfPlay());
        expected.removeIf(promotion::contains);
        Check.sameCalls(expected, HostLog.calls());
        for (String method : List.of("showMore", "hideMore", "mainScreenTrue", "mainScreenFalse"))
            player.expectLogged("JNI: no static " + method + "()Ljava/lang/Object; in org/brindelle/test/NoPromoActivity; the game skips it");
        end(player);
    }

    private void throwingHostMethodIsLoggedAndPlayGoesOn() {
        System.setProperty("brindelle.analytics", "org.brindelle.test.ThrowingAnalytics");
        Player player = launch();
        playToTheBath(player);
        Check.sameCalls(roadOfPlay(), HostLog.calls());
        player.expectLogged("JNI: org/brindelle/test/ThrowingAnalytics.sendScreen threw java.lang.IllegalStateException: "
                + ThrowingAnalytics.WHY);
        end(player);
    }

    private void strangeNativeCallsAreTurnedAway() {
        System.loadLibrary("brindelle_jni");
        GameRenderer.frame(Player.FRAME);  // before any surface
        Player player = launch();
        player.expectLogged("JNI: frame was ignored: it came from a thread that does not own the GL surface");
        Check.that(!OffscreenTools.createSurface(-1, 5), "a surface of -1 x 5 pixels was made");
        GameRenderer.surfaceReady(0, 0);
        player.expectLogged("Surface: ignoring a surface of 0 x 0 pixels");
        GameRenderer.configure("/nowhere", "/nowhere", "fr");
        player.frames(1);
        player.expectLogged("JNI: configure was ignored: it came after the game had launched");

        // A frame and a back key from another thread must not race the game.
        Thread other = new Thread(() -> {
            GameRenderer.frame(Player.FRAME);
            GameRenderer.backKey();
        });
        other.start();
        try {
            other.join();
        } catch (InterruptedException e) {
            throw new Check.Failure("interrupted");
        }
        player.frames(1);
        player.expectLogged("JNI: backKey was ignored: it came from a thread that does not own the GL surface");
        Check.that(!HostLog.calls().contains("getInstance()"), "a back key from another thread reached the game");

        // Touch sets that do not add up, and strange banner requests.
        GameRenderer.touchesBegin(null, new float[] {1}, new float[] {1});
        int[] ten = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        float[] spread = {10, 40, 70, 100, 130, 160, 190, 220, 250, 280};
        GameRenderer.touchesBegin(ten, spread, new float[] {500, 500, 500});
        GameRenderer.touchesCancel(ten, spread, spread);
        GameActivity.ScaleMyView(null);
        player.expectLogged("ScaleMyView: '' is not a number; the view keeps its size");
        GameActivity.ScaleMyView("abc");
        player.expectLogged("ScaleMyView: 'abc' is not a number; the view keeps its size");
        player.frames(2);
        player.expectScene("SplashActivity");

        // Clocks that make no sense, while the splash shrinks for a banner: the shrink still
        // ends, the splash stays where it can be tapped, and the game still plays.
        GameActivity.ScaleMyView("50");
        for (double step : new double[] {Double.NaN, Double.POSITIVE_INFINITY, Double.NEGATIVE_INFINITY, -1})
            GameRenderer.frame(step);
        player.waitSeconds(0.6);
        player.tap("play_portrait.png");
        player.waitSeconds(0.5);
        player.expectScene("HelloWorld");
        end(player);
    }

    private void missingRendererClassFailsTheLoad() {
        System.setProperty("brindelle.renderer", "org.brindelle.test.NoSuchRenderer");
        try {
            System.loadLibrary("brindelle_jni");
        } catch (UnsatisfiedLinkError expected) {
            return;
        }
        throw new Check.Failure("the library loaded without the renderer's class");
    }

    /**
     * Every host method called a hundred times within one native call: a local reference left
     * behind by each call would pile up past the 16 a native call may hold, which -Xcheck:jni
     * reports (and the test run fails on). The calls must all arrive, in order.
     */
    private void hostCallsLeaveNoLocalReferencesBehind() {
        Player player = launch();
        final int times = 100;
        String[][] calls = {
            {"showMore"}, {"hideMore"}, {"mainScreenTrue"}, {"mainScreenFalse"}, {"getInstance"},
            {"call_multilang", "7"}, {"showInterstitialAd"}, {"SaveImageAndroidJNI", "Image_Save.png"},
            {"setTrackerWithTrackingId", "UA-1"}, {"sendScreen", "Brindelle_Design"},
        };
        for (String[] call : calls) {
            String[] args = Arrays.copyOfRange(call, 1, call.length);
            int before = HostLog.calls().size();
            Check.that(OffscreenTools.callHost(call[0], args, times), "the host has no " + call[0]);
            List<String> made = HostLog.calls().subList(before, HostLog.calls().size());
            String one = call[0] + "(" + String.join(", ", args) + ")";
            Check.that(made.size() == times && made.stream().allMatch(one::equals),
                    "expected " + times + " calls of " + one + ", got " + made.size());
        }
        Check.that(!OffscreenTools.callHost("noSuchMethod", new String[0], 1), "a method not in the table was called");
        end(player);
    }

    // ---- the road of play ------------------------------------------------------------

    private void playToTheBath(Player player) {
        playToTheBath(player, GameActivity::ScaleMyView, GameActivity::saveShareCallback);
    }

    /** Splash, main menu and a share from its panel, character selection, the first bride, her bath. */
    private void playToTheBath(Player player, Consumer<String> scaleMyView, Runnable shareDone) {
        player.waitSeconds(0.5);
        player.expectScene("SplashActivity");
        shot("01_splash.png");
        player.back();
        player.tap("play_portrait.png");
        player.waitSeconds(0.5);
        player.expectScene("HelloWorld");
        player.back();
        player.tap("defaultbtn.png");
        player.waitSeconds(1.2);
        player.tap("btn_Share.png");
        player.waitSeconds(2.1);
        shareDone.run();
        player.expectLogged("Sharing Done");
        scaleMyView.accept("97");
        player.expectLogged("97 View Scale");
        player.waitSeconds(0.6);
        shot("02_menu_shrunk.png");
        player.tap("play.png");
        player.waitSeconds(0.5);
        player.expectScene("char_selection");
        player.tap("character1.png");
        player.waitSeconds(0.3);
        player.expectScene("girl1_selection");
        player.tap("bath1.png");
        player.waitSeconds(0.5);
        player.expectScene("BathView");
        shot("03_bath.png");
    }

    /** What the host sees on that road, in order, for a device set to German. */
    private List<String> roadOfPlay() {
        return List.of(
                "setTrackerWithTrackingId(" + trackingId + ")", "call_multilang(10)",
                // splash, and its back key
                "hideMore()", "getInstance()",
                // main menu, its back key, and the share from its panel
                "sendScreen(Brindelle_MainScreen)", "showMore()", "mainScreenTrue()", "getInstance()",
                "hideMore()", "SaveImageAndroidJNI(Image_Save.png)",
                // character selection, and a bride chosen
                "mainScreenFalse()", "showMore()", "sendScreen(Brindelle_char_selection)", "showInterstitialAd()",
                "hideMore()",
                "sendScreen(Brindelle_girl1_selection)",
                "sendScreen(Brindelle_BathView)", "mainScreenFalse()", "hideMore()");
    }

    // ---- set-up -------------------------------------------------------------------

    private Player launch() {
        System.loadLibrary("brindelle_jni");
        Check.that(OffscreenTools.createSurface(WIDTH, HEIGHT), "no offscreen GL ES 2 context");
        ShareBridge.setWritableDir(writable);
        GameRenderer.configure(assets, writable.toString(), "de");
        GameRenderer.surfaceReady(WIDTH, HEIGHT);
        Player player = new Player(WIDTH, HEIGHT);
        player.frames(1);
        return player;
    }

    private void end(Player player) {
        player.frames(1);
        GameRenderer.shutdown();
        OffscreenTools.destroySurface();
    }

    private void shot(String file) {
        Check.that(OffscreenTools.saveShot(runDir.resolve(file).toString()), "cannot save " + file);
    }

    private void freshRunDir() throws IOException {
        if (Files.exists(runDir)) {
            try (Stream<Path> all = Files.walk(runDir)) {
                for (Path p : all.sorted(Comparator.reverseOrder()).toList()) Files.delete(p);
            }
        }
        Files.createDirectories(writable);
    }
}
