// The parsers the fuzzers drive, one function each, shared by the libFuzzer targets (./run fuzz)
// and by the regression test that replays every input they ever crashed on
// (tests/fixtures/fuzz/<parser>/). Each must return normally for any bytes at all.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// PNG and JPEG alike: the decoder picks by content.
void picture(const uint8_t* data, size_t size);
// A particle property list loaded as a particle file and run for a second.
void particles(const uint8_t* data, size_t size);
// A settings store file opened, read, written and flushed.
void settings(const uint8_t* data, size_t size);
// A headless-host script read and checked (not run).
void script(const uint8_t* data, size_t size);

// JPEG copies of a few of the generated PNGs (in `dir`/../png) into `dir`.
void jpegSeeds(const char* dir);

}  // namespace fuzz
