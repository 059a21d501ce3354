#include "BathView.h"

#include "SharedState.h"
#include "actions/CompositeActions.h"
#include "actions/IntervalActions.h"
#include "audio/AudioEngine.h"
#include "director/Director.h"

using namespace eng;

// ---- layout tables ------------------------------------------------------------------------

namespace {

enum class Scale { Axes, Mean70, Mean50, Axes80 };

struct Element {
    Sprite* BathView::*slot;  // null for pure decoration
    const char* picture;
    float x, y;
    int z;
    bool shown;
    Scale scale = Scale::Axes;
};

// Every sprite of the room in the order it is added (later ones draw on top at equal z).
// The tools wait hidden at the tap until they are picked up.
const Element kElements[] = {
    {&BathView::tub, "bath_tub_ipad.png", 384, 305, 0, true},
    {nullptr, "towel_shelf_ipad.png", 632, 730, 0, true},
    {nullptr, "btn_shelf_ipad.png", 383, 850, 0, true},
    {nullptr, "obj_ipad.png", 640, 750, 0, true},
    {nullptr, "obj0_ipad.png", 43, 551, 0, true},
    {nullptr, "obj1_ipad.png", 101, 615, 0, true},
    {nullptr, "obj2_ipad.png", 650, 630, 0, true},
    {&BathView::tubWater, "water1_intub_ipad.png", 385, 268, 0, true},
    {&BathView::body, "body_ipad.png", 370, 568, 0, true},
    {&BathView::eyes, "bath_eye_0.png", 363, 661, 0, true},
    {&BathView::tubFoam, "bath_tub_bbl_ipad.png", 376, 392, 5, false},
    {&BathView::tubPetals, "bath_tub_petals_ipad.png", 378, 436, 10, false},
    {nullptr, "bath_eyebrow_ipad.png", 364, 686, 0, true},
    {nullptr, "bath_lips_ipad.png", 363, 546, 0, true},
    {&BathView::hair, "bath_hair0_ipad.png", 386, 447, 0, true},
    {nullptr, "bath_stand_ipad.png", 708, 497, 0, true},
    {nullptr, "bath_tap_ipad.png", 650, 490, 0, true},
    {&BathView::tapHandle, "bath_blue1_tap_ipad.png", 696, 523, 0, true},
    {&BathView::tapStream, "tap_water_ani1_ipad.png", 609, 366, 0, false},
    {&BathView::creamBottle, "bath_cream_bottle_ipad.png", 609, 366, 10, false},
    {&BathView::creamButton, "bath_cream_btn.png", 167, 875, 0, true, Scale::Mean70},
    {&BathView::brush, "brsh_ipad.png", 609, 366, 11, false},
    {&BathView::brushButton, "brush_btn.png", 326, 875, 0, true, Scale::Mean70},
    {&BathView::shampooBottle, "shampoo_bottle_ipad.png", 609, 366, 10, false},
    {&BathView::shampooButton, "shampoo_bottle_ipad.png", 242, 875, 0, true, Scale::Mean50},
    {&BathView::bowlBack, "bwl_back_ipad.png", 447, 924, 0, false},
    {&BathView::bowlFront, "bwl_frnt_ipad.png", 447, 924, 0, false},
    {&BathView::bowlButton, "bwl_btn_ipad.png", 447, 875, 0, true},
    {&BathView::petalHandful, "bwl_petal_ipad.png", 609, 366, 0, false},
    {&BathView::towel, "towel_ipad.png", 609, 366, 11, false},
    {&BathView::towelButton, "towel_btn_ipad.png", 590, 875, 0, true},
    // The two drop targets: only their boxes count, they are never shown.
    {&BathView::headZone, "Icon.png", 360, 769, 0, false},
    {&BathView::tubZone, "Icon.png", 360, 180, 0, false},
    {&BathView::headLather, "shampoo_ani1_ipad.png", 416, 795, 10, false},
    {&BathView::creamPouring, "bath_cream_ani1_ipad.png", 469, 235, 10, false},
    {&BathView::showerButton, "btn_shower_ipad.png", 48, 773, 10, true},
    {&BathView::shower, "shower_ipad.png", 54, 773, 20, false, Scale::Axes80},
};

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

const Vec2 kToolsWait{609, 366};  // where the shampoo bottle waits, hidden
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

bool overlaps(const Node* a, const Node* b) { return a->boundingBox().intersectsRect(b->boundingBox()); }

}  // namespace

