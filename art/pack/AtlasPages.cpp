#include "pack/AtlasPages.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <thread>

#include "pack/SkylinePacker.h"

namespace art {

namespace {

// The source column (or row) a page pixel at `p` (-kAtlasPad .. n + kAtlasPad - 1) of a kept
// run of n pixels shows, or -1 for transparent: the cut sides are transparent, the picture's
// own edges repeat.
int sourceOf(int p, int n, bool cutBefore, bool cutAfter) {
    if (p < 0) return cutBefore ? -1 : 0;
    if (p >= n) return cutAfter ? -1 : n - 1;
    return p;
}

void blit(cairo_surface_t* page, const AtlasPicture& pic, int x, int y) {
    cairo_surface_flush(pic.kept);
    const auto* src = cairo_image_surface_get_data(pic.kept);
    const int srcStride = cairo_image_surface_get_stride(pic.kept);
    auto* dst = cairo_image_surface_get_data(page);
    const int dstStride = cairo_image_surface_get_stride(page);
    const PixelRect& r = pic.rect;
    const bool cutLeft = r.x > 0, cutRight = r.x + r.w < pic.fullW;
    const bool cutTop = r.y > 0, cutBottom = r.y + r.h < pic.fullH;
    for (int py = -kAtlasPad; py < r.h + kAtlasPad; ++py) {
        const int sy = sourceOf(py, r.h, cutTop, cutBottom);
        auto* out = reinterpret_cast<uint32_t*>(dst + size_t(y + py) * size_t(dstStride)) + x;
        for (int px = -kAtlasPad; px < r.w + kAtlasPad; ++px) {
            const int sx = sourceOf(px, r.w, cutLeft, cutRight);
            uint32_t v = 0;
            if (sx >= 0 && sy >= 0)
                std::memcpy(&v, src + size_t(sy) * size_t(srcStride) + size_t(sx) * 4, 4);
            out[px] = v;
        }
    }
    cairo_surface_mark_dirty(page);
}

struct Page {
    std::string name;
    PackSize size;
    std::vector<std::pair<const AtlasPicture*, PackSpot>> regions;
};

}  // namespace

bool writeAtlases(const std::vector<AtlasPicture>& pictures, const std::string& dir,
                  std::map<std::string, AtlasSpot>& spots, std::string& error) {
    std::map<std::string, std::vector<const AtlasPicture*>> byScene;
    for (const AtlasPicture& p : pictures) byScene[p.scene].push_back(&p);
    std::vector<Page> pages;
    for (const auto& [scene, list] : byScene) {
        std::vector<PackSize> sizes;
        for (const AtlasPicture* p : list) sizes.push_back({p->rect.w + 2 * kAtlasPad, p->rect.h + 2 * kAtlasPad});
        const PackResult packed = packSkyline(sizes, kAtlasMaxSide);
        const size_t first = pages.size();
        for (size_t i = 0; i < packed.pages.size(); ++i)
            pages.push_back({"atlas_" + scene + "_" + std::to_string(i) + ".png", packed.pages[i], {}});
        for (size_t i = 0; i < list.size(); ++i) {
            const PackSpot s = packed.spots[i];
            if (s.page < 0) continue;
            pages[first + size_t(s.page)].regions.push_back({list[i], s});
            spots[list[i]->name] = {pages[first + size_t(s.page)].name, s.x + kAtlasPad, s.y + kAtlasPad};
        }
    }
    // Pages are independent: compose and encode them side by side.
    std::vector<std::string> errors(pages.size());
    auto make = [&](size_t i) {
        const Page& pg = pages[i];
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pg.size.w, pg.size.h);
        for (const auto& [pic, spot] : pg.regions) blit(s, *pic, spot.x + kAtlasPad, spot.y + kAtlasPad);
        const std::string path = (std::filesystem::path(dir) / pg.name).string();
        cairo_status_t st = cairo_surface_write_to_png(s, path.c_str());
        if (st != CAIRO_STATUS_SUCCESS) errors[i] = pg.name + ": " + cairo_status_to_string(st);
        cairo_surface_destroy(s);
    };
    std::vector<std::thread> threads;
    for (size_t i = 0; i < pages.size(); ++i) threads.emplace_back(make, i);
    for (std::thread& t : threads) t.join();
    for (const std::string& e : errors)
        if (!e.empty()) error += (error.empty() ? "" : "; ") + e;
    return error.empty();
}

}  // namespace art
