// The host's Java classes, by role, in one table: the role, the system property that renames
// the class and the name it has when the property is not set. The game's host calls reach
// static methods of these classes; the native methods are registered on them.
//
// A host names its own classes before loading the library:
//     System.setProperty("brindelle.activity", "com.example.bride.MainActivity");
//     System.loadLibrary("brindelle_jni");
// Classes are found once, while the library loads (on the loading thread, whose class loader
// knows the host's classes), and kept as global references until it unloads.
#pragma once
#include <jni.h>

#include <string>

namespace javaclasses {

// The roles of the Java side only: the GL thread's entry points, and the offscreen helpers for
// hosts without a window (tests, tools).
constexpr const char* kRenderer = "host renderer";
constexpr const char* kOffscreen = "host offscreen tools";

// Finds every class of the table; a missing class is logged and its role left empty. False
// when a class the game cannot run without (activity, renderer) is missing.
bool resolve(JNIEnv* env);
void release(JNIEnv* env);

// The class of a role (a global reference), null when the host has none.
jclass find(const std::string& role);
// The name the role's class was looked up by ("org/brindelle/host/GameActivity").
std::string name(const std::string& role);

}  // namespace javaclasses
