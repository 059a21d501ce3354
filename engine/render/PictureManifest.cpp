/*
 * Reads the art pack's tab-separated manifest into records looked up by picture name. load()
 * fetches the text and parse() goes through it line by line; each line is split into columns, then
 * its optional fields are filled in by prefix. A bad line costs only its own picture's record, and
 * the rest of the file is still read.
 */
#include "render/PictureManifest.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "base/Log.h"
#include "platform/FileUtils.h"

namespace eng {

namespace {

// The whole string must be a number: "12x" stops early and fails, as do "" and "+5".
bool toInt(const std::string& s, int& v) {
    auto [end, err] = std::from_chars(s.data(), s.data() + s.size(), v);
    return err == std::errc() && end == s.data() + s.size();
}

// getline yields no field after a final separator, so "a,b," gives two fields and an empty string
// gives none.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::string field;
    std::istringstream in(s);
    while (std::getline(in, field, sep)) out.push_back(field);
    return out;
}

// "trim=X,Y,W,H", "page=FILE,X,Y", "pixels=FILE" or "scenes=G,..." into the record; false if
// the field is malformed.
bool readField(const std::string& f, PictureRecord& r, bool& hasTrim) {
    if (f.rfind("trim=", 0) == 0) {
        const auto v = split(f.substr(5), ',');
        // Stops at the first bad number with r.trim half filled; readLine then rejects the whole
        // line, so that record is never stored.
        hasTrim = v.size() == 4 && toInt(v[0], r.trim.x) && toInt(v[1], r.trim.y) && toInt(v[2], r.trim.w) &&
                  toInt(v[3], r.trim.h);
        return hasTrim;
    }
    if (f.rfind("page=", 0) == 0) {
        const auto v = split(f.substr(5), ',');
        if (v.size() != 3 || v[0].empty() || !toInt(v[1], r.pageX) || !toInt(v[2], r.pageY)) return false;
        r.page = v[0];
        return r.pageX >= 0 && r.pageY >= 0;
    }
    if (f.rfind("scenes=", 0) == 0) {
        r.alsoShownIn = split(f.substr(7), ',');
        return !r.alsoShownIn.empty();
    }
    if (f.rfind("pixels=", 0) == 0) {
        r.pixels = f.substr(7);
        return !r.pixels.empty();
    }
    return true;  // the placement columns and anything else the art build writes for its tests
}

bool readLine(const std::string& line, std::string& name, PictureRecord& r) {
    const auto fields = split(line, '\t');
    if (fields.size() < 4 || fields[0].empty()) return false;
    name = fields[0];
    r.scene = fields[3];
    if (!r.scene.empty() && r.scene.back() == '\r') r.scene.pop_back();
    if (!toInt(fields[1], r.trim.fullW) || !toInt(fields[2], r.trim.fullH)) return false;
    bool hasTrim = false;
    for (size_t i = 4; i < fields.size(); ++i)
        if (!readField(fields[i], r, hasTrim)) return false;
    // With no trim the kept rectangle is the whole picture: 100 x 50 becomes 0,0,100,50.
    if (!hasTrim) r.trim = {r.trim.fullW, r.trim.fullH, 0, 0, r.trim.fullW, r.trim.fullH};
    return r.trim.valid();
}

}  // namespace

PictureManifest PictureManifest::load(const std::string& path) {
    std::string text;
    // A missing file returns quietly, while one that exists but cannot be read is logged below.
    if (!FileUtils::exists(path)) return {};
    std::string why;
    if (!FileUtils::readFile(path, text, &why)) {
        log("TextureCache: cannot read %s (%s); its pictures are shown whole", path.c_str(), why.c_str());
        return {};
    }
    return parse(text, path);
}

PictureManifest PictureManifest::parse(const std::string& text, const std::string& path) {
    PictureManifest m;
    int bad = 0;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::string name;
        PictureRecord r;
        if (!readLine(line, name, r)) {
            ++bad;
            continue;
        }
        // For a repeated name the last readable line wins, but the name is listed once, at its
        // first place.
        if (m.records_.insert_or_assign(name, r).second) m.names_.push_back(name);
    }
    if (bad) log("TextureCache: %d unreadable lines in %s; those pictures are shown whole", bad, path.c_str());
    return m;
}

// The pointer refers into this manifest's map, so it must not outlive the manifest; null means no
// readable line.
const PictureRecord* PictureManifest::find(const std::string& name) const {
    auto it = records_.find(name);
    return it == records_.end() ? nullptr : &it->second;
}

}  // namespace eng
