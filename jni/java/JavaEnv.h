// The Java VM the library was loaded into, and the JNI chores every crossing repeats: the
// environment of this thread, strings, and exceptions that must never reach the game loop.
#pragma once
#include <jni.h>

#include <string>

namespace javaenv {

// The interface version the bridge asks for and JNI_OnLoad answers.
constexpr jint kVersion = JNI_VERSION_1_4;

void setVm(JavaVM* vm);
// This thread's environment; a thread the VM does not know yet is attached (and detached
// again when it ends). Null when there is no VM or the attach fails.
JNIEnv* current();

// The characters of a Java string ("" for null). Modified UTF-8, which is UTF-8 for every
// string the game and its hosts pass.
std::string utf(JNIEnv* env, jstring s);

// Clears a pending exception without a word: for failed lookups, which log their own line.
// True when one was pending.
bool dropException(JNIEnv* env);
// Clears a pending exception and logs "JNI: <where> threw <class>[: <message>]".
// True when one was pending.
bool logException(JNIEnv* env, const std::string& where);

// A JNI class name with slashes ("org/brindelle/host/GameActivity") from either spelling.
std::string slashed(std::string name);

}  // namespace javaenv
