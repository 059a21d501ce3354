/*
 * Opens font files through FreeType and draws UTF-8 text into a white RGBA image whose alpha is
 * the glyph coverage. Opening finds or makes a face for the file and clamped pixel size, and the
 * resulting font shares ownership of it with other fonts of the same pair. Rendering decodes the
 * text to code points, splits them into lines of glyph indices, measures each line, then loads
 * each glyph again to copy its bitmap. FreeType works in 26.6 fixed point, 64 units to a pixel, so
 * sizes are rounded up to whole pixels.
 */
#include "render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/FileUtils.h"

namespace eng {

namespace {

FT_Library library() {
    // One library for the process, closed at exit after every face it made.
    struct Lib {
        FT_Library lib = nullptr;
        Lib() { FT_Init_FreeType(&lib); }
        ~Lib() { if (lib) FT_Done_FreeType(lib); }
    };
    static Lib l;
    return l.lib;
}

// Malformed input never stops the decoding: each bad lead byte, cut sequence or wrong continuation
// byte yields U+FFFD.
std::vector<char32_t> decodeUtf8(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the number of continuation bytes, -1 when it cannot start
        // a sequence. For C3 A9, 0xC3 >> 5 is 6, so one byte follows; the mask 0x1f leaves 3, and
        // (3 << 6) | 0x29 is U+00E9.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + size_t(extra) >= s.size()) {
            out.push_back(0xfffd);  // a stray byte: the replacement character, then go on
            ++i;
            continue;
        }
        char32_t cp = extra == 0 ? c : c & (0x3f >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char cc = static_cast<unsigned char>(s[i + size_t(k)]);
            if ((cc & 0xc0) != 0x80) ok = false;
            cp = (cp << 6) | (cc & 0x3f);
        }
        out.push_back(ok ? cp : 0xfffd);
        // After a bad sequence only the lead byte is skipped, so the bytes behind it are read
        // afresh: C3 41 gives U+FFFD and then 'A'.
        i += ok ? size_t(extra) + 1 : 1;
    }
    return out;
}

}  // namespace

struct Font::Face {
    FT_Face face = nullptr;
    ~Face() { if (face) FT_Done_Face(face); }
};

std::shared_ptr<Font> Font::open(const std::string& path, int pixelSize, std::string* why) {
    // Faces by (file, size): FT faces carry their current size, so each size has its own.
    static std::map<std::pair<std::string, int>, std::weak_ptr<Face>> faces;
    auto fail = [&](const char* reason) {
        if (why) *why = reason;
        return std::shared_ptr<Font>();
    };
    if (!library()) return fail("FreeType does not start");
    pixelSize = std::clamp(pixelSize, 1, 512);
    // The map holds weak pointers, so a face closes with its last user. A new key or an expired
    // entry both lock to null and lead to a fresh load.
    std::shared_ptr<Face> face = faces[{path, pixelSize}].lock();
    if (!face) {
        // FreeType opens the path itself, and a named pipe would hold that open for good.
        std::string notAFile;
        if (!FileUtils::isRegularFile(path, &notAFile)) {
            if (why) *why = notAFile;
            return std::shared_ptr<Font>();
        }
        face = std::make_shared<Face>();
        if (FT_New_Face(library(), path.c_str(), 0, &face->face) != 0) {
            // Keeps the destructor of Face from handing FreeType a face that was never opened.
            face->face = nullptr;
            return fail("not a font file FreeType can read");
        }
        if (FT_Set_Pixel_Sizes(face->face, 0, FT_UInt(pixelSize)) != 0) return fail("no such size");
        // Stored only once the face is open and sized, so a failed attempt is tried again on the
        // next call.
        faces[{path, pixelSize}] = face;
    }
    std::shared_ptr<Font> font(new Font());
    font->face_ = face;
    font->path_ = path;
    font->pixelSize_ = pixelSize;
    const FT_Size_Metrics& m = face->face->size->metrics;
    font->ascender_ = int(std::ceil(m.ascender / 64.0));
    font->lineHeight_ = std::max(1, int(std::ceil(m.height / 64.0)));
    return font;
}

