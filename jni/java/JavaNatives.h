// The native methods a Java host calls, in one table of (class role, name, signature,
// function), registered with RegisterNatives on the class of each role.
//
// On the renderer's class, from the thread that owns the GL context:
//     static native void configure(String assetDir, String writableDir, String languageCode);
//     static native void surfaceReady(int width, int height);    // launch, or a new GL context
//     static native void surfaceResized(int width, int height);
//     static native void frame(double seconds);
//     static native void touchesBegin(int[] ids, float[] xs, float[] ys);  // window pixels,
//     static native void touchesMove(int[] ids, float[] xs, float[] ys);   // origin top left
//     static native void touchesEnd(int[] ids, float[] xs, float[] ys);
//     static native void touchesCancel(int[] ids, float[] xs, float[] ys);
//     static native void backKey();
//     static native void pause();
//     static native void resume();
//     static native void shutdown();                              // when the process ends
// On the activity's class:
//     static native void ScaleMyView(String n);
//     static native void saveShareCallback();
// On the offscreen tools' class (optional: hosts without a window), see OffscreenNatives.h.
//
// Once a surface is ready, every native but configure and surfaceReady must come from the
// thread that reported it; a call from elsewhere is logged and ignored, never raced.
#pragma once
#include <jni.h>

namespace javanatives {

// Registers the natives of every role whose class the host has. False (logged, with the
// exception cleared) when the VM refuses a class's natives, e.g. one it does not declare.
bool registerAll(JNIEnv* env);

}  // namespace javanatives
