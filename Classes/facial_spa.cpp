#include "facial_spa.h"

#include "SharedState.h"
#include "actions/IntervalActions.h"
#include "audio/AudioEngine.h"
#include "base/Log.h"
#include "director/Director.h"
#include "input/Touch.h"
#include "render/TextureCache.h"

using namespace eng;

// ---- layout tables ------------------------------------------------------------------------

using Spa = facial_spa;

// The row number is the index shared by brushes, towels, showers, wipes and the painted, rinsed
// and dried flags, while the held-tool fields store the id, with 0 for none. The first four shelf
// items must follow this same order, because chooseCream adds the row number to kBlueItem. The
// turn angle counts only where the flag before it is true.
const Spa::Cream Spa::kCreamTable[] = {
    // id            brush                     mask             turns to   dirt  eraser      tip marker
    {kBlue, "blue_cream_brush.png", "blue_mask.png", true, -90, 4, {-80, 100}, {-80, 100}},
    {kFoundation, "foundation brush.png", "pink_mask.png", false, 0, 1, {-80, 10}, {0, 0}},
    {kRed, "red-brush.png", "red_mask.png", false, 0, 3, {-80, -10}, {0, 0}},
    {kGreen, "green_cream_brush.png", "green_mask.png", true, 90, 2, {-10, 130}, {40, 110}},
};

namespace {

constexpr Color3B kEyeballTint{198, 226, 255};
constexpr Color3B kBrowTint{2, 2, 2};
constexpr Vec2 kOrigin{0, 0};
constexpr Vec2 kCucumberLeftAt{255, 515}, kCucumberRightAt{492, 515};
// Where every finished step sparkles.
constexpr Vec2 kStepCelebrationAt{384, 512};

// Ties a picture to its page and to the method its tap runs. The position is in design units and
// is scaled only when addShelf places the menu.
struct ShelfRow {
    int page;
    const char* picture;
    void (facial_spa::*choose)();
    Vec2 at;
};

// Three items a page, in the order of facial_spa::Item.
const ShelfRow kShelf[facial_spa::kShelfItems] = {
    {1, "blue_cream_box.png", &Spa::bluemask_cream1, {110, 75}},
    {1, "foundation.png", &Spa::foundation_cream2, {400, 110}},
    {1, "red_cream.png", &Spa::redmask_cream3, {690, 115}},
    {2, "green_cream_box.png", &Spa::greenmask_cream4, {110, 75}},
    {2, "eyebrow_cutter.png", &Spa::method_eyebrowcutter, {390, 80}},
    {2, "pimple_remover.png", &Spa::method_pimpleremover, {670, 80}},
    {3, "cucumber2_dish.png", &Spa::method_cucumber, {110, 75}},
    {3, "steam.png", &Spa::method_steam, {340, 110}},
    {3, "wrinkle_cleaner.png", &Spa::method_wrinklecleaner, {600, 80}},
};

// Each state gets its own sprite of the same picture, so the item looks the same pressed or not.
void setItemImage(MenuItemSprite* item, const char* picture) {
    item->setNormalImage(Sprite::create(picture));
    item->setSelectedImage(Sprite::create(picture));
}

}  // namespace

// The face and the fixed elements up to the eyebrows; the frame's buttons come right after.
const GameLayer::Row<Spa> Spa::kFace[] = {
    {&Spa::background, {"MakeoverBG.png", GameLayer::kWindowCentre}},
    {&Spa::bride, {"character.png", GameLayer::kWindowCentre}},
    {&Spa::eyeBack, {"eye_back_ipad.png", {369, 525}}},
    {&Spa::eyeballs, {.picture = "eyeball_ipad.png", .at = {366, 527}, .tint = kEyeballTint}},
    {&Spa::lips, {"makeoverlips.png", {375, 319}}},
    // Never positioned: its centre is the layer's origin, and the picture is drawn for that.
    {&Spa::eyeOutline, {"black_border_eye_ipad.png", kOrigin}},
    {&Spa::headTowel, {.picture = "towel.png", .at = GameLayer::kWindowCentre, .z = 20}},
    {&Spa::eyebrows, {.picture = "makeover_eyebrow_new.png", .at = {381, 598}, .z = 10, .tint = kBrowTint}},
};

