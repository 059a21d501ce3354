// Trimming a picture's fully transparent margins. The kept rectangle holds every pixel that is
// not fully transparent, grown by one pixel of the transparent margin on each side that was cut:
// linear filtering at the kept rectangle's edge then blends with the same transparent
// neighbours the whole picture had, so the trimmed picture draws exactly like the whole one.
// A picture with nothing in it keeps one transparent pixel (top left), so it stays a picture.
#pragma once
#include <cairo.h>

namespace art {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelRect&) const = default;
};

// The kept rectangle of an ARGB32 surface (origin top left).
PixelRect keptRect(cairo_surface_t* s);

// A new surface holding `r` of `s`; the caller destroys it.
cairo_surface_t* cropSurface(cairo_surface_t* s, const PixelRect& r);

}  // namespace art