Font::~Font() = default;

Image Font::render(const std::string& utf8) const {
    FT_Face f = face_->face;
    const bool kerning = FT_HAS_KERNING(f);
    // Split into lines of glyph indices, and measure each line's advance.
    std::vector<std::vector<FT_UInt>> lines(1);
    for (char32_t cp : decodeUtf8(utf8)) {
        if (cp == '\n') lines.emplace_back();
        else if (cp != '\r') lines.back().push_back(FT_Get_Char_Index(f, FT_ULong(cp)));
    }
    // Returns the line's width and, if asked, the pen position before each glyph, kerning
    // included. A glyph that fails to load adds no advance but still gets a pen, so pens and
    // glyphs keep the same indices.
    auto advanceOf = [&](const std::vector<FT_UInt>& line, std::vector<long>* pens) {
        long pen = 0;  // 26.6 fixed point
        FT_UInt prev = 0;
        for (FT_UInt g : line) {
            if (kerning && prev && g) {
                FT_Vector k;
                if (FT_Get_Kerning(f, prev, g, FT_KERNING_DEFAULT, &k) == 0) pen += k.x;
            }
            if (pens) pens->push_back(pen);
            if (FT_Load_Glyph(f, g, FT_LOAD_DEFAULT) == 0) pen += f->glyph->advance.x;
            prev = g;
        }
        return pen;
    };
    std::vector<long> widths;
    long widest = 0;
    for (auto& line : lines) widest = std::max(widest, widths.emplace_back(advanceOf(line, nullptr)));

    Image img;
    // An empty text still gives one line, hence an image one pixel wide and one line high.
    img.width = std::max(1, int(std::ceil(widest / 64.0)));
    img.height = lineHeight_ * int(lines.size());
    img.rgba.assign(size_t(img.width) * img.height * 4, 0);
    // Colour is white even where alpha is 0; the glyph loop below writes alpha alone.
    for (size_t i = 0; i < img.rgba.size(); i += 4) img.rgba[i] = img.rgba[i + 1] = img.rgba[i + 2] = 255;

    for (size_t li = 0; li < lines.size(); ++li) {
        std::vector<long> pens;
        advanceOf(lines[li], &pens);
        // In 26.6 units: an image 101 pixels wide and a line of 3200 units give (6464 - 3200) / 2
        // = 1632, a start at 25.5 pixels.
        const long x0 = (long(img.width) * 64 - widths[li]) / 2;  // centred
        const int baseline = int(li) * lineHeight_ + ascender_;
        for (size_t gi = 0; gi < lines[li].size(); ++gi) {
            if (FT_Load_Glyph(f, lines[li][gi], FT_LOAD_RENDER) != 0) continue;
            const FT_GlyphSlot slot = f->glyph;
            const FT_Bitmap& bm = slot->bitmap;
            if (bm.pixel_mode != FT_PIXEL_MODE_GRAY) continue;
            const int left = int((x0 + pens[gi]) / 64) + slot->bitmap_left;
            const int top = baseline - slot->bitmap_top;
            for (unsigned row = 0; row < bm.rows; ++row) {
                const int y = top + int(row);
                // Glyphs can reach past their advance or the line's box, so whatever falls outside
                // the image is clipped.
                if (y < 0 || y >= img.height) continue;
                for (unsigned col = 0; col < bm.width; ++col) {
                    const int x = left + int(col);
                    if (x < 0 || x >= img.width) continue;
                    uint8_t& a = img.pixel(x, y)[3];
                    // Where neighbouring glyph boxes overlap, the larger coverage wins; a plain
                    // store would let one glyph's empty margin erase the other.
                    a = std::max(a, bm.buffer[row * unsigned(std::abs(bm.pitch)) + col]);
                }
            }
        }
    }
    return img;
}

}  // namespace eng