const GameLayer::Row<Spa> Spa::kShelfRows[] = {
    {&Spa::tipMarker, {.picture = "fire.png", .at = {383, 51}, .z = 10, .shown = false}},
    {&Spa::shelf, {"makeovershelf.png", {383, 51}}},
    {&Spa::forwardArrow, {.picture = "next.png", .at = {700, 285}, .z = 100}},
    {&Spa::backArrow, {.picture = "next.png", .at = {100, 285}, .z = 100, .shown = false}},
};

const GameLayer::Row<Spa> Spa::kDirt[] = {
    {&Spa::dirty4, {"dirty_mask4_ipad.png", {379, 490}}},
    {&Spa::dirty3, {"dirty_mask3_ipad.png", {379, 490}}},
    {&Spa::dirty2, {.picture = "dirty_mask2_ipad.png", .at = {379, 490}, .opacity = 100}},
    {&Spa::dirty1, {"dirty_mask1_ipad.png", {379, 490}}},
    {&Spa::wrinkleLeft, {.picture = "dirty_wrinkle_L_ipad.png", .at = {262, 500}, .z = 5}},
    {&Spa::wrinkleRight, {.picture = "dirty_wrinkle_R_ipad.png", .at = {487, 500}, .z = 5}},
};

const GameLayer::Row<Spa> Spa::kTreatmentTools[] = {
    {&Spa::cutter, {.picture = "eyebrow_cutter_ani1.png", .at = Spa::kToolRest, .z = 30}},
    {&Spa::remover, {.picture = "pimple_remover.png", .at = Spa::kToolRest, .z = 30}},
    {&Spa::cleaner, {.picture = "wrinkle_cleaner.png", .at = Spa::kToolRest, .z = 30}},
    {&Spa::steamer, {.picture = "steam.png", .at = Spa::kToolRest, .z = 30}},
    // Only their boxes count.
    {&Spa::cutterDot, {.picture = "dot1.png", .at = Spa::kToolRest, .z = 30, .shown = false, .fit = Fit::mean(2.5f)}},
    {&Spa::removerDot, {.picture = "dot1.png", .at = Spa::kToolRest, .z = 30, .shown = false, .fit = Fit::mean(2.5f)}},
    {&Spa::cleanerDot, {.picture = "dot1.png", .at = Spa::kToolRest, .z = 30, .shown = false, .fit = Fit::mean(2.5f)}},
    {&Spa::rinseMarker, {.picture = "fire.png", .at = Spa::kToolRest, .z = 30, .shown = false, .fit = Fit::mean(2.5f)}},
};

const GameLayer::Row<Spa> Spa::kCucumbers[] = {
    {&Spa::cucumberLeft, {.picture = "cucumber0.png", .at = GameLayer::kParkedPoint, .z = 100}},
    {&Spa::cucumberRight, {.picture = "cucumber.png", .at = GameLayer::kParkedPoint, .z = 100}},
};

// ---- build --------------------------------------------------------------------------------

bool facial_spa::init() {
    touchEnds = 0;
    initFrame("Brindelle_SpaView");
    audio()->stopAllEffects();
    rinseCounter = 255;
    resetCarryOverState();
    addElements();
    applyMusicRule(MusicRule::ResumeOrPause);
    method_hide_buttons();
    pager.showPage(1);
    showFace();
    quietPromotion();
    schedule("method_zoom_in_zoom_out", [this](float) { method_zoom_in_zoom_out(); });
    Arrange_Hidden_Points();
    return true;
}

void facial_spa::addElements() {
    // Anything but brides 2 and 3 keeps the first bride.
    addRows(kFace, [](Sprite* Spa::*slot) {
        if (slot != &Spa::bride) return std::string();
        return std::string(char_color_check == 2 ? "Character2_makeover.png" : char_color_check == 3 ? "Character3_makeover.png" : "");
    });
    addBackButton();
    addNextButton();
    addRows(kShelfRows);
    backArrow->setFlipX(true);
    addShelf();
    addRows(kDirt);
    addMarks();
    addRows(kTreatmentTools);
    addCreamTools();
    mask = addRow({"blue_mask.png", {368, 497}});
    addSnapshot();
    addDrops();
    addRows(kCucumbers);
    // The steamer lies on its own shelf item once chosen: a drag from it is the steamer's.
    gripChosenTools([this](Vec2 p) { return treatments.claim(p); });
}