// The first held tool of this order is the one that moves and is put back.
const BathView::Tool BathView::kTools[] = {
    {&BathView::petalFlag, &BathView::movePetals, &BathView::putBackPetals},
    {&BathView::shampooFlag, &BathView::moveShampoo, &BathView::putBackShampoo},
    {&BathView::creamFlag, &BathView::moveCream, &BathView::putBackCream},
    {&BathView::brushFlag, &BathView::moveBrush, &BathView::putBackBrush},
    {&BathView::towelFlag, &BathView::moveTowel, &BathView::putBackTowel},
    {&BathView::showerFlag, &BathView::moveShower, &BathView::putBackShower},
};

// ---- build --------------------------------------------------------------------------------

bool BathView::init() {
    initFrame("Brindelle_BathView");
    tapOn = false;
    Director::getInstance()->getAudio()->stopAllEffects();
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
    for (const Element& e : kElements) {
        Sprite* s = Sprite::create(e.picture);
        s->setPosition(design(e.x, e.y));
        switch (e.scale) {
            case Scale::Axes: s->setScale(sx, sy); break;
            case Scale::Mean70: s->setScale(meanScale() * 0.7f); break;
            case Scale::Mean50: s->setScale(meanScale() * 0.5f); break;
            case Scale::Axes80: s->setScale(sx * 0.8f, sy * 0.8f); break;
        }
        s->setVisible(e.shown);
        addChild(s, e.z);
        if (e.slot) this->*e.slot = s;
        if (e.slot == &BathView::eyes) applyBride();
    }
    if (char_color_check == 2) hair->setPosition(design(kHairOfBride2.x, kHairOfBride2.y));

    // The spray emits all the time; it is only ever moved into view under the shower.
    showerSpray = ParticleSystem::create("new_bathshower_particle.plist");
    showerSpray->setPosition(sprayParking());
    showerSpray->setScale(meanScale() * 0.9f);
    addChild(showerSpray, 10);
}

void BathView::applyBride() {
    if (char_color_check < 1 || char_color_check > 3) return;
    const BrideLook& look = kBrides[char_color_check - 1];
    body->setTexture(look.body);
    eyes->setTexture(look.eyes);
}

void BathView::setHairBubbles() {
    for (int i = 0; i < kBubbles; ++i) {
        bubbles[i] = Sprite::create("shampoo_bubble_ipad.png");
        bubbles[i]->setPosition(design(kBubblePositions[i].x, kBubblePositions[i].y));
        bubbles[i]->setScale(sx, sy);
        bubbles[i]->setOpacity(0);
        addChild(bubbles[i], 0);
    }
    for (int i = 0; i < kBubbles; ++i) {
        drops[i] = Sprite::create("drop.png");
        drops[i]->setPosition(design(kDropPositions[i].x, kDropPositions[i].y));
        drops[i]->setScale(sx, sy);
        drops[i]->setOpacity(0);
        addChild(drops[i], 0);
    }
}

// ---- touches ------------------------------------------------------------------------------

void BathView::touchesBegan(const TouchSet& touches) {
    if (touches.empty()) return;
    lastTouch = convertToNodeSpace(touches.front()->getLocation());
    const Vec2 p = lastTouch;

    struct Target { Sprite* BathView::*sprite; void (BathView::*act)(Vec2); };
    static const Target kOrder[] = {
        {&BathView::tapHandle, nullptr},  // the tap toggles
        {&BathView::bowlButton, &BathView::pickPetals},
        {&BathView::shampooButton, &BathView::pickShampoo},
        {&BathView::creamButton, &BathView::pickCream},
        {&BathView::brushButton, &BathView::pickBrush},
        {&BathView::towelButton, &BathView::pickTowel},
        {&BathView::showerButton, &BathView::pickShower},
    };
    for (const Target& t : kOrder) {
        if (!(this->*t.sprite)->boundingBox().containsPoint(p)) continue;
        if (t.act) (this->*t.act)(p);
        else toggleTap();
        return;
    }
}

