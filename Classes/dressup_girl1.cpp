#include "dressup_girl1.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Capture.h"
#include "SceneTable.h"
#include "SharedState.h"
#include "actions/CompositeActions.h"
#include "actions/IntervalActions.h"
#include "audio/AudioEngine.h"
#include "base/Log.h"
#include "director/Director.h"
#include "platform/FileUtils.h"
#include "render/TextureCache.h"

using namespace eng;
using namespace dressup;

// ---- layout tables ------------------------------------------------------------------------

const GameLayer::Row<dressup_girl1> dressup_girl1::kRoom[] = {
    {&dressup_girl1::background, {"Dressupbg.png", kWindowCentre}},
};

// After the veil (which falls behind her): the bride, her face layers as the makeup table left
// them untouched (the carry-over tints them afterwards), the shelf and its close button.
const GameLayer::Row<dressup_girl1> dressup_girl1::kFace[] = {
    {&dressup_girl1::bride, {"wedding_full_character4_ipad.png", kWindowCentre}},
    {&dressup_girl1::eyeWhites, {"dressbackeye1.png", {376, 836}}},
    {&dressup_girl1::iris, {"eyeball_full0_grey_ipad.png", {376, 836}, 0, true, Fit::axes(), {198, 226, 255}}},
    {&dressup_girl1::eyebrows, {"Wedding_makeup_full_eyebrow_ipad (1).png", {376, 852}, 0, true, Fit::axes(), {2, 2, 2}}},
    {&dressup_girl1::lips, {"dressgraysimpple.png", {378, 792}, 3, true, Fit::axes(), {255, 160, 160}}},
    {&dressup_girl1::lipsHighlight, {"dresslips_white.png", {376, 792}}},
    {&dressup_girl1::glitterLips, {"Wedding_makeup_full_lips0_ipad.png", {376, 792}, 0, false, Fit::axes(), {255, 160, 160}}},
    {&dressup_girl1::eyeliner, {"eyeliner (2).png", {375, 831}, 0, true, Fit::axes(), {3, 3, 3}}},
    {&dressup_girl1::blushA, {"Wedding_makeup_full_eyebrow_ipad (11).png", {375, 810}, 0, false, Fit::mean()}},
    {&dressup_girl1::blushB, {"Wedding_makeup_full_eyebrow_ipad (11).png", {375, 815}, 0, false}},
    {&dressup_girl1::shadow1, {"newdresseyeshadow.png", {375, 835}, 0, false, Fit::axes(), {0, 0, 0}}},
    {&dressup_girl1::shadow2, {"newdresseyeshadow.png", {375, 833}, 0, false}},
    {&dressup_girl1::shadow3, {"newdresseyeshadow.png", {375, 833}, 0, false}},
    {&dressup_girl1::shadow4, {"newdresseyeshadow.png", {375, 833}, 0, false}},
    {&dressup_girl1::eyelashes, {"eyelash (2).png", {375, 833}, 0, true, Fit::axes(), {0, 0, 0}}},
    {&dressup_girl1::shelfBoard, {"scrollview.png", {696, 590}}},
    {&dressup_girl1::closeButton, {"cancle_btn_ipad.png", kParkedPoint, 10}},
};

// The page arrows, out of sight until a shelf opens.
const GameLayer::Row<dressup_girl1> dressup_girl1::kArrows[] = {
    {&dressup_girl1::pageDown, {"Dressup_down_btn.png", kParkedPoint, 100, false, Fit::axes(0.85f)}},
    {&dressup_girl1::pageUp, {"Dressup_up_btn.png", kParkedPoint, 100, false, Fit::axes(0.85f)}},
};

