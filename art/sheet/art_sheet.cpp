// art_sheet ASSETDIR OUTDIR: contact sheets of the art pack for review. Reads the manifest,
// and for every group writes OUTDIR/<group>.png (more pages as <group>-2.png ... when a group
// is large): each picture scaled into a cell on a checkerboard, with its name and size under it.
#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Turns manifest rows into PNG contact sheets. main collects the rows into named groups, cuts each
// group into pages of at most 30 entries and passes them to writePage, which lays out the cells
// with checker and label. The sizes printed under the pictures come from the manifest, while
// scaling uses the size of the loaded image. A sheet that cannot be written makes the exit code 1,
// but the remaining sheets are still tried.
struct Entry {
    std::string name;
    int width = 0, height = 0;
};

constexpr int kCols = 6, kRows = 5;
constexpr int kCell = 220, kLabel = 38, kPad = 10;

// Loads the font on the first call and keeps the result, even a failed one. A null result makes
// label stay with cairo's current font. The FreeType library and face are deliberately not
// released here, since the cairo face goes on using them.
cairo_font_face_t* labelFont() {
    static cairo_font_face_t* face = [] {
        FT_Library lib = nullptr;
        FT_Face f = nullptr;
        if (FT_Init_FreeType(&lib) || FT_New_Face(lib, ART_LABEL_FONT, 0, &f)) return (cairo_font_face_t*)nullptr;
        return cairo_ft_font_face_create_for_ft_face(f, 0);
    }();
    return face;
}