void facial_spa::addShelf() {
    pager.setArrows(forwardArrow, {}, backArrow, {});
    for (int i = 0; i < kShelfItems; ++i) {
        const ShelfRow& row = kShelf[i];
        const Button b = addButton(row.picture, row.at, 10, Fit::mean(), [this, choose = row.choose](MenuItem*) {
            (this->*choose)();
        });
        shelfItems[i] = b.item;
        shelfMenus[i] = b.menu;
        pager.add(row.page, b.menu, {});
    }
}

void facial_spa::addCreamTools() {
    for (int i = 0; i < kCreams; ++i) {
        brushes[i] = addRow({.picture = kCreamTable[i].brush, .at = kToolRest, .z = 30, .fit = Fit::mean()});
        towels[i] = addRow({.picture = "btn_towel_makover_ipad.png", .at = kToolRest, .z = 30, .fit = Fit::mean()});
        showers[i] = addRow({.picture = "shower.png", .at = kToolRest, .z = 30, .fit = Fit::mean()});
    }
    closeButton = addRow({.picture = "makeoverclose.png", .at = kToolRest, .z = 30, .fit = Fit::mean()});
}

// The snapshot covers the mask and every z-0 element added before it; the brush only ever
// erases its alpha, so it is shown with a straight blend.
void facial_spa::addSnapshot() {
    snapshot = RenderTexture::create(int(winSize.width), int(winSize.height));
    snapshot->setPosition(windowCentre());
    snapshot->getSprite()->setBlendFunc(blend::STRAIGHT);
    addChild(snapshot, 0);
    eraser = addRow({.picture = "fire.png", .at = kParkedPoint, .z = -5});
    eraser->setScale(2);
    eraser->setBlendFunc({blend::ZERO, blend::ONE_MINUS_SRC_ALPHA});
    // Both emit all the time; they are only ever moved into view.
    spray = ParticleSystem::create("new_bathshower_particle.plist");
    spray->setPosition(design(parked::kSpaSpray));
    spray->setScale(meanScale());
    addChild(spray, 50);
    steam = ParticleSystem::create("steam (4).plist");
    steam->setPosition(design(parked::kSpaSteam));
    steam->setScale(meanScale() * 0.9f);
    addChild(steam, 10);
}

// Layers are numbered from 1, as in the cream table; any other number gives null.
Sprite* facial_spa::dirtyLayer(int n) const {
    Sprite* const layers[] = {dirty1, dirty2, dirty3, dirty4};
    return n >= 1 && n <= 4 ? layers[n - 1] : nullptr;
}

// Goes from id to table row to layer number: kRed is in the row with layer 3, so the result is
// dirty3. An unknown id gives null, so callers must be ready for that.
Sprite* facial_spa::dirtyLayerOf(int cream) const {
    const int i = creamIndex(cream);
    return i < 0 ? nullptr : dirtyLayer(kCreamTable[i].dirtyLayer);
}

// ---- touches ------------------------------------------------------------------------------

using Place = CarriedTools<facial_spa>::Place;

// The cream tools lie where the cream's choice put them and are picked up by a touch that
// begins on them. While one is held its int (brushHeld, showerHeld, towelHeld) is its cream's id.
template <int C>
constexpr Spa::Tools::Tool Spa::brushRow() {
    return {.state = Tools::flagIn<&Spa::brushHeld>(), .button = Tools::spriteAt<&Spa::brushes>(C),
            .carried = Tools::spriteAt<&Spa::brushes>(C), .pickUp = Place::stays(), .home = Place::at(kBrushAt),
            .pickedUp = &Spa::brushTaken, .moved = &Spa::paint, .putBack = &Spa::brushPutBack<C>, .held = creamId(C)};
}

