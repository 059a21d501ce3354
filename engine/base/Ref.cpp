#include "base/Ref.h"

#include <atomic>
#include <cassert>

namespace eng {

namespace {
std::atomic<int64_t> g_live{0};
}

Ref::Ref() { ++g_live; }
Ref::~Ref() { --g_live; }

void Ref::release() {
    assert(refCount_ > 0);
    if (--refCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::current().add(this);
    return this;
}

int64_t Ref::liveCount() { return g_live.load(); }

AutoreleasePool& AutoreleasePool::current() {
    // All game code runs on the main thread; one pool per thread keeps tests on other threads apart.
    static thread_local AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::drain() {
    std::vector<Ref*> batch;
    batch.swap(objects_);
    for (Ref* r : batch) r->release();
}

}  // namespace eng
