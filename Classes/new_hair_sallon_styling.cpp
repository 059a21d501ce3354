// The styling tools: straightener, curler and the two rollers restyle the sections they pass
// over; the comb tilts them; the dryer shakes the ones it blows on; the braid combs replace a
// side (or the whole head) by a braid when the hair is long enough.
#include "actions/CompositeActions.h"
#include "actions/IntervalActions.h"
#include "new_hair_sallon.h"

using namespace eng;

namespace {

using S = new_hair_sallon;

const S::Section kFront[6] = {S::R1, S::R2, S::R3, S::L1, S::L2, S::L3};
const float kCombTilt[6] = {3, 3, 3, -1, -3, -3};
const char* const kWiggleKeys[6] = {"dryer_anim1", "dryer_anim2", "dryer_anim3", "dryer_anim4", "dryer_anim5", "dryer_anim6"};
// Where the braids move the companions to.
const Vec2 kBraidCompanion[2] = {{290, 834}, {446, 850}};
const char* const kDoubleBraid[2][2] = {{"choti_right_1.png", "choti_right_2.png"},
                                        {"choti_left1_ipad.png", "choti_left2_ipad.png"}};
const char* const kSingleBraid[2] = {"single_choti_right.png", "single_choti_left.png"};

int styleOf(S::Tool t) {
    switch (t) {
        case S::Curler: return S::Curly;
        case S::Straightener: return S::Straight;
        case S::BigRoller: return S::BigRolled;
        case S::SmallRoller: return S::SmallRolled;
        default: return S::Natural;
    }
}

}  // namespace

// ---- straightener, curler, rollers ----------------------------------------------------------------

// One section a move, the first whose marker the tool is on; the curler takes one on each side
// of its reach (R1..R3, then RB and the left side).
void new_hair_sallon::restyleMove(Tool t, Vec2) {
    applyShortHairRule();
    setEyesOpen(false);
    auto firstUnder = [&](int from, int to) {
        for (int s = from; s <= to; ++s)
            if (overlaps(marker[s], toolSprite[t])) return s;
        return -1;
    };
    if (t == Curler) {
        for (const auto& [from, to] : {std::pair{int(R1), int(R3)}, std::pair{int(RB), int(LB)}})
            if (int s = firstUnder(from, to); s >= 0) restyle(s, t);
        return;
    }
    if (int s = firstUnder(R1, LB); s >= 0) restyle(s, t);
}

void new_hair_sallon::restyle(int s, Tool t) {
    if (s == R1 || s == L1) {
        const bool right = s == R1;
        const char* c = t == Curler ? (right ? "up_right_back_carlhair.png" : "up_left_back_carlhair.png")
                                    : (right ? "up_right_back_hair.png" : "up_left_back_hair.png");
        companion[right ? 0 : 1]->setTexture(c);
    }
    styleCode[s] = styleOf(t);
    showPicture(s);
    if (lengthLevel[s] == Short && (s == R3 || s == RB)) {
        section[R3]->setVisible(false);
        section[RB]->setVisible(false);
    }
    if (lengthLevel[s] == Short && (s == L3 || s == LB)) {
        section[L3]->setVisible(false);
        section[LB]->setVisible(false);
    }
    park(marker[s]);  // once per selection
}

// ---- comb ---------------------------------------------------------------------------------------

void new_hair_sallon::combMove(Vec2) {
    applyShortHairRule();
    setEyesOpen(true);
    for (int i = 0; i < 6; ++i) {
        const int s = kFront[i];
        if (!overlaps(marker[s], toolSprite[Comb])) continue;
        section[s]->setRotation(kCombTilt[i]);
        park(marker[s]);
    }
}

// ---- dryer --------------------------------------------------------------------------------------

// A section wiggles every 0.2 s exactly while the blow is on its marker. A wiggle already
// running keeps its countdown (a drag moves every frame; restarting it would never wiggle).
void new_hair_sallon::dryerMove(Vec2 p) {
    applyShortHairRule();
    waterProbe->setPosition(p + design(-20, 70));
    setEyesOpen(false);
    for (int i = 0; i < 6; ++i) {
        const int s = kFront[i];
        if (overlaps(waterProbe, marker[s])) {
            if (!isScheduled(kWiggleKeys[i])) schedule(kWiggleKeys[i], [this, s](float) { wiggle(s); }, 0.2f);
            continue;
        }
        section[s]->stopAllActions();
        unschedule(kWiggleKeys[i]);
        section[s]->setScale(sx, sy);
    }
}

void new_hair_sallon::wiggle(int s) {
    if (s == R1 || s == L1) {
        const float m = meanScale();
        section[s]->runAction(Sequence::create({ScaleTo::create(0.1f, 0.99f * m), ScaleTo::create(0.1f, m)}));
    } else {
        section[s]->runAction(Sequence::create({RotateBy::create(0.1f, -1), RotateBy::create(0.1f, 1)}));
    }
}

// Every shaken section still and straight again (this also takes the comb's tilts away). All
// six stop first: a rotation still running would write on after the reset.
void new_hair_sallon::dryerPutBack() {
    for (int i = 0; i < 6; ++i) {
        unschedule(kWiggleKeys[i]);
        section[kFront[i]]->stopAllActions();
        section[kFront[i]]->setScale(sx, sy);
        section[kFront[i]]->setRotation(0);
    }
    placeMarkers(kHomeMarkers);
    park(waterProbe);
}

// ---- braids -------------------------------------------------------------------------------------

void new_hair_sallon::braidRefused(Tool t) {
    showLabel();
    parkTool(toolSprite[t]);
    enableShelfItems(true);
    if (t == SingleBraid) item[DoubleBraidItem]->setEnabled(true);
    showItem(t == SingleBraid ? SingleBraidItem : DoubleBraidItem, true);
    toolFlag[t] = 0;
    markSelectedTools();
}

// Both sides are tested against the right-top marker: one touch there braids both when both
// are long enough. A side too short refuses the comb; the other may still braid in that move.
void new_hair_sallon::doubleBraidMove(Vec2) {
    placeMarkers(kBraidMarkers);
    setEyesOpen(true);
    const bool onMarker = overlaps(toolSprite[DoubleBraid], marker[R1]);
    const Section bottom[2] = {R3, L3};
    const Section sides[2][4] = {{R1, R2, R3, RB}, {L1, L2, L3, LB}};
    for (int side = 0; side < 2; ++side) {
        const int length = lengthLevel[bottom[side]];
        if (length == Short) {
            braidRefused(DoubleBraid);
            continue;
        }
        if (!onMarker) continue;
        companion[side]->setPosition(design(kBraidCompanion[side]));
        for (Section s : sides[side]) section[s]->setVisible(false);
        braid[side]->setTexture(kDoubleBraid[side][Long - length]);
        braid[side]->setVisible(true);
    }
}

void new_hair_sallon::singleBraidMove(Vec2) {
    setEyesOpen(true);
    if (lengthLevel[R3] != Long || lengthLevel[L3] != Long) {
        braidRefused(SingleBraid);
        return;
    }
    if (!overlaps(toolSprite[SingleBraid], marker[R1])) return;
    for (int side = 0; side < 2; ++side) {
        companion[side]->setPosition(design(kBraidCompanion[side]));
        braid[side]->setTexture(kSingleBraid[side]);
        braid[side]->setVisible(true);
    }
    for (Sprite* s : section) s->setVisible(false);
}
