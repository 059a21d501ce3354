#include "BathView.h"

#include "SharedState.h"
#include "actions/CompositeActions.h"
#include "actions/IntervalActions.h"
#include "audio/AudioEngine.h"

using namespace eng;

// ---- layout tables ------------------------------------------------------------------------

using Tools = CarriedTools<BathView>;
using Place = Tools::Place;

// Every sprite of the room in the order it is added (later ones draw on top at equal z).
// The tools wait hidden at the tap until they are picked up.
const GameLayer::Row<BathView> BathView::kElements[] = {
    {&BathView::tub, {"bath_tub_ipad.png", {384, 305}}},
    {nullptr, {"towel_shelf_ipad.png", {632, 730}}},
    {nullptr, {"btn_shelf_ipad.png", {383, 850}}},
    {nullptr, {"obj_ipad.png", {640, 750}}},
    {nullptr, {"obj0_ipad.png", {43, 551}}},
    {nullptr, {"obj1_ipad.png", {101, 615}}},
    {nullptr, {"obj2_ipad.png", {650, 630}}},
    {&BathView::tubWater, {"water1_intub_ipad.png", {385, 268}}},
    {&BathView::body, {"body_ipad.png", {370, 568}}},
    {&BathView::eyes, {"bath_eye_0.png", {363, 661}}},
    {&BathView::tubFoam, {"bath_tub_bbl_ipad.png", {376, 392}, 5, false}},
    {&BathView::tubPetals, {"bath_tub_petals_ipad.png", {378, 436}, 10, false}},
    {nullptr, {"bath_eyebrow_ipad.png", {364, 686}}},
    {nullptr, {"bath_lips_ipad.png", {363, 546}}},
    {&BathView::hair, {"bath_hair0_ipad.png", {386, 447}}},
    {nullptr, {"bath_stand_ipad.png", {708, 497}}},
    {nullptr, {"bath_tap_ipad.png", {650, 490}}},
    {&BathView::tapHandle, {"bath_blue1_tap_ipad.png", {696, 523}}},
    {&BathView::tapStream, {"tap_water_ani1_ipad.png", {609, 366}, 0, false}},
    {&BathView::creamBottle, {"bath_cream_bottle_ipad.png", {609, 366}, 10, false}},
    {&BathView::creamButton, {"bath_cream_btn.png", {167, 875}, 0, true, Fit::mean(0.7f)}},
    {&BathView::brush, {"brsh_ipad.png", {609, 366}, 11, false}},
    {&BathView::brushButton, {"brush_btn.png", {326, 875}, 0, true, Fit::mean(0.7f)}},
    {&BathView::shampooBottle, {"shampoo_bottle_ipad.png", {609, 366}, 10, false}},
    {&BathView::shampooButton, {"shampoo_bottle_ipad.png", {242, 875}, 0, true, Fit::mean(0.5f)}},
    {&BathView::bowlBack, {"bwl_back_ipad.png", {447, 924}, 0, false}},
    {&BathView::bowlFront, {"bwl_frnt_ipad.png", {447, 924}, 0, false}},
    {&BathView::bowlButton, {"bwl_btn_ipad.png", {447, 875}}},
    {&BathView::petalHandful, {"bwl_petal_ipad.png", {609, 366}, 0, false}},
    {&BathView::towel, {"towel_ipad.png", {609, 366}, 11, false}},
    {&BathView::towelButton, {"towel_btn_ipad.png", {590, 875}}},
    // The two drop targets: only their boxes count, they are never shown.
    {&BathView::headZone, {"Icon.png", {360, 769}, 0, false}},
    {&BathView::tubZone, {"Icon.png", {360, 180}, 0, false}},
    {&BathView::headLather, {"shampoo_ani1_ipad.png", {416, 795}, 10, false}},
    {&BathView::creamPouring, {"bath_cream_ani1_ipad.png", {469, 235}, 10, false}},
    {&BathView::showerButton, {"btn_shower_ipad.png", {48, 773}, 10}},
    {&BathView::shower, {"shower_ipad.png", {54, 773}, 20, false, Fit::axes(0.8f)}},
};

// The bath cream's picture is the bottle alone, carried under the finger; tilted at the tub it
// turns about a point below and right of it, which lifts it 240 points over the water.
const Vec2 kCreamPourPivot{0.5f + 169.71f / 190, 0.5f - 169.71f / 150};

