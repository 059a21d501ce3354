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
    const std::string x = twoDecimals(px * kDesignW / w), y = twoDecimals(kDesignH - py * kDesignH / h);
    return {std::strtof(x.c_str(), nullptr), std::strtof(y.c_str(), nullptr), x + " " + y};
}

std::vector<std::string> optionsLine(const std::string& path) {
    std::vector<std::string> words;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos) continue;
        if (line[first] != '#') break;  // the first command ends the head of the file
        if (line.compare(first, 2, "#!") != 0) continue;
        std::istringstream rest(line.substr(first + 2));
        for (std::string w; rest >> w;) words.push_back(w);
    }
    return words;
}

}  // namespace script
