#include "JavaEnv.h"

#include <algorithm>
#include <atomic>

#include "base/Log.h"

namespace javaenv {
namespace {

std::atomic<JavaVM*> gVm{nullptr};

// A thread that the bridge attached leaves the VM when it ends, or the VM waits for it at exit.
struct AttachedThread {
    bool attached = false;
    ~AttachedThread() {
        if (JavaVM* vm = gVm.load(); attached && vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread tAttached;

// Calls a no-argument String method of `obj`; "" when it fails or returns null.
std::string callStringMethod(JNIEnv* env, jobject obj, jclass cls, const char* name) {
    jmethodID id = env->GetMethodID(cls, name, "()Ljava/lang/String;");
    if (!id) {
        dropException(env);
        return "";
    }
    auto s = static_cast<jstring>(env->CallObjectMethod(obj, id));
    if (dropException(env) || !s) return "";
    std::string out = utf(env, s);
    env->DeleteLocalRef(s);
    return out;
}

// "java.lang.IllegalStateException: why" from a thrown object; the class name alone when it
// has no message.
std::string describe(JNIEnv* env, jthrowable thrown) {
    jclass cls = env->GetObjectClass(thrown);
    jclass classClass = env->GetObjectClass(cls);
    std::string text = callStringMethod(env, cls, classClass, "getName");
    env->DeleteLocalRef(classClass);
    const std::string message = callStringMethod(env, thrown, cls, "getMessage");
    env->DeleteLocalRef(cls);
    if (text.empty()) text = "an exception";
    if (!message.empty()) text += ": " + message;
    return text;
}

}  // namespace

void setVm(JavaVM* vm) { gVm = vm; }

JNIEnv* current() {
    JavaVM* vm = gVm.load();
    if (!vm) return nullptr;
    void* env = nullptr;
    const jint got = vm->GetEnv(&env, kVersion);
    if (got == JNI_OK) return static_cast<JNIEnv*>(env);
    if (got != JNI_EDETACHED || vm->AttachCurrentThread(&env, nullptr) != JNI_OK) {
        eng::log("JNI: this thread cannot join the Java VM; the host call is skipped");
        return nullptr;
    }
    tAttached.attached = true;
    return static_cast<JNIEnv*>(env);
}

std::string utf(JNIEnv* env, jstring s) {
    if (!s) return "";
    const char* chars = env->GetStringUTFChars(s, nullptr);
    if (!chars) {  // out of memory: an OutOfMemoryError is pending
        dropException(env);
        return "";
    }
    std::string out = chars;
    env->ReleaseStringUTFChars(s, chars);
    return out;
}

bool dropException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

bool logException(JNIEnv* env, const std::string& where) {
    if (!env->ExceptionCheck()) return false;
    jthrowable thrown = env->ExceptionOccurred();
    env->ExceptionClear();
    eng::log("JNI: %s threw %s", where.c_str(), describe(env, thrown).c_str());
    env->DeleteLocalRef(thrown);
    return true;
}

std::string slashed(std::string name) {
    std::replace(name.begin(), name.end(), '.', '/');
    return name;
}

}  // namespace javaenv
