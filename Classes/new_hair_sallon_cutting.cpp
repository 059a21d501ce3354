// The scissors: every touch while they are selected is a cut attempt where the last drag left
// them; a section under them loses one length level and drops two cut pieces.
#include <cmath>

#include "actions/Animate.h"
#include "actions/IntervalActions.h"
#include "new_hair_sallon.h"

using namespace eng;

namespace {
using S = new_hair_sallon;
const S::MarkerSet kScissorsMarkers = {{{222, 751}}, {{205, 539}}, {{175, 325}}, {{300, 386}, 0, true},
                                       {{535, 786}}, {{548, 519}}, {{585, 312}}, {{465, 390}, 0, true}};
const S::Section kGroup1[3] = {S::R1, S::R2, S::R3};
const S::Section kGroup2[5] = {S::L1, S::L2, S::L3, S::LB, S::RB};

// A host may report a finger far off the screen or at no number at all: such a point keeps the
// last cut position instead of overflowing the truncation.
int truncated(float v, int last) {
    if (!std::isfinite(v) || std::fabs(v) > 1e6f) return last;
    return int(v);
}
}  // namespace

void new_hair_sallon::scissorsMove(Vec2 p) {
    applyShortHairRule();
    cutX = truncated(p.x, cutX);
    cutY = truncated(p.y, cutY);
    placeMarkers(kScissorsMarkers);
}

void new_hair_sallon::cutAttempt(Vec2 p) {
    applyShortHairRule();
    setEyesOpen(true);
    toolSprite[Scissors]->runAction(Animate::create(scissorFrames.get()));
    haircut(p);
}

void new_hair_sallon::haircut(Vec2 p) {
    setEyesOpen(false);
    auto firstUnder = [&](const auto& group) {
        for (Section s : group)
            if (overlaps(marker[s], toolSprite[Scissors])) return int(s);
        return -1;
    };
    if (int s = firstUnder(kGroup1); s >= 0) cut(s, p);
    if (int s = firstUnder(kGroup2); s >= 0) cut(s, p);
}

void new_hair_sallon::cut(int s, Vec2 p) {
    cutColour = section[s]->getColor();
    if (!hits(section[s], p) || lengthLevel[s] < Medium) return;
    --lengthLevel[s];
    hair_particals();
    showPicture(s);
    park(marker[s]);  // the next cut of this section needs another drag
    if (lengthLevel[s] != Short) return;
    applyShortHairRule();
    if (s == R2 && styleCode[R2] == BigRolled) backLayer[0]->setVisible(true);
    if (s == L2 && styleCode[L2] == BigRolled) backLayer[1]->setVisible(true);
}

// Two locks of the section's colour fall from the cut, below the screen; they stay there.
void new_hair_sallon::hair_particals() {
    for (int dy : {0, 50}) {
        if (cutPieceCount >= kMaxCutPieces) return;
        Sprite* piece = addRow({"cuthair1_ipad.png", {0, 0}, 50});
        piece->setPosition(float(cutX), float(cutY + dy));
        piece->setColor(cutColour);
        piece->runAction(MoveTo::create(1.0f, {float(cutX) * sx, float(cutY - 1050) * sy}));
        cutPiece[cutPieceCount++] = piece;
    }
}
