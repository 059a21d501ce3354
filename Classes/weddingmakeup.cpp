#include "weddingmakeup.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Numbered.h"
#include "SharedState.h"
#include "audio/AudioEngine.h"

using namespace eng;
using namespace makeup;

// ---- layout tables ------------------------------------------------------------------------

// The face in the order it is built (at equal z, later draws on top). The base set of the
// eyeshadow never shows here; the colour layers above it carry the makeup.
const GameLayer::Row<weddingmakeup> weddingmakeup::kFace[] = {
    {&weddingmakeup::background, {"Makeupbg.png", kWindowCentre}},
    {&weddingmakeup::dress, {.picture = "wedding_half_dress1_ipad.png", .at = kWindowCentre, .z = 10}},
    {&weddingmakeup::bride, {"Character1_makeup.png", {379, 512}}},
    {&weddingmakeup::eyebrowBase, {.picture = "makeup_eyebrow_ipad.png", .at = {376, 673}, .tint = {2, 2, 2}}},
    {&weddingmakeup::eyeWhites, {"eye_back_ipad.png", {378, 582}}},
    {&weddingmakeup::irisBase, {"eyeball_half0_ipad.png", {378, 582}}},
    {&weddingmakeup::eyeLineBase, {"eyeline_ipad.png", {385, 569}}},
    {&weddingmakeup::shadowBase1, {.picture = "eyeshade1_ipad.png", .at = {380, 580}, .shown = false}},
    {&weddingmakeup::shadowBase2, {.picture = "eyeshade2_ipad.png", .at = {380, 580}, .shown = false}},
    {&weddingmakeup::shadowBase3, {.picture = "eyeshade3_ipad.png", .at = {380, 580}, .shown = false}},
    {&weddingmakeup::shadowBase4, {.picture = "eyeshade4_ipad.png", .at = {380, 580}, .shown = false}},
    {&weddingmakeup::eyelashes, {.picture = "new _halfeyelash4_ipad.png", .at = {385, 584}, .z = 6, .tint = {0, 0, 0}}},
    {&weddingmakeup::lipsA, {.picture = "lips_ipad.png", .at = {379, 368}, .tint = {255, 160, 160}}},
    {&weddingmakeup::lipsAHighlight, {"lips_white.png", {379, 368}}},
    {&weddingmakeup::lipsAGlitter, {.picture = "lips0_ipad.png", .at = {379, 368}, .shown = false, .tint = {248, 88, 240}}},
    {&weddingmakeup::irisColour, {.picture = "makeup_eyeball_ipad.png", .at = {378, 582}, .z = 5, .tint = {198, 226, 255}}},
    {&weddingmakeup::lipstickLayer, {.picture = "lips_ipad.png", .at = {379, 368}, .shown = false}},
    {&weddingmakeup::glitterLayer, {.picture = "lips0_ipad.png", .at = {379, 368}, .tint = {255, 160, 160}}},
    {&weddingmakeup::glitterHighlight, {"lips_white.png", {379, 368}}},
    {&weddingmakeup::eyebrowColour, {.picture = "makeup_eyebrow_ipad.png", .at = {376, 673}, .tint = {1, 1, 1}}},
    {&weddingmakeup::blushGlow, {.picture = "glow0_ipad.png", .at = {377, 463}, .shown = false}},
    {&weddingmakeup::shadowColour1, {.picture = "eyeshade1_ipad.png", .at = {380, 580}, .shown = false}},
    {&weddingmakeup::shadowColour2, {.picture = "eyeshade2_ipad.png", .at = {380, 580}, .shown = false}},
    {&weddingmakeup::shadowColour3, {.picture = "eyeshade3_ipad.png", .at = {380, 580}, .shown = false}},
    {&weddingmakeup::shadowColour4, {.picture = "eyeshade4_ipad.png", .at = {380, 580}, .shown = false}},
    {&weddingmakeup::eyelinerLayer, {"eyeline_ipad.png", {385, 573}}},
};

