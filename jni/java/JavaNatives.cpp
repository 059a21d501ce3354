/*
 * Forwards calls from Java into the game's C functions and ties each Java native method to the C++
 * function behind it. A forwarder first asks glthread whether the calling thread may act, then
 * turns strings or arrays into C data and calls the game; a refused call returns with nothing
 * done. configure passes only before the first surface, and surfaceReady makes its caller the
 * owner that the later checks accept. registerAll walks the table role by role while the library
 * loads, before any of these functions can be reached from Java.
 */
#include "JavaNatives.h"

#include <algorithm>
#include <string>
#include <vector>

#include "GlThread.h"
#include "HostMethods.h"
#include "JavaClasses.h"
#include "JavaEnv.h"
#include "OffscreenNatives.h"
#include "base/Log.h"
#include "brindelle.h"

namespace javanatives {
namespace {

// ---- the renderer's natives ----------------------------------------------------

void JNICALL configure(JNIEnv* env, jclass, jstring assetDir, jstring writableDir, jstring languageCode) {
    if (!glthread::beforeLaunch("configure")) return;
    // A null argument leaves its setting alone. The test is needed because utf turns null into "",
    // which would otherwise be handed to the setter as a value.
    if (assetDir) brindelle_set_asset_dir(javaenv::utf(env, assetDir).c_str());
    if (writableDir) brindelle_set_writable_dir(javaenv::utf(env, writableDir).c_str());
    if (languageCode) brindelle_set_device_language(javaenv::utf(env, languageCode).c_str());
}

void JNICALL surfaceReady(JNIEnv*, jclass, jint width, jint height) {
    // No check comes before this: reporting a surface is what makes a thread the owner, so a call
    // from a different thread moves ownership there.
    glthread::claim();
    // An app plays the game's sound (silence, with a log line, where no device opens); the
    // offscreen tools keep the recording backend, whose latest calls check("audio") reads.
    brindelle_use_audio_device(offscreennatives::hasSurface() ? 0 : 1);
    brindelle_surface_ready(width, height);
}

void JNICALL surfaceResized(JNIEnv*, jclass, jint width, jint height) {
    if (glthread::check("surfaceResized")) brindelle_surface_resized(width, height);
}

void JNICALL frame(JNIEnv*, jclass, jdouble seconds) {
    if (glthread::check("frame")) brindelle_frame(seconds);
}

using TouchEntry = void (*)(int, const int*, const float*, const float*);

// A touch set as three parallel arrays; arrays of unequal length give the touches all three
// have, and a missing array gives none.
void touches(JNIEnv* env, const char* native, TouchEntry entry, jintArray ids, jfloatArray xs, jfloatArray ys) {
    // The thread check stands first, so a call from the wrong thread is reported even when an
    // array is missing. On the owning thread a missing array is dropped without a log line.
    if (!glthread::check(native) || !ids || !xs || !ys) return;
    // Lengths 3, 2 and 3 give n = 2, and the third id and y are ignored. The shortest length also
    // keeps the region copies below within bounds, so they raise no exception.
    const jsize n = std::min({env->GetArrayLength(ids), env->GetArrayLength(xs), env->GetArrayLength(ys)});
    if (n <= 0) return;
    const auto count = static_cast<size_t>(n);
    std::vector<jint> i(count);
    std::vector<jfloat> x(count), y(count);
    // The region calls copy into the vectors, so there are no array elements to release
    // afterwards. The pointers given to entry last only until this function returns.
    env->GetIntArrayRegion(ids, 0, n, i.data());
    env->GetFloatArrayRegion(xs, 0, n, x.data());
    env->GetFloatArrayRegion(ys, 0, n, y.data());
    entry(int(n), i.data(), x.data(), y.data());
}

void JNICALL touchesBegin(JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys) {
    touches(env, "touchesBegin", brindelle_touches_begin, ids, xs, ys);
}
void JNICALL touchesMove(JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys) {
    touches(env, "touchesMove", brindelle_touches_move, ids, xs, ys);
}
void JNICALL touchesEnd(JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys) {
    touches(env, "touchesEnd", brindelle_touches_end, ids, xs, ys);
}
void JNICALL touchesCancel(JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys) {
    touches(env, "touchesCancel", brindelle_touches_cancel, ids, xs, ys);
}

void JNICALL backKey(JNIEnv*, jclass) {
    if (glthread::check("backKey")) brindelle_back_key();
}
void JNICALL pause(JNIEnv*, jclass) {
    if (glthread::check("pause")) brindelle_enter_background();
}
void JNICALL resume(JNIEnv*, jclass) {
    if (glthread::check("resume")) brindelle_enter_foreground();
}
void JNICALL shutdown(JNIEnv*, jclass) {
    if (glthread::check("shutdown")) brindelle_shutdown();
}

// ---- the activity's natives ------------------------------------------------------

void JNICALL scaleMyView(JNIEnv* env, jclass, jstring n) {
    // A null string reaches the game as "", unlike in configure, where null skips the call.
    if (glthread::check("ScaleMyView")) brindelle_native_ScaleMyView(javaenv::utf(env, n).c_str());
}
void JNICALL saveShareCallback(JNIEnv*, jclass) {
    if (glthread::check("saveShareCallback")) brindelle_native_saveShareCallback();
}

// ---- the table ---------------------------------------------------------------------

struct Native {
    const char* role;
    const char* name;
    const char* signature;
    // The cast to void* hides the function's type, so the compiler cannot compare it with the
    // signature. Whoever changes a parameter list must change the signature here and the Java
    // declaration with it.
    void* fn;
};

// One int array and two float arrays, returning void: the ids, xs and ys that the four touch
// natives take after the environment and class.
constexpr const char* kTouchSet = "([I[F[F)V";

const Native kNatives[] = {
    {javaclasses::kRenderer, "configure", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
     reinterpret_cast<void*>(configure)},
    {javaclasses::kRenderer, "surfaceReady", "(II)V", reinterpret_cast<void*>(surfaceReady)},
    {javaclasses::kRenderer, "surfaceResized", "(II)V", reinterpret_cast<void*>(surfaceResized)},
    {javaclasses::kRenderer, "frame", "(D)V", reinterpret_cast<void*>(frame)},
    {javaclasses::kRenderer, "touchesBegin", kTouchSet, reinterpret_cast<void*>(touchesBegin)},
    {javaclasses::kRenderer, "touchesMove", kTouchSet, reinterpret_cast<void*>(touchesMove)},
    {javaclasses::kRenderer, "touchesEnd", kTouchSet, reinterpret_cast<void*>(touchesEnd)},
    {javaclasses::kRenderer, "touchesCancel", kTouchSet, reinterpret_cast<void*>(touchesCancel)},
    {javaclasses::kRenderer, "backKey", "()V", reinterpret_cast<void*>(backKey)},
    {javaclasses::kRenderer, "pause", "()V", reinterpret_cast<void*>(pause)},
    {javaclasses::kRenderer, "resume", "()V", reinterpret_cast<void*>(resume)},
    {javaclasses::kRenderer, "shutdown", "()V", reinterpret_cast<void*>(shutdown)},
    {hostrole::kActivity, "ScaleMyView", "(Ljava/lang/String;)V", reinterpret_cast<void*>(scaleMyView)},
    {hostrole::kActivity, "saveShareCallback", "()V", reinterpret_cast<void*>(saveShareCallback)},
    {javaclasses::kOffscreen, "createSurface", "(II)Z", reinterpret_cast<void*>(offscreennatives::createSurface)},
    {javaclasses::kOffscreen, "present", "()V", reinterpret_cast<void*>(offscreennatives::present)},
    {javaclasses::kOffscreen, "saveShot", "(Ljava/lang/String;)Z", reinterpret_cast<void*>(offscreennatives::saveShot)},
    {javaclasses::kOffscreen, "findPicture", "(Ljava/lang/String;)[F",
     reinterpret_cast<void*>(offscreennatives::findPicture)},
    {javaclasses::kOffscreen, "check", "(Ljava/lang/String;Ljava/lang/String;)Z",
     reinterpret_cast<void*>(offscreennatives::check)},
    {javaclasses::kOffscreen, "callHost", "(Ljava/lang/String;[Ljava/lang/String;I)Z",
     reinterpret_cast<void*>(offscreennatives::callHost)},
    {javaclasses::kOffscreen, "destroySurface", "()V", reinterpret_cast<void*>(offscreennatives::destroySurface)},
};

bool registerRole(JNIEnv* env, const std::string& role) {
    jclass cls = javaclasses::find(role);
    if (!cls) return true;  // an optional class the host does not have
    std::vector<JNINativeMethod> methods;
    // The role is compared as text, since one side is a std::string, so equal names match wherever
    // their characters are stored.
    for (const Native& n : kNatives)
        if (n.role == role)
            methods.push_back({const_cast<char*>(n.name), const_cast<char*>(n.signature), n.fn});
    // The role's methods go in as one batch, so a single one that the class does not declare fails
    // the whole call.
    if (env->RegisterNatives(cls, methods.data(), jint(methods.size())) == JNI_OK) return true;
    // The failed registration leaves a Java exception pending. It is cleared here because
    // registerAll goes on to make JNI calls for the next role.
    javaenv::dropException(env);
    eng::log("JNI: %s does not declare the native methods of the %s", javaclasses::name(role).c_str(), role.c_str());
    return false;
}

}  // namespace

bool registerAll(JNIEnv* env) {
    std::vector<std::string> roles;
    // Collects each role once, in table order, so that a class gets one registration however many
    // rows it has.
    for (const Native& n : kNatives)
        if (std::find(roles.begin(), roles.end(), n.role) == roles.end()) roles.push_back(n.role);
    bool ok = true;
    // registerRole stands left of && so that it runs even after a failure. If the first role fails
    // and the second succeeds, both were tried, each failure has its log line, and ok stays false.
    for (const std::string& role : roles) ok = registerRole(env, role) && ok;
    return ok;
}

}  // namespace javanatives
