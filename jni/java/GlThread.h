// Which thread owns the game: the one that last reported a GL surface. The game is not locked;
// a native method that arrives on any other thread is turned away instead of racing it.
#pragma once

namespace glthread {

// The calling thread now owns the GL context (surfaceReady).
void claim();
// True on the owning thread. Elsewhere (or before any surface) false: the refusal goes to
// stderr at once and into the engine log, as "JNI: <native> was ignored: <why>", when the
// owning thread next comes through.
bool check(const char* native);
// True while no surface has been reported (configuration time); later false, refused as above.
bool beforeLaunch(const char* native);

}  // namespace glthread
