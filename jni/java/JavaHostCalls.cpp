#include "JavaHostCalls.h"

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "HostMethods.h"
#include "JavaClasses.h"
#include "JavaEnv.h"
#include "base/Log.h"
#include "brindelle.h"

namespace javahostcalls {
namespace {

// One host method as found on its Java class.
struct JavaMethod {
    std::string label;  // "org/brindelle/host/GameActivity.showMore", for log lines
    jclass cls = nullptr;
    jmethodID id = nullptr;
    int stringArgs = 0;
    bool returnsObject = false;
};

// Stable addresses: the game holds a pointer to each entry as its call's context.
std::deque<JavaMethod> gMethods;

// The game passes strings only: "(Ljava/lang/String;...)" with a result of V or an object.
bool readSignature(const char* signature, JavaMethod& m) {
    const char* kString = "Ljava/lang/String;";
    const char* p = signature;
    if (*p++ != '(') return false;
    for (m.stringArgs = 0; *p != ')'; ++m.stringArgs, p += std::strlen(kString))
        if (std::strncmp(p, kString, std::strlen(kString)) != 0) return false;
    ++p;
    m.returnsObject = *p == 'L' || *p == '[';
    return m.returnsObject || std::strcmp(p, "V") == 0;
}

void callJava(void* context, int argc, const char* const* argv) {
    const JavaMethod& m = *static_cast<const JavaMethod*>(context);
    JNIEnv* env = m.cls ? javaenv::current() : nullptr;
    if (!env) return;
    if (argc != m.stringArgs) {
        eng::log("JNI: %s takes %d strings, not %d; the call is skipped", m.label.c_str(), m.stringArgs, argc);
        return;
    }
    std::vector<jvalue> args(static_cast<size_t>(argc));
    std::vector<jstring> made;
    for (int i = 0; i < argc; ++i) {
        jstring s = env->NewStringUTF(argv[i]);
        if (!s) break;
        made.push_back(s);
        args[size_t(i)].l = s;
    }
    if (int(made.size()) == argc) {
        if (m.returnsObject) {
            // The activity the host returns is of no use to the game.
            if (jobject result = env->CallStaticObjectMethodA(m.cls, m.id, args.data())) env->DeleteLocalRef(result);
        } else {
            env->CallStaticVoidMethodA(m.cls, m.id, args.data());
        }
    }
    javaenv::logException(env, m.label);  // thrown by the host method, or no memory for a string
    for (jstring s : made) env->DeleteLocalRef(s);
}

}  // namespace

void bind(JNIEnv* env) {
    for (const HostMethod& h : hostMethods()) {
        jclass cls = javaclasses::find(h.role);
        if (!cls) continue;  // the class's absence is logged once already
        JavaMethod m;
        m.label = javaclasses::name(h.role) + "." + h.method;
        m.cls = cls;
        if (!readSignature(h.signature, m)) {
            eng::log("JNI: %s%s is not a call the bridge can make; it is skipped", m.label.c_str(), h.signature);
            continue;
        }
        m.id = env->GetStaticMethodID(cls, h.method, h.signature);
        if (!m.id) {
            javaenv::dropException(env);
            eng::log("JNI: no static %s%s in %s; the game skips it", h.method, h.signature,
                     javaclasses::name(h.role).c_str());
            continue;
        }
        gMethods.push_back(m);
        brindelle_register_host_method(h.role, h.method, h.signature, callJava, &gMethods.back());
    }
}

void unbind() {
    for (JavaMethod& m : gMethods) m.cls = nullptr;
}

}  // namespace javahostcalls
