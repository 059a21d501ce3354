// Raw pixels: a picture kept as its premultiplied RGBA compressed with zstd (Debian's libzstd),
// the form of the art pack's atlas pages for native builds. It decodes at close to memory speed
// and needs no premultiplying after, where a PNG spends most of its time inflating, unfiltering
// and premultiplying: a 2048 x 2048 page in a few milliseconds instead of some sixty.
//
// A file is one zstd skippable frame holding the header (tag "BRPX", width, height, flags;
// little-endian 32-bit words) and then one zstd frame of the pixels, top row first, so that
// `zstd -d` gives the bare pixels. A plain library of its own: the art build writes the form,
// the engine's image loader reads it (Image::decode knows it by its first bytes).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng::rawpixels {

// Whether the bytes start like a raw-pixels file.
bool recognises(const uint8_t* data, size_t size);

// The picture's size from the file's first 24 bytes; false if they are not a raw-pixels header.
bool size(const uint8_t* data, size_t size, int& w, int& h);

// The file for w x h pixels (rgba: w * h * 4 bytes), at zstd's compression `level`.
std::vector<uint8_t> encode(const uint8_t* rgba, int w, int h, bool premultiplied, int level = 3);

struct Picture {
    int width = 0, height = 0;
    bool premultiplied = false;
    std::vector<uint8_t> rgba;
};
// False (and why) for anything but a whole file of at most maxPixels pixels: a header that
// does not match its frame, a damaged or cut frame.
bool decode(const uint8_t* data, size_t size, size_t maxPixels, Picture& out, std::string& why);

}  // namespace eng::rawpixels
