// Label: a line (or lines) of text drawn with a font file through FreeType. A sprite whose
// picture is the rendered text: white glyphs tinted by the node's colour, anchor (0.5, 0.5),
// content size the text's box in points (one point per pixel at the font size).
//
// The font name maps to a file through the search paths: "<name>.ttf", "<name>.otf", the name
// itself; failing those, any font file in a search path, then a system font, with a log line.
// With no font at all the label is empty (size 0 x 0) and says so once in the log.
// setString renders again; an unchanged string costs nothing.
#pragma once
#include <memory>
#include <string>

#include "scene/Sprite.h"

namespace eng {

class Font;

class Label : public Sprite {
public:
    static Label* create(const std::string& text, const std::string& fontName, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    const std::string& getFontName() const { return fontName_; }
    float getFontSize() const { return fontSize_; }
    // The font file in use ("" if none was found).
    std::string fontFile() const;

    const char* engineClass() const override { return "Label"; }
    std::string pictureFile() const override { return ""; }

protected:
    Label();
    ~Label() override;

private:
    void render();
    static std::string resolveFont(const std::string& fontName);

    std::string text_, fontName_;
    float fontSize_ = 0;
    std::shared_ptr<Font> font_;
};

}  // namespace eng
