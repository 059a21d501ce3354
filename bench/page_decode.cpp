// Atlas page decoding: the largest page of the art pack (2048 x 2048) read and decoded on one
// thread, as the prefetcher's workers do it, into the premultiplied pixels a texture uploads:
// from its PNG (libpng, then premultiplied) and from its raw pixels (zstd, premultiplied as
// stored). Median of a few rounds each.
//
//   bench_page_decode [PAGE.png]   (default: the largest page of the pack)
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Figures.h"
#include "render/Image.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRounds = 9;

double decodeMs(const std::string& path, bool& ok) {
    std::vector<double> ms;
    for (int i = 0; i < kRounds; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        std::string why;
        eng::Image img = eng::Image::load(path, &why);
        img.premultiply();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        ok = ok && !img.empty();
    }
    return percentile(ms, 0.5);
}

}  // namespace

int main(int argc, char** argv) {
    std::string page = argc > 1 ? argv[1] : "";
    if (page.empty()) {
        uintmax_t largest = 0;
        for (const auto& f : fs::directory_iterator(BRINDELLE_ASSET_DIR)) {
            const std::string name = f.path().filename().string();
            if (name.rfind("atlas_", 0) != 0 || f.path().extension() != ".png") continue;
            eng::Image probe = eng::Image::load(f.path().string(), nullptr);
            const uintmax_t pixels = uintmax_t(probe.width) * uintmax_t(probe.height);
            if (pixels > largest) largest = pixels, page = f.path().string();
        }
    }
    const std::string raw = page.substr(0, page.size() - 4) + ".rgba.zst";
    bool ok = true;
    const double png = decodeMs(page, ok);
    std::printf("%s, median of %d rounds\n", fs::path(page).filename().c_str(), kRounds);
    figure("page decode", "from PNG ms", png);
    if (fs::exists(raw)) {
        const double zst = decodeMs(raw, ok);
        figure("page decode", "from raw pixels ms", zst);
        figure("page decode", "PNG/raw pixels", png / zst);
    }
    return ok ? 0 : 1;
}