void BathView::touchesMoved(const TouchSet& touches) {
    if (touches.empty()) return;
    lastTouch = convertToNodeSpace(touches.front()->getLocation());
    for (const Tool& t : kTools) {
        if (this->*t.flag != kHeld) continue;
        (this->*t.moved)(lastTouch);
        return;
    }
}

void BathView::touchesEnded(const TouchSet& touches) {
    if (touches.empty()) return;
    lastTouch = convertToNodeSpace(touches.front()->getLocation());
    for (const Tool& t : kTools) {
        if (this->*t.flag != kHeld) continue;
        (this->*t.ended)();
        this->*t.flag = kReleased;
        return;
    }
}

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

// ---- picking a tool up ----------------------------------------------------------------------

void BathView::pickPetals(Vec2) {
    petalHandful->setPosition(design(447, 924));
    tubPetals->setVisible(false);
    bowlBack->setVisible(true);
    bowlFront->setVisible(true);
    petalHandful->setVisible(true);
    bowlButton->setVisible(false);
    petalFlag = kHeld;
}

void BathView::pickShampoo(Vec2) {
    shampooBottle->setPosition(design(242, 950));
    shampooFlag = kHeld;
    shampooButton->setVisible(false);
    shampooBottle->setVisible(true);
}

void BathView::pickCream(Vec2) {
    creamBottle->setPosition(design(167, 949));
    tubFoam->setVisible(false);
    creamFlag = kHeld;
    creamButton->setVisible(false);
    creamBottle->setVisible(true);
}

void BathView::pickBrush(Vec2) {
    brush->setPosition(brushButton->getPosition());
    headLather->setVisible(false);
    brushFlag = kHeld;
    brushButton->setVisible(false);
    brush->setVisible(true);
}

void BathView::pickTowel(Vec2) {
    towel->setPosition(towelButton->getPosition());
    towelFlag = kHeld;
    towelButton->setVisible(false);
    towel->setVisible(true);
}

void BathView::pickShower(Vec2 p) {
    shower->setPosition(showerAt(p));
    showerFlag = kHeld;
    showerButton->setVisible(false);
    shower->setVisible(true);
}

// ---- tool rules while the finger moves --------------------------------------------------------

// Petals have no target: wherever the finger lifts, they land in the tub.
void BathView::movePetals(Vec2 p) { petalHandful->setPosition(p); }

bool BathView::bottleArrives(Sprite* bottle, Sprite* zone, Vec2 placed, int& flag, const char* pourKey,
                             void (BathView::*pour)()) {
    if (!overlaps(bottle, zone)) return false;
    bottle->setPosition(design(placed.x, placed.y));
    bottle->runAction(RotateTo::create(0.2f, kTilt));
    setTouchEnabled(false);
    flag = kReleased;
    scheduleOnce(pourKey, [this, pour](float) { (this->*pour)(); }, 0.3f);
    return true;
}

void BathView::moveShampoo(Vec2 p) {
    if (!bottleArrives(shampooBottle, headZone, {321, 804}, shampooFlag, "shampooAnimation",
                       &BathView::shampooAnimation))
        shampooBottle->setPosition(p);
}

void BathView::moveCream(Vec2 p) {
    if (!bottleArrives(creamBottle, tubZone, {358, 228}, creamFlag, "creamAnimation", &BathView::creamAnimation))
        creamBottle->setPosition(p);
}

