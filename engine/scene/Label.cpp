/*
 * Draws text as the picture of a sprite. create() resolves the font name to a file, opens it and
 * renders once; after that setString() only renders the new text with the font already open. Both
 * go through render(), which turns the string into an image and the image into the sprite's
 * texture, or sets an empty texture when there is no font.
 */
#include "scene/Label.h"

#include <dirent.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "base/Log.h"
#include "director/Director.h"
#include "platform/FileUtils.h"
#include "render/Font.h"
#include "render/Texture.h"

namespace eng {

namespace {

bool isFontFile(const std::string& name) {
    auto ends = [&](const char* ext) {
        const std::string e(ext);
        // The name must be longer than the extension, so a file called just ".ttf" does not count.
        return name.size() > e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0;
    };
    return ends(".ttf") || ends(".otf") || ends(".TTF") || ends(".OTF");
}

// The first font file of a folder, by name, so the choice is the same on every run.
std::string firstFontIn(const std::string& dir) {
    DIR* d = opendir(dir.c_str());
    if (!d) return "";
    // readdir() gives names in no fixed order; the set sorts them, so begin() is the first by
    // name.
    std::set<std::string> names;
    while (dirent* e = readdir(d))
        if (isFontFile(e->d_name)) names.insert(e->d_name);
    closedir(d);
    if (names.empty()) return "";
    return dir + (dir.empty() || dir.back() == '/' ? "" : "/") + *names.begin();
}

}  // namespace

Label::Label() = default;

Label::~Label() = default;

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize) {
    auto* l = autoreleased(new Label());
    l->fontName_ = fontName;
    l->fontSize_ = fontSize;
    l->text_ = text;
    const std::string path = resolveFont(fontName);
    std::string why;
    // The font is opened at whole pixels, so 23.5 opens at 24, while fontSize_ keeps the value
    // asked for.
    if (!path.empty()) l->font_ = Font::open(path, int(std::lround(fontSize)), &why);
    if (!l->font_)
        log("Label: no font for '%s'%s%s", fontName.c_str(), path.empty() ? "" : ": ", why.c_str());
    l->render();  // a live texture: restored with the others after a context loss
    return l;
}

std::string Label::resolveFont(const std::string& fontName) {
    FileUtils* files = Director::getInstance()->getFileUtils();
    for (const std::string& candidate : {fontName + ".ttf", fontName + ".otf", fontName}) {
        // Skips a name without a font extension: "title" tries "title.ttf" and "title.otf" only,
        // while "title.ttf" is reached as the third candidate.
        if (!isFontFile(candidate)) continue;
        const std::string path = files->fullPathFor(candidate);
        if (!path.empty()) return path;
    }
    // A copy, so the system folders added below stay out of the search paths; they come last, so a
    // font in a search path wins.
    std::vector<std::string> dirs = files->searchPaths();
    for (const char* sys : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype",
                            "/usr/share/fonts/opentype", "/usr/local/share/fonts"})
        dirs.push_back(sys);
    for (const std::string& dir : dirs) {
        const std::string path = firstFontIn(dir);
        if (path.empty()) continue;
        log("Label: font '%s' not found; using '%s'", fontName.c_str(), path.c_str());
        return path;
    }
    return "";
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    render();
}

std::string Label::fontFile() const { return font_ ? font_->path() : ""; }

void Label::render() {
    if (!font_) {
        setTexture(Texture::createEmpty());
        return;
    }
    setTexture(Texture::createFromImage(font_->render(text_)));
}

}  // namespace eng
