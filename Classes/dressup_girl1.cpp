#include "dressup_girl1.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "Capture.h"
#include "Design.h"
#include "Numbered.h"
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
    {&dressup_girl1::iris, {.picture = "eyeball_full0_grey_ipad.png", .at = {376, 836}, .tint = {198, 226, 255}}},
    {&dressup_girl1::eyebrows, {.picture = "Wedding_makeup_full_eyebrow_ipad (1).png", .at = {376, 852}, .tint = {2, 2, 2}}},
    {&dressup_girl1::lips, {.picture = "dressgraysimpple.png", .at = {378, 792}, .z = 3, .tint = {255, 160, 160}}},
    {&dressup_girl1::lipsHighlight, {"dresslips_white.png", {376, 792}}},
    {&dressup_girl1::glitterLips,
     {.picture = "Wedding_makeup_full_lips0_ipad.png", .at = {376, 792}, .shown = false, .tint = {255, 160, 160}}},
    {&dressup_girl1::eyeliner, {.picture = "eyeliner (2).png", .at = {375, 831}, .tint = {3, 3, 3}}},
    {&dressup_girl1::blushA,
     {.picture = "Wedding_makeup_full_eyebrow_ipad (11).png", .at = {375, 810}, .shown = false, .fit = Fit::mean()}},
    {&dressup_girl1::blushB, {.picture = "Wedding_makeup_full_eyebrow_ipad (11).png", .at = {375, 815}, .shown = false}},
    {&dressup_girl1::shadow1, {.picture = "newdresseyeshadow.png", .at = {375, 835}, .shown = false, .tint = {0, 0, 0}}},
    {&dressup_girl1::shadow2, {.picture = "newdresseyeshadow.png", .at = {375, 833}, .shown = false}},
    {&dressup_girl1::shadow3, {.picture = "newdresseyeshadow.png", .at = {375, 833}, .shown = false}},
    {&dressup_girl1::shadow4, {.picture = "newdresseyeshadow.png", .at = {375, 833}, .shown = false}},
    {&dressup_girl1::eyelashes, {.picture = "eyelash (2).png", .at = {375, 833}, .tint = {0, 0, 0}}},
    {&dressup_girl1::shelfBoard, {"scrollview.png", {696, 590}}},
    {&dressup_girl1::closeButton, {.picture = "cancle_btn_ipad.png", .at = kParkedPoint, .z = 10}},
};

// The page arrows, out of sight until a shelf opens.
const GameLayer::Row<dressup_girl1> dressup_girl1::kArrows[] = {
    {&dressup_girl1::pageDown,
     {.picture = "Dressup_down_btn.png", .at = kParkedPoint, .z = 100, .shown = false, .fit = Fit::axes(0.85f)}},
    {&dressup_girl1::pageUp,
     {.picture = "Dressup_up_btn.png", .at = kParkedPoint, .z = 100, .shown = false, .fit = Fit::axes(0.85f)}},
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
const float kGroupButtonScale = 0.85f;  // times the mean scale

const Color3B kLipsPink{255, 160, 160};
const Color3B kBrowsPlain{2, 2, 2};
const Color3B kLashesBlack{0, 0, 0};

// The tag of the sparkle's flight, so a new tap can stop the one still under way (the flight
// ends at parked::kSparkle, well outside the window).
constexpr int kSparkleFlight = 0x5a7c;

// ---- the shared makeup ----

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
    addRows(kFace, &dressup_girl1::bridePicture);
    addPaintButton();
    for (Category c : kWornInOrder) addWear(c);
    addRows(kArrows);
    addGroupButtons();
    sparkle = ParticleSystem::create("dreesup_particle.plist");
    park(sparkle);
    addChild(sparkle, 10);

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
    worn[c] = addRow({.picture = picture.c_str(), .at = s.wornAt, .z = s.wornZ});
}

void dressup_girl1::addPaintButton() {
    const Button b = addButton("paint.png", kPaintAt, 50, Fit::axes(), [this](MenuItem*) { method_paint(); });
    paintMenu = b.menu;
    paintButton = b.item;
}

void dressup_girl1::addGroupButtons() {
    const Fit fit = Fit::mean(kGroupButtonScale);
    const Button up = addButton("Dressup_up_btn.png", kParkedPoint, 130, fit, [this](MenuItem*) { method_previous(); });
    const Button down = addButton("Dressup_down_btn.png", kGroupDownAt, 130, fit, [this](MenuItem*) { method_next(); });
    groupUpMenu = up.menu;
    groupUp = up.item;
    groupDownMenu = down.menu;
    groupDown = down.item;
    categoryShelves.setGroupArrows(groupDownMenu, design(kGroupDownAt), groupUpMenu, design(kGroupUpAt), false);
}

std::string dressup_girl1::bridePicture(Sprite* dressup_girl1::*slot) {
    if (char_color_check < 1 || char_color_check > 3) return "";  // the first bride's pictures stay
    const BridePictures& b = kBrides[char_color_check - 1];
    return slot == &dressup_girl1::bride ? b.body : slot == &dressup_girl1::eyeWhites ? b.eyeWhites : "";
}

void dressup_girl1::addCategoryButtons() {
    for (const Shelf& s : shelves()) {
        const Button button = addButton(s.button, kParkedPoint, s.buttonZ, Fit::axes(),
                                        [this, open = kOperations[s.category].open](MenuItem*) { (this->*open)(); });
        categoryMenus[s.category] = button.menu;
        categoryShelves.addButton(s.category, s.group, button.menu, design(kColumnX, s.buttonY));
    }
    categoryShelves.showGroup(1);
}