namespace {

using Room = dressup_girl1;

// The wear layers after the paint button, in the order they stack (the veil comes earlier).
const Category kWornInOrder[] = {Bracelets, Shoes, Dresses, Necklaces, Hairstyles, Earrings, Crowns, Flowers};

// What the category buttons open and what their items call.
struct Operations {
    void (Room::*open)();
    void (Room::*change)(MenuItem*);
};
const Operations kOperations[kCategories] = {
    {&Room::display_braclete, &Room::change_braclet}, {&Room::display_dress, &Room::change_dress},
    {&Room::display_hair, &Room::change_hair},        {&Room::display_nackless, &Room::change_nackless},
    {&Room::display_earring, &Room::change_earring},  {&Room::display_crown, &Room::change_crown},
    {&Room::display_flower, &Room::change_flower},    {&Room::display_valies, &Room::change_velis},
    {&Room::display_shoues, &Room::change_shoes},
};

struct BridePictures {
    const char* body;
    const char* eyeWhites;
};
const BridePictures kBrides[] = {
    {"wedding_full_character4_ipad.png", "eye_back_full_ipad.png"},
    {"wedding_full_character3_ipad.png", "eye2_back_full_ipad.png"},
    {"wedding_full_character2_ipad.png", "eye3_back_full_ipad.png"},
};

const Vec2 kPaintAt{80, 800};
const Vec2 kCloseAt{610, 485};
const Vec2 kPageDownAt{kColumnX, 100};
const Vec2 kPageUpAt{kColumnX, 900};
const Vec2 kGroupDownAt{kColumnX, 100};
const Vec2 kGroupUpAt{kColumnX, 900};
const Vec2 kCelebrationAt{384, 512};
const float kGroupButtonScale = 0.85f;  // times the mean scale

const Color3B kLipsPink{255, 160, 160};
const Color3B kBrowsPlain{2, 2, 2};
const Color3B kLashesBlack{0, 0, 0};

// The tag of the sparkle's flight, so a new tap can stop the one still under way, and where
// the flight ends, well outside the window.
constexpr int kSparkleFlight = 0x5a7c;
const Vec2 kSparkleHome{5000, 6000};
const char* const kPicture = "Image_Save.png";

std::string numbered(const char* pattern, int n) {
    char name[96];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

// ---- the shared makeup ----
const ColourCategory& colours(const char* name) { return *colourCategory(name); }

Color3B colourOf(const ColourCategory& c) {
    auto channel = [](int v) { return uint8_t(std::clamp(v, 0, 255)); };
    return {channel(*c.r), channel(*c.g), channel(*c.b)};
}

// The category's "none" flag (0 for a category without one).
int noneFlag(const ColourCategory& c) { return c.none ? *c.none : 0; }

}  // namespace

// ---- build --------------------------------------------------------------------------------

bool dressup_girl1::init() {
    initFrame("Brindelle_dressup_girl1");
    audio()->stopAllEffects();

    addBackButton();
    addRows(kRoom);
    addWear(Veils);
    addRows(kFace);
    addPaintButton();
    for (Category c : kWornInOrder) addWear(c);
    addRows(kArrows);
    addGroupButtons();
    sparkle = ParticleSystem::create("dreesup_particle.plist");
    park(sparkle);
    addChild(sparkle, 10);
    applyBride();

    addCategoryButtons();
    create_all_items();
    carryOverMakeup();
    schedule("method_zoom_in_zoom_out", [this](float) { method_zoom_in_zoom_out(); });

    applyMusicRule(MusicRule::ResumeOrPause);
    quietPromotion();
    return true;
}

// A wear layer starts with the number its shared global holds, or with the first picture.
void dressup_girl1::addWear(Category c) {
    const Shelf& s = shelf(c);
    const std::string picture = numbered(s.wearPattern, s.pass ? *s.pass : 1);
    worn[c] = addRow({picture.c_str(), s.wornAt, s.wornZ});
}

void dressup_girl1::addPaintButton() {
    paintButton = MenuItemSprite::create("paint.png", "paint.png", [this](MenuItem*) { method_paint(); });
    paintButton->setScale(sx, sy);
    paintMenu = Menu::create({paintButton});
    paintMenu->setPosition(design(kPaintAt));
    addChild(paintMenu, 50);
}

void dressup_girl1::addGroupButtons() {
    auto add = [this](const char* picture, void (Room::*callback)(), Menu*& menu) {
        auto* item = MenuItemSprite::create(picture, picture, [this, callback](MenuItem*) { (this->*callback)(); });
        item->setScale(kGroupButtonScale * meanScale());
        menu = Menu::create({item});
        park(menu);
        addChild(menu, 130);
        return item;
    };
    groupUp = add("Dressup_up_btn.png", &Room::method_previous, groupUpMenu);
    groupDown = add("Dressup_down_btn.png", &Room::method_next, groupDownMenu);
    groupDownMenu->setPosition(design(kGroupDownAt));
}

void dressup_girl1::applyBride() {
    if (char_color_check < 1 || char_color_check > 3) return;  // the first bride's pictures stay
    const BridePictures& b = kBrides[char_color_check - 1];
    bride->setTexture(b.body);
    eyeWhites->setTexture(b.eyeWhites);
}

void dressup_girl1::addCategoryButtons() {
    for (const Shelf& s : shelves()) {
        auto* item = MenuItemSprite::create(s.button, s.button,
                                            [this, open = kOperations[s.category].open](MenuItem*) { (this->*open)(); });
        item->setScale(sx, sy);
        Menu* menu = Menu::create({item});
        park(menu);
        addChild(menu, s.buttonZ);
        categoryMenus[s.category] = menu;
    }
    showGroup(1);
}

void dressup_girl1::create_all_items() {
    for (const Shelf& s : shelves()) {
        ShelfView& view = views[s.category];
        view.shelf = &s;
        buildShelf(view);
    }
}

void dressup_girl1::buildShelf(ShelfView& view) {
    const Shelf& s = *view.shelf;
    for (int tag = s.firstTag; tag <= s.lastTag; ++tag) view.items.push_back(makeItem(s, tag));
    for (int page = 1; page <= s.pages(); ++page) {
        const std::vector<float> ys = s.slots(page);
        for (int k = 0; k < s.shownOnPage(page); ++k)
            view.pager.add(page, view.items[size_t(s.firstOnPage(page) + k)].panel, design(kColumnX, ys[size_t(k)]));
    }
    view.pager.setArrows(pageDown, design(kPageDownAt), pageUp, design(kPageUpAt));
}

// An item alone in its panel, parked, its touches off until the shelf opens.
dressup_girl1::Item dressup_girl1::makeItem(const Shelf& s, int tag) {
    const std::string picture = numbered(s.itemPattern, tag);
    auto* item = MenuItemSprite::create(picture, picture,
                                        [this, change = kOperations[s.category].change](MenuItem* i) { (this->*change)(i); });
    applyFit(item, s.itemFit);
    item->setTag(tag);
    MenuPanel* panel = MenuPanel::create({item});
    panel->setEnabled(false);
    park(panel);
    addChild(panel, s.itemZ);
    return {tag, panel, item};
}

// ---- category groups and shelves ---------------------------------------------------------------

void dressup_girl1::showAt(Node* n, Vec2 designPoint) {
    n->setPosition(design(designPoint));
    n->setVisible(true);
}

void dressup_girl1::method_hide_buttons() {
    for (Menu* menu : categoryMenus) park(menu);
}

// Group g's three buttons, with the group arrows that lead to the groups beside it.
void dressup_girl1::showGroup(int g) {
    method_hide_buttons();
    for (const Shelf& s : shelves())
        if (s.group == g) categoryMenus[s.category]->setPosition(design(kColumnX, s.buttonY));
    if (g < kGroups) groupDownMenu->setPosition(design(kGroupDownAt));
    else park(groupDownMenu);
    if (g > 1) groupUpMenu->setPosition(design(kGroupUpAt));
    else park(groupUpMenu);
    groupOnShow = g;
}

// At the last group (and the first, going back) the arrow is out of reach anyway; called there
// all the same, the buttons on show stay instead of all going away.
void dressup_girl1::method_next() {
    if (groupOnShow < kGroups) showGroup(groupOnShow + 1);
}

void dressup_girl1::method_previous() {
    if (groupOnShow > 1) showGroup(groupOnShow - 1);
}

void dressup_girl1::hide_all_items() {
    for (const ShelfView& view : views)
        for (const Item& i : view.items) park(i.panel);
}

dressup_girl1::ShelfView* dressup_girl1::openView() {
    const Shelf* s = shelfByCode(openCode);
    return s ? &views[s->category] : nullptr;
}

int dressup_girl1::shelfPage() const {
    const Shelf* s = shelfByCode(openCode);
    return s ? views[s->category].pager.page() : 1;
}

void dressup_girl1::openShelf(Category c) {
    ShelfView& view = views[c];
    for (const Item& i : view.items) i.panel->setEnabled(true);
    method_hide_buttons();
    park(groupUpMenu);
    park(groupDownMenu);
    // The pager puts the arrows where the page says: page 1 has the down arrow alone.
    pageDown->setVisible(true);
    pageUp->setVisible(true);
    closeButton->setPosition(design(kCloseAt));
    openCode = view.shelf->code();
    view.pager.showPage(1);
}

// Closing comes back to the group that was showing; a pulsing item keeps pulsing.
void dressup_girl1::closeShelf() {
    if (ShelfView* view = openView()) view->pager.showPage(1);
    hide_all_items();
    park(pageDown);
    park(pageUp);
    park(closeButton);
    openCode = 0;
    showGroup(groupOnShow);
}

void dressup_girl1::touchBegan(Vec2 p) {
    // The page arrows page only the open shelf (they are out of reach while none is open).
    if (ShelfView* view = openView()) view->pager.turn(p);
    if (hits(closeButton, p)) closeShelf();
}

// ---- the makeup carried over ------------------------------------------------------------------
// A colour counts only when all three channels are above 0; a category's "none" (flag 1) keeps
// the plain face. Nothing here changes again while the room lasts.

void dressup_girl1::carryOverMakeup() {
    const ColourCategory& eye = colours("eye");
    if (eye.hasColour()) iris->setColor(colourOf(eye));
    const ColourCategory& brow = colours("eyebrow");
    if (brow.hasColour()) eyebrows->setColor(noneFlag(brow) == 1 ? kBrowsPlain : colourOf(brow));
    carryOverLips();
    carryOverEyes();
}

// The lipstick wins over the glitter when both are set; the one shown goes above the other.
void dressup_girl1::carryOverLips() {
    const ColourCategory& lipstick = colours("lipstick");
    const ColourCategory& glitter = colours("starlipstick");
    if (lipstick.hasColour()) {
        if (noneFlag(lipstick) == 1) {
            lips->setColor(kLipsPink);
            return;
        }
        lips->setVisible(true);
        lips->setColor(colourOf(lipstick));
        reorderChild(lips, 10);
        glitterLips->setVisible(false);
    } else if (glitter.hasColour()) {
        if (noneFlag(glitter) == 1) {
            glitterLips->setColor(kLipsPink);
            return;
        }
        glitterLips->setVisible(true);
        reorderChild(glitterLips, 10);
        lips->setVisible(false);
        glitterLips->setColor(colourOf(glitter));
    }
}

void dressup_girl1::carryOverEyes() {
    const ColourCategory& liner = colours("eyeliner");
    if (liner.hasColour()) {
        const bool none = noneFlag(liner) == 1;
        eyeliner->setVisible(!none);
        if (!none) eyeliner->setColor(colourOf(liner));
    }
    // Blush B takes the colour too but never shows.
    const ColourCategory& blush = colours("blush");
    if (blush.hasColour() && noneFlag(blush) == 2) {
        blushA->setVisible(true);
        blushA->setColor(colourOf(blush));
        blushB->setColor(colourOf(blush));
    }
    const ColourCategory& shadow = colours("eyeshadow");
    if (shadow.hasColour() && noneFlag(shadow) != 1) {
        shadow1->setVisible(true);
        for (Sprite* s : {shadow1, shadow2, shadow3, shadow4}) s->setColor(colourOf(shadow));
    }
    const ColourCategory& lashes = colours("eyelash");
    if (chk_eyelash == 0) eyelashes->setColor(kLashesBlack);
    else if (chk_eyelash == 1 && lashes.hasColour()) eyelashes->setColor(colourOf(lashes));
}

// ---- dressing ----------------------------------------------------------------------------------
// Item 0 of a shelf is nothing worn: it changes the picture but is not a choice that counts.

void dressup_girl1::dress(Category c, MenuItem* item) {
    const Shelf& s = shelf(c);
    const int tag = item->getTag();
    for (const Item& i : views[c].items) stopPulse(i.item);
    if (tag > 0) {
        usedFlags[c] = true;
        pulseBetween(item, {s.pulseLow * sx, s.pulseLow * sy}, {s.pulseHigh * sx, s.pulseHigh * sy});
    }
    worn[c]->setTexture(numbered(s.wearPattern, tag));
    if (s.pass) *s.pass = tag;
    flySparkle(s.sparkleAt);
}

// The sparkle shows where the item went on for a second; a new tap sends it on at once.
void dressup_girl1::flySparkle(Vec2 designPoint) {
    sparkle->stopActionByTag(kSparkleFlight);
    Action* flight = Sequence::create({MoveTo::create(0.001f, design(designPoint)), DelayTime::create(1.0f),
                                       MoveTo::create(0.001f, kSparkleHome)});
    flight->setTag(kSparkleFlight);
    sparkle->runAction(flight);
}

void dressup_girl1::method_zoom_in_zoom_out() {
    if (!std::all_of(std::begin(usedFlags), std::end(usedFlags), [](bool u) { return u; })) return;
    celebrate();
    std::fill(std::begin(usedFlags), std::end(usedFlags), false);
}

void dressup_girl1::celebrate() {
    pulseBetween(paintButton, {0.9f * sx, 0.9f * sy}, {sx, sy});
    if (ParticleSystem* ps = burst("PhaseCompleteParticle.plist", kCelebrationAt, 5000)) ps->setScale(sx, sy);
}

// ---- the paint capture ---------------------------------------------------------------------------
// The picture is taken without a single control, saved before the canvas is opened (the canvas
// reads it as its background). A picture that cannot be saved leaves no older one behind, so
// the canvas falls back to its own background rather than showing an earlier bride.

void dressup_girl1::method_paint() {
    Director* director = Director::getInstance();
    director->getTextureCache()->removeAll();
    hideControls();
    const bool saved = captureNode(this, winSize, kPicture, false);
    setScale(1, 1);
    if (!saved) {
        std::remove((director->getFileUtils()->writablePath() + kPicture).c_str());
        log("Dress-up picture not saved; the design canvas opens without it");
    }
    scenetable::open("Design");
}

std::vector<Node*> dressup_girl1::hiddenForThePicture() const {
    std::vector<Node*> hidden = {shelfBoard, paintMenu, backMenu, groupUpMenu, groupDownMenu};
    // The sparkle and any celebration still in the air: the picture is of the bride.
    for (Node* n : getChildren())
        if (dynamic_cast<ParticleSystem*>(n)) hidden.push_back(n);
    return hidden;
}

void dressup_girl1::hideControls() {
    method_hide_buttons();
    hide_all_items();
    for (Node* n : hiddenForThePicture()) n->setVisible(false);
    for (Node* n : std::initializer_list<Node*>{pageDown, pageUp, groupUpMenu, groupDownMenu, closeButton}) park(n);
    // The sparkle's last flight would bring it back into the picture.
    sparkle->stopActionByTag(kSparkleFlight);
    park(sparkle);
}
