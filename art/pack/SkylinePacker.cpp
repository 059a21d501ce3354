#include "pack/SkylinePacker.h"

#include <algorithm>
#include <numeric>

namespace art {

namespace {

// The top outline of what a page holds: segments left to right, each at the y its column is
// filled down to (y grows downwards).
struct Segment {
    int x, y, w;
};

class Skyline {
public:
    explicit Skyline(int side) : side_(side), segments_{{0, 0, side}} {}

    // The best spot for w x h: the lowest bottom edge, then the leftmost. False if none.
    bool find(int w, int h, int& bestX, int& bestY) const {
        int bestBottom = side_ + 1;
        for (size_t i = 0; i < segments_.size(); ++i) {
            const int x = segments_[i].x;
            if (x + w > side_) break;
            int y = 0;
            for (size_t j = i; j < segments_.size() && segments_[j].x < x + w; ++j) y = std::max(y, segments_[j].y);
            if (y + h <= side_ && y + h < bestBottom) {
                bestBottom = y + h;
                bestX = x;
                bestY = y;
            }
        }
        return bestBottom <= side_;
    }

    void place(int x, int y, int w, int h) {
        std::vector<Segment> next;
        for (const Segment& s : segments_) {
            const int end = s.x + s.w;
            if (end <= x || s.x >= x + w) {
                next.push_back(s);
                continue;
            }
            if (s.x < x) next.push_back({s.x, s.y, x - s.x});
            if (next.empty() || next.back().x + next.back().w <= x) next.push_back({x, y + h, w});
            if (end > x + w) next.push_back({x + w, s.y, end - (x + w)});
        }
        // Neighbours at one height become one segment, so the search stays short.
        segments_.clear();
        for (const Segment& s : next) {
            if (!segments_.empty() && segments_.back().y == s.y) segments_.back().w += s.w;
            else segments_.push_back(s);
        }
        usedW_ = std::max(usedW_, x + w);
        usedH_ = std::max(usedH_, y + h);
    }

    PackSize used() const { return {usedW_, usedH_}; }

private:
    int side_;
    std::vector<Segment> segments_;
    int usedW_ = 0, usedH_ = 0;
};

int powerOfTwoAtLeast(int v) {
    int p = 1;
    while (p < v) p *= 2;
    return p;
}

}  // namespace

PackResult packSkyline(const std::vector<PackSize>& items, int maxSide) {
    PackResult out;
    out.spots.resize(items.size());
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), size_t(0));
    // Tallest first, then widest: the skyline stays flat and few gaps are left under it.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (items[a].h != items[b].h) return items[a].h > items[b].h;
        return items[a].w > items[b].w;
    });
    std::vector<Skyline> pages;
    for (size_t i : order) {
        const PackSize s = items[i];
        if (s.w <= 0 || s.h <= 0 || s.w > maxSide || s.h > maxSide) continue;
        int x = 0, y = 0;
        size_t p = 0;
        while (p < pages.size() && !pages[p].find(s.w, s.h, x, y)) ++p;
        if (p == pages.size()) {
            pages.emplace_back(maxSide);
            pages.back().find(s.w, s.h, x, y);
        }
        pages[p].place(x, y, s.w, s.h);
        out.spots[i] = {int(p), x, y};
    }
    for (const Skyline& page : pages)
        out.pages.push_back({powerOfTwoAtLeast(page.used().w), powerOfTwoAtLeast(page.used().h)});
    return out;
}

}  // namespace art
