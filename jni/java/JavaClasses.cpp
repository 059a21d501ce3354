/*
 * Finds the Java classes the native side works with, one per role, and holds global references to
 * them. resolve walks a fixed table in which a system property can replace each default name, and
 * fills a map keyed by role; find and name answer from that map alone. Before resolve and after
 * release, find gives null and name an empty string.
 */
#include "JavaClasses.h"

#include <map>

#include "HostMethods.h"
#include "JavaEnv.h"
#include "base/Log.h"

namespace javaclasses {
namespace {

struct JavaClass {
    const char* role;
    const char* property;
    const char* defaultName;
    bool required;  // the game cannot start without its native methods
};

const JavaClass kClasses[] = {
    {hostrole::kActivity, "brindelle.activity", "org/brindelle/host/GameActivity", true},
    {hostrole::kBridge, "brindelle.bridge", "org/brindelle/host/ShareBridge", false},
    {hostrole::kEngineActivity, "brindelle.engineActivity", "org/brindelle/host/EngineActivity", false},
    {hostrole::kAnalytics, "brindelle.analytics", "org/brindelle/host/Analytics", false},
    {kRenderer, "brindelle.renderer", "org/brindelle/host/GameRenderer", true},
    {kOffscreen, "brindelle.offscreen", "org/brindelle/host/OffscreenTools", false},
};

struct Found {
    std::string name;
    jclass cls = nullptr;
};
std::map<std::string, Found> gFound;

// System.getProperty(key), "" when unset or when asking fails.
std::string property(JNIEnv* env, const char* key) {
    std::string value;
    jclass system = env->FindClass("java/lang/System");
    // Each step runs only if the one before succeeded, since JNI must not be called with a null
    // class or method.
    jmethodID get = system ? env->GetStaticMethodID(system, "getProperty", "(Ljava/lang/String;)Ljava/lang/String;")
                           : nullptr;
    jstring jkey = get ? env->NewStringUTF(key) : nullptr;
    if (jkey) {
        auto result = static_cast<jstring>(env->CallStaticObjectMethod(system, get, jkey));
        if (!javaenv::logException(env, std::string("reading the property ") + key)) value = javaenv::utf(env, result);
        if (result) env->DeleteLocalRef(result);
        env->DeleteLocalRef(jkey);
    }
    // A pending exception would make the FindClass that follows in resolve invalid.
    javaenv::dropException(env);  // a failed lookup or string
    if (system) env->DeleteLocalRef(system);
    return value;
}

}  // namespace

bool resolve(JNIEnv* env) {
    bool complete = true;
    for (const JavaClass& c : kClasses) {
        Found& f = gFound[c.role];
        const std::string configured = property(env, c.property);
        // FindClass wants slashes between packages, so a configured name is converted first.
        f.name = configured.empty() ? c.defaultName : javaenv::slashed(configured);
        jclass local = env->FindClass(f.name.c_str());
        if (!local) {
            javaenv::dropException(env);
            eng::log("JNI: no class %s for the %s; %s", f.name.c_str(), c.role,
                     c.required ? "the game cannot start" : "its calls are skipped");
            // Only a missing required class makes the result false; the loop goes on, so every
            // missing class is logged. Its entry keeps the name with a null class.
            complete = complete && !c.required;
            continue;
        }
        // A local reference ends when the native call returns; the global one lasts until release.
        f.cls = static_cast<jclass>(env->NewGlobalRef(local));
        env->DeleteLocalRef(local);
    }
    return complete;
}

void release(JNIEnv* env) {
    for (auto& [role, f] : gFound)
        if (f.cls) env->DeleteGlobalRef(f.cls);
    gFound.clear();
}

// Null means an unknown role or a class that was not found, so callers must test it.
jclass find(const std::string& role) {
    auto it = gFound.find(role);
    return it == gFound.end() ? nullptr : it->second.cls;
}

std::string name(const std::string& role) {
    auto it = gFound.find(role);
    return it == gFound.end() ? "" : it->second.name;
}

}  // namespace javaclasses