void checker(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    // The 12 unit squares do not divide the 220 cell evenly: 19 are needed, reaching 228, and the
    // clip trims the last 8.
    cairo_clip(cr);
    for (int j = 0; j * 12 < h; ++j)
        for (int i = 0; i * 12 < w; ++i) {
            double g = (i + j) % 2 ? 0.84 : 0.95;
            cairo_set_source_rgb(cr, g, g, g);
            cairo_rectangle(cr, x + i * 12, y + j * 12, 12, 12);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

void label(cairo_t* cr, const std::string& text, double cx, double y, double size, double maxW) {
    if (cairo_font_face_t* f = labelFont()) cairo_set_font_face(cr, f);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    if (e.x_advance > maxW) {
        // Text width grows roughly in step with font size, so one rescale is enough: text 280 wide
        // at size 14 with a limit of 220 is redrawn at size 11. It is then measured again because
        // the centring below needs the new width.
        cairo_set_font_size(cr, size * maxW / e.x_advance);
        cairo_text_extents(cr, text.c_str(), &e);
    }
    cairo_move_to(cr, cx - e.x_advance / 2, y);
    cairo_show_text(cr, text.c_str());
}

// Returns false only when the sheet itself cannot be saved; a picture that fails to load does not
// count as a failure.
bool writePage(const fs::path& assets, const std::vector<Entry>& items, const std::string& title,
               const fs::path& out) {
    // Rounds up, so 7 items take (7 + 5) / 6 = 2 rows. A full page of 5 rows is 1390 by 1400.
    int rows = static_cast<int>((items.size() + kCols - 1) / kCols);
    int W = kCols * (kCell + kPad) + kPad, H = 50 + rows * (kCell + kLabel + kPad) + kPad;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 1, 0.97, 0.99);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.48, 0.24, 0.36);
    label(cr, title, W / 2.0, 36, 28, W - 20);
    for (size_t i = 0; i < items.size(); ++i) {
        const Entry& e = items[i];
        // Both index operations are on whole numbers: item 7 falls in column 1 of row 1, at x 240
        // and y 318.
        double x = kPad + (i % kCols) * (kCell + kPad), y = 50 + (i / kCols) * (kCell + kLabel + kPad);
        checker(cr, x, y, kCell, kCell);
        cairo_surface_t* pic = cairo_image_surface_create_from_png((assets / e.name).c_str());
        // Cairo returns a surface in an error state, not null, when loading fails. That is why the
        // status is tested and the surface is destroyed on both paths.
        if (cairo_surface_status(pic) == CAIRO_STATUS_SUCCESS) {
            int pw = cairo_image_surface_get_width(pic), ph = cairo_image_surface_get_height(pic);
            // The 1.0 keeps small pictures at their real size. A 440 by 110 picture gets 0.5 and
            // is centred as 220 by 55.
            double s = std::min({1.0, double(kCell) / pw, double(kCell) / ph});
            cairo_save(cr);
            cairo_translate(cr, x + (kCell - pw * s) / 2, y + (kCell - ph * s) / 2);
            cairo_scale(cr, s, s);
            cairo_set_source_surface(cr, pic, 0, 0);
            // The filter belongs to the source pattern, so it has to be set after the picture
            // becomes the source.
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
        } else {
            cairo_set_source_rgb(cr, 0.9, 0.1, 0.2);  // a missing picture shows as a red cell
            cairo_rectangle(cr, x, y, kCell, kCell);
            cairo_fill(cr);
        }
        cairo_surface_destroy(pic);
        cairo_set_source_rgb(cr, 0.2, 0.1, 0.15);
        label(cr, e.name, x + kCell / 2.0, y + kCell + 16, 14, kCell);
        cairo_set_source_rgb(cr, 0.5, 0.4, 0.45);
        label(cr, std::to_string(e.width) + " x " + std::to_string(e.height), x + kCell / 2.0,
              y + kCell + 32, 12, kCell);
    }
    cairo_destroy(cr);
    cairo_status_t st = cairo_surface_write_to_png(sheet, out.c_str());
    cairo_surface_destroy(sheet);
    return st == CAIRO_STATUS_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: art_sheet ASSETDIR OUTDIR\n");
        return 2;
    }
    fs::path assets = argv[1], out = argv[2];
    std::ifstream manifest(assets / "manifest.tsv");
    if (!manifest) {
        std::fprintf(stderr, "art_sheet: no manifest in %s\n", argv[1]);
        return 1;
    }
    // The map sorts the groups by name, while entries within a group keep their manifest order.
    std::map<std::string, std::vector<Entry>> groups;
    std::string line;
    while (std::getline(manifest, line)) {
        std::istringstream f(line);
        std::string name, w, h, group;
        // Rows with fewer than four tab-separated fields, blank lines included, are skipped
        // silently; columns after the fourth are ignored.
        if (!std::getline(f, name, '\t') || !std::getline(f, w, '\t') || !std::getline(f, h, '\t') ||
            !std::getline(f, group, '\t'))
            continue;
        groups[group].push_back({name, std::atoi(w.c_str()), std::atoi(h.c_str())});
    }
    std::error_code ec;
    // With an error code passed in, a failure here does not throw. If the folder is unusable, it
    // shows up as failed writes below.
    fs::create_directories(out, ec);
    int pages = 0;
    bool ok = true;
    const size_t perPage = kCols * kRows;
    for (const auto& [group, items] : groups) {
        // Rounds up: 30 items give one page, 31 give two, the second holding a single picture.
        size_t count = (items.size() + perPage - 1) / perPage;
        for (size_t p = 0; p < count; ++p) {
            std::vector<Entry> page(items.begin() + p * perPage,
                                    items.begin() + std::min(items.size(), (p + 1) * perPage));
            std::string file = group + (p ? "-" + std::to_string(p + 1) : "") + ".png";
            std::string title = group + (count > 1 ? " (" + std::to_string(p + 1) + "/" +
                                                         std::to_string(count) + ")" : "");
            // writePage stands before the && so that it runs even after an earlier page has
            // failed.
            ok = writePage(assets, page, title, out / file) && ok;
            ++pages;
        }
    }
    std::printf("art_sheet: %d sheets in %s\n", pages, argv[2]);
    return ok ? 0 : 1;
}
