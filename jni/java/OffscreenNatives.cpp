#include "OffscreenNatives.h"

#include <memory>
#include <string>
#include <vector>

#include "GlThread.h"
#include "HostMethods.h"
#include "JavaEnv.h"
#include "base/Log.h"
#include "brindelle.h"
#include "render/native/HeadlessGL.h"

namespace offscreennatives {
namespace {
std::unique_ptr<eng::HeadlessGL> gGl;
}

bool hasSurface() { return gGl != nullptr; }

jboolean JNICALL createSurface(JNIEnv*, jclass, jint width, jint height) {
    if (width <= 0 || height <= 0) {
        eng::log("JNI: no offscreen surface of %d x %d pixels", int(width), int(height));
        return JNI_FALSE;
    }
    if (gGl) {  // one context per process: a second request resizes the first
        if (!glthread::check("createSurface")) return JNI_FALSE;
        gGl->resize(width, height);
        return JNI_TRUE;
    }
    auto gl = std::make_unique<eng::HeadlessGL>();
    if (!gl->create(width, height)) return JNI_FALSE;  // logged by the context
    gGl = std::move(gl);  // the game's thread is the one that reports the surface next
    return JNI_TRUE;
}

void JNICALL present(JNIEnv*, jclass) {
    if (gGl && glthread::check("present")) gGl->present();
}

jboolean JNICALL saveShot(JNIEnv* env, jclass, jstring path) {
    if (!gGl || !glthread::check("saveShot")) return JNI_FALSE;
    return gGl->readPixels().savePNG(javaenv::utf(env, path)) ? JNI_TRUE : JNI_FALSE;
}

jfloatArray JNICALL findPicture(JNIEnv* env, jclass, jstring picture) {
    float xy[2];
    if (!glthread::check("findPicture") || !brindelle_debug_find_picture(javaenv::utf(env, picture).c_str(), &xy[0], &xy[1]))
        return nullptr;
    jfloatArray out = env->NewFloatArray(2);
    if (out) env->SetFloatArrayRegion(out, 0, 2, xy);
    return out;  // null with an OutOfMemoryError pending, which the Java caller receives
}

jboolean JNICALL check(JNIEnv* env, jclass, jstring what, jstring value) {
    if (!glthread::check("check")) return JNI_FALSE;
    return brindelle_debug_check(javaenv::utf(env, what).c_str(), javaenv::utf(env, value).c_str()) ? JNI_TRUE
                                                                                                        : JNI_FALSE;
}

// Lets a test see that host calls leave no local references behind: many calls inside one
// native call is where a leak would pile up (and -Xcheck:jni counts them).
jboolean JNICALL callHost(JNIEnv* env, jclass, jstring method, jobjectArray args, jint times) {
    if (!glthread::check("callHost")) return JNI_FALSE;
    std::vector<std::string> strings;
    for (jsize i = 0, n = args ? env->GetArrayLength(args) : 0; i < n; ++i) {
        auto s = static_cast<jstring>(env->GetObjectArrayElement(args, i));
        strings.push_back(javaenv::utf(env, s));
        if (s) env->DeleteLocalRef(s);
    }
    const std::string name = javaenv::utf(env, method);
    bool called = true;
    for (jint i = 0; i < times; ++i) called = callHostMethod(name.c_str(), strings) && called;
    return called ? JNI_TRUE : JNI_FALSE;
}

void JNICALL destroySurface(JNIEnv*, jclass) {
    if (gGl && glthread::check("destroySurface")) gGl.reset();
}

}  // namespace offscreennatives
