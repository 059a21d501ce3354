// What a quad costs the rasteriser: the area it covers inside its target, in the target's pixels.
// The renderer adds it up for every quad it submits, so a frame's sum over the window's pixels
// is its overdraw (how many times each pixel was filled).
#pragma once
#include <cstdint>

#include "base/Geometry.h"

namespace eng {

struct QuadVertex;

// The quad v[0] bottom left, v[1] bottom right, v[2] top left, v[3] top right in design points,
// clipped to the design rectangle (0, 0, design), scaled to a target of w x h pixels.
int64_t quadPixelsInside(const QuadVertex v[4], Size design, int w, int h);
// The same, clipped to `clip` (design points, inside the design rectangle) instead.
int64_t quadPixelsInside(const QuadVertex v[4], const Rect& clip, Size design, int w, int h);

}  // namespace eng
