// Native methods for Java hosts without a window (tests, tools), on the offscreen tools' class:
//     static native boolean createSurface(int width, int height); // an offscreen GL ES 2 context,
//                                                                 // current on this thread
//     static native void present();                 // what a buffer swap would do, once a frame
//     static native boolean saveShot(String pngPath);
//     static native float[] findPicture(String picture);  // {x, y} in design points, or null
//     static native boolean check(String what, String value);  // scene | logged | host | audio
//     static native boolean callHost(String method, String[] args, int times);  // the game's
//                                   // host call, made `times` times within this one native call
//     static native void destroySurface();
#pragma once
#include <jni.h>

namespace offscreennatives {

jboolean JNICALL createSurface(JNIEnv* env, jclass, jint width, jint height);
void JNICALL present(JNIEnv* env, jclass);
jboolean JNICALL saveShot(JNIEnv* env, jclass, jstring path);
jfloatArray JNICALL findPicture(JNIEnv* env, jclass, jstring picture);
jboolean JNICALL check(JNIEnv* env, jclass, jstring what, jstring value);
jboolean JNICALL callHost(JNIEnv* env, jclass, jstring method, jobjectArray args, jint times);
void JNICALL destroySurface(JNIEnv* env, jclass);
// An offscreen surface is made: the host is a test or a tool, not an app with a screen.
bool hasSurface();

}  // namespace offscreennatives
