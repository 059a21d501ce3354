/*
 * Runs the bride's makeup table: a layered face, the pieces she wears, and shelves of swatches
 * that change both. Category buttons come in groups that the arrows step through; a button opens
 * its shelf, which is paged until the close button brings the same group back. A tapped swatch
 * reaches its change_ method, which passes through choose() for the pulse and the progress flag,
 * then either tints a face layer or swaps a worn picture. Results are written to the shared
 * globals as they happen, so nothing is left to save on leaving. Once every progress flag is set,
 * a scheduled check plays the celebration and starts the count again.
 */
#include "weddingmakeup.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "SharedState.h"
#include "audio/AudioEngine.h"
#include "scene/ParticleSystem.h"

using namespace eng;
using namespace makeup;

// ---- layout tables ------------------------------------------------------------------------

// The face in the order it is built (at equal z, later draws on top). The base set of the
// eyeshadow never shows here; the colour layers above it carry the makeup.
const GameLayer::Row<weddingmakeup> weddingmakeup::kFace[] = {
    {&weddingmakeup::background, {"Makeupbg.png", kWindowCentre}},
    {&weddingmakeup::dress, {"wedding_half_dress1_ipad.png", kWindowCentre, 10}},
    {&weddingmakeup::bride, {"Character1_makeup.png", {379, 512}}},
    {&weddingmakeup::eyebrowBase, {"makeup_eyebrow_ipad.png", {376, 673}, 0, true, Fit::axes(), {2, 2, 2}}},
    {&weddingmakeup::eyeWhites, {"eye_back_ipad.png", {378, 582}}},
    {&weddingmakeup::irisBase, {"eyeball_half0_ipad.png", {378, 582}}},
    {&weddingmakeup::eyeLineBase, {"eyeline_ipad.png", {385, 569}}},
    {&weddingmakeup::shadowBase1, {"eyeshade1_ipad.png", {380, 580}, 0, false}},
    {&weddingmakeup::shadowBase2, {"eyeshade2_ipad.png", {380, 580}, 0, false}},
    {&weddingmakeup::shadowBase3, {"eyeshade3_ipad.png", {380, 580}, 0, false}},
    {&weddingmakeup::shadowBase4, {"eyeshade4_ipad.png", {380, 580}, 0, false}},
    {&weddingmakeup::eyelashes, {"new _halfeyelash4_ipad.png", {385, 584}, 6, true, Fit::axes(), {0, 0, 0}}},
    {&weddingmakeup::lipsA, {"lips_ipad.png", {379, 368}, 0, true, Fit::axes(), {255, 160, 160}}},
    {&weddingmakeup::lipsAHighlight, {"lips_white.png", {379, 368}}},
    {&weddingmakeup::lipsAGlitter, {"lips0_ipad.png", {379, 368}, 0, false, Fit::axes(), {248, 88, 240}}},
    {&weddingmakeup::irisColour, {"makeup_eyeball_ipad.png", {378, 582}, 5, true, Fit::axes(), {198, 226, 255}}},
    {&weddingmakeup::lipstickLayer, {"lips_ipad.png", {379, 368}, 0, false}},
    {&weddingmakeup::glitterLayer, {"lips0_ipad.png", {379, 368}, 0, true, Fit::axes(), {255, 160, 160}}},
    {&weddingmakeup::glitterHighlight, {"lips_white.png", {379, 368}}},
    {&weddingmakeup::eyebrowColour, {"makeup_eyebrow_ipad.png", {376, 673}, 0, true, Fit::axes(), {1, 1, 1}}},
    {&weddingmakeup::blushGlow, {"glow0_ipad.png", {377, 463}, 0, false}},
    {&weddingmakeup::shadowColour1, {"eyeshade1_ipad.png", {380, 580}, 0, false}},
    {&weddingmakeup::shadowColour2, {"eyeshade2_ipad.png", {380, 580}, 0, false}},
    {&weddingmakeup::shadowColour3, {"eyeshade3_ipad.png", {380, 580}, 0, false}},
    {&weddingmakeup::shadowColour4, {"eyeshade4_ipad.png", {380, 580}, 0, false}},
    {&weddingmakeup::eyelinerLayer, {"eyeline_ipad.png", {385, 573}}},
};

