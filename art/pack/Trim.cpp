/*
 * Scans a surface's alpha row by row for the bounds of its visible pixels, and copies a rectangle
 * of a surface into a new one; both use the same pixel coordinates, so the first result can feed
 * the second.
 */
#include "pack/Trim.h"

#include <algorithm>
#include <cstdint>

namespace art {

PixelRect keptRect(cairo_surface_t* s) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    int minX = w, minY = h, maxX = -1, maxY = -1;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        int first = 0;
        while (first < w && (row[first] >> 24) == 0) ++first;
        if (first == w) continue;
        // The forward scan stopped at a visible pixel, so this backward scan needs no lower bound.
        int last = w - 1;
        while ((row[last] >> 24) == 0) --last;
        minX = std::min(minX, first);
        maxX = std::max(maxX, last);
        minY = std::min(minY, y);
        maxY = y;
    }
    if (maxX < 0) return {0, 0, 1, 1};
    // In a picture 20 wide, visible columns 5 to 9 give x 4 and w 7; column 0 stays 0.
    minX = std::max(0, minX - 1);
    minY = std::max(0, minY - 1);
    maxX = std::min(w - 1, maxX + 1);
    maxY = std::min(h - 1, maxY + 1);
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

cairo_surface_t* cropSurface(cairo_surface_t* s, const PixelRect& r) {
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, r.w, r.h);
    cairo_t* cr = cairo_create(out);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    // The negative offset brings r's corner to (0, 0).
    cairo_set_source_surface(cr, s, -r.x, -r.y);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(out);
    return out;
}

}  // namespace art
