// Where a Java host meets the library: System.loadLibrary("brindelle_jni") runs JNI_OnLoad,
// which keeps the VM, finds the host's classes, registers the native methods on them, loads
// the game and binds its host calls to the static methods the classes have.
#include <jni.h>

#include "JavaClasses.h"
#include "JavaEnv.h"
#include "JavaHostCalls.h"
#include "JavaNatives.h"
#include "brindelle.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    void* env = nullptr;
    if (vm->GetEnv(&env, javaenv::kVersion) != JNI_OK) return JNI_ERR;
    auto* jni = static_cast<JNIEnv*>(env);
    javaenv::setVm(vm);
    // A host without its activity or renderer class, or with natives that do not match, gets
    // an UnsatisfiedLinkError from loadLibrary rather than a game that cannot be driven.
    if (!javaclasses::resolve(jni) || !javanatives::registerAll(jni)) {
        javaclasses::release(jni);
        javaenv::setVm(nullptr);
        return JNI_ERR;
    }
    brindelle_library_load(vm);
    javahostcalls::bind(jni);
    return javaenv::kVersion;
}

JNIEXPORT void JNICALL JNI_OnUnload(JavaVM* vm, void*) {
    void* env = nullptr;
    javahostcalls::unbind();
    if (vm->GetEnv(&env, javaenv::kVersion) == JNI_OK) javaclasses::release(static_cast<JNIEnv*>(env));
    javaenv::setVm(nullptr);
}

}  // extern "C"
