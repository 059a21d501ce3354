// The atlas packer: every rectangle lands on a page, inside it and on nobody else's pixels, or
// is left out only when it is larger than a page; pages are powers of two no larger than asked;
// the same rectangles always give the same pages.
#include <gtest/gtest.h>

#include "base/Random.h"
#include "pack/SkylinePacker.h"

using art::PackResult;
using art::PackSize;
using art::packSkyline;

namespace {

bool powerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

// Checks every property of a packing; returns what is wrong, or "".
std::string problem(const std::vector<PackSize>& items, const PackResult& r, int maxSide) {
    for (const PackSize& p : r.pages)
        if (!powerOfTwo(p.w) || !powerOfTwo(p.h) || p.w > maxSide || p.h > maxSide) return "page not a power of two";
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& s = r.spots[i];
        const bool fits = items[i].w <= maxSide && items[i].h <= maxSide && items[i].w > 0 && items[i].h > 0;
        if (s.page < 0) {
            if (fits) return "item " + std::to_string(i) + " fits a page but was left out";
            continue;
        }
        if (!fits) return "item " + std::to_string(i) + " is larger than a page but was placed";
        const PackSize& pg = r.pages[size_t(s.page)];
        if (s.x < 0 || s.y < 0 || s.x + items[i].w > pg.w || s.y + items[i].h > pg.h)
            return "item " + std::to_string(i) + " leaves its page";
        for (size_t j = 0; j < i; ++j) {
            const auto& o = r.spots[j];
            if (o.page != s.page) continue;
            const bool apart = s.x + items[i].w <= o.x || o.x + items[j].w <= s.x || s.y + items[i].h <= o.y ||
                               o.y + items[j].h <= s.y;
            if (!apart) return "items " + std::to_string(j) + " and " + std::to_string(i) + " overlap";
        }
    }
    return "";
}

TEST(AtlasPacker, PlacesEveryRectangleThatFitsWithoutOverlapsOnPowerOfTwoPages) {
    struct Case {
        const char* what;
        int count, minSide, maxItem, maxSide;
    };
    const Case cases[] = {
        {"many small, one page", 200, 4, 40, 1024},
        {"mixed, several pages", 300, 8, 300, 512},
        {"some larger than a page", 60, 50, 400, 256},
        {"slivers", 120, 1, 200, 256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Random rng;
        rng.seed(uint32_t(c.count * 7 + c.maxSide));
        auto side = [&] { return c.minSide + int(rng.next() % uint32_t(c.maxItem - c.minSide + 1)); };
        std::vector<PackSize> items;
        for (int i = 0; i < c.count; ++i) items.push_back({side(), side()});
        const PackResult r = packSkyline(items, c.maxSide);
        ASSERT_EQ(r.spots.size(), items.size());
        EXPECT_EQ(problem(items, r, c.maxSide), "");
        const PackResult again = packSkyline(items, c.maxSide);
        for (size_t i = 0; i < items.size(); ++i)
            EXPECT_TRUE(again.spots[i].page == r.spots[i].page && again.spots[i].x == r.spots[i].x &&
                        again.spots[i].y == r.spots[i].y);
    }
}

TEST(AtlasPacker, APageShrinksToWhatItHoldsAndAFullPageOpensTheNext) {
    // Four 100 x 100 squares share one page of at most half a 512 square; five 200 x 200 squares
    // need five 256 pages; nothing placed, no page.
    PackResult four = packSkyline(std::vector<PackSize>(4, {100, 100}), 2048);
    ASSERT_EQ(four.pages.size(), 1u);
    EXPECT_LE(four.pages[0].w * four.pages[0].h, 512 * 256);
    PackResult five = packSkyline(std::vector<PackSize>(5, {200, 200}), 256);
    EXPECT_EQ(five.pages.size(), 5u);
    EXPECT_EQ(packSkyline({{0, 5}, {300, 10}}, 256).pages.size(), 0u);
}

}  // namespace
