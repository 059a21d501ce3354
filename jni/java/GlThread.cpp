#include "GlThread.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include "base/Log.h"

namespace glthread {
namespace {
std::atomic<std::thread::id> gOwner{};  // no thread until the first surface

// The engine log belongs to the owning thread too: a refusal is written to stderr at once and
// left here, to be logged by the owner the next time it comes through.
std::mutex gRefusalLock;
std::string gRefusal;

void refuse(const char* native, const char* why) {
    fprintf(stderr, "JNI: %s ignored: %s\n", native, why);
    std::lock_guard<std::mutex> lock(gRefusalLock);
    gRefusal = std::string("JNI: ") + native + " was ignored: " + why;
}

void reportRefusal() {
    std::string line;
    {
        std::lock_guard<std::mutex> lock(gRefusalLock);
        line.swap(gRefusal);
    }
    if (!line.empty()) eng::log("%s", line.c_str());
}
}  // namespace

void claim() {
    gOwner = std::this_thread::get_id();
    reportRefusal();
}

bool check(const char* native) {
    if (gOwner.load() != std::this_thread::get_id()) {
        refuse(native, "it came from a thread that does not own the GL surface");
        return false;
    }
    reportRefusal();
    return true;
}

bool beforeLaunch(const char* native) {
    if (gOwner.load() == std::thread::id()) return true;
    refuse(native, "it came after the game had launched");
    return false;
}

}  // namespace glthread
