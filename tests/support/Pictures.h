// Small pictures made on the fly for tests, in a temporary folder on the search path.
#pragma once
#include <cstdlib>
#include <string>

#include "director/Director.h"
#include "platform/FileUtils.h"
#include "render/Image.h"

namespace testsupport {

inline std::string tempDir(const std::string& prefix = "brindelle") {
    std::string pattern = "/tmp/" + prefix + "-XXXXXX";
    char* d = mkdtemp(pattern.data());
    return d ? std::string(d) : std::string("/tmp");
}

// Writes a w x h picture of one colour as `name` and puts its folder on the search path.
inline std::string makePicture(const std::string& name, int w, int h, uint8_t r = 255, uint8_t g = 255,
                               uint8_t b = 255, uint8_t a = 255) {
    static std::string dir = tempDir("pictures");
    eng::Image img;
    img.width = w;
    img.height = h;
    img.rgba.resize(size_t(w) * h * 4);
    for (size_t i = 0; i < img.rgba.size(); i += 4) {
        img.rgba[i] = r; img.rgba[i + 1] = g; img.rgba[i + 2] = b; img.rgba[i + 3] = a;
    }
    const std::string path = dir + "/" + name;
    img.savePNG(path);
    auto* files = eng::Director::getInstance()->getFileUtils();
    bool present = false;
    for (auto& p : files->searchPaths()) present = present || p == dir || p == dir + "/";
    if (!present) files->addSearchPath(dir);
    return path;
}

}  // namespace testsupport
