/*
 * Sets up the three brides and their names as pager pages, and turns a touch on a bride into her
 * number and the next scene. init creates the sprites before it hands them to the pager, and adds
 * the buttons before it applies the sound setting to them. After that touchBegan does the work:
 * the pager turns first, then the brides are tested where they now stand.
 */
#include "char_selection.h"

#include <cstdio>

#include "SceneTable.h"
#include "SharedState.h"
#include "audio/AudioEngine.h"
#include "base/Log.h"
#include "demoClass.h"
#include "render/TextureCache.h"

using namespace eng;

namespace {
const char* const kBridePictures[] = {"character1.png", "character2.png", "character3.png"};
const char* const kNamePictures[] = {"stella.png", "character1nameruby.png", "chmargaret.png"};
const Vec2 kBrideAt{396, 510};
const Vec2 kNameAt{361, 125};
const Vec2 kNextAtBuild{350, 35};
const Vec2 kNextAt{350, 40};
const Vec2 kPreviousAt{90, 40};
}  // namespace

bool char_selection::init() {
    demoClass::QelPromotion_ShowHomeScreenPopup(false);
    demoClass::QelPromotion_ShowMoreButton();
    initFrame("Brindelle_char_selection");
    demoClass::ShowFullScreenAd();
    audio()->stopAllEffects();
    resetCarryOverState();

    addRow({"characterselectionbg.png", kWindowCentre});
    // Only index 0 starts on the stage; the other brides, and their names below, wait at the
    // parked point.
    for (int i = 0; i < kBrides; ++i) brides[i] = addRow({kBridePictures[i], i == 0 ? kBrideAt : kParkedPoint});
    for (int i = 0; i < kBrides; ++i) names[i] = addRow({kNamePictures[i], i == 0 ? kNameAt : kParkedPoint});
    // The stage's curtains hang in front of the brides.
    addRow({"charselctionshelf.png", kWindowCentre});
    // Built at y 35, while the pager is given y 40 as the arrow's place.
    next = addRow({"next.png", kNextAtBuild});
    previous = addRow({"pre.png", kParkedPoint});

    pager.setArrows(next, design(kNextAt), previous, design(kPreviousAt));
    for (int i = 0; i < kBrides; ++i) {
        // Pages count from 1 and the arrays from 0, so page 1 holds brides[0] and names[0].
        pager.add(i + 1, brides[i], design(kBrideAt));
        pager.add(i + 1, names[i], design(kNameAt));
    }

    addHomeAndSoundButtons(2);
    applySoundSetting();
    return true;
}

void char_selection::char_display(int i) {
    if (i < 1 || i > kBrides) return;
    brides[i - 1]->setPosition(design(kBrideAt.x, kBrideAt.y));
    for (int n = 1; n <= kBrides; ++n) {
        if (n == i) names[n - 1]->setPosition(design(kNameAt.x, kNameAt.y));
        else park(names[n - 1]);
    }
}

// ---- touches ---------------------------------------------------------------------------------

void char_selection::touchBegan(Vec2 p) {
    // The brides are tested after the arrows have moved them.
    pager.turn(p);
    for (int i = 1; i <= kBrides; ++i)
        if (hits(brides[i - 1], p)) choose(i);
}

void char_selection::touchEnded(Vec2) { dropUnusedTextures(); }

void char_selection::keyBackClicked() {
    scenetable::open("HelloWorld");
    log("Tested OK");
}

// ---- choosing ----------------------------------------------------------------------------------

void char_selection::choose(int bride) {
    // The number outlives this screen: dressup_girl1 later picks the bride's pictures by it.
    char_color_check = bride;
    demoClass::QelPromotion_HideMoreButton();
    char screen[32];
    // Bride 2 gives "girl2_selection", which has to match a class name in the scene table exactly
    // or open changes nothing.
    std::snprintf(screen, sizeof screen, "girl%d_selection", bride);
    scenetable::open(screen);
}