// The shower hangs left of the finger.
template <int C>
constexpr Spa::Tools::Tool Spa::showerRow() {
    return {.state = Tools::flagIn<&Spa::showerHeld>(), .button = Tools::spriteAt<&Spa::showers>(C),
            .carried = Tools::spriteAt<&Spa::showers>(C), .pickUp = Place::stays(), .home = Place::at(kShowerAt),
            .grip = {-120, 0}, .allowMove = &Spa::showerLowEnough, .moved = &Spa::rinse,
            .putBack = &Spa::showerPutBack, .held = creamId(C)};
}

template <int C>
constexpr Spa::Tools::Tool Spa::towelRow() {
    return {.state = Tools::flagIn<&Spa::towelHeld>(), .button = Tools::spriteAt<&Spa::towels>(C),
            .carried = Tools::spriteAt<&Spa::towels>(C), .pickUp = Place::stays(), .home = Place::stays(),
            .pickedUp = &Spa::towelTaken, .moved = &Spa::wipe, .putBack = &Spa::towelPutBack<C>,
            .follows = &Spa::towelStays, .held = creamId(C)};
}

template <int C>
void facial_spa::brushPutBack() {
    reorderChild(brushes[C], 30);
}

template <int C>
void facial_spa::towelPutBack() {
    park(wipes[C]);
}

const Spa::Tools::Tool Spa::kBrushes[] = {brushRow<0>(), brushRow<1>(), brushRow<2>(), brushRow<3>()};
const Spa::Tools::Tool Spa::kShowers[] = {showerRow<0>(), showerRow<1>(), showerRow<2>(), showerRow<3>()};
const Spa::Tools::Tool Spa::kTowels[] = {towelRow<0>(), towelRow<1>(), towelRow<2>(), towelRow<3>()};

// The brush erases from where the finger was to where it is: the touch's own previous point.
void facial_spa::touchesMoved(const TouchSet& touches) {
    // Stored before the base class handles the move, so the stroke starts from this move's own
    // previous point. Only the first touch counts, and an empty set leaves the old point in place.
    if (!touches.empty()) previousBrushPoint = convertToNodeSpace(touches.front()->getPreviousLocation());
    GameLayer::touchesMoved(touches);
}

// Every group is tested, in this order, whatever the ones before it found.
void facial_spa::touchBegan(Vec2 p) {
    pager.turn(p);
    if (hits(closeButton, p)) closeCream();
    if (!brushTools.pickUp(p) && hits(cutter, p)) cutterState = kToolHeld;
    showerTools.pickUp(p);
    if (!towelTools.pickUp(p) && hits(remover, p)) removerState = kToolHeld;
}

void facial_spa::touchMoved(Vec2 p) {
    brushTools.move(p);
    towelTools.move(p);
    if (!showerTools.move(p)) return;
    treatments.move(p);
    rinseMask();
}

void facial_spa::touchEnded(Vec2 p) {
    log("PositionsOfHiiden.push_back(ccp(winsize.width/768*%0.2f, winsize.height/1024*%0.2f));", p.x, p.y);
    ++touchEnds;
    brushTools.lift();
    showerTools.lift();
    if (towelHeld) towelTools.lift();
    else if (treatments.firstHeld()) treatments.lift();
    else if (cucumbersOn) takeCucumbersOff(p);
}

// ---- the shelf ----------------------------------------------------------------------------

void facial_spa::method_hide_buttons() {
    for (Menu* m : shelfMenus) {
        m->setVisible(false);
        m->setEnabled(false);
    }
}

void facial_spa::enableItems(std::initializer_list<int> items, bool enabled) {
    for (int i : items) shelfItems[i]->setEnabled(enabled);
}

// The item left out keeps whatever state it had; it is not switched the opposite way.
void facial_spa::enableAllItemsBut(int item, bool enabled) {
    for (int i = 0; i < kShelfItems; ++i)
        if (i != item) shelfItems[i]->setEnabled(enabled);
}

void facial_spa::showItem(int item, bool shown) {
    shelfItems[item]->setVisible(shown);
    shelfItems[item]->setEnabled(shown);
}

// Works on the menu around the item, while showItem works on the item inside it. An item can be
// seen and tapped only when both are on.
void facial_spa::showMenu(int item, bool shown) {
    shelfMenus[item]->setVisible(shown);
    shelfMenus[item]->setEnabled(shown);
}

