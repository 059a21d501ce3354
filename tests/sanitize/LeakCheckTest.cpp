// LeakSanitizer's check at exit with a loaded library's thread-local block 16 bytes into a
// page, where GCC 12's runtime takes it for the header of a glibc older than 2.19 and reads a
// made-up range from the allocator's chunk header: unless the sanitizer run turns that
// interceptor off, the tracer dies scanning it ("Tracer caught signal 11"). The block is put
// there on purpose; what the run of the game's tests met by chance, now and then, under load.
// Exits 0 when the check passes, 77 (skipped) if the block could not be placed.
#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void* (*touchBlock)();
pthread_barrier_t placed;
void* block;

void* thread(void*) {
    // Chunks of the block's size class are handed out one after the other: take them until
    // the next one begins a page (user memory sits 16 bytes behind its chunk header).
    std::vector<void*> taken;
    taken.reserve(8192);
    for (int i = 0; i < 8192; ++i) {
        void* p = std::malloc(24);
        taken.push_back(p);
        if ((reinterpret_cast<uintptr_t>(p) + 48) % 4096 == 16) break;
    }
    block = touchBlock();
    pthread_barrier_wait(&placed);
    for (;;) pause();  // alive while the leak check stops the world
}

}  // namespace

int main(int argc, char** argv) {
    void* lib = argc > 1 ? dlopen(argv[1], RTLD_NOW) : nullptr;
    touchBlock = lib ? reinterpret_cast<void* (*)()>(dlsym(lib, "touchThreadLocalBlock")) : nullptr;
    if (!touchBlock) {
        std::fprintf(stderr, "cannot load the thread-local library: %s\n", dlerror());
        return 1;
    }
    pthread_barrier_init(&placed, nullptr, 2);
    pthread_t t;
    pthread_create(&t, nullptr, thread, nullptr);
    pthread_barrier_wait(&placed);
    const auto offset = reinterpret_cast<uintptr_t>(block) % 4096;
    std::fprintf(stderr, "thread-local block at %p, %lu bytes into its page\n", block, static_cast<unsigned long>(offset));
    return offset == 16 ? 0 : 77;  // the leak check runs after this, at exit
}
