// Pictures in the browser build. The browser decodes them (engine/platform/web/preload.js): a
// picture of the game's packs is a stand-in file naming it, whose bitmap the page decoded
// before the scene that shows it was built; a picture the game wrote itself (or a particle
// file embeds) is keyed by its bytes. decode() hands the bytes to the page, which gives back
// the RGBA. Encoding goes the other way: the pixels are put into a canvas, which writes the PNG
// or JPEG file; the picture is added to the page's table, so the game reads back what it wrote.
//
// Does not: decode pictures the page never saw (a file another program put in the browser's
// file system after the page started), nor a pack's picture whose scene is not the one being
// built: they load as missing, with the reason.
#include <emscripten.h>

#include <cstdlib>
#include <cstring>

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "render/Image.h"

namespace eng {

namespace {

// The size of the decoded picture with these bytes; false when the page has none. The page
// keeps it for web_read_picture, which writes its straight RGBA into `out`.
EM_JS(int, web_open_picture, (const uint8_t* data, int size, int* width, int* height), {
    const assets = Module.brindelleAssets;
    const picture = assets && assets.open(HEAPU8.subarray(data, data + size));
    Module.brindelleOpenPicture = picture;
    if (!picture) return 0;
    HEAP32[width >> 2] = picture.width;
    HEAP32[height >> 2] = picture.height;
    return 1;
});
EM_JS(void, web_read_picture, (uint8_t* out), {
    const picture = Module.brindelleOpenPicture;
    Module.brindelleOpenPicture = null;
    picture.read(HEAPU8.subarray(out, out + picture.width * picture.height * 4));
});

// The picture encoded by a canvas ("image/png", or "image/jpeg" at quality 1..100), in a
// malloc'd block of *size bytes; null when the browser cannot encode it.
EM_JS(uint8_t*, web_encode_picture,
      (const uint8_t* rgba, int width, int height, int withAlpha, int jpegQuality, int* size), {
    const assets = Module.brindelleAssets;
    const pixels = new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + width * height * 4));
    if (!withAlpha) for (let i = 3; i < pixels.length; i += 4) pixels[i] = 255;
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext('2d');
    if (!context) return 0;
    context.putImageData(new ImageData(pixels, width, height), 0, 0);
    const url = jpegQuality > 0 ? canvas.toDataURL('image/jpeg', jpegQuality / 100)
                                : canvas.toDataURL('image/png');
    const comma = url.indexOf(',');
    if (comma < 0 || !url.startsWith(jpegQuality > 0 ? 'data:image/jpeg' : 'data:image/png')) return 0;
    const text = atob(url.substring(comma + 1));
    const out = _malloc(text.length);
    if (!out) return 0;
    for (let i = 0; i < text.length; ++i) HEAPU8[out + i] = text.charCodeAt(i);
    if (assets) assets.written.set(assets.key(HEAPU8.subarray(out, out + text.length)),
                                   {width: width, height: height, rgba: pixels});
    HEAP32[size >> 2] = text.length;
    return out;
});

bool looksLikePicture(const uint8_t* d, size_t n) {
    static const uint8_t png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    static const uint8_t standIn[5] = {0x89, 'B', 'R', 'W', '\n'};  // a pack's picture, by name
    const bool isPNG = n >= 8 && std::memcmp(d, png, 8) == 0;
    const bool isJPEG = n >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF;
    return isPNG || isJPEG || (n > 5 && std::memcmp(d, standIn, 5) == 0);
}

bool encode(const Image& image, const std::string& path, bool withAlpha, int jpegQuality) {
    if (image.empty()) return false;
    Image straight = image;
    straight.unpremultiply();  // files hold straight alpha
    int size = 0;
    uint8_t* bytes = web_encode_picture(straight.rgba.data(), straight.width, straight.height,
                                        withAlpha ? 1 : 0, jpegQuality, &size);
    const bool ok = bytes && FileUtils::writeFileAtomic(path, std::string(reinterpret_cast<char*>(bytes), size_t(size)));
    std::free(bytes);
    if (!ok) log("Image: cannot write '%s'", path.c_str());
    return ok;
}

}  // namespace

Image Image::decode(const uint8_t* data, size_t size, std::string* why) {
    Image img;
    if (!data || !looksLikePicture(data, size)) {
        if (why) *why = "neither PNG nor JPEG";
        return img;
    }
    int w = 0, h = 0;
    if (!web_open_picture(data, int(size), &w, &h) || w <= 0 || h <= 0 || size_t(w) * size_t(h) > kMaxPixels) {
        if (why) *why = "the browser could not decode it (or its scene is not the one being built)";
        return img;
    }
    img.width = w;
    img.height = h;
    img.rgba.resize(size_t(w) * h * 4);
    web_read_picture(img.rgba.data());  // straight into the picture: no second copy
    return img;
}

bool Image::savePNG(const std::string& path, bool withAlpha) const { return encode(*this, path, withAlpha, 0); }

bool Image::saveJPEG(const std::string& path, int quality) const {
    return encode(*this, path, false, quality < 1 ? 1 : quality > 100 ? 100 : quality);
}

}  // namespace eng
