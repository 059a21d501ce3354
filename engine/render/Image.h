// Decoded RGBA8 pictures, top row first, and the codecs that read and write them
// (PNG through libpng, JPEG through libjpeg-turbo, the atlas pages' raw pixels through libzstd,
// RawPixels.h; in the browser build through the page, web/ImageCodecsWeb.cpp).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct Image {
    // The largest picture a decoder accepts, checked from the header before anything is
    // allocated: 16 M pixels (64 MiB decoded), four times the biggest texture ES 2 promises.
    static constexpr size_t kMaxPixels = size_t(4096) * 4096;

    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4, top row first
    bool premultiplied = false;

    bool empty() const { return width == 0 || height == 0; }
    uint8_t* pixel(int x, int y) { return &rgba[(size_t(y) * width + x) * 4]; }
    const uint8_t* pixel(int x, int y) const { return &rgba[(size_t(y) * width + x) * 4]; }

    // Decodes by content (PNG, JPEG or raw-pixels signature), not by file name. Empty image on failure:
    // load(path) logs it, the `why` forms stay quiet and say why for the caller's own log line.
    static Image load(const std::string& path);
    static Image load(const std::string& path, std::string* why);
    static Image decode(const uint8_t* data, size_t size, std::string* why = nullptr);
    void premultiply();
    void unpremultiply();

    bool savePNG(const std::string& path, bool withAlpha = true) const;
    bool saveJPEG(const std::string& path, int quality = 90) const;
};

}  // namespace eng
