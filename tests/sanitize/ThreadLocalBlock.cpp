// A library with a thread-local block of its own, loaded at run time as llvmpipe loads libLLVM:
// glibc allocates the block with malloc the first time a thread touches it.
#include <cstdlib>

namespace {
thread_local void* held[3];
}

extern "C" void* touchThreadLocalBlock() {
    held[0] = std::malloc(1000);  // reachable only through the block: no leak
    return held;
}
