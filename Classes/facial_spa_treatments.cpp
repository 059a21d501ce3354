// The facial spa's five treatments: the eyebrow cutter, the pimple remover, the wrinkle cleaner,
// the steamer and the cucumber slices.
#include "facial_spa.h"

using namespace eng;

using Spa = facial_spa;
using Place = CarriedTools<facial_spa>::Place;

// In the order that decides which tool works a move: the cutter, then the first active of the
// others. Each follows the finger; lifting the finger sends it off-screen and back to the shelf.
const CarriedTools<facial_spa>::Tool facial_spa::kTreatments[] = {
    {.state = &Spa::cutterState, .button = &Spa::cutter, .carried = &Spa::cutter, .pickUp = Place::stays(),
     .home = Place::at(parked::kAnything), .moved = &Spa::cutHairs, .putBack = &Spa::cutterPutBack},
    {.state = &Spa::removerState, .button = &Spa::remover, .carried = &Spa::remover, .pickUp = Place::stays(),
     .home = Place::at(parked::kSpaDirt), .moved = &Spa::removePimple, .putBack = &Spa::removerPutBack},
    {.state = &Spa::cleanerState, .button = &Spa::cleaner, .carried = &Spa::cleaner, .pickUp = Place::stays(),
     .home = Place::at(parked::kSpaFar), .moved = &Spa::cleanWrinkles, .putBack = &Spa::cleanerPutBack},
    {.state = &Spa::steamerState, .button = &Spa::steamer, .carried = &Spa::steamer, .pickUp = Place::stays(),
     .home = Place::at(parked::kSpaFar), .moved = &Spa::steamFace, .putBack = &Spa::steamerPutBack},
};

namespace {

// Two brows of stray hairs, each cut from its inner end outward.
const Vec2 kHairAt[facial_spa::kHairs] = {
    {231, 618}, {241, 618}, {250, 620}, {261, 619}, {278, 618}, {295, 618}, {306, 616}, {316, 612}, {323, 608},
    {331, 604},  // left brow
    {433, 601}, {443, 604}, {453, 608}, {468, 612}, {478, 616}, {488, 620}, {498, 620}, {508, 619}, {518, 619},
};
// The second hair of the left brow counts twice: nineteen hairs make the 20 the brows need.
constexpr int kDoubleHair = 1;
constexpr int kHairsToCut = 20;

const Vec2 kPimpleAt[facial_spa::kPimples] = {
    {283, 377}, {211, 405}, {538, 427}, {388, 247}, {384, 623}, {294, 654},
    {290, 292}, {379, 490}, {497, 329}, {455, 282}, {442, 658},
};

// Below this a wrinkle is gone.
constexpr uint8_t kWrinkleFaint = 11;
constexpr float kSteamSeconds = 5.0f;

}  // namespace

void facial_spa::addMarks() {
    for (int i = 0; i < kPimples; ++i) pimples[i] = addRow({.picture = "dirty_pimple0_ipad.png", .at = kPimpleAt[i], .z = 15});
    for (int i = 0; i < kHairs; ++i) hairs[i] = addRow({.picture = "eyebrow_ipad.png", .at = kHairAt[i], .z = 15});
}

// ---- choosing from the shelf ------------------------------------------------------------------

// The cutter waits on the shelf until a touch begins on it.
void facial_spa::method_eyebrowcutter() {
    putCucumbersAway();
    enableItems({kBlueItem, kFoundationItem, kRedItem, kCucumberItem, kSteamItem, kWrinkleItem}, false);
    showMenu(kCutterItem, false);
    cutter->setPosition(shelfMenus[kCutterItem]->getPosition());
    cutter->setTexture("eyebrow_cutter_ani1.png");
}

// The remover, the cleaner and the steamer are chosen on the shelf: they follow the next touch
// wherever it begins.
void facial_spa::method_pimpleremover() {
    remover->setPosition(design(670, 80));
    putCucumbersAway();
    enableItems({kBlueItem, kFoundationItem, kRedItem}, false);
    showMenu(kPimpleItem, false);
    treatments.choose(&Spa::remover);
}

void facial_spa::method_wrinklecleaner() {
    putCucumbersAway();
    enableItems({kBlueItem, kFoundationItem, kRedItem}, false);
    showMenu(kWrinkleItem, false);
    cleaner->setPosition(shelfMenus[kWrinkleItem]->getPosition());
    treatments.choose(&Spa::cleaner);
}

