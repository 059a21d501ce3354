// The game's host calls as calls of static Java methods. For every method of the host-method
// table the static method is looked up once, by the name and signature of the table, on the
// class of its role; what is found is cached and registered with the game, and what is missing
// is logged and left out, so the game skips it as it skips any method a host lacks.
//
// A call makes its string arguments with NewStringUTF, calls, drops the object an activity
// call returns, and deletes every local reference it made: the game may call the host many
// times within one native call (one frame). An exception the Java method throws is cleared
// and logged with its class name; it never reaches the game loop.
#pragma once
#include <jni.h>

namespace javahostcalls {

// Looks up and registers every host method whose class the host has. Call once the classes
// are resolved and the library is loaded.
void bind(JNIEnv* env);
// The classes are going away (the library unloads): every bound call becomes a no-op.
void unbind();

}  // namespace javahostcalls