// After the worn pictures: the close button and the arrows (off-screen until they are needed;
// the shelf's two arrows stay out of reach until a shelf opens), and the shelf itself.
const GameLayer::Row<weddingmakeup> weddingmakeup::kFixed[] = {
    {&weddingmakeup::closeButton, {.picture = "makeoverclose.png", .at = kParkedPoint, .z = 120}},
    {&weddingmakeup::shelfNext, {.picture = "next.png", .at = kParkedPoint, .z = 100}},
    {&weddingmakeup::shelfPrevious, {.picture = "next.png", .at = kParkedPoint, .z = 100}},
    {&weddingmakeup::groupNext, {.picture = "next.png", .at = {700, 250}, .z = 100}},
    {&weddingmakeup::groupPrevious, {.picture = "next.png", .at = {100, 250}, .z = 100, .shown = false}},
    {&weddingmakeup::shelfBoard, {.picture = "myshelf.png", .at = {383, 45}, .z = 100}},
};

namespace {

using Scene = weddingmakeup;
using Slot = Sprite* Scene::*;

// What the bride wears at the table, numbered by the shared state; the shelves change it.
struct Worn {
    Category category;
    Slot sprite;
    // Used as a printf format with one int argument, so it must hold exactly one %d.
    const char* pattern;
    // Points at the shared global itself: addWorn() reads it to dress her, and wear() writes the
    // new choice back through it.
    int* number;
    Vec2 at;
    int z;
};
const Worn kWorn[] = {
    {Hair, &Scene::hair, "makeup_hair_ipad (%d).png", &var_hair_pass, {378, 511}, 10},
    {Earrings, &Scene::earrings, "wedding_half_earring_ipad (%d).png", &var_earring_pass, GameLayer::kWindowCentre, 15},
    {Necklace, &Scene::necklace, "wedding_half_nacklaces_ipad (%d).png", &var_nackless_pass, GameLayer::kWindowCentre,
     25},
    {Crown, &Scene::crown, "wedding_half_crown%d_ipad.png", &var_crown_pass, GameLayer::kWindowCentre, 106},
};

// The category buttons: the group each shows in, its picture and place, and what it opens.
struct CategoryButton {
    Category category;
    int group;
    const char* picture;
    Vec2 at;
    void (Scene::*open)();
};
const CategoryButton kButtons[] = {
    {Blush, 1, "makeup_blush_btn.png", {100, 100}, &Scene::blush_method},
    {Earrings, 1, "btn_earring.png", {400, 100}, &Scene::earring_method},
    {Eyebrows, 1, "makeup_eyebrow_btn.png", {650, 60}, &Scene::eyebrow_method},
    {EyeColour, 2, "eyeball_box_btn.png", {100, 100}, &Scene::eyes_metohd},
    {Hair, 2, "btn_hair.png", {400, 80}, &Scene::hair_metohd},
    {Eyelashes, 2, "makeup_eyelash_btn.png", {650, 100}, &Scene::eyelash_metohd},
    {Eyeliner, 3, "makeup_eyeliner_btn.png", {80, 100}, &Scene::eyeliner_method},
    {Eyeshadow, 3, "makeup_eyeshade_btn.png", {265, 100}, &Scene::eyeshadow_method},
    {Lipstick, 3, "makeup_lipsstick_btn.png", {500, 100}, &Scene::lipstick_method},
    {Necklace, 3, "btn_nacklaces.png", {700, 90}, &Scene::nackless_method},
    {Crown, 4, "btn_crown.png", {200, 100}, &Scene::crown_method},
    {Glitter, 4, "star_lipsstick_btn.png", {550, 100}, &Scene::lipstickstar_method},
};

// What a swatch of each shelf calls.
struct Apply {
    // Ties a shelf's category to the method its swatches call; makeSwatch() looks the row up once
    // per swatch.
    Category category;
    void (Scene::*apply)(MenuItem*);
};
// Each category that has a shelf needs a row here, because makeSwatch() uses the search result
// without testing for a miss.
const Apply kApply[] = {
    {Blush, &Scene::change_blushes},     {Earrings, &Scene::change_earring},     {Eyebrows, &Scene::change_eyebrows},
    {EyeColour, &Scene::change_eyes},    {Hair, &Scene::change_hair},            {Eyelashes, &Scene::change_eyelashes},
    {Eyeliner, &Scene::change_eyeliner}, {Eyeshadow, &Scene::change_eyeshadow},  {Lipstick, &Scene::change_lipstick},
    {Necklace, &Scene::change_nackless}, {Crown, &Scene::change_crown},          {Glitter, &Scene::change_starlipstick},
};

const Color3B kLipsPink{255, 160, 160};
const Color3B kBrowsUntouched{1, 1, 1};

// ---- the colour swatches ----
// What a tap on a colour swatch does to the face. Every tap first does `always`; a colour then
// shows and hides its layers, tints `tinted` with the swatch's colour (a tag outside the palette
// keeps the colour), sets the category's none flag to 2, clears what it gives way to and stores
// the first tinted layer's colour as read back (its 0 channels as 1); the none swatch does
// `onNone`, tints with `noneTint` (if any) and sets the flag to 1. A category whose none swatch
// is a colour of its own (the eyes' start colour) takes the colour path for it.
struct Effect {
    std::vector<Slot> shown = {}, hidden = {};
    Colour cleared = Colour::kCount;  // kCount: none
};
struct ColourRule {
    Category category;
    Colour stored;
    std::vector<Slot> tinted;
    Effect always = {}, onColour = {}, onNone = {};
    std::optional<Color3B> noneTint = {};
    bool noneIsAColour = false;
    int* chosenFlag = nullptr;  // set to 1 by a colour
};
const ColourRule kColourRules[] = {
    {.category = Lipstick, .stored = Colour::Lipstick, .tinted = {&Scene::lipstickLayer},
     .onColour = {.shown = {&Scene::lipstickLayer, &Scene::glitterHighlight}, .hidden = {&Scene::glitterLayer},
                  .cleared = Colour::Glitter},
     .noneTint = kLipsPink},
    // Both kinds of lipstick give way to the glitter, none included: the dress-up room then
    // shows the plain lips the table shows, not an older lipstick.
    {.category = Glitter, .stored = Colour::Glitter, .tinted = {&Scene::glitterLayer},
     .always = {.shown = {&Scene::glitterLayer}, .hidden = {&Scene::lipsA, &Scene::lipsAGlitter},
                .cleared = Colour::Lipstick},
     .onColour = {.shown = {&Scene::glitterHighlight}},
     .onNone = {.hidden = {&Scene::lipstickLayer}},
     .noneTint = kLipsPink},
    // The none swatch turns the line off; its colour stays stored.
    {.category = Eyeliner, .stored = Colour::Eyeliner, .tinted = {&Scene::eyelinerLayer},
     .onColour = {.shown = {&Scene::eyelinerLayer}},
     .onNone = {.hidden = {&Scene::eyelinerLayer}}},
    {.category = Eyeshadow, .stored = Colour::Eyeshadow,
     .tinted = {&Scene::shadowColour1, &Scene::shadowColour2, &Scene::shadowColour3, &Scene::shadowColour4},
     .onColour = {.shown = {&Scene::shadowColour1},
                  .hidden = {&Scene::shadowColour2, &Scene::shadowColour3, &Scene::shadowColour4}},
     .onNone = {.hidden = {&Scene::shadowBase1, &Scene::shadowBase2, &Scene::shadowBase3, &Scene::shadowBase4,
                           &Scene::shadowColour1, &Scene::shadowColour2, &Scene::shadowColour3,
                           &Scene::shadowColour4}}},
    // The lashes keep their colour when none is tapped; nothing is written either.
    {.category = Eyelashes, .stored = Colour::Eyelash, .tinted = {&Scene::eyelashes}, .chosenFlag = &chk_eyelash},
    // The none swatch puts the start colour back, and it is stored like any other.
    {.category = EyeColour, .stored = Colour::Eye, .tinted = {&Scene::irisColour}, .noneIsAColour = true},
    // The last swatch is beyond the palette: it keeps the brows' colour.
    {.category = Eyebrows, .stored = Colour::Eyebrow, .tinted = {&Scene::eyebrowColour}, .noneTint = kBrowsUntouched},
    {.category = Blush, .stored = Colour::Blush, .tinted = {&Scene::blushGlow},
     .onColour = {.shown = {&Scene::blushGlow}},
     .onNone = {.hidden = {&Scene::blushGlow}}},
};

const ColourRule* colourRule(Category c) {
    for (const ColourRule& r : kColourRules)
        if (r.category == c) return &r;
    return nullptr;
}

void store(Colour category, Color3B c) {
    const ColourCategory& cc = colourCategory(category);
    *cc.r = c.r;
    *cc.g = c.g;
    *cc.b = c.b;
}
// The dress-up room takes a stored colour only when every channel is above 0 (0 is the mark of
// nothing chosen): a chosen colour keeps each 0 channel as 1, which looks the same, so every
// choice carries over. Clearing a colour still stores 0s.
Color3B chosenColour(Color3B c) {
    return {std::max<uint8_t>(c.r, 1), std::max<uint8_t>(c.g, 1), std::max<uint8_t>(c.b, 1)};
}
// 1: the none swatch was chosen last; 2: a colour.
void setNoneFlag(Colour category, int flag) {
    if (int* none = colourCategory(category).none) *none = flag;
}

}  // namespace

