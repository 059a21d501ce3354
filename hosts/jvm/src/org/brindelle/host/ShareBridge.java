package org.brindelle.host;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;

/**
 * The host bridge class: the share sheet. Like a real one it reads the picture the game has
 * just saved under the name it passes, from the game's writable folder, at the moment of the
 * call.
 */
public final class ShareBridge {
    private static volatile Path writableDir;
    private static volatile byte[] lastShared;

    private ShareBridge() {}

    public static void setWritableDir(Path dir) {
        writableDir = dir;
    }

    /** The picture of the last share, or null when there was none or it could not be read. */
    public static byte[] lastShared() {
        return lastShared;
    }

    public static void SaveImageAndroidJNI(String fileName) {
        HostLog.record("SaveImageAndroidJNI", fileName);
        try {
            lastShared = Files.readAllBytes(writableDir.resolve(fileName));
        } catch (IOException | RuntimeException e) {
            lastShared = null;
        }
    }
}
