// art_gen: draws every registered picture into the asset folder, trimmed of its fully
// transparent margins, packs each scene's small pictures onto atlas pages and writes the
// manifest.
//
//   art_gen [OUTDIR] [--only PATTERN]... [-j N]
//   art_gen --preview OUT.png NAME[@X,Y[,SCALE]] ...
//
// Pictures are drawn in parallel (one cairo surface per picture, no shared state), sorted by
// name so the manifest and the log are stable. --only (repeatable) redraws the files whose names
// match one of the shell patterns and leaves the manifest and the atlas pages alone. -j defaults to the CPUs this
// process may run on. --preview stacks the named pictures on one
// 768 x 1024 screen at their design placement (centre anchor, design origin bottom left; no
// @X,Y means the window centre) so layers can be checked against each other.
#include <cairo.h>
#include <fnmatch.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "kit/Asset.h"
#include "kit/Draw.h"
#include "pack/AtlasPages.h"
#include "pack/ShownElsewhere.h"
#include "pack/Trim.h"

namespace fs = std::filesystem;

namespace {

struct Options {
    std::string outDir = "assets";
    std::vector<std::string> only;
    unsigned jobs = 0;
    std::string previewOut;
    std::vector<std::string> previewItems;
};

bool parseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--only" && i + 1 < argc) {
            o.only.push_back(argv[++i]);
        } else if (a == "-j" && i + 1 < argc) {
            o.jobs = static_cast<unsigned>(std::atoi(argv[++i]));
        } else if (a == "--preview" && i + 1 < argc) {
            o.previewOut = argv[++i];
            for (++i; i < argc; ++i) o.previewItems.push_back(argv[i]);
        } else if (!a.empty() && a[0] == '-') {
            std::fprintf(stderr, "art_gen: unknown option %s\n", a.c_str());
            return false;
        } else {
            o.outDir = a;
        }
    }
    return true;
}

// Sorts the registry by name and refuses duplicates (each one named, with both groups).
bool selected(const Options& o, const std::string& name) {
    if (o.only.empty()) return true;
    for (const std::string& p : o.only)
        if (fnmatch(p.c_str(), name.c_str(), 0) == 0) return true;
    return false;
}

unsigned usableCpus() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

bool sortAndCheck(art::AssetList& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const art::Asset& a, const art::Asset& b) { return a.name < b.name; });
    bool ok = true;
    for (size_t i = 1; i < list.size(); ++i) {
        if (list[i].name == list[i - 1].name) {
            std::fprintf(stderr, "art_gen: \"%s\" is registered twice (groups %s and %s)\n",
                         list[i].name.c_str(), list[i - 1].group.c_str(), list[i].group.c_str());
            ok = false;
        }
    }
    for (const art::Asset& a : list) {
        if (a.width <= 0 || a.height <= 0 || !a.draw) {
            std::fprintf(stderr, "art_gen: \"%s\" has no size or no drawing\n", a.name.c_str());
            ok = false;
        }
    }
    return ok;
}

// Draws one asset on a fresh transparent surface; returns nullptr (and says why) on failure.
cairo_surface_t* render(const art::Asset& a, std::string& error, art::Placement* placement = nullptr) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, a.width, a.height);
    cairo_t* cr = cairo_create(s);
    art::beginPlacementRecord();
    try {
        a.draw(cr);
    } catch (const std::exception& e) {
        error = e.what();
    }
    const art::Placement placed = art::endPlacementRecord();
    if (placement) *placement = placed;
    cairo_status_t st = cairo_status(cr);
    cairo_destroy(cr);
    if (error.empty() && st != CAIRO_STATUS_SUCCESS) error = cairo_status_to_string(st);
    if (!error.empty()) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    cairo_surface_flush(s);
    return s;
}

// Where each drawn picture was placed and what of it was kept, by name (filled by drawAll,
// read by writeManifest), and the raw pixels written beside the pictures that stay single files.
std::map<std::string, art::Placement> gPlacements;
std::map<std::string, art::PixelRect> gKept;
std::map<std::string, std::string> gRawPixels;
// The kept pixels of the pictures offered to the atlas pages, and where the pages put them.
std::vector<art::AtlasPicture> gAtlasPictures;
std::map<std::string, art::AtlasSpot> gAtlasSpots;

// Small pictures share pages; a big one (a whole-screen background, a full-length dress) stays
// a single file: a page holds a scene's pictures whether or not they are on screen, so packing
// the big ones would load pictures nobody shows, while their draw calls are few anyway.
bool packable(const art::PixelRect& kept) {
    constexpr int kMaxSide = 512, kMaxPixels = 256 * 256;
    return kept.w <= kMaxSide && kept.h <= kMaxSide && kept.w * kept.h <= kMaxPixels;
}

