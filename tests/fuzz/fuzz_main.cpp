// One libFuzzer target per parser; FUZZ_TARGET names which (set by the build).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FUZZ_TARGET(data, size);
    return 0;
}

// ./run fuzz has the picture fuzzer turn the generated PNGs into JPEG seeds before it starts.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* dir = std::getenv("BRINDELLE_JPEG_SEEDS")) fuzz::jpegSeeds(dir);
    return 0;
}
