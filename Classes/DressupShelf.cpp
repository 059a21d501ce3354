/*
 * Holds the shelf table and answers the paging questions asked of it: which item a page starts
 * with, how many it shows and at what heights. Page numbers start at 1, while item indices start
 * at 0. The page sizes in perPage drive everything: firstOnPage sums them, shownOnPage builds on
 * that sum, and reachable adds up shownOnPage over the pages.
 */
#include "DressupShelf.h"

#include <algorithm>
#include <numeric>

#include "SharedState.h"

namespace dressup {

namespace {

constexpr eng::Vec2 kCentre = GameLayer::kWindowCentre;

// Rows must stay in the order of Category, because shelf and shelfByCode index the table directly.
// The vectors are filled at program start, so static initialisers elsewhere must not read the
// table.
const Shelf kShelves[] = {
    {Bracelets, "bracelets", 1, "btn_bracelate.png", 700, 130,
     "wedding_side_bracelate_ipad (%d).png", 0, 30, Fit::mean(0.8f), 110,
     {5, 5, 5, 5, 5, 5}, {800, 650, 500, 350, 200},
     "bracelate_ipad (%d).png", {519, 489}, 0, {516, 500}, nullptr, 0.7f, 0.8f},
    {Dresses, "dresses", 1, "btn_dress.png", 450, 130,
     "wedding_side_dress_ipad (%d).png", 1, 25, Fit::mean(), 110,
     {5, 4, 4, 4, 4, 4}, {850, 700, 550, 400, 250},
     "wedding_full_dress_ipad (%d).png", kCentre, 0, {384, 512}, nullptr, 0.9f, 1.0f},
    {Hairstyles, "hairstyles", 1, "btn_dressup_btn_hair.png", 250, 130,
     "wedding_side_hair_ipad (%d).png", 1, 26, Fit::mean(0.8f), 170,
     {4, 4, 4, 4, 4, 4, 2}, {850, 620, 450, 250},
     "wedding_full_hair%d_ipad.png", kCentre, 0, {375, 963}, &var_hair_pass, 0.9f, 1.0f},
    {Necklaces, "necklaces", 2, "btn_dressup_nackless.png", 790, 130,
     "wedding_side_nacklaces_ipad (%d).png", 0, 21, Fit::axes(0.9f), 170,
     {5, 4, 4, 4, 5}, {850, 700, 550, 400, 250},
     "wedding_full_nacklaces%d_ipad.png", kCentre, 0, {370, 720}, &var_nackless_pass, 0.9f, 1.0f},
    {Earrings, "earrings", 2, "btn_dressup_earring.png", 570, 130,
     "wedding_side_earring_ipad (%d).png", 0, 21, Fit::mean(0.9f), 170,
     {4, 3, 3, 3, 3, 3, 3}, spread(850, 330, 4),
     "wedding_full_earring_ipad (%d).png", {384, 536}, 0, {433, 825}, &var_earring_pass, 0.9f, 1.0f},
    {Crowns, "crowns", 2, "btn_crown.png", 290, 130,
     "crown_ipad (%d).png", 0, 18, Fit::axes(), 170,
     {4, 4, 4, 4, 3}, spread(850, 250, 4),
     "wedding_full_crown_ipad (%d).png", {381, 532}, 101, {380, 928}, &var_crown_pass, 0.9f, 1.0f},
    {Flowers, "flowers", 3, "btn_flwr.png", 720, 130,
     "wedding_side_flower_ipad (%d).png", 0, 22, Fit::axes(0.9f), 170,
     {4, 3, 3, 3, 3, 3, 3}, {850, 650, 450, 230},
     "wedding_full_flwr_ipad (%d).png", kCentre, 0, {228, 458}, nullptr, 0.9f, 1.0f},
    {Veils, "veils", 3, "btn_dressup_valies.png", 500, 100,
     "wedding_side_veil_ipad (%d).png", 0, 13, Fit::axes(), 170,
     {4, 3, 3, 3}, {850, 650, 450, 250},
     "wedding_full_veil_ipad (%d).png", kCentre, 0, {351, 785}, nullptr, 0.9f, 1.0f},
    {Shoes, "shoes", 3, "btn_shoes.png", 250, 130,
     "wedding_side_shoes_ipad (%d).png", 1, 22, Fit::axes(), 170,
     {4, 3, 3, 3, 3, 4}, {850, 650, 450, 250},
     "wedding_full_shoes_ipad (%d).png", kCentre, 0, {343, 15}, nullptr, 0.9f, 1.0f},
};

}  // namespace

// spread(850, 250, 4) gives 850, 650, 450, 250. The test for n == 1 avoids a division by zero, and
// n of 0 gives an empty list.
std::vector<float> spread(float top, float bottom, int n) {
    std::vector<float> ys;
    for (int i = 0; i < n; ++i) ys.push_back(n == 1 ? top : top + (bottom - top) * float(i) / float(n - 1));
    return ys;
}

int Shelf::firstOnPage(int page) const {
    // The clamp keeps the end of the sum inside perPage. Dresses, page 3: 5 + 4 = 9, which is tag
    // 10 since their tags start at 1.
    const int before = std::clamp(page - 1, 0, pages());
    return std::accumulate(perPage.begin(), perPage.begin() + before, 0);
}

int Shelf::shownOnPage(int page) const {
    if (page < 1 || page > pages()) return 0;
    // Shoes, page 6: 22 items less the 16 before it leaves 6, cut to the page's 4.
    return std::clamp(count() - firstOnPage(page), 0, perPage[size_t(page - 1)]);
}

std::vector<float> Shelf::slots(int page) const {
    if (page < 1 || page > pages()) return {};
    if (page == 1) return firstPageYs;
    // Three items on a later page stand at 790, 500 and 210.
    return spread(kLaterTop, kLaterBottom, perPage[size_t(page - 1)]);
}

int Shelf::reachable() const {
    int n = 0;
    for (int p = 1; p <= pages(); ++p) n += shownOnPage(p);
    return n;
}

std::span<const Shelf> shelves() { return kShelves; }

// There is no range check here, so kCategories must not be passed.
const Shelf& shelf(Category c) { return kShelves[size_t(c)]; }

const Shelf* shelfByCode(int code) {
    if (code < 1 || code > kCategories) return nullptr;
    return &kShelves[size_t(code - 1)];
}

}  // namespace dressup
