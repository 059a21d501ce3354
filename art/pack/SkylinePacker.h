// Packs rectangles onto square-limited pages with the skyline bottom-left rule: each rectangle
// (tallest first) goes where its top edge lands highest on the page, i.e. the lowest y in the
// picture's top-left coordinates, on the first page that has room; a rectangle larger than a
// page is left out. Every page is then cut down to the smallest power-of-two size that holds
// what was placed on it. Pure arithmetic, no drawing: the art build and its tests share it.
#pragma once
#include <vector>

namespace art {

struct PackSize {
    int w = 0, h = 0;
};

struct PackSpot {
    int page = -1;  // -1: did not fit on a page
    int x = 0, y = 0;
};

struct PackResult {
    std::vector<PackSpot> spots;  // one per item, in the items' order
    std::vector<PackSize> pages;  // powers of two, each side at most maxSide
};

// maxSide must be a power of two. The result depends only on the items and their order, so
// the same pictures always make the same pages.
PackResult packSkyline(const std::vector<PackSize>& items, int maxSide);

}  // namespace art
