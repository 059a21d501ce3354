#include "pack/AtlasPages.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "pack/SkylinePacker.h"
#include "render/native/RawPixels.h"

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

// The page's pixels as the engine holds them after decoding its PNG: cairo's premultiplied
// pixels made straight the way cairo writes a PNG, then premultiplied the way the engine does.
std::vector<uint8_t> enginePixels(cairo_surface_t* page) {
    cairo_surface_flush(page);
    const int w = cairo_image_surface_get_width(page), h = cairo_image_surface_get_height(page);
    const int stride = cairo_image_surface_get_stride(page);
    const auto* data = cairo_image_surface_get_data(page);
    std::vector<uint8_t> out(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < w; ++x) {
            const uint32_t px = row[x];
            const unsigned a = px >> 24;
            uint8_t* o = &out[(size_t(y) * size_t(w) + size_t(x)) * 4];
            if (a == 0) continue;  // stays 0, 0, 0, 0
            for (int c = 0; c < 3; ++c) {
                const unsigned premultiplied = (px >> (16 - 8 * c)) & 0xFF;
                const unsigned straight = (premultiplied * 255 + a / 2) / a;
                o[c] = uint8_t((straight * a + 127) / 255);
            }
            o[3] = uint8_t(a);
        }
    }
    return out;
}

}  // namespace

bool writeRawPixels(cairo_surface_t* page, const std::string& path) {
    const std::vector<uint8_t> rgba = enginePixels(page);
    const std::vector<uint8_t> file = eng::rawpixels::encode(rgba.data(), cairo_image_surface_get_width(page),
                                                             cairo_image_surface_get_height(page), true);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    return !file.empty() && static_cast<bool>(out);
}

std::string rawPixelsName(const std::string& png) { return png.substr(0, png.size() - 4) + ".rgba.zst"; }

namespace {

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
        // Page by page in name order, each page as long a run of names as it holds: a family
        // (a button and its box, the numbered variants) stays on one page, so the sprites a
        // scene draws one after another seldom switch pages.
        size_t next = 0;
        int number = 0;
        while (next < list.size()) {
            std::vector<PackSize> sizes;
            for (size_t i = next; i < list.size(); ++i)
                sizes.push_back({list[i]->rect.w + 2 * kAtlasPad, list[i]->rect.h + 2 * kAtlasPad});
            auto onePage = [&](size_t n) {
                return packSkyline(std::vector<PackSize>(sizes.begin(), sizes.begin() + long(n)), kAtlasMaxSide);
            };
            size_t lo = 1, hi = sizes.size();  // the longest run that packs onto one page
            if (onePage(hi).pages.size() > 1) {
                while (lo < hi) {
                    const size_t mid = (lo + hi + 1) / 2;
                    if (onePage(mid).pages.size() == 1) lo = mid;
                    else hi = mid - 1;
                }
            }
            const PackResult packed = onePage(hi);
            const size_t first = next;
            next += hi;
            if (packed.pages.empty()) continue;  // nothing of the run fits a page: single files
            Page pg{"atlas_" + scene + "_" + std::to_string(number++) + ".png", packed.pages[0], {}};
            for (size_t i = 0; i < hi; ++i) {
                const PackSpot s = packed.spots[i];
                if (s.page < 0) continue;  // larger than a page: stays a single file
                pg.regions.push_back({list[first + i], s});
                spots[list[first + i]->name] = {pg.name, rawPixelsName(pg.name), s.x + kAtlasPad, s.y + kAtlasPad};
            }
            pages.push_back(std::move(pg));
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
        else if (!writeRawPixels(s, (std::filesystem::path(dir) / rawPixelsName(pg.name)).string()))
            errors[i] = rawPixelsName(pg.name) + ": cannot write";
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