void facial_spa::putCucumbersAway() {
    park(cucumberLeft);
    park(cucumberRight);
    setItemImage(shelfItems[kCucumberItem], "cucumber2_dish.png");
}

void facial_spa::chooseCream(int index) {
    Director::getInstance()->getTextureCache()->removeUnused();
    method_hide_buttons();
    pager.showForwardArrow(false);
    pager.showBackArrow(false);
    mask->setOpacity(255);
    putCucumbersAway();
    // Relies on the four cream items being consecutive and in table order: for index 2, the red
    // cream, the items at offsets 0, 1 and 3 are disabled. closeCream enables all four again.
    for (int i = 0; i < kCreams; ++i)
        if (i != index) shelfItems[kBlueItem + i]->setEnabled(false);
    closeButton->setPosition(design(kCloseAt));
    const Cream& c = kCreamTable[index];
    // The angle is absolute, so choosing the same cream again ends at the same turn instead of
    // adding to it.
    if (c.turns) brushes[index]->runAction(RotateTo::create(0.5f, c.turnTo));
    brushes[index]->setPosition(design(kBrushAt));
    towels[index]->setPosition(design(kTowelAt));
    showers[index]->setPosition(design(kShowerAt));
    // The picture is swapped before reset, whose repaint takes the new snapshot; the other way
    // round, the snapshot would hold the previous cream's mask.
    mask->setTexture(c.mask);
    reset();
}

void facial_spa::closeCream() {
    // The dirt of every painted cream goes before the repaint, so the new snapshot drops it.
    for (int i = 0; i < kCreams; ++i)
        if (paintedMarker[i]) parkDirtyLayer(creamId(i));
    reset();
    // The page on show keeps its items and gets the arrows its ends call for.
    pager.showPage(pager.page());
    putCucumbersAway();
    closeButton->setPosition(parked::kSpaFar);
    for (int i = 0; i < kCreams; ++i)
        for (Sprite* tool : {brushes[i], towels[i], showers[i]}) tool->setPosition(kToolRest);
    enableItems({kBlueItem, kFoundationItem, kRedItem, kGreenItem}, true);
    for (Sprite* d : drops) d->setOpacity(0);
}

// A tool chosen before the slices and never worked goes back to the shelf: the first tap on a
// slice then takes them off, instead of only ending that tool.
void facial_spa::method_cucumber() {
    treatments.putAwayChosen();
    cucumbersOn = true;
    cucumberLeft->setPosition(design(kCucumberLeftAt));
    cucumberRight->setPosition(design(kCucumberRightAt));
    setItemImage(shelfItems[kCucumberItem], "dish.png");
}

// ---- celebrations -------------------------------------------------------------------------

void facial_spa::ParticleOnScreen(Vec2 designPoint) {
    audio()->playEffect("particleSound.mp3");
    // A sparkle that could not be read is left out; the chime still plays.
    if (ParticleSystem* ps = burst("clean.plist", designPoint, 50)) ps->setScale(sx, sy);
}

// The flag is the caller's own, taken by reference: the first call sets it and sparkles, and later
// calls do nothing until something clears it.
void facial_spa::celebrate(bool& flag) {
    if (flag) return;
    flag = true;
    ParticleOnScreen(kStepCelebrationAt);
}

// Seventeen flags in all: three for each of the four creams, which makes twelve, and five single
// treatments.
bool facial_spa::allStepsDone() const {
    for (int i = 0; i < kCreams; ++i)
        if (!painted[i] || !rinsed[i] || !dried[i]) return false;
    return eyebrowsDone && pimplesDone && cucumberDone && steamDone && wrinklesDone;
}

// The cucumber, steam and wrinkle steps stay done; the other fourteen must be done again
// before the celebration can play once more.
void facial_spa::method_zoom_in_zoom_out() {
    if (!allStepsDone()) return;
    celebrateCompletion(nextButton);
    for (int i = 0; i < kCreams; ++i) painted[i] = rinsed[i] = dried[i] = false;
    eyebrowsDone = pimplesDone = false;
}
