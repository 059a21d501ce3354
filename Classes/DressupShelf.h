// The dress-up room's nine categories as data: the category button (its group and place on the
// shelf), the items of its shelf (pictures, tags, scale, how many each page shows and where),
// and what an item puts on the bride (the wear layer's picture family, where the sparkle
// flies, the shared number it writes). The scene (dressup_girl1) builds its buttons, shelves
// and wear layers from this table and dresses the bride by it.
//
// A shelf's items carry consecutive tags from firstTag to lastTag. Page p shows the next
// perPage[p - 1] items in tag order in one column at x 700, top first; items after the last
// page are never shown (the bracelets' tag 30, the last flower, veil and two pairs of shoes).
#pragma once
#include <span>
#include <vector>

#include "GameLayer.h"
#include "base/Geometry.h"

namespace dressup {

// In the order of the category codes (1..9): code = category + 1.
enum Category { Bracelets, Dresses, Hairstyles, Necklaces, Earrings, Crowns, Flowers, Veils, Shoes, kCategories };

constexpr int kGroups = 3;
constexpr float kColumnX = 700;

struct Shelf {
    Category category;
    const char* name;
    // The category button.
    int group;
    const char* button;
    float buttonY;
    int buttonZ;
    // The items.
    const char* itemPattern;  // "%d": the item's tag
    int firstTag, lastTag;
    Fit itemFit;
    int itemZ;
    std::vector<int> perPage;
    std::vector<float> firstPageYs;  // top first
    // What an item puts on: the wear layer's picture for the tag, where it is worn, the
    // sparkle's point and the shared number the tag is stored in (null: none).
    const char* wearPattern;
    eng::Vec2 wornAt;  // GameLayer::kWindowCentre for full-window layers
    int wornZ;
    eng::Vec2 sparkleAt;
    int* pass;
    // The selection pulse, between these times (sx, sy).
    float pulseLow, pulseHigh;

    int code() const { return int(category) + 1; }
    int count() const { return lastTag - firstTag + 1; }
    int pages() const { return int(perPage.size()); }
    // The index (0-based, in tag order) of the first item of page p and how many it shows.
    int firstOnPage(int page) const;
    int shownOnPage(int page) const;
    // The items' design y on page p, top first (empty outside 1..pages).
    std::vector<float> slots(int page) const;
    // How many items some page shows.
    int reachable() const;
};

std::span<const Shelf> shelves();
const Shelf& shelf(Category c);
// Null for a code outside 1..9.
const Shelf* shelfByCode(int code);

// n heights from top to bottom, evenly apart (n = 1: the top).
std::vector<float> spread(float top, float bottom, int n);
// Later pages spread their items between these heights: the boxes of the tallest item (the
// veils) stay clear of the page arrows at y 900 and 100.
constexpr float kLaterTop = 790, kLaterBottom = 210;

}  // namespace dressup