// The tools in the order that decides which held tool acts (first match wins), which is also
// the order in which touch began tests their buttons.
const Tools::Tool BathView::kTools[] = {
    // state                 button                   carried                  picked up at        home
    {&BathView::petalFlag, &BathView::bowlButton, &BathView::petalHandful, Place::at(447, 924), Place::stays(), {},
     &BathView::petalsPickedUp, nullptr, nullptr, &BathView::petalsPutBack},
    // Let go before it reached the head, the bottle goes back to wait at the tap.
    {&BathView::shampooFlag, &BathView::shampooButton, &BathView::shampooBottle, Place::at(242, 950),
     Place::at(609, 366), {}, nullptr, nullptr, nullptr, nullptr,
     {&BathView::headZone, {321, 804}, 45, "shampooAnimation", &BathView::shampooAnimation}},
    {&BathView::creamFlag, &BathView::creamButton, &BathView::creamBottle, Place::at(167, 949), Place::atButton(), {},
     &BathView::creamPickedUp, nullptr, nullptr, nullptr,
     {&BathView::tubZone, {358, 228}, 45, "creamAnimation", &BathView::creamAnimation, 0.3f, kCreamPourPivot}},
    {&BathView::brushFlag, &BathView::brushButton, &BathView::brush, Place::atButton(), Place::atButton(), {},
     &BathView::brushPickedUp, nullptr, &BathView::brushMoved},
    {&BathView::towelFlag, &BathView::towelButton, &BathView::towel, Place::atButton(), Place::atButton(), {},
     nullptr, nullptr, &BathView::towelMoved},
    // The shower hangs from the finger by its handle.
    {&BathView::showerFlag, &BathView::showerButton, &BathView::shower, Place::atFinger(), Place::atButton(),
     {-54, 100}, nullptr, &BathView::showerHighEnough, &BathView::showerMoved, &BathView::showerPutBack},
};

namespace {

struct BrideLook { const char* body; const char* eyes; };
// Indexed by the chosen bride; anything else keeps bride 1.
const BrideLook kBrides[] = {
    {"body_ipad.png", "bath_eye_0.png"},
    {"bath_character1.png", "bath_eye_2.png"},
    {"bath_character3.png", "bath_eye_3.png"},
};
const Vec2 kHairOfBride2{388, 448};

// Bubble i and drop i form a pair: the towel dries drop i where it wipes bubble i.
const Vec2 kBubblePositions[BathView::kBubbles] = {
    {357, 778}, {449, 723}, {477, 627}, {473, 539}, {451, 449},
    {297, 770}, {249, 688}, {248, 592}, {253, 508}, {266, 427},
};
const Vec2 kDropPositions[BathView::kBubbles] = {
    {308, 609}, {325, 587}, {322, 538}, {401, 618}, {415, 569},
    {371, 609}, {391, 576}, {326, 400}, {379, 390}, {399, 382},
};

const float kTilt = 45;
const uint8_t kDropsAfterShower = 244;

Animation* frames(float delay, std::initializer_list<const char*> pictures) {
    Animation* a = Animation::create(delay);
    for (const char* p : pictures) a->addFrame(p);
    return a;
}

Animation* frames(float delay, const char* pattern, int first, int last) {
    Animation* a = Animation::create(delay);
    a->addFrames(pattern, first, last);
    return a;
}

}  // namespace

// ---- build --------------------------------------------------------------------------------

bool BathView::init() {
    initFrame("Brindelle_BathView");
    tapOn = false;
    audio()->stopAllEffects();
    resetCarryOverState();

    Sprite* background = Sprite::create("bathview_bg_ipad.png");
    background->setPosition(winSize.width / 2, winSize.height / 2);
    background->setScale(sx, sy);
    addChild(background, 0);
    addBackButton();
    addNextButton();
    addElements();
    setHairBubbles();

    applyMusicRule(MusicRule::ResumeIfOn);
    quietPromotion();

    tapOpening = frames(0.1f, {"bath_blue1_tap_ipad.png", "bath_blue2_tap_ipad.png", "bath_blue1_tap_ipad.png",
                               "bath_blue2_tap_ipad.png"});
    tapClosing = frames(0.1f, {"bath_blue2_tap_ipad.png", "bath_blue1_tap_ipad.png", "bath_blue2_tap_ipad.png",
                               "bath_blue1_tap_ipad.png"});
    streamFrames = frames(0.1f, "tap_water_ani%d_ipad.png", 1, 6);
    fillFrames = frames(3.0f, "water%d_intub_ipad.png", 1, 4);
    waveFrames = frames(0.8f, "water_wave_ipad (%d).png", 1, 11);
    latherFrames = frames(0.5f, "shampoo_ani%d_ipad.png", 1, 10);
    pouringFrames = frames(0.1f, "bath_cream_ani%d_ipad.png", 1, 10);
    streamLoop = RepeatForever::create(Animate::create(streamFrames.get()));
    waveLoop = RepeatForever::create(Animate::create(waveFrames.get()));
    return true;
}

void BathView::addElements() {
    addRows(kElements, &BathView::bridePicture);
    if (char_color_check == 2) hair->setPosition(design(kHairOfBride2));

    // The spray emits all the time; it is only ever moved into view under the shower.
    showerSpray = ParticleSystem::create("new_bathshower_particle.plist");
    park(showerSpray);
    showerSpray->setScale(meanScale() * 0.9f);
    addChild(showerSpray, 10);
}

std::string BathView::bridePicture(Sprite* BathView::*slot) {
    if (char_color_check < 1 || char_color_check > 3) return "";
    const BrideLook& look = kBrides[char_color_check - 1];
    return slot == &BathView::body ? look.body : slot == &BathView::eyes ? look.eyes : "";
}

