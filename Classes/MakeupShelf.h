// The makeup table's thirteen shelves as data: what each category's swatches show, where a page
// puts them, how many pages there are, and the five palettes that colour the swatches and the
// face. The scene (weddingmakeup) builds its shelves and applies its swatches from these tables.
//
// A shelf's swatches carry consecutive tags from firstTag; the first swatch of every shelf but
// the hair is "none". A page shows up to perPage swatches in tag order at its row of slots; a
// swatch that falls beyond the last page (or beyond a short page's slots) is never shown.
#pragma once
#include <optional>
#include <span>
#include <vector>

#include "base/Geometry.h"

namespace makeup {

// In the order of the open-shelf codes (1..11, then 13).
enum Category {
    Blush, Earrings, Eyebrows, EyeColour, Hair, Eyelashes, Eyeliner, Eyeshadow, Lipstick, Necklace, Crown,
    Glitter, kCategories
};

// One picture of a swatch's stack, bottom to top.
struct SwatchLayer {
    const char* picture;  // a "%d" pattern (the swatch's tag) on the accessory shelves
    int z = 110;
    bool tinted = false;  // carries the swatch's palette colour
};

// The slots of one page: the swatches' x in order, all on one row.
struct PageSlots {
    std::vector<float> xs;
    float y;
};

struct Shelf {
    int code;  // the open-shelf code
    Category category;
    const char* name;
    int firstTag, count;
    bool accessory;  // numbered pictures; a colour shelf shows tinted tool pictures
    bool hasNone;    // the first swatch means "none"
    std::vector<SwatchLayer> layers;
    float toolScale;  // times the mean scale, for the colour shelves' tool pictures
    int perPage, pages;
    PageSlots first, later;
    int shortPage = 0;  // a page with slots of its own (on the row of `later`); 0 for none
    std::vector<float> shortPageXs;

    // The slots of page p (1..pages).
    PageSlots slots(int page) const;
    // The index (0-based, in tag order) of the first swatch on page p and how many it shows.
    int firstOnPage(int page) const { return (page - 1) * perPage; }
    int shownOnPage(int page) const;
    // How many swatches some page shows (the rest is never reachable).
    int reachable() const;
    bool isNone(int tag) const { return hasNone && tag == firstTag; }
};

std::span<const Shelf> shelves();
const Shelf* shelf(int code);
const Shelf& shelf(Category c);

// The colour that a swatch of the category applies; nothing for a tag outside its palette (the
// eyebrow swatch 31) and for the accessories. Tag 0 of the eye colour and the eyebrow palettes
// is the face's start colour.
std::optional<eng::Color3B> paletteColour(Category c, int tag);

// The none swatch's picture on the colour shelves.
inline constexpr const char* kNonePicture = "wedding_side_nacklaces_ipad (70).png";
inline constexpr float kNoneScale = 0.6f;  // times the mean scale

}  // namespace makeup
