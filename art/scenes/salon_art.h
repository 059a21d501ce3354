// Shared pieces of the hair salon's art: where the bride's head sits on the salon screen and
// the neutral tones of every picture the salon tints (hair, cut pieces), so the game's tint
// alone gives the hair its colour.
#pragma once
#include <cairo.h>

#include <vector>

#include "kit/Draw.h"
#include "kit/Palette.h"

namespace art::salon {

// The seated bride's face, in design points (origin bottom left): the salon places the eyes
// at (381, 670) and the lips at (380, 524), so the head is centred on x = 381.
constexpr double kFaceX = 381;
constexpr double kEyeY = 670;
constexpr double kBrowY = 717;
constexpr double kLipsY = 524;

// Hair greys. The game multiplies them by the hair colour, so they stay neutral and light.
constexpr Rgb hairLight{0.99, 0.99, 0.99};
constexpr Rgb hairMid{0.92, 0.92, 0.92};
constexpr Rgb hairShade{0.78, 0.78, 0.78};
constexpr Rgb hairDeep{0.62, 0.62, 0.62};
constexpr Rgb hairLine{0.60, 0.60, 0.60};
constexpr Rgb hairOutline{0.44, 0.44, 0.44};

// Starts a picture w x h that the scene centres on design point (x, y): what follows is drawn
// in screen coordinates (768 x 1024, top-left origin).
inline void place(cairo_t* cr, double x, double y, int w, int h) { placeAt(cr, x, y, w, h); }

// A smooth closed or open curve through the points (Catmull-Rom turned into Bezier segments).
inline void smoothThrough(cairo_t* cr, const std::vector<Pt>& p, bool closed) {
    const size_t n = p.size();
    if (n < 2) return;
    auto at = [&](long i) -> const Pt& {
        if (closed) return p[static_cast<size_t>((i % static_cast<long>(n) + n) % n)];
        if (i < 0) return p[0];
        if (i >= static_cast<long>(n)) return p[n - 1];
        return p[static_cast<size_t>(i)];
    };
    cairo_move_to(cr, p[0].x, p[0].y);
    const long segs = closed ? static_cast<long>(n) : static_cast<long>(n) - 1;
    for (long i = 0; i < segs; ++i) {
        const Pt &p0 = at(i - 1), &p1 = at(i), &p2 = at(i + 1), &p3 = at(i + 2);
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6,
                       p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    if (closed) cairo_close_path(cr);
}

}  // namespace art::salon