// Writes the kept part of a drawn picture as its file, and keeps a copy for the pages.
std::string writeTrimmed(const art::Asset& a, cairo_surface_t* s, const Options& o, std::mutex& m) {
    const art::PixelRect kept = art::keptRect(s);
    cairo_surface_t* cut = art::cropSurface(s, kept);
    const fs::path p = fs::path(o.outDir) / a.name;
    cairo_status_t st = cairo_surface_write_to_png(cut, p.c_str());
    // A big picture stays a single file: the engine reads it from raw pixels, several times
    // faster than its PNG.
    const bool single = !packable(kept) && p.extension() == ".png";
    const std::string raw = art::rawPixelsName(a.name);
    const bool rawWritten = st == CAIRO_STATUS_SUCCESS && single && art::writeRawPixels(cut, (fs::path(o.outDir) / raw).string());
    std::lock_guard<std::mutex> lock(m);
    gKept[a.name] = kept;
    if (rawWritten) gRawPixels[a.name] = raw;
    if (st == CAIRO_STATUS_SUCCESS && o.only.empty() && packable(kept)) {
        gAtlasPictures.push_back({a.name, art::pageGroup(a.group, a.name), cut, kept, a.width, a.height});
        cut = nullptr;
    }
    if (cut) cairo_surface_destroy(cut);
    return st == CAIRO_STATUS_SUCCESS ? "" : cairo_status_to_string(st);
}

bool drawAll(const art::AssetList& list, const Options& o) {
    std::vector<const art::Asset*> todo;
    for (const art::Asset& a : list)
        if (selected(o, a.name)) todo.push_back(&a);

    unsigned n = o.jobs ? o.jobs : usableCpus();
    n = std::min<unsigned>(n, std::max<size_t>(1, todo.size()));
    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    std::mutex logMutex;
    auto worker = [&] {
        for (size_t i; (i = next++) < todo.size();) {
            const art::Asset& a = *todo[i];
            std::string error;
            art::Placement placed;
            cairo_surface_t* s = render(a, error, &placed);
            if (placed.known) {
                std::lock_guard<std::mutex> lock(logMutex);
                gPlacements[a.name] = placed;
            }
            if (s) {
                error = writeTrimmed(a, s, o, logMutex);
                cairo_surface_destroy(s);
            }
            if (!error.empty()) {
                std::lock_guard<std::mutex> lock(logMutex);
                std::fprintf(stderr, "art_gen: %s: %s\n", a.name.c_str(), error.c_str());
                ok = false;
            }
        }
    };
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < n; ++t) threads.emplace_back(worker);
    for (std::thread& t : threads) t.join();
    std::printf("art_gen: %zu pictures drawn with %u threads\n", todo.size(), n);
    return ok;
}

// The pages, sorted by name first so the packing (and so every byte) is the same on every run.
bool packAtlases(const std::string& dir) {
    std::error_code ec;  // the pages of an earlier run go first: a page may have no pictures left
    for (const auto& f : fs::directory_iterator(dir, ec))
        if (f.path().filename().string().rfind("atlas_", 0) == 0) fs::remove(f.path(), ec);
    std::sort(gAtlasPictures.begin(), gAtlasPictures.end(),
              [](const art::AtlasPicture& a, const art::AtlasPicture& b) { return a.name < b.name; });
    std::string error;
    const bool ok = art::writeAtlases(gAtlasPictures, dir, gAtlasSpots, error);
    if (!ok) std::fprintf(stderr, "art_gen: atlas: %s\n", error.c_str());
    std::map<std::string, int> pages;
    for (const auto& [name, spot] : gAtlasSpots) ++pages[spot.page];
    std::printf("art_gen: %zu pictures packed onto %zu atlas pages\n", gAtlasSpots.size(), pages.size());
    for (art::AtlasPicture& p : gAtlasPictures) cairo_surface_destroy(p.kept);
    gAtlasPictures.clear();
    return ok;
}