// After the worn pictures: the close button and the arrows (off-screen until they are needed;
// the shelf's two arrows stay out of reach until a shelf opens), and the shelf itself.
const GameLayer::Row<weddingmakeup> weddingmakeup::kFixed[] = {
    {&weddingmakeup::closeButton, {"makeoverclose.png", kParkedPoint, 120}},
    {&weddingmakeup::shelfNext, {"next.png", kParkedPoint, 100}},
    {&weddingmakeup::shelfPrevious, {"next.png", kParkedPoint, 100}},
    {&weddingmakeup::groupNext, {"next.png", {700, 250}, 100}},
    {&weddingmakeup::groupPrevious, {"next.png", {100, 250}, 100, false}},
    {&weddingmakeup::shelfBoard, {"myshelf.png", {383, 45}, 100}},
};

namespace {

using Scene = weddingmakeup;

// What the bride wears at the table, numbered by the shared state; the shelves change it.
struct Worn {
    Category category;
    Sprite* Scene::*sprite;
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

// One button of the table. Its group decides when showGroup() shows it, and its open method is
// called when it is tapped.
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

// Indexed by char_color_check - 1, so a value of 2 picks the second picture.
const char* const kBrides[] = {"Character1_makeup.png", "Character2_makeup.png", "Character3_makeup.png"};

const Vec2 kCloseAt{714, 350};
// The group arrows and the shelf arrows share these two places. The pairs must therefore never be
// out together: openShelf() parks the group pair and closeShelf() parks the shelf pair.
const Vec2 kNextArrowAt{700, 250};
const Vec2 kPreviousArrowAt{100, 250};
const Vec2 kCelebrationAt{384, 512};
// Equal to the tint glitterLayer and lipsA are built with in kFace, so choosing none returns the
// lips to their starting look. Change the two together.
const Color3B kLipsPink{255, 160, 160};
// The tint eyebrowColour starts with in kFace; the none swatch puts it back.
const Color3B kBrowsUntouched{1, 1, 1};
const float kPulseLow = 0.9f;

// Fills the number into a picture name: "wedding_half_crown%d_ipad.png" with 3 gives
// "wedding_half_crown3_ipad.png". A result longer than 95 characters would be cut short, not
// overflow.
std::string numbered(const char* pattern, int n) {
    char name[96];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

// ---- the shared colour globals ----
const ColourCategory& colours(const char* name) { return *colourCategory(name); }

// Writes the three channels through the category's pointers, so the globals change at once. The
// name must be a known category, since the lookup result is dereferenced untested.
void store(const char* category, Color3B c) {
    const ColourCategory& cc = colours(category);
    *cc.r = c.r;
    *cc.g = c.g;
    *cc.b = c.b;
}
void clearColour(const char* category) { store(category, {0, 0, 0}); }
// 1: the none swatch was chosen last; 2: a colour.
void setNoneFlag(const char* category, int flag) {
    // A category may have no flag of this kind; its pointer is then null and the call does
    // nothing.
    if (int* none = colours(category).none) *none = flag;
}

}  // namespace

// ---- build --------------------------------------------------------------------------------

bool weddingmakeup::init() {
    // The order below matters. The bride must exist before her texture is swapped, and rows of
    // equal z draw in the order they are added. The arrows of kFixed must exist before the buttons
    // and shelves are built, because showGroup() moves the group pair and each pager is handed the
    // shelf pair.
    initFrame("Brindelle_Makeup");
    audio()->stopAllEffects();

    addBackButton();
    addRows(kFace);
    addNextButton();
    // Values outside 1 to 3 keep the first bride, which kFace already loaded.
    if (char_color_check >= 1 && char_color_check <= 3) bride->setTexture(kBrides[char_color_check - 1]);
    addWorn();
    addRows(kFixed);
    closeButton->setScale(meanScale(), sx);
    for (Sprite* arrow : {shelfPrevious, groupPrevious}) arrow->setFlipX(true);

    addCategoryButtons();
    create_all_item_objects();

    applyMusicRule(MusicRule::ResumeOrPause);
    // The flags are polled from the scheduler, so the change_ methods need not know about the
    // celebration.
    schedule("method_zoom_in_zoom_out", [this](float) { method_zoom_in_zoom_out(); });
    return true;
}

void weddingmakeup::addWorn() {
    for (const Worn& w : kWorn) {
        // The number comes from the shared state, so a piece chosen earlier is worn again when the
        // scene is built.
        const std::string picture = numbered(w.pattern, *w.number);
        this->*w.sprite = addRow({picture.c_str(), w.at, w.z});
    }
}

void weddingmakeup::addCategoryButtons() {
    for (const CategoryButton& b : kButtons) {
        // The button's method pointer is copied into the lambda, which is called long after this
        // loop has ended.
        auto* item = MenuItemSprite::create(b.picture, b.picture, [this, open = b.open](MenuItem*) { (this->*open)(); });
        item->setScale(sx, sy);
        Menu* menu = Menu::create({item});
        menu->setPosition(design(b.at));
        addChild(menu, 110);
        // Filed by category, not by table order, so showGroup() can find a button's menu from its
        // row.
        categoryMenus[b.category] = menu;
    }
    // The menus are created visible and enabled; this leaves just the first group on show and
    // places the arrows to match.
    showGroup(1);
}

void weddingmakeup::create_all_item_objects() {
    for (const Shelf& shelf : shelves()) {
        ShelfView& view = views[shelf.category];
        // The view keeps the address, so the shelf table has to outlive the scene.
        view.shelf = &shelf;
        buildShelf(view);
    }
}

// Makes the swatches in tag order, then gives the pager a place for each. Index i holds tag
// firstTag + i, and firstOnPage() is used as an index into that same order: with a first tag of 5,
// tag 7 sits at index 2. The panels of a layered swatch all get the same slot, so they move as
// one.
void weddingmakeup::buildShelf(ShelfView& view) {
    const Shelf& shelf = *view.shelf;
    for (int i = 0; i < shelf.count; ++i) view.swatches.push_back(makeSwatch(shelf, shelf.firstTag + i));
    for (int page = 1; page <= shelf.pages; ++page) {
        const PageSlots slots = shelf.slots(page);
        for (int k = 0; k < shelf.shownOnPage(page); ++k)
            for (MenuPanel* panel : view.swatches[size_t(shelf.firstOnPage(page) + k)].panels)
                view.pager.add(page, panel, design(slots.xs[size_t(k)], slots.y));
    }
    // All the pagers share one pair of arrow sprites; touchBegan() turns just the open shelf's
    // pager.
    view.pager.setArrows(shelfNext, design(kNextArrowAt), shelfPrevious, design(kPreviousArrowAt));
}

// Builds one swatch as a stack of panels, one for each layer of the shelf. Accessories show their
// own numbered picture, the none swatch shows the none picture, and the others show the layer's
// picture, tinted from the palette where the layer asks for it.
weddingmakeup::Swatch weddingmakeup::makeSwatch(const Shelf& shelf, int tag) {
    const auto apply = std::find_if(std::begin(kApply), std::end(kApply),
                                    [&](const Apply& a) { return a.category == shelf.category; })->apply;
    const bool none = !shelf.accessory && shelf.isNone(tag);
    const auto colour = shelf.accessory ? std::nullopt : paletteColour(shelf.category, tag);
    Swatch swatch;
    swatch.tag = tag;
    for (const SwatchLayer& layer : shelf.layers) {
        // Compares addresses to find the last layer, so the loop has to take the layers by
        // reference.
        const bool top = &layer == &shelf.layers.back();
        const std::string picture = shelf.accessory ? numbered(layer.picture, tag) : none ? kNonePicture : layer.picture;
        MenuItem::Callback callback;
        // Just the top layer calls back, so one tap applies the swatch once. It also carries the
        // tag that the change_ methods read from the item.
        if (top) callback = [this, apply](MenuItem* item) { (this->*apply)(item); };
        auto* item = MenuItemSprite::create(picture, picture, callback);
        // Accessories stretch by each axis separately like the worn pictures' layout; tools use
        // the mean scale on both axes and keep their proportions.
        if (shelf.accessory) item->setScale(sx, sy);
        else item->setScale(meanScale() * (none ? kNoneScale : shelf.toolScale));
        if (!none && layer.tinted && colour) item->setColor(*colour);
        if (top) item->setTag(tag);
        MenuPanel* panel = MenuPanel::create({item});
        // Starts off the screen; the pager brings it in when its page is shown.
        park(panel);
        addChild(panel, layer.z);
        swatch.panels.push_back(panel);
        swatch.items.push_back(item);
    }
    return swatch;
}

// ---- category groups and shelves ---------------------------------------------------------------

void weddingmakeup::showAt(Node* n, Vec2 designPoint) {
    n->setPosition(design(designPoint));
    n->setVisible(true);
}

void weddingmakeup::hide(Node* n) {
    // Moved away as well as hidden, so that a touch test against its box no longer finds it at its
    // old place.
    park(n);
    n->setVisible(false);
}

void weddingmakeup::method_hide_buttons() {
    for (Menu* menu : categoryMenus) {
        menu->setVisible(false);
        // Disabled as well as hidden, so the buttons of the other groups take no taps; showGroup()
        // has to undo both.
        menu->setEnabled(false);
    }
}

// Group g's buttons alone on show, with the arrows that lead to the groups beside it.
void weddingmakeup::showGroup(int g) {
    method_hide_buttons();
    for (const CategoryButton& b : kButtons) {
        if (b.group != g) continue;
        categoryMenus[b.category]->setVisible(true);
        categoryMenus[b.category]->setEnabled(true);
    }
    // The ends have no arrow leading past them: group 1 has no previous arrow, and group kGroups
    // has no next one.
    if (g < kGroups) showAt(groupNext, kNextArrowAt);
    else hide(groupNext);
    if (g > 1) showAt(groupPrevious, kPreviousArrowAt);
    else hide(groupPrevious);
    // Remembered while a shelf is open, so closeShelf() knows which group to return to.
    groupOnShow = g;
}

// Covers every page of every shelf, so callers need not know which one was out.
void weddingmakeup::hide_all_items() {
    for (const ShelfView& view : views)
        for (const Swatch& swatch : view.swatches)
            for (MenuPanel* panel : swatch.panels) park(panel);
}

// Goes from the open code to the shelf and then to its category, because views is indexed by
// category and not by code. Null when the code names no shelf.
weddingmakeup::ShelfView* weddingmakeup::openView() {
    const Shelf* shelf = makeup::shelf(openCode);
    return shelf ? &views[shelf->category] : nullptr;
}

int weddingmakeup::shelfPage() const {
    const Shelf* shelf = makeup::shelf(openCode);
    return shelf ? views[shelf->category].pager.page() : 1;
}

void weddingmakeup::openShelf(int code) {
    const Shelf* shelf = makeup::shelf(code);
    // An unknown code leaves the table untouched, since nothing has been hidden yet.
    if (!shelf) return;
    method_hide_buttons();
    // Has to come before showPage(), or it would park the page just laid out.
    hide_all_items();
    closeButton->setPosition(design(kCloseAt));
    // Opening and closing leave the group alone: closing comes back to it.
    park(groupNext);
    park(groupPrevious);
    openCode = code;
    views[shelf->category].pager.showPage(1);
}

// The order is deliberate. openView() depends on openCode, so the pager is reset before the code
// is cleared. Resetting it lays page 1 out on the screen, so the panels and the shelf arrows are
// parked after that, and the group comes back last.
void weddingmakeup::closeShelf() {
    for (const ShelfView& view : views)
        for (const Swatch& swatch : view.swatches)
            for (MenuItemSprite* item : swatch.items) stopPulse(item);
    park(closeButton);
    if (ShelfView* view = openView()) view->pager.showPage(1);  // back to page 1, then away
    hide_all_items();
    park(shelfNext);
    park(shelfPrevious);
    openCode = 0;
    showGroup(groupOnShow);
}

void weddingmakeup::touchBegan(Vec2 p) {
    // The shelf arrows page only the open shelf (they are out of reach while none is open).
    if (ShelfView* view = openView()) view->pager.turn(p);
    if (hits(closeButton, p)) closeShelf();
    if (hits(groupNext, p)) {
        // Showing the new group can put the previous arrow on the screen; the else-if keeps this
        // same touch from being tested against it, so one touch moves one group at most.
        if (groupOnShow < kGroups) showGroup(groupOnShow + 1);
    } else if (hits(groupPrevious, p)) {
        if (groupOnShow > 1) showGroup(groupOnShow - 1);
    }
}

// ---- completion --------------------------------------------------------------------------------

void weddingmakeup::method_zoom_in_zoom_out() {
    // Waits until every category's flag is set. Tapping one category repeatedly adds nothing, as
    // its flag is already true.
    if (!std::all_of(std::begin(usedFlags), std::end(usedFlags), [](bool u) { return u; })) return;
    celebrate();
    // Cleared straight away: otherwise the next check would celebrate again. Another celebration
    // needs a full new round.
    std::fill(std::begin(usedFlags), std::end(usedFlags), false);
}

void weddingmakeup::celebrate() {
    pulse(nextButton, kPulseLow, 1.0f);
    // The burst may give no particle system; the pulse on the next button has then still started.
    if (ParticleSystem* ps = burst("PhaseCompleteParticle.plist", kCelebrationAt, 5000)) ps->setScale(sx, sy);
}

// ---- the pulse step ----------------------------------------------------------------------------

weddingmakeup::Swatch* weddingmakeup::swatchOf(Category c, int tag) {
    // Matched by tag, not by position; null when the shelf has no such swatch.
    for (Swatch& s : views[c].swatches)
        if (s.tag == tag) return &s;
    return nullptr;
}

void weddingmakeup::stopShelfPulses(Category c) {
    for (const Swatch& swatch : views[c].swatches)
        for (MenuItemSprite* item : swatch.items) stopPulse(item);
}

// The shared first step of every change_ method. It moves the pulse to the tapped swatch, marks
// the category as used and records the choice. Returns false for the none swatch, which lets the
// caller undo its layer instead of tinting it.
bool weddingmakeup::choose(Category c, MenuItem* item) {
    const int tag = item->getTag();
    const bool none = makeup::shelf(c).isNone(tag);
    // Stopped even when none is tapped, so the earlier choice no longer looks selected.
    stopShelfPulses(c);
    if (!none)
        if (Swatch* swatch = swatchOf(c, tag))
            for (MenuItemSprite* layer : swatch->items) pulse(layer, kPulseLow, 1.0f);
    // Blush counts for the celebration whatever was tapped, none included.
    if (!none || c == Blush) usedFlags[c] = true;
    // Glitter is recorded as an offset from its shelf's first tag, the others as the tag itself.
    // If the first tag were 40, tag 43 would be kept as 3.
    chosen[c] = c == Glitter ? tag - makeup::shelf(c).firstTag : tag;
    return !none;
}

void weddingmakeup::tint(Sprite* s, Category c, int tag) {
    // A tag without a palette colour leaves the sprite as it was, so a caller that then stores the
    // sprite's colour stores the one already there.
    if (auto colour = paletteColour(c, tag)) s->setColor(*colour);
}

// ---- makeup ---------------------------------------------------------------------------------------
// Every colour is stored as read back from the tinted sprite.

void weddingmakeup::change_lipstick(MenuItem* item) {
    if (!choose(Lipstick, item)) {
        lipstickLayer->setColor(kLipsPink);
        setNoneFlag("lipstick", 1);
        return;
    }
    lipstickLayer->setVisible(true);
    glitterHighlight->setVisible(true);
    // glitterLayer comes later than lipstickLayer in kFace at the same z, so left visible it would
    // cover the new lipstick.
    glitterLayer->setVisible(false);
    tint(lipstickLayer, Lipstick, item->getTag());
    setNoneFlag("lipstick", 2);
    // Lipstick and glitter replace each other: storing one blanks the other's colour.
    clearColour("starlipstick");
    store("lipstick", lipstickLayer->getColor());
}

void weddingmakeup::change_starlipstick(MenuItem* item) {
    // The result is kept for later because the layer changes that follow apply to none as well as
    // to a colour.
    const bool colour = choose(Glitter, item);
    lipsA->setVisible(false);
    lipsAGlitter->setVisible(false);
    glitterLayer->setVisible(true);
    // Both kinds of lipstick give way to the glitter, none included: the dress-up room then
    // shows the plain lips the table shows, not an older lipstick.
    clearColour("lipstick");
    if (!colour) {
        // None leaves the glitter layer in plain pink as the visible lips, with the lipstick under
        // it switched off.
        lipstickLayer->setVisible(false);
        glitterLayer->setColor(kLipsPink);
        setNoneFlag("starlipstick", 1);
        return;
    }
    glitterHighlight->setVisible(true);
    tint(glitterLayer, Glitter, item->getTag());
    setNoneFlag("starlipstick", 2);
    store("starlipstick", glitterLayer->getColor());
}

void weddingmakeup::change_eyeliner(MenuItem* item) {
    if (!choose(Eyeliner, item)) {
        // The colour stays stored: only the flag says the line is off.
        eyelinerLayer->setVisible(false);
        setNoneFlag("eyeliner", 1);
        return;
    }
    // Needed after none, which hid the line; tinting alone would not bring it back.
    eyelinerLayer->setVisible(true);
    tint(eyelinerLayer, Eyeliner, item->getTag());
    setNoneFlag("eyeliner", 2);
    store("eyeliner", eyelinerLayer->getColor());
}

void weddingmakeup::change_eyeshadow(MenuItem* item) {
    Sprite* const colourSet[] = {shadowColour1, shadowColour2, shadowColour3, shadowColour4};
    if (!choose(Eyeshadow, item)) {
        // These base layers are built hidden, and no colour choice turns them on.
        for (Sprite* s : {shadowBase1, shadowBase2, shadowBase3, shadowBase4}) s->setVisible(false);
        for (Sprite* s : colourSet) s->setVisible(false);
        setNoneFlag("eyeshadow", 1);
        return;
    }
    for (Sprite* s : colourSet) {
        // One layer of the four is shown, but all four take the tint, so their colours stay in
        // step.
        s->setVisible(s == shadowColour1);
        tint(s, Eyeshadow, item->getTag());
    }
    setNoneFlag("eyeshadow", 2);
    store("eyeshadow", shadowColour1->getColor());
}

void weddingmakeup::change_eyelashes(MenuItem* item) {
    // The lashes keep their colour when none is tapped; nothing is written either.
    if (!choose(Eyelashes, item)) return;
    tint(eyelashes, Eyelashes, item->getTag());
    eyelashColour = eyelashes->getColor();
    // Set once a lash colour is chosen; the none swatch returns before this line and does not
    // reset it.
    chk_eyelash = 1;
    store("eyelash", eyelashColour);
}

void weddingmakeup::change_eyes(MenuItem* item) {
    // The none swatch puts the start colour back, and it is stored like any other.
    choose(EyeColour, item);
    // Runs for none as well, unlike the other makeup: choose()'s result is ignored here and no
    // none flag is written.
    tint(irisColour, EyeColour, item->getTag());
    store("eye", irisColour->getColor());
}

void weddingmakeup::change_eyebrows(MenuItem* item) {
    if (!choose(Eyebrows, item)) {
        eyebrowColour->setColor(kBrowsUntouched);
        setNoneFlag("eyebrow", 1);
        return;
    }
    tint(eyebrowColour, Eyebrows, item->getTag());  // the last swatch keeps the brows' colour
    setNoneFlag("eyebrow", 2);
    // Read after the tint, so a swatch without a colour of its own stores the tint the brows
    // already have.
    store("eyebrow", eyebrowColour->getColor());
}

void weddingmakeup::change_blushes(MenuItem* item) {
    if (!choose(Blush, item)) {
        blushGlow->setVisible(false);
        setNoneFlag("blush", 1);
        return;
    }
    // The glow is built hidden, so the first colour chosen is what makes it appear.
    blushGlow->setVisible(true);
    tint(blushGlow, Blush, item->getTag());
    setNoneFlag("blush", 2);
    store("blush", blushGlow->getColor());
}

// ---- accessories and hair ---------------------------------------------------------------------------
// Picture 0 of the crowns, earrings and necklaces is nothing worn.

void weddingmakeup::wear(Category c, int tag) {
    // Finds the category's row in kWorn and updates the shared number and the sprite together, so
    // the picture shown and the number kept agree. A category without a row changes nothing.
    for (const Worn& w : kWorn) {
        if (w.category != c) continue;
        *w.number = tag;
        (this->*w.sprite)->setTexture(numbered(w.pattern, tag));  // the box follows the new picture
    }
}

void weddingmakeup::change_crown(MenuItem* item) {
    // The result is ignored because taking the crown off is also a picture, number 0, which wear()
    // must show and store. The earrings and necklace work the same way.
    choose(Crown, item);
    wear(Crown, item->getTag());
}

void weddingmakeup::change_earring(MenuItem* item) {
    choose(Earrings, item);
    wear(Earrings, item->getTag());
}

void weddingmakeup::change_nackless(MenuItem* item) {
    choose(Necklace, item);
    wear(Necklace, item->getTag());
}

void weddingmakeup::change_hair(MenuItem* item) {
    choose(Hair, item);
    // The item's tag is the picture number: tag 4 shows "makeup_hair_ipad (4).png" and leaves 4 in
    // var_hair_pass.
    wear(Hair, item->getTag());
}
