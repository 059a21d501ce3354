// A font file opened with FreeType at one pixel size, and text rendered with it into a picture
// (in the browser build: the font the page loaded, drawn by a 2D canvas, web/FontWeb.cpp).
//
// render() lays out UTF-8 text line by line ('\n' breaks a line), each line centred in the
// widest, with the font's kerning, and returns white glyphs whose alpha is the coverage, so a
// sprite's tint colours them. Faces are shared: opening the same file twice reads it once.
//
// Does not: wrap lines to a width, shape complex scripts, or fall back to other fonts for
// missing glyphs (they render as the font's missing-glyph box).
#pragma once
#include <memory>
#include <string>

#include "render/Image.h"

namespace eng {

class Font {
public:
    // nullptr with `why` set when the file is missing or not a font FreeType reads.
    static std::shared_ptr<Font> open(const std::string& path, int pixelSize, std::string* why = nullptr);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // At least 1 x lineHeight pixels, even for empty text, so a label always has a box.
    Image render(const std::string& utf8) const;
    int lineHeight() const { return lineHeight_; }
    int pixelSize() const { return pixelSize_; }
    const std::string& path() const { return path_; }

private:
    Font() = default;
    struct Face;
    std::shared_ptr<Face> face_;
    std::string path_;
    int pixelSize_ = 0, lineHeight_ = 0, ascender_ = 0;
};

}  // namespace eng