bool writeManifest(const art::AssetList& list, const std::string& dir) {
    std::ofstream f(fs::path(dir) / "manifest.tsv", std::ios::binary);
    // name, whole size, group (the scene), then the design point and scale the picture was
    // drawn for, if any; then "trim=X,Y,W,H", the rectangle its file keeps (pixels, origin top
    // left), and "page=FILE,X,Y" where that rectangle lies on an atlas page, if it was packed,
    // with "pixels=FILE", the same page (or for a single file, the picture) as raw pixels;
    // "scenes=G,..." the other groups whose scenes show it too.
    for (const art::Asset& a : list) {
        f << a.name << '\t' << a.width << '\t' << a.height << '\t' << a.group;
        auto p = gPlacements.find(a.name);
        if (p != gPlacements.end()) f << '\t' << p->second.x << '\t' << p->second.y << '\t' << p->second.scale;
        auto k = gKept.find(a.name);
        if (k != gKept.end())
            f << "\ttrim=" << k->second.x << ',' << k->second.y << ',' << k->second.w << ',' << k->second.h;
        const std::vector<std::string> also = art::alsoShownIn(a.name);
        for (size_t i = 0; i < also.size(); ++i) f << (i ? "," : "\tscenes=") << also[i];
        auto at = gAtlasSpots.find(a.name);
        if (at != gAtlasSpots.end())
            f << "\tpage=" << at->second.page << ',' << at->second.x << ',' << at->second.y << "\tpixels="
              << at->second.pixels;
        else if (auto raw = gRawPixels.find(a.name); raw != gRawPixels.end())
            f << "\tpixels=" << raw->second;
        f << '\n';
    }
    return static_cast<bool>(f);
}

bool writeDataFiles(const Options& o) {
    art::DataFileList& files = art::dataRegistry();
    std::map<std::string, int> seen;
    bool ok = true;
    for (const art::DataFile& d : files) {
        if (seen[d.name]++) {
            std::fprintf(stderr, "art_gen: data file \"%s\" is registered twice\n", d.name.c_str());
            ok = false;
            continue;
        }
        if (!selected(o, d.name)) continue;
        std::ofstream f(fs::path(o.outDir) / d.name, std::ios::binary);
        f << d.make();
        if (!f) {
            std::fprintf(stderr, "art_gen: cannot write %s\n", d.name.c_str());
            ok = false;
        }
    }
    return ok;
}

// NAME[@X,Y[,SCALE]]: the picture, its centre in design points and its scale.
struct Placement {
    std::string name;
    double x = 384, y = 512, scale = 1;
};

Placement parsePlacement(const std::string& item) {
    Placement p;
    size_t at = item.rfind('@');
    p.name = item.substr(0, at);
    if (at != std::string::npos) {
        double v[3] = {384, 512, 1};
        int got = std::sscanf(item.c_str() + at + 1, "%lf,%lf,%lf", &v[0], &v[1], &v[2]);
        if (got >= 2) {
            p.x = v[0];
            p.y = v[1];
            p.scale = got == 3 ? v[2] : 1;
        } else {
            p.name = item;  // an '@' that is part of the name
        }
    }
    return p;
}

int preview(const art::AssetList& list, const Options& o) {
    const int W = 768, H = 1024;
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    cairo_t* cr = cairo_create(out);
    for (int y = 0; y < H; y += 16)  // a light checkerboard shows what is transparent
        for (int x = 0; x < W; x += 16) {
            double g = ((x + y) / 16) % 2 ? 0.86 : 0.95;
            cairo_set_source_rgb(cr, g, g, g);
            cairo_rectangle(cr, x, y, 16, 16);
            cairo_fill(cr);
        }
    int failures = 0;
    for (const std::string& item : o.previewItems) {
        Placement p = parsePlacement(item);
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const art::Asset& a) { return a.name == p.name; });
        if (it == list.end()) {
            std::fprintf(stderr, "art_gen: preview: no picture named \"%s\"\n", p.name.c_str());
            ++failures;
            continue;
        }
        std::string error;
        cairo_surface_t* s = render(*it, error);
        if (!s) {
            std::fprintf(stderr, "art_gen: %s: %s\n", p.name.c_str(), error.c_str());
            ++failures;
            continue;
        }
        cairo_save(cr);
        cairo_translate(cr, p.x, H - p.y);
        cairo_scale(cr, p.scale, p.scale);
        cairo_set_source_surface(cr, s, -it->width / 2.0, -it->height / 2.0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(s);
    }
    cairo_destroy(cr);
    cairo_status_t st = cairo_surface_write_to_png(out, o.previewOut.c_str());
    cairo_surface_destroy(out);
    if (st != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "art_gen: cannot write %s\n", o.previewOut.c_str());
        return 1;
    }
    return failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parseArgs(argc, argv, o)) return 2;
    art::AssetList& list = art::registry();
    if (!sortAndCheck(list)) return 1;
    if (!o.previewOut.empty()) return preview(list, o);

    std::error_code ec;
    fs::create_directories(o.outDir, ec);
    bool ok = drawAll(list, o);
    ok = writeDataFiles(o) && ok;
    if (o.only.empty()) ok = packAtlases(o.outDir) && ok;
    if (o.only.empty()) ok = writeManifest(list, o.outDir) && ok;
    if (!ok) std::fprintf(stderr, "art_gen: failed\n");
    return ok ? 0 : 1;
}
