// The washing mode: pour shampoo on the head, brush it into foam, rinse it off under the
// shower, wipe the splashes off her face with the towel; the close button ends the mode.
#include "SharedState.h"
#include "actions/CallFunc.h"
#include "actions/CompositeActions.h"
#include "actions/IntervalActions.h"
#include "new_hair_sallon.h"

using namespace eng;

namespace {
const Vec2 kFoamAt[new_hair_sallon::kFoams] = {{346, 890}, {175, 560}, {562, 550}};
const Vec2 kSplashAt[new_hair_sallon::kSplashes] = {{222, 723}, {198, 476}, {547, 759}, {571, 508}};
const Vec2 kBottleHome{370, 110};
const Vec2 kBottleOverHead{330, 910};
const Vec2 kPourAt{434, 840};
const Vec2 kStreamAnchorHome{602, 945};
const float kShowerLine = 588;
}  // namespace

const new_hair_sallon::MarkerSet new_hair_sallon::kHomeMarkers = {
    {{222, 751}}, {{200, 539}}, {{175, 325}}, {{-1, -1}}, {{535, 786}}, {{548, 519}}, {{585, 312}}, {{-1, -1}}};

void new_hair_sallon::shampoo_method() {
    parkLabel();
    washingMode = 1;
    method_hide_buttons();
    shelf.showForwardArrow(false);
    for (int f = 0; f < kFoams; ++f) {
        foamLayer[f]->setOpacity(0);
        foamLayer[f]->setPosition(design(kFoamAt[f]));
    }
    companionsHome();
    closeButton->setPosition(design(712, 350));
    showerHead->setPosition(design(468, 1200));
    brush->setPosition(design(555, 80));
    bottle->setPosition(design(kBottleHome));
    towel->setPosition(design(239, 250));
    resetHairView();
}

// ---- the bottle -------------------------------------------------------------------------------

// Picked up over the head (it snapped there), it pours.
void new_hair_sallon::bottlePickedUp() {
    applyShortHairRule();
    for (int& c : foamCounter) c = 0;
    if (overlaps(bottle, pourTarget) && shampooState == 1) pour();
}

void new_hair_sallon::pour() {
    pourSprite->setOpacity(255);
    bottle->runAction(RotateTo::create(0.1f, 75));
    setEyesOpen(false);
    setTouchEnabled(false);
    pourSprite->setPosition(design(kPourAt));
    pourSprite->runAction(Sequence::create({Animate::create(pourFrames.get()), CallFunc::create([this] { stop_anim(); })}));
}

void new_hair_sallon::bottleMoved(Vec2) {
    applyShortHairRule();
    enableShelfItems(false);
    if (!overlaps(bottle, pourTarget)) return;
    shampooState = 1;
    bottle->setPosition(design(kBottleOverHead));
}

// The last frame of the pour stays on the head.
void new_hair_sallon::stop_anim() {
    setTouchEnabled(true);
    if (shampooState != 1) return;
    bottle->setRotation(0);
    shampooState = 2;
    bottle->stopAllActions();
    bottle->setPosition(design(kBottleHome));
    showItem(ShampooItem, true);
    bottleFlag = kToolPutBack;
    setEyesOpen(true);
}

// ---- the brush --------------------------------------------------------------------------------

void new_hair_sallon::hideFoam() {
    for (Sprite* f : foamLayer) f->setOpacity(0);
}

void new_hair_sallon::brushPickedUp() {
    applyShortHairRule();
    hideFoam();
}

// Hair cut short on one side has no foam there.
bool new_hair_sallon::foamCounts(Foam f) const {
    if (f == RightFoam) return lengthLevel[R3] != Short;
    if (f == LeftFoam) return lengthLevel[L3] != Short;
    return true;
}

void new_hair_sallon::brushMoved(Vec2) {
    pourSprite->setOpacity(0);
    setEyesOpen(false);
    if (shampooState != 2) return;
    for (int f = 0; f < kFoams; ++f) {
        if (!overlaps(foamLayer[f], brush) || !foamCounts(Foam(f)) || foamCounter[f] >= kFoamFull) continue;
        foamCounter[f] += 2;
        foamLayer[f]->setOpacity(uint8_t(foamCounter[f]));
    }
}

// A put-down of the brush or the towel.
void new_hair_sallon::propPutDown() { setEyesOpen(true); }

// ---- the shower -------------------------------------------------------------------------------

void new_hair_sallon::showerPickedUp() { applyShortHairRule(); }

// Below its line the head and the stream stay where they are; the water still rinses.
bool new_hair_sallon::showerHeadFollows(Vec2 p) { return p.y >= kShowerLine * sy; }

void new_hair_sallon::showerMoved(Vec2 p) {
    pourSprite->setOpacity(0);
    for (Sprite* s : splash) s->setOpacity(255);
    applyShortHairRule();
    setEyesOpen(false);
    if (showerHeadFollows(p)) streamAnchor->setPosition(p);
    waterProbe->setPosition(p + design(-100, 10));
    stream->setPosition(streamAnchor->getPosition());
    if (shampooState != 2) return;
    for (int f = 0; f < kFoams; ++f) {
        if (!overlaps(foamLayer[f], waterProbe)) continue;
        if (foamCounter[f] < 1) {
            foamLayer[f]->setOpacity(0);
        } else {
            foamCounter[f] -= 2;
            foamLayer[f]->setOpacity(uint8_t(foamCounter[f]));
        }
    }
    if (foamCounter[TopFoam] < 1 && foamCounter[RightFoam] < 1 && foamCounter[LeftFoam] < 1) shampooState = 0;
}

// The water leaves four splashes on her face.
void new_hair_sallon::showerPutBack() {
    streamAnchor->setPosition(design(kStreamAnchorHome));
    park(stream);
    for (int i = 0; i < kSplashes; ++i) splash[i]->setPosition(design(kSplashAt[i]));
    setEyesOpen(true);
}

// ---- the towel --------------------------------------------------------------------------------

void new_hair_sallon::towelPickedUp() {
    applyShortHairRule();
    hideFoam();
}

void new_hair_sallon::towelMoved(Vec2) {
    pourSprite->setOpacity(0);
    applyShortHairRule();
    setEyesOpen(false);
    for (Sprite* s : splash)
        if (overlaps(s, towel)) s->setOpacity(0);
}

// ---- the close button -------------------------------------------------------------------------

void new_hair_sallon::close() {
    applyShortHairRule();
    setTouchEnabled(true);
    washingMode = 0;
    bottleFlag = brushFlag = showerFlag = towelFlag = kToolUnused;
    shampooState = 0;
    tag = 0;
    enableShelfItems(true);
    for (Sprite* s : {closeButton, bottle, showerHead, towel, brush}) park(s);
    for (Sprite* s : splash) park(s);
    for (Sprite* f : foamLayer) park(f);

    marker[RB]->setScale(sx, sy + 0.8f);
    marker[LB]->setScale(sx, sy + 0.8f);
    placeMarkers(kHomeMarkers);

    // The shelf comes back on the page the mode was opened from.
    if (shelf.page() == 4) {
        shelf.showPage(4);
        method_hide_color();
        park(colourRight);
        park(colourLeft);
        stopSwatchPulses();
    } else {
        shelf.showPage(1);
    }
    pourSprite->setOpacity(255);
    pourSprite->setPosition(kPourParkedPoint);
}
