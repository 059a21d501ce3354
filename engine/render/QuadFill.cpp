#include "render/QuadFill.h"

#include <algorithm>
#include <cmath>

#include "render/Renderer.h"

namespace eng {

namespace {

float overlap(float a, float b, float lo, float hi) {
    return std::max(0.0f, std::min(std::max(a, b), hi) - std::max(std::min(a, b), lo));
}

// A quad from an affine transform is convex and clips to at most 8 corners; room for more, so
// that a twisted one handed in by hand cannot run past the end.
constexpr int kCorners = 16;

// Sutherland-Hodgman against one edge: keeps the side where inside(p) holds.
template <typename Inside, typename Cross>
int clipEdge(const Vec2* in, int n, Vec2* out, Inside inside, Cross cross) {
    int m = 0;
    for (int i = 0; i < n && m < kCorners - 1; ++i) {
        const Vec2 a = in[i], b = in[(i + 1) % n];
        if (inside(a)) out[m++] = a;
        if (inside(a) != inside(b)) out[m++] = cross(a, b);
    }
    return m;
}

// A turned or skewed quad: the polygon clipped to the rectangle (x0, y0)-(w, h), then its area.
float clippedArea(const QuadVertex v[4], float x0, float y0, float w, float h) {
    Vec2 a[kCorners] = {{v[0].x, v[0].y}, {v[1].x, v[1].y}, {v[3].x, v[3].y}, {v[2].x, v[2].y}}, b[kCorners];
    int n = 4;
    auto atX = [](float x) {
        return [x](Vec2 p, Vec2 q) { return Vec2(x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x)); };
    };
    auto atY = [](float y) {
        return [y](Vec2 p, Vec2 q) { return Vec2(p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y); };
    };
    n = clipEdge(a, n, b, [x0](Vec2 p) { return p.x >= x0; }, atX(x0));
    n = clipEdge(b, n, a, [w](Vec2 p) { return p.x <= w; }, atX(w));
    n = clipEdge(a, n, b, [y0](Vec2 p) { return p.y >= y0; }, atY(y0));
    n = clipEdge(b, n, a, [h](Vec2 p) { return p.y <= h; }, atY(h));
    float twice = 0;
    for (int i = 0; i < n; ++i) twice += a[i].x * a[(i + 1) % n].y - a[(i + 1) % n].x * a[i].y;
    return std::fabs(twice) / 2;
}

}  // namespace

int64_t quadPixelsInside(const QuadVertex v[4], Size design, int w, int h) {
    return quadPixelsInside(v, Rect(0, 0, design.width, design.height), design, w, h);
}

int64_t quadPixelsInside(const QuadVertex v[4], const Rect& clip, Size design, int w, int h) {
    if (design.width <= 0 || design.height <= 0) return 0;
    // Most quads are upright rectangles: two overlaps, no clipping.
    const bool upright = v[0].y == v[1].y && v[2].y == v[3].y && v[0].x == v[2].x && v[1].x == v[3].x;
    const float area = upright ? overlap(v[0].x, v[1].x, clip.minX(), clip.maxX()) *
                                     overlap(v[0].y, v[2].y, clip.minY(), clip.maxY())
                               : clippedArea(v, clip.minX(), clip.minY(), clip.maxX(), clip.maxY());
    if (!(area > 0)) return 0;  // outside, flat, or not a number
    return std::llround(double(area) * w / design.width * h / design.height);
}

}  // namespace eng