void facial_spa::method_steam() {
    steamer->setPosition(shelfMenus[kSteamItem]->getPosition());
    putCucumbersAway();
    enableItems({kBlueItem, kFoundationItem, kRedItem}, false);
    treatments.choose(&Spa::steamer);
}

// ---- the eyebrow cutter -----------------------------------------------------------------------

void facial_spa::cutHairs(Vec2 p) {
    showMenu(kCutterItem, false);
    enableAllItemsBut(kCutterItem, false);
    cutterDot->setPosition(p.x - 150 * sx, p.y);
    // At most one hair of each brow a move.
    for (auto [from, to] : {std::pair{0, kLeftHairs}, std::pair{kLeftHairs, kHairs}})
        for (int i = from; i < to; ++i) {
            if (!overlaps(hairs[i], cutterDot)) continue;
            cutter->setTexture("eyebrow_cutter_ani2.png");
            park(hairs[i]);
            hairsCut += i == kDoubleHair ? 2 : 1;
            break;
        }
    check_eyebrow_hair();
}

void facial_spa::check_eyebrow_hair() {
    if (hairsCut == kHairsToCut) celebrate(eyebrowsDone);
}

void facial_spa::cutterPutBack() {
    enableAllItemsBut(kCutterItem, true);
    park(cutterDot);
    showMenu(kCutterItem, true);
}

// ---- the pimple remover -----------------------------------------------------------------------

// The check comes before this move's pimple: the last one is celebrated a move later.
void facial_spa::removePimple(Vec2 p) {
    showItem(kPimpleItem, false);
    enableAllItemsBut(kPimpleItem, false);
    check_pimples();
    removerDot->setPosition(p + design(-95, 10));
    for (Sprite* pimple : pimples) {
        if (!overlaps(pimple, removerDot)) continue;
        park(pimple);
        ++pimplesRemoved;
        break;
    }
}

void facial_spa::check_pimples() {
    if (pimplesRemoved == kPimples) celebrate(pimplesDone);
}

void facial_spa::removerPutBack() {
    enableAllItemsBut(kPimpleItem, true);
    showMenu(kPimpleItem, true);
    showItem(kPimpleItem, true);
}

// ---- the wrinkle cleaner ----------------------------------------------------------------------

void facial_spa::cleanWrinkles(Vec2 p) {
    showItem(kWrinkleItem, false);
    enableAllItemsBut(kWrinkleItem, false);
    cleanerDot->setPosition(p + design(-165, 10));
    check_opacity();
}

// The left wrinkle fades 5 a move, the right one 2.
void facial_spa::check_opacity() {
    struct Side { Sprite* wrinkle; bool& clean; int step; };
    for (const Side& s : {Side{wrinkleLeft, leftWrinkleClean, 5}, Side{wrinkleRight, rightWrinkleClean, 2}}) {
        if (!overlaps(cleanerDot, s.wrinkle)) continue;
        if (s.wrinkle->getOpacity() < kWrinkleFaint) {
            s.wrinkle->setOpacity(0);
            s.clean = true;
        } else {
            s.wrinkle->setOpacity(uint8_t(s.wrinkle->getOpacity() - s.step));
        }
    }
    if (leftWrinkleClean && rightWrinkleClean) celebrate(wrinklesDone);
}

void facial_spa::cleanerPutBack() {
    enableAllItemsBut(kWrinkleItem, true);
    showMenu(kWrinkleItem, true);
    showItem(kWrinkleItem, true);
}

// ---- the steamer ------------------------------------------------------------------------------

// The first pass over the bride starts the one wait; lifting the finger does not stop it.
void facial_spa::steamFace(Vec2 p) {
    showItem(kSteamItem, false);
    enableAllItemsBut(kSteamItem, false);
    steam->setPosition(p);
    if (hits(bride, p) && !isScheduled("steam_done"))
        scheduleOnce("steam_done", [this](float) { steam_done(); }, kSteamSeconds);
}

void facial_spa::steam_done() { celebrate(steamDone); }

void facial_spa::steamerPutBack() {
    showItem(kSteamItem, true);
    steam->setPosition(design(parked::kSpaSteam));
    enableAllItemsBut(kSteamItem, true);
}

// ---- the cucumbers ----------------------------------------------------------------------------

void facial_spa::takeCucumbersOff(Vec2 p) {
    if (!hits(cucumberLeft, p) && !hits(cucumberRight, p)) return;
    putCucumbersAway();
    cucumbersOn = false;
    celebrate(cucumberDone);
}