void BathView::setHairBubbles() {
    for (int i = 0; i < kBubbles; ++i) bubbles[i] = addRow({"shampoo_bubble_ipad.png", kBubblePositions[i]});
    for (int i = 0; i < kBubbles; ++i) drops[i] = addRow({"drop.png", kDropPositions[i]});
    for (int i = 0; i < kBubbles; ++i) {
        bubbles[i]->setOpacity(0);
        drops[i]->setOpacity(0);
    }
}

// ---- touches ------------------------------------------------------------------------------

void BathView::touchBegan(Vec2 p) {
    if (hits(tapHandle, p)) toggleTap();
    else tools.pickUp(p);
}

void BathView::touchMoved(Vec2 p) { tools.move(p); }

void BathView::touchEnded(Vec2) { tools.lift(); }

// ---- the tap ------------------------------------------------------------------------------

void BathView::toggleTap() {
    if (!tapOn) {
        tapHandle->runAction(Animate::create(tapOpening.get()));
        tapStream->setVisible(true);
        tapStream->runAction(streamLoop.get());
        if (!tubFilled) {
            // The waves start while the tub is still filling; both run on the water.
            tubWater->runAction(Animate::create(fillFrames.get()));
            scheduleOnce("waterwawanim", [this](float) { waterwawanim(); }, 4.0f);
            tubFilled = true;
        }
        tapOn = true;
    } else {
        tapStream->setVisible(false);
        tapStream->stopAllActions();
        tapHandle->runAction(Animate::create(tapClosing.get()));
        tapOn = false;
    }
}

void BathView::waterwawanim() { tubWater->runAction(waveLoop.get()); }

// ---- the tools' rules ---------------------------------------------------------------------------

// Petals have no target: wherever the finger lifts, they land in the tub.
void BathView::petalsPickedUp() {
    tubPetals->setVisible(false);
    bowlBack->setVisible(true);
    bowlFront->setVisible(true);
}

void BathView::petalsPutBack() {
    bowlBack->setVisible(false);
    bowlFront->setVisible(false);
    tubPetals->setVisible(true);
}

void BathView::creamPickedUp() {
    creamBottle->setAnchorPoint({0.5f, 0.5f});  // carried by its middle; see kCreamPourPivot
    tubFoam->setVisible(false);
}

void BathView::brushPickedUp() { headLather->setVisible(false); }

// Lather rises only after a shampoo has run its course, and until the first bubble is rinsed off.
void BathView::brushMoved(Vec2) {
    if (!latherPermitted) return;
    for (Sprite* b : bubbles) {
        if (!overlaps(b, brush)) continue;
        b->setOpacity(b->getOpacity() < 240 ? uint8_t(b->getOpacity() + 2) : uint8_t(255));
    }
}

void BathView::fadeBubble(int i) {
    Sprite* b = bubbles[i];
    if (b->getOpacity() < 16) {
        b->setOpacity(0);
        latherPermitted = false;
    } else {
        b->setOpacity(uint8_t(b->getOpacity() - 3));
    }
}

// The towel dries drop i wherever it wipes bubble i, not where the drop itself sits.
void BathView::towelMoved(Vec2) {
    for (int i = 0; i < kBubbles; ++i) {
        if (!overlaps(bubbles[i], towel)) continue;
        fadeBubble(i);
        Sprite* d = drops[i];
        d->setOpacity(d->getOpacity() < 16 ? uint8_t(0) : uint8_t(d->getOpacity() - 3));
    }
}

// The shower rinses the whole head at once, but only held high enough.
bool BathView::showerHighEnough(Vec2 p) { return p.y >= 580 * sy; }

void BathView::showerMoved(Vec2 p) {
    for (int i = 0; i < kBubbles; ++i) fadeBubble(i);
    showerSpray->setPosition(p + design(20, -295));
}

// Every put-back leaves her skin wet, whether or not the shower was used.
void BathView::showerPutBack() {
    park(showerSpray);
    for (Sprite* d : drops) d->setOpacity(kDropsAfterShower);
}

// ---- the bottle sequences -------------------------------------------------------------------

void BathView::shampooAnimation() {
    shampooBottle->stopAllActions();  // it stays tilted at the head
    showFrames(headLather, "shampoo_ani1_ipad.png", latherFrames.get());
    scheduleOnce("stopShampooAnimation", [this](float) { stopShampooAnimation(); }, 5.0f);
}

// The lather stays on its last frame until the brush is picked up.
void BathView::stopShampooAnimation() {
    setTouchEnabled(true);
    latherPermitted = true;
    tools.settle(&BathView::shampooBottle);
}

void BathView::creamAnimation() {
    creamBottle->stopAllActions();
    showFrames(creamPouring, "bath_cream_ani1_ipad.png", pouringFrames.get());
    scheduleOnce("stopCreamAnimation", [this](float) { stopCreamAnimation(); }, 2.0f);
}

void BathView::stopCreamAnimation() {
    setTouchEnabled(true);
    tubFoam->setVisible(true);
    creamPouring->setVisible(false);
    tools.settle(&BathView::creamBottle);
}