// ---- build --------------------------------------------------------------------------------

bool weddingmakeup::init() {
    initFrame("Brindelle_Makeup");
    audio()->stopAllEffects();

    addBackButton();
    addRows(kFace, [](Sprite* weddingmakeup::*slot) {
        const bool chosen = slot == &weddingmakeup::bride && char_color_check >= 1 && char_color_check <= 3;
        return chosen ? numbered("Character%d_makeup.png", char_color_check) : std::string();
    });
    addNextButton();
    addWorn();
    addRows(kFixed);
    closeButton->setScale(meanScale(), sx);
    for (Sprite* arrow : {shelfPrevious, groupPrevious}) arrow->setFlipX(true);
    categoryShelves.setCloseButton(closeButton, design(714, 350), true);
    categoryShelves.setGroupArrows(groupNext, design(700, 250), groupPrevious, design(100, 250), true);
    categoryShelves.setPageArrows(shelfNext, design(700, 250), shelfPrevious, design(100, 250));

    addCategoryButtons();
    create_all_item_objects();

    applyMusicRule(MusicRule::ResumeOrPause);
    schedule("method_zoom_in_zoom_out", [this](float) { method_zoom_in_zoom_out(); });
    return true;
}

void weddingmakeup::addWorn() {
    for (const Worn& w : kWorn) {
        const std::string picture = numbered(w.pattern, *w.number);
        this->*w.sprite = addRow({.picture = picture.c_str(), .at = w.at, .z = w.z});
    }
}

