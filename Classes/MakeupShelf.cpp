/*
 * Answers two questions from constant tables: which swatches a page of a shelf shows and at which
 * points, and which colour a swatch tag gives. The page arithmetic reads the shelf's own row, so
 * counts and slots can change without touching the functions. The colour lookup tries a short list
 * of overrides before the palette that a category may share with others. Shelf lookups hand out
 * pointers, references or spans into the table, which stay valid while the program runs.
 */
#include "MakeupShelf.h"

#include <algorithm>

using eng::Color3B;

namespace makeup {

namespace {

// ---- palettes --------------------------------------------------------------------------------
// Indexed by the swatch's tag (the glitter lipstick by tag - 11000); an entry of {0, 0, 0} at
// index 0 means the palette has none there.

const Color3B kMakeup[] = {
    {0, 0, 0},       {176, 23, 31},   {238, 58, 140},  {221, 160, 221}, {113, 198, 113}, {255, 193, 193},
    {139, 58, 58},   {128, 0, 0},     {205, 179, 139}, {255, 187, 255}, {238, 121, 159}, {198, 113, 113},
    {142, 56, 142},  {178, 34, 34},   {139, 119, 101}, {123, 104, 238}, {205, 96, 144},  {255, 225, 255},
    {240, 230, 140}, {205, 145, 158}, {139, 71, 137},  {105, 89, 205},  {233, 150, 122}, {240, 128, 128},
    {255, 68, 68},   {128, 0, 128},   {128, 128, 0},   {139, 71, 137},  {224, 102, 255}, {83, 134, 139},
};
// Shared by eyeliner and eyelashes: a change here recolours both unless kExceptions overrides the
// tag.
const Color3B kLiner[] = {
    {0, 0, 0},       {77, 77, 77},    {56, 142, 142},  {240, 128, 128}, {151, 215, 225}, {139, 125, 123},
    {238, 130, 98},  {139, 134, 130}, {105, 187, 235}, {139, 90, 0},    {205, 205, 180}, {155, 205, 155},
    {0, 255, 255},   {47, 79, 79},    {159, 121, 23},  {205, 41, 144},  {238, 238, 0},   {220, 20, 60},
    {61, 89, 171},   {176, 226, 255}, {101, 111, 123}, {143, 188, 143}, {205, 155, 29},  {205, 186, 150},
    {41, 36, 33},    {139, 54, 38},   {128, 0, 0},     {198, 113, 113}, {205, 16, 118},  {157, 17, 46},
    {224, 0, 55},
};
// Index 0 is a real colour here, so eye colour tag 0 gives {198, 226, 255}, not nothing.
const Color3B kEye[] = {
    {198, 226, 255}, {220, 20, 60},   {149, 157, 46},  {219, 112, 147}, {100, 158, 200}, {238, 130, 238},
    {171, 130, 255}, {1, 206, 209},   {1, 205, 102},   {192, 255, 62},  {240, 230, 140}, {139, 136, 120},
    {253, 10, 1},    {139, 90, 1},    {205, 197, 191}, {205, 55, 1},    {205, 183, 181}, {139, 58, 58},
    {128, 1, 1},     {81, 81, 81},    {138, 138, 138}, {205, 129, 98},  {250, 240, 230}, {139, 134, 78},
    {139, 139, 131}, {255, 255, 240}, {208, 32, 144},  {50, 125, 40},   {218, 165, 32},  {165, 42, 42},
};
// The near-black {1, 1, 1} at index 0 counts as a colour; {0, 0, 0} would be read as none.
const Color3B kBrow[] = {
    {1, 1, 1},       {205, 200, 177}, {255, 231, 186}, {156, 102, 31},  {205, 170, 125}, {255, 128, 1},
    {150, 40, 60},   {188, 143, 143}, {139, 126, 102}, {139, 90, 43},   {41, 36, 33},    {94, 38, 18},
    {139, 105, 105}, {197, 193, 170}, {139, 69, 19},   {199, 97, 20},   {205, 197, 191}, {139, 69, 0},
    {238, 223, 204}, {227, 168, 105}, {139, 90, 43},   {139, 71, 38},   {238, 213, 210}, {105, 139, 105},
    {230, 230, 250}, {205, 155, 155}, {205, 197, 191}, {227, 207, 87},  {193, 64, 79},   {196, 157, 99},
    {224, 1, 55},
};
const Color3B kGlitter[] = {
    {0, 0, 0},       {255, 0, 0},     {139, 0, 0},     {255, 69, 0},    {219, 112, 147}, {220, 20, 20},
    {250, 128, 114}, {128, 0, 0},     {255, 105, 180}, {199, 21, 133},  {219, 112, 147}, {255, 192, 203},
    {255, 127, 80},  {147, 112, 219}, {75, 0, 130},    {255, 0, 255},   {32, 178, 170},  {165, 42, 42},
    {210, 105, 30},  {188, 143, 143}, {210, 180, 140}, {212, 175, 55},  {160, 82, 45},   {255, 165, 0},
    {219, 112, 147}, {255, 69, 0},    {178, 34, 34},   {240, 128, 128}, {224, 102, 255}, {83, 134, 139},
};

// Where a category departs from the palette it shares.
struct Exception {
    Category category;
    int tag;
    Color3B colour;
};
// Eyelash tag 8 gives {139, 115, 85}, while eyeliner tag 8 keeps the shared {105, 187, 235}.
const Exception kExceptions[] = {
    {Eyeshadow, 28, {5, 5, 5}},
    {Eyelashes, 1, {10, 253, 10}},
    {Eyelashes, 8, {139, 115, 85}},
    {Eyelashes, 9, {139, 90, 1}},
};

struct PaletteOf {
    Category category;
    std::span<const Color3B> colours;
    // Subtracted from a tag to get the index: glitter tag 11005 reads entry 5, {220, 20, 20}.
    int tagOfIndex0;
};
const PaletteOf kPalettes[] = {
    {Blush, kMakeup, 0},      {Lipstick, kMakeup, 0}, {Eyeshadow, kMakeup, 0}, {Eyeliner, kLiner, 0},
    {Eyelashes, kLiner, 0},   {EyeColour, kEye, 0},   {Eyebrows, kBrow, 0},    {Glitter, kGlitter, 11000},
};

// ---- the shelves ------------------------------------------------------------------------------

const std::vector<float> kFour{70, 230, 430, 625};
const std::vector<float> kFive{90, 245, 385, 525, 675};
// Differs from kFive in the first x alone: 70 on page 1, 90 on later pages.
const std::vector<float> kFiveFirst{70, 245, 385, 525, 675};
const std::vector<float> kSix{70, 200, 330, 460, 590, 720};
const std::vector<float> kNecklaceFour{95, 265, 465, 665};
const std::vector<float> kHairFour{60, 230, 430, 625};

// Rows are filled by position, so their order must match the fields of Shelf. The x lists above
// must stay defined before this table: start-up initialisation within a file follows the order of
// definition, and the rows copy those lists then.
const Shelf kShelves[] = {
    // code category name firstTag count accessory hasNone layers toolScale perPage pages first later
    {1, Blush, "blush", 0, 30, false, true,
     {{"blush_btn_gray3.png", 130}, {"blush_btn_gray.png"}, {"blush_btn_gray2.png", 110, true}, {"blush_brush.png"}},
     1, 4, 7, {kFour, 100}, {{70, 250, 430, 625}, 100}, 0, {}},
    {2, Earrings, "earrings", 0, 22, true, true, {{"wedding_side_earring_ipad (%d).png", 130}},
     1, 6, 4, {kSix, 80}, {kSix, 65}, 4, {100, 300, 500, 700}},
    {3, Eyebrows, "eyebrows", 0, 32, false, true, {{"eyebrow_bottom.png", 110, true}, {"eyebrow_top.png", 110, true}},
     0.8f, 4, 8, {{60, 230, 430, 625}, 85}, {{100, 270, 470, 655}, 85}, 0, {}},
    {4, EyeColour, "eye colour", 0, 30, false, true, {{"eyeball_box.png"}, {"eyeball_btn.png", 110, true}},
     1, 4, 6, {kFour, 100}, {{90, 270, 460, 655}, 100}, 0, {}},
    {5, Hair, "hair", 1, 26, true, false, {{"wedding_side_hair_ipad (%d).png"}},
     1, 4, 7, {kHairFour, 35}, {kHairFour, 35}, 7, {300, 600}},
    {6, Eyelashes, "eyelashes", 0, 31, false, true, {{"eyelash_stick.png", 110, true}, {"eyelash_brush.png"}},
     1, 4, 8, {kFour, 100}, {kFour, 100}, 0, {}},
    {7, Eyeliner, "eyeliner", 0, 31, false, true,
     {{"eyeliner_bottm.png", 110, true}, {"eyeliner_middle.png"}, {"eyeliner_top.png", 110, true}},
     1, 4, 8, {kFour, 80}, {{70, 250, 430, 625}, 80}, 0, {}},
    {8, Eyeshadow, "eyeshadow", 0, 30, false, true,
     {{"eyeshade_back.png"}, {"eyeshade_box.png"}, {"eyeshade_frnt.png", 110, true}, {"eyeshade_brush_stick.png"},
      {"eyeshade_brush_grey.png", 110, true}},
     1, 4, 7, {kFour, 100}, {kFour, 100}, 0, {}},
    {9, Lipstick, "lipstick", 0, 30, false, true, {{"lipsstick_bottom.png"}, {"lipsstik_top.png", 110, true}},
     1, 5, 5, {kFiveFirst, 80}, {kFive, 80}, 0, {}},
    {10, Necklace, "necklace", 0, 22, true, true, {{"wedding_side_nacklaces_ipad (%d).png"}},
     1, 4, 5, {kNecklaceFour, 35}, {kNecklaceFour, 35}, 0, {}},
    {11, Crown, "crown", 0, 19, true, true, {{"crown_ipad (%d).png"}},
     1, 4, 5, {kNecklaceFour, 60}, {kNecklaceFour, 60}, 5, {150, 400, 650}},
    {13, Glitter, "glitter lipstick", 11000, 30, false, true,
     {{"lipsstick_bottom.png"}, {"lipsstik_top_star.png", 110, true}},
     1, 5, 5, {kFiveFirst, 80}, {kFive, 80}, 0, {}},
};

}  // namespace

// Does not check the page: one past the end gets the later slots, so shownOnPage tests the range
// itself. A shortPage of 0 matches no valid page.
PageSlots Shelf::slots(int page) const {
    if (page == 1) return first;
    if (page == shortPage) return {shortPageXs, later.y};
    return later;
}

int Shelf::shownOnPage(int page) const {
    if (page < 1 || page > pages) return 0;
    // Negative when the page starts past the last swatch; the clamp turns that into 0. For crown
    // page 5, 19 - 16 leaves 3, there are 3 slots, so 3 are shown.
    const int left = count - firstOnPage(page);
    return std::clamp(std::min(left, std::min(perPage, int(slots(page).xs.size()))), 0, perPage);
}

// Blush has 30 swatches but 7 pages of 4, so this gives 28, and tags 28 and 29 stay off the pages.
int Shelf::reachable() const {
    int n = 0;
    for (int p = 1; p <= pages; ++p) n += shownOnPage(p);
    return n;
}

std::span<const Shelf> shelves() { return kShelves; }

// Takes the open-shelf code, which is not the enum's value: Hair is 4 in the enum but has code 5,
// and code 4 is the eye colour. A Category argument picks the other overload, but one stored in an
// int would find the wrong shelf here. A code without a row, such as 12, gives null.
const Shelf* shelf(int code) {
    for (const Shelf& s : kShelves)
        if (s.code == code) return &s;
    return nullptr;
}

const Shelf& shelf(Category c) {
    for (const Shelf& s : kShelves)
        if (s.category == c) return s;
    return kShelves[0];  // every category has its shelf in the table
}

std::optional<Color3B> paletteColour(Category c, int tag) {
    for (const Exception& e : kExceptions)
        if (e.category == c && e.tag == tag) return e.colour;
    for (const PaletteOf& p : kPalettes) {
        if (p.category != c) continue;
        const int i = tag - p.tagOfIndex0;
        // The limit follows the palette's own length, so eyebrow tag 31 gives nothing with 31
        // entries. Glitter tag 5 gives nothing either, as its index would be -10995.
        if (i < 0 || i >= int(p.colours.size())) return std::nullopt;
        // Tested at every index, so a palette cannot hold pure black as a colour.
        if (p.colours[size_t(i)] == Color3B{0, 0, 0}) return std::nullopt;
        return p.colours[size_t(i)];
    }
    // Reached by the categories without a palette: earrings, hair, necklace and crown.
    return std::nullopt;
}

}  // namespace makeup
