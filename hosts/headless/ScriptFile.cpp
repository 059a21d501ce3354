#include "ScriptFile.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace script {

namespace {
// Two decimals: finer than a pixel on any screen, short enough to read.
std::string twoDecimals(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", double(v));
    return buf;
}
}  // namespace

Written designPoint(float px, float py, int width, int height) {
    const float w = float(width > 0 ? width : 1), h = float(height > 0 ? height : 1);
    // Pixel y runs down and design y up, so py = 0 gives kDesignH. The floats returned are parsed
    // back from the rounded text, so they match what is written.
    const std::string x = twoDecimals(px * kDesignW / w), y = twoDecimals(kDesignH - py * kDesignH / h);
    return {std::strtof(x.c_str(), nullptr), std::strtof(y.c_str(), nullptr), x + " " + y};
}

namespace {
// Decimal digits only, at most `max`; false for a sign, a space, junk or overflow.
bool readDigits(const std::string& text, unsigned long max, unsigned long& out) {
    // Ten digits are enough for 4294967295; checking the characters first matters because strtoul
    // would accept a sign or leading spaces.
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    out = std::strtoul(text.c_str(), nullptr, 10);
    return out <= max;
}
}  // namespace

bool readSize(const std::string& text, int& w, int& h) {
    const size_t x = text.find('x');
    unsigned long width = 0, height = 0;
    // Splits at the first 'x', so "600x800x2" fails on "800x2".
    if (x == std::string::npos || !readDigits(text.substr(0, x), kMaxSide, width) ||
        !readDigits(text.substr(x + 1), kMaxSide, height) || width == 0 || height == 0)
        return false;
    w = int(width);
    h = int(height);
    return true;
}

bool readSeed(const std::string& text, unsigned& seed) {
    unsigned long n = 0;
    if (!readDigits(text, 0xffffffffUL, n)) return false;
    seed = unsigned(n);
    return true;
}

namespace {

// The real path (every link resolved) of an existing folder; "" when there is none.
std::string realFolder(const std::string& dir) {
    char* real = realpath(dir.c_str(), nullptr);
    const std::string out = real ? real : "";
    std::free(real);
    return out;
}

}  // namespace

std::string outputPath(const std::string& dir, const std::string& file, bool confined) {
    if (confined) {
        const std::string padded = "/" + file + "/";
        if (file.empty() || file[0] == '/' || padded.find("/../") != std::string::npos) return "";
        // A link already in the folder would lead out of it all the same: the folder the file
        // goes into, links resolved, must be the folder or lie inside it. (The file itself may
        // be a link: a picture replaces it, it does not write through it.)
        const std::string base = dir.empty() ? "." : dir;
        const std::string full = base + "/" + file;
        const std::string inside = realFolder(full.substr(0, full.find_last_of('/'))), top = realFolder(base);
        if (top.empty() || inside.empty() || (inside != top && inside.rfind(top == "/" ? "/" : top + "/", 0) != 0))
            return "";
    }
    if (dir.empty() || file.empty() || file[0] == '/') return file;
    return dir + "/" + file;
}

std::vector<std::string> optionsLine(const std::string& path) {
    std::vector<std::string> words;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) continue;
        if (line[first] != '#') break;  // the first command ends the head of the file
        // Plain comments and blank lines are skipped without ending the head, so options may
        // follow them.
        if (line.compare(first, 2, "#!") != 0) continue;
        std::istringstream rest(line.substr(first + 2));
        for (std::string w; rest >> w;) words.push_back(w);
    }
    return words;
}

}  // namespace script