void weddingmakeup::addCategoryButtons() {
    for (const CategoryButton& b : kButtons) {
        const Button button =
            addButton(b.picture, b.at, 110, Fit::axes(), [this, open = b.open](MenuItem*) { (this->*open)(); });
        categoryMenus[b.category] = button.menu;
        categoryShelves.addButton(b.category, b.group, button.menu, design(b.at));
    }
    categoryShelves.showGroup(1);
}

void weddingmakeup::create_all_item_objects() {
    for (const Shelf& shelf : shelves()) buildShelf(shelf);
}

void weddingmakeup::buildShelf(const Shelf& shelf) {
    for (int i = 0; i < shelf.count; ++i) addSwatch(shelf, shelf.firstTag + i);
    const auto& swatches = this->categoryShelves.shelf(shelf.category).items;
    for (int page = 1; page <= shelf.pages; ++page) {
        const PageSlots slots = shelf.slots(page);
        for (int k = 0; k < shelf.shownOnPage(page); ++k)
            this->categoryShelves.place(shelf.category, page, swatches[size_t(shelf.firstOnPage(page) + k)],
                                design(slots.xs[size_t(k)], slots.y));
    }
}

void weddingmakeup::addSwatch(const Shelf& shelf, int swatchTag) {
    const auto apply = std::find_if(std::begin(kApply), std::end(kApply),
                                    [&](const Apply& a) { return a.category == shelf.category; })->apply;
    const bool none = !shelf.accessory && shelf.isNone(swatchTag);
    const auto colour = shelf.accessory ? std::nullopt : paletteColour(shelf.category, swatchTag);
    std::vector<CategoryShelves::Layer> layers;
    for (const SwatchLayer& layer : shelf.layers) {
        const bool top = &layer == &shelf.layers.back();
        const std::string picture =
            shelf.accessory ? numbered(layer.picture, swatchTag) : none ? kNonePicture : layer.picture;
        MenuItem::Callback callback;
        if (top) callback = [this, apply](MenuItem* item) { (this->*apply)(item); };
        auto* item = MenuItemSprite::create(picture, picture, callback);
        if (shelf.accessory) item->setScale(sx, sy);
        else item->setScale(meanScale() * (none ? kNoneScale : shelf.toolScale));
        if (!none && layer.tinted && colour) item->setColor(*colour);
        if (top) item->setTag(swatchTag);
        layers.push_back({item, layer.z});
    }
    this->categoryShelves.addItem(shelf.category, swatchTag, layers);
}