void dressup_girl1::create_all_items() {
    categoryShelves.setPageArrows(pageDown, design(kPageDownAt), pageUp, design(kPageUpAt));
    categoryShelves.setCloseButton(closeButton, design(kCloseAt), false);
    for (const Shelf& s : shelves()) buildShelf(s);
}

// Every item alone in its panel, parked, its touches off until the shelf opens.
void dressup_girl1::buildShelf(const Shelf& s) {
    for (int itemTag = s.firstTag; itemTag <= s.lastTag; ++itemTag) {
        const std::string picture = numbered(s.itemPattern, itemTag);
        auto* item = MenuItemSprite::create(
            picture, picture, [this, change = kOperations[s.category].change](MenuItem* i) { (this->*change)(i); });
        applyFit(item, s.itemFit);
        item->setTag(itemTag);
        categoryShelves.addItem(s.category, itemTag, {{item, s.itemZ}}).panel()->setEnabled(false);
    }
    const auto& items = categoryShelves.shelf(s.category).items;
    for (int page = 1; page <= s.pages(); ++page) {
        const std::vector<float> ys = s.slots(page);
        for (int k = 0; k < s.shownOnPage(page); ++k)
            categoryShelves.place(s.category, page, items[size_t(s.firstOnPage(page) + k)], design(kColumnX, ys[size_t(k)]));
    }
}

// ---- the makeup carried over ------------------------------------------------------------------
// A colour counts only when all three channels are above 0; a category's "none" (flag 1) keeps
// the plain face. Nothing here changes again while the room lasts.

void dressup_girl1::carryOverMakeup() {
    const ColourCategory& eye = colourCategory(Colour::Eye);
    if (eye.hasColour()) iris->setColor(colourOf(eye));
    const ColourCategory& brow = colourCategory(Colour::Eyebrow);
    if (brow.hasColour()) eyebrows->setColor(noneFlag(brow) == 1 ? kBrowsPlain : colourOf(brow));
    carryOverLips();
    carryOverEyes();
}

// The lipstick wins over the glitter when both are set; the one shown goes above the other.
void dressup_girl1::carryOverLips() {
    const ColourCategory& lipstick = colourCategory(Colour::Lipstick);
    const ColourCategory& glitter = colourCategory(Colour::Glitter);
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
    const ColourCategory& liner = colourCategory(Colour::Eyeliner);
    if (liner.hasColour()) {
        const bool none = noneFlag(liner) == 1;
        eyeliner->setVisible(!none);
        if (!none) eyeliner->setColor(colourOf(liner));
    }
    // Blush B takes the colour too but never shows.
    const ColourCategory& blush = colourCategory(Colour::Blush);
    if (blush.hasColour() && noneFlag(blush) == 2) {
        blushA->setVisible(true);
        blushA->setColor(colourOf(blush));
        blushB->setColor(colourOf(blush));
    }
    const ColourCategory& shadow = colourCategory(Colour::Eyeshadow);
    if (shadow.hasColour() && noneFlag(shadow) != 1) {
        shadow1->setVisible(true);
        for (Sprite* s : {shadow1, shadow2, shadow3, shadow4}) s->setColor(colourOf(shadow));
    }
    const ColourCategory& lashes = colourCategory(Colour::Eyelash);
    if (chk_eyelash == 0) eyelashes->setColor(kLashesBlack);
    else if (chk_eyelash == 1 && lashes.hasColour()) eyelashes->setColor(colourOf(lashes));
}

// ---- dressing ----------------------------------------------------------------------------------
// Item 0 of a shelf is nothing worn: it changes the picture but is not a choice that counts.

void dressup_girl1::dress(Category c, MenuItem* item) {
    const Shelf& s = shelf(c);
    const int itemTag = item->getTag();
    categoryShelves.choose(c, itemTag);
    if (itemTag > 0) {
        categoryShelves.markUsed(c);
        pulseBetween(item, {s.pulseLow * sx, s.pulseLow * sy}, {s.pulseHigh * sx, s.pulseHigh * sy});
    }
    worn[c]->setTexture(numbered(s.wearPattern, itemTag));
    if (s.pass) *s.pass = itemTag;
    flySparkle(s.sparkleAt);
}

// The sparkle shows where the item went on for a second; a new tap sends it on at once.
void dressup_girl1::flySparkle(Vec2 designPoint) {
    sparkle->stopActionByTag(kSparkleFlight);
    Action* flight = Sequence::create({MoveTo::create(0.001f, design(designPoint)), DelayTime::create(1.0f),
                                       MoveTo::create(0.001f, parked::kSparkle)});
    flight->setTag(kSparkleFlight);
    sparkle->runAction(flight);
}

void dressup_girl1::method_zoom_in_zoom_out() {
    if (categoryShelves.complete()) celebrateCompletion(paintButton);
}

// ---- the paint capture ---------------------------------------------------------------------------
// The picture is taken without a single control, saved before the canvas is opened (the canvas
// reads it as its background). A picture that cannot be saved leaves no older one behind, so
// the canvas falls back to its own background rather than showing an earlier bride.

void dressup_girl1::method_paint() {
    Director* director = Director::getInstance();
    director->getTextureCache()->removeAll();
    hideControls();
    const bool saved = captureNode(this, winSize, kSavedPicture, false);
    setScale(1, 1);
    if (!saved) {
        if (std::remove((director->getFileUtils()->writablePath() + kSavedPicture).c_str()) != 0 && errno != ENOENT) {
            log("Dress-up picture: the earlier one cannot be removed either (%s)", std::strerror(errno));
            Design::paintOnPaperNextTime();
        }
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