// Lather rises only after a shampoo has run its course, and until the first bubble is rinsed off.
void BathView::moveBrush(Vec2 p) {
    brush->setPosition(p);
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
void BathView::moveTowel(Vec2 p) {
    towel->setPosition(p);
    for (int i = 0; i < kBubbles; ++i) {
        if (!overlaps(bubbles[i], towel)) continue;
        fadeBubble(i);
        Sprite* d = drops[i];
        d->setOpacity(d->getOpacity() < 16 ? uint8_t(0) : uint8_t(d->getOpacity() - 3));
    }
}

// The shower rinses the whole head at once, but only held high enough.
void BathView::moveShower(Vec2 p) {
    if (p.y < 580 * sy) return;
    for (int i = 0; i < kBubbles; ++i) fadeBubble(i);
    shower->setPosition(showerAt(p));
    showerSpray->setPosition(p.x + 20 * sx, p.y - 295 * sy);
}

Vec2 BathView::showerAt(Vec2 touch) const { return {touch.x - 54 * sx, touch.y + 100 * sy}; }

Vec2 BathView::sprayParking() const { return {384 * sx, 51200 * sy}; }

// ---- putting a tool back --------------------------------------------------------------------

void BathView::putBackPetals() {
    bowlBack->setVisible(false);
    bowlFront->setVisible(false);
    petalHandful->setVisible(false);
    bowlButton->setVisible(true);
    tubPetals->setVisible(true);
}

// Let go before it reached the head.
void BathView::putBackShampoo() {
    shampooBottle->setVisible(false);
    shampooButton->setVisible(true);
    shampooBottle->setPosition(design(kToolsWait.x, kToolsWait.y));
}

void BathView::putBackCream() {
    creamBottle->setVisible(false);
    creamButton->setVisible(true);
    creamBottle->setPosition(creamButton->getPosition());
}

void BathView::putBackBrush() {
    brush->setVisible(false);
    brushButton->setVisible(true);
    brush->setPosition(brushButton->getPosition());
}

void BathView::putBackTowel() {
    towel->setVisible(false);
    towelButton->setVisible(true);
    towel->setPosition(towelButton->getPosition());
}

// Every put-back leaves her skin wet, whether or not the shower was used.
void BathView::putBackShower() {
    shower->setVisible(false);
    showerButton->setVisible(true);
    shower->setPosition(showerButton->getPosition());
    showerSpray->setPosition(sprayParking());
    for (Sprite* d : drops) d->setOpacity(kDropsAfterShower);
}

// ---- the bottle sequences -------------------------------------------------------------------

void BathView::shampooAnimation() {
    shampooBottle->stopAllActions();  // it stays tilted at the head
    headLather->setTexture("shampoo_ani1_ipad.png");
    headLather->setVisible(true);
    headLather->runAction(Animate::create(latherFrames.get()));
    scheduleOnce("stopShampooAnimation", [this](float) { stopShampooAnimation(); }, 5.0f);
}

// The lather stays on its last frame until the brush is picked up.
void BathView::stopShampooAnimation() {
    setTouchEnabled(true);
    latherPermitted = true;
    shampooBottle->stopAllActions();
    shampooBottle->setRotation(0);
    shampooBottle->setVisible(false);
    shampooButton->setVisible(true);
    shampooBottle->setPosition(design(kToolsWait.x, kToolsWait.y));
}

void BathView::creamAnimation() {
    creamBottle->stopAllActions();
    creamPouring->setTexture("bath_cream_ani1_ipad.png");
    creamPouring->setVisible(true);
    creamPouring->runAction(Animate::create(pouringFrames.get()));
    scheduleOnce("stopCreamAnimation", [this](float) { stopCreamAnimation(); }, 2.0f);
}

void BathView::stopCreamAnimation() {
    setTouchEnabled(true);
    tubFoam->setVisible(true);
    creamPouring->setVisible(false);
    creamBottle->stopAllActions();
    creamBottle->setRotation(0);
    creamBottle->setVisible(false);
    creamButton->setVisible(true);
    creamBottle->setPosition(creamButton->getPosition());
}
