// Which thread owns the game: the one that last reported a GL surface. The game is not locked;
// a native method that arrives on any other thread is turned away instead of racing it.
#pragma once

namespace glthread {

// The calling thread now owns the GL context (surfaceReady, or the offscreen surface).
void claim();
// True on the owning thread. Elsewhere (or before any surface) false: the refusal goes to
// stderr at once and into the engine log, as "JNI: <native> was ignored: ...", when the owning
// thread next comes through. `native` must be a string literal.
bool check(const char* native);

}  // namespace glthread
