/*
 * Packs RGBA pixels into a fixed header followed by a zstd frame, and unpacks them again. Encoding
 * writes the six header words in the order the readers expect, and decoding checks header,
 * dimensions and the frame's declared size before it allocates the pixels.
 */
#include "render/native/RawPixels.h"

#include <zstd.h>

namespace eng::rawpixels {

namespace {

constexpr uint32_t kSkippableFrame = 0x184D2A5B;  // one of zstd's sixteen skippable magics
constexpr uint32_t kTag = 0x58505242;             // "BRPX"
constexpr uint32_t kFields = 16;                   // tag, width, height, flags
// The skippable frame's own magic and length take 8 bytes, then come the 16 of fields: pixels
// start at byte 24.
constexpr size_t kHeader = 8 + kFields;
constexpr uint32_t kPremultiplied = 1;
constexpr uint32_t kMaxSide = 16384;

// Assembled byte by byte, so neither alignment nor the host's byte order matters.
uint32_t word(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void put(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

}  // namespace

bool recognises(const uint8_t* d, size_t n) {
    // The length test comes first, which keeps the word reads inside the buffer.
    return d && n >= kHeader && word(d) == kSkippableFrame && word(d + 4) == kFields && word(d + 8) == kTag;
}

// Reports the dimensions as stored; the limits on them are applied in decode.
bool size(const uint8_t* d, size_t n, int& w, int& h) {
    if (!recognises(d, n)) return false;
    w = int(word(d + 12));
    h = int(word(d + 16));
    return true;
}

std::vector<uint8_t> encode(const uint8_t* rgba, int w, int h, bool premultiplied, int level) {
    std::vector<uint8_t> out;
    for (uint32_t v : {kSkippableFrame, kFields, kTag, uint32_t(w), uint32_t(h), premultiplied ? kPremultiplied : 0u})
        put(out, v);
    const size_t bytes = size_t(w) * size_t(h) * 4;
    // Room for zstd's worst case, cut to the packed size afterwards. A compression error returns
    // an empty vector.
    out.resize(kHeader + ZSTD_compressBound(bytes));
    const size_t packed = ZSTD_compress(out.data() + kHeader, out.size() - kHeader, rgba, bytes, level);
    if (ZSTD_isError(packed)) return {};
    out.resize(kHeader + packed);
    return out;
}

bool decode(const uint8_t* data, size_t size, size_t maxPixels, Picture& out, std::string& why) {
    if (!recognises(data, size)) {
        why = "raw pixels: no header";
        return false;
    }
    const uint32_t w = word(data + 12), h = word(data + 16), flags = word(data + 20);
    // The side limits are tested before the product; they keep the byte count at or below 16384 *
    // 16384 * 4 = 2^30.
    if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide || size_t(w) * h > maxPixels) {
        why = "raw pixels: picture too large or empty";
        return false;
    }
    const size_t bytes = size_t(w) * h * 4;
    const uint8_t* frame = data + kHeader;
    const size_t frameSize = size - kHeader;
    // The frame says what it holds: a damaged file must not decode into a picture of another size.
    if (ZSTD_getFrameContentSize(frame, frameSize) != bytes) {
        why = "raw pixels: the frame does not hold the header's picture";
        return false;
    }
    out.rgba.resize(bytes);
    const size_t got = ZSTD_decompress(out.rgba.data(), bytes, frame, frameSize);
    if (ZSTD_isError(got) || got != bytes) {
        why = std::string("raw pixels: ") + (ZSTD_isError(got) ? ZSTD_getErrorName(got) : "truncated data");
        out.rgba.clear();
        return false;
    }
    out.width = int(w);
    out.height = int(h);
    out.premultiplied = (flags & kPremultiplied) != 0;
    return true;
}

}  // namespace eng::rawpixels
