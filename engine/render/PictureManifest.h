// The art pack's manifest, "manifest.tsv" beside its pictures: for each picture, the rectangle
// its file keeps of the whole picture (its fully transparent margins trimmed) and, for a packed
// picture, where that rectangle lies on an atlas page. One line a picture, tab separated:
// name, whole width, whole height, scene, then optional fields, of which these are read here:
//   trim=X,Y,W,H     the kept rectangle (pixels, origin top left)
//   page=FILE,X,Y    the atlas page (a file beside the manifest) and the rectangle's corner on it
//   pixels=FILE      what the picture is read from (its page, or its own file) as raw pixels
//                    (RawPixels.h), which native builds decode instead
//   scenes=G,G...    the groups of the other scenes that show the picture too
// A picture with no line, or a line with no trim, is an untrimmed single file.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "render/Texture.h"

namespace eng {

struct PictureRecord {
    std::string scene;  // the art group the picture belongs to
    std::vector<std::string> alsoShownIn;  // other groups whose scenes show it
    PictureTrim trim;
    std::string page;  // "" when the picture is only its own file
    std::string pixels;  // its page, or its own file, as raw pixels; "" if the pack has none
    int pageX = 0, pageY = 0;
};

class PictureManifest {
public:
    // A missing file is an empty manifest (a folder of plain pictures); lines that cannot be
    // read are skipped, and counted in one log line naming `path`.
    static PictureManifest load(const std::string& path);
    static PictureManifest parse(const std::string& text, const std::string& path);

    const PictureRecord* find(const std::string& name) const;
    size_t size() const { return records_.size(); }
    // The names of the readable lines, in the file's order.
    const std::vector<std::string>& names() const { return names_; }

private:
    std::unordered_map<std::string, PictureRecord> records_;
    std::vector<std::string> names_;
};

}  // namespace eng
