// Fonts in the browser build: the page loads every font file of its first pack as a FontFace
// before the game starts (engine/platform/web/preload.js), and text is drawn by a 2D canvas in that
// face, white, each line centred in the widest, read back as RGBA whose alpha is the coverage,
// as the FreeType build draws it. The line height and baseline are the face's own metrics.
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>

#include "render/Font.h"

namespace eng {

namespace {

// The face the page loaded from that file, "" when it has none.
EM_JS(char*, web_font_family, (const char* path), {
    const assets = Module.brindelleAssets;
    const family = assets && assets.fonts.get(UTF8ToString(path));
    if (!family) return 0;
    const size = lengthBytesUTF8(family) + 1;
    const out = _malloc(size);
    stringToUTF8(family, out, size);
    return out;
});

EM_JS(void, web_font_metrics, (const char* family, int pixelSize, int* ascent, int* lineHeight), {
    const context = Module.brindelleAssets.textContext();
    context.font = pixelSize + 'px "' + UTF8ToString(family) + '"';
    const m = context.measureText('Hg');
    const up = Math.ceil(m.fontBoundingBoxAscent || pixelSize * 0.8);
    const down = Math.ceil(m.fontBoundingBoxDescent || pixelSize * 0.2);
    HEAP32[ascent >> 2] = up;
    HEAP32[lineHeight >> 2] = Math.max(1, up + down);
});

// The text drawn as white coverage, straight RGBA in a malloc'd block of *width x *height.
EM_JS(uint8_t*, web_font_render,
      (const char* family, int pixelSize, int ascent, int lineHeight, const char* utf8, int* width, int* height), {
    const assets = Module.brindelleAssets;
    const context = assets.textContext();
    const font = pixelSize + 'px "' + UTF8ToString(family) + '"';
    context.font = font;
    const lines = UTF8ToString(utf8).split(String.fromCharCode(13)).join("").split(String.fromCharCode(10));
    let widest = 0;
    for (const line of lines) widest = Math.max(widest, context.measureText(line).width);
    const w = Math.max(1, Math.ceil(widest));
    const h = lineHeight * lines.length;
    const canvas = context.canvas;
    canvas.width = w;  // also clears it and resets the context
    canvas.height = h;
    context.font = font;
    context.fillStyle = '#fff';
    context.textAlign = 'center';
    context.textBaseline = 'alphabetic';
    lines.forEach((line, i) => context.fillText(line, w / 2, i * lineHeight + ascent));
    const rgba = context.getImageData(0, 0, w, h).data;
    for (let i = 0; i < rgba.length; i += 4) rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;
    const out = _malloc(rgba.length);
    if (!out) return 0;
    HEAPU8.set(rgba, out);
    HEAP32[width >> 2] = w;
    HEAP32[height >> 2] = h;
    return out;
});

}  // namespace

struct Font::Face {
    std::string family;
};

std::shared_ptr<Font> Font::open(const std::string& path, int pixelSize, std::string* why) {
    char* family = web_font_family(path.c_str());
    if (!family) {
        if (why) *why = "not a font file the page loaded";
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font());
    font->face_ = std::make_shared<Face>(Face{family});
    std::free(family);
    font->path_ = path;
    font->pixelSize_ = std::clamp(pixelSize, 1, 512);
    web_font_metrics(font->face_->family.c_str(), font->pixelSize_, &font->ascender_, &font->lineHeight_);
    return font;
}

Font::~Font() = default;

Image Font::render(const std::string& utf8) const {
    Image img;
    int w = 0, h = 0;
    uint8_t* rgba = web_font_render(face_->family.c_str(), pixelSize_, ascender_, lineHeight_, utf8.c_str(), &w, &h);
    if (rgba && w > 0 && h > 0) {
        img.width = w;
        img.height = h;
        img.rgba.assign(rgba, rgba + size_t(w) * h * 4);
    } else {
        // At least one line's box, as every label has.
        img.width = 1;
        img.height = lineHeight_;
        img.rgba.assign(size_t(lineHeight_) * 4, 0);
    }
    std::free(rgba);
    return img;
}

}  // namespace eng