// ---- shelves ------------------------------------------------------------------------------------

void weddingmakeup::openShelf(int code) {
    if (const Shelf* shelf = makeup::shelf(code)) categoryShelves.open(shelf->category, code);
}

void weddingmakeup::closeShelf() { categoryShelves.close(); }

// ---- completion --------------------------------------------------------------------------------

void weddingmakeup::method_zoom_in_zoom_out() {
    if (categoryShelves.complete()) celebrateCompletion(nextButton);
}

// ---- what a swatch applies ----------------------------------------------------------------------

bool weddingmakeup::choose(Category c, MenuItem* item) {
    const int swatchTag = item->getTag();
    const bool none = makeup::shelf(c).isNone(swatchTag);
    if (Swatch* swatch = categoryShelves.choose(c, swatchTag); swatch && !none)
        for (MenuItemSprite* layer : swatch->items) pulse(layer, 0.9f, 1.0f);
    // Blush counts for the celebration whatever was tapped, none included.
    if (!none || c == Blush) categoryShelves.markUsed(c);
    chosen[c] = c == Glitter ? swatchTag - makeup::shelf(c).firstTag : swatchTag;
    return !none;
}

void weddingmakeup::applyColour(Category c, MenuItem* item) {
    const ColourRule* rule = colourRule(c);
    const bool colour = choose(c, item);
    if (!rule) return;
    auto show = [this](const Effect& e) {
        for (Slot s : e.shown) (this->*s)->setVisible(true);
        for (Slot s : e.hidden) (this->*s)->setVisible(false);
        if (e.cleared != Colour::kCount) store(e.cleared, {0, 0, 0});
    };
    show(rule->always);
    if (!colour && !rule->noneIsAColour) {
        show(rule->onNone);
        if (rule->noneTint)
            for (Slot s : rule->tinted) (this->*s)->setColor(*rule->noneTint);
        setNoneFlag(rule->stored, 1);
        return;
    }
    show(rule->onColour);
    if (const auto tint = paletteColour(c, item->getTag()))
        for (Slot s : rule->tinted) (this->*s)->setColor(*tint);
    setNoneFlag(rule->stored, 2);
    if (rule->chosenFlag) *rule->chosenFlag = 1;
    store(rule->stored, chosenColour((this->*rule->tinted.front())->getColor()));
}

// ---- accessories and hair ---------------------------------------------------------------------------
// Picture 0 of the crowns, earrings and necklaces is nothing worn.

void weddingmakeup::wear(Category c, MenuItem* item) {
    choose(c, item);
    const int swatchTag = item->getTag();
    for (const Worn& w : kWorn) {
        if (w.category != c) continue;
        *w.number = swatchTag;
        (this->*w.sprite)->setTexture(numbered(w.pattern, swatchTag));  // the box follows the new picture
    }
}
