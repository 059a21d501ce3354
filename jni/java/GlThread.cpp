#include "GlThread.h"

#include <atomic>
#include <cstdio>
#include <thread>

#include "base/Log.h"

namespace glthread {
namespace {
std::atomic<std::thread::id> gOwner{};  // no thread until the first surface
// The engine log belongs to the owning thread too: a refusal is written to stderr at once and
// handed over here, to be logged by the owner the next time it comes through.
std::atomic<const char*> gRefused{nullptr};

void reportRefusals() {
    if (const char* native = gRefused.exchange(nullptr))
        eng::log("JNI: %s was ignored: it came from a thread that does not own the GL surface", native);
}
}  // namespace

void claim() {
    gOwner = std::this_thread::get_id();
    reportRefusals();
}

bool check(const char* native) {
    if (gOwner.load() == std::this_thread::get_id()) {
        reportRefusals();
        return true;
    }
    fprintf(stderr, "JNI: %s ignored: it must come from the thread that owns the GL surface\n", native);
    gRefused = native;
    return false;
}

}  // namespace glthread
