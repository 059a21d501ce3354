#include "char_selection.h"

#include <cstdio>

#include "SceneTable.h"
#include "SharedState.h"
#include "audio/AudioEngine.h"
#include "base/Log.h"
#include "demoClass.h"
#include "director/Director.h"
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
    Director::getInstance()->getAudio()->stopAllEffects();
    brideIndex = 1;
    resetCarryOverState();

    Sprite* background = addSprite("characterselectionbg.png", {0, 0});
    background->setPosition(windowCentre());
    for (int i = 0; i < kBrides; ++i) brides[i] = addSprite(kBridePictures[i], kBrideAt);
    park(brides[1]);
    park(brides[2]);
    for (int i = 0; i < kBrides; ++i) names[i] = addSprite(kNamePictures[i], kNameAt);
    park(names[1]);
    park(names[2]);
    // The stage's curtains hang in front of the brides.
    Sprite* shelf = addSprite("charselctionshelf.png", {0, 0});
    shelf->setPosition(windowCentre());
    next = addSprite("next.png", kNextAtBuild);
    previous = addParkedSprite("pre.png");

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

void char_selection::touchesBegan(const TouchSet& touches) {
    if (touches.empty()) return;
    lastTouch = toLayer(touches);
    // Each check sees where the ones before it left the arrows and brides.
    if (shows(next, lastTouch)) showNext();
    if (shows(previous, lastTouch)) showPrevious();
    for (int i = 1; i <= kBrides; ++i)
        if (shows(brides[i - 1], lastTouch)) choose(i);
}

void char_selection::touchesMoved(const TouchSet& touches) {
    if (!touches.empty()) lastTouch = toLayer(touches);
}

void char_selection::touchesEnded(const TouchSet& touches) {
    if (!touches.empty()) lastTouch = toLayer(touches);
    Director::getInstance()->getTextureCache()->removeUnused();
}

void char_selection::keyBackClicked() {
    scenetable::open("HelloWorld");
    log("Tested OK");
}

// ---- paging and choosing ---------------------------------------------------------------------

void char_selection::showNext() {
    if (brideIndex < kBrides) {
        ++brideIndex;
        parkBrides();
        char_display(brideIndex);
        placeBothArrows();
    }
    if (brideIndex == kBrides) {
        park(next);
        previous->setPosition(design(kPreviousAt.x, kPreviousAt.y));
    }
}

void char_selection::showPrevious() {
    if (brideIndex > 1) {
        --brideIndex;
        parkBrides();
        char_display(brideIndex);
        placeBothArrows();
    }
    if (brideIndex == 1) {
        next->setPosition(design(kNextAt.x, kNextAt.y));
        park(previous);
    }
}

void char_selection::placeBothArrows() {
    next->setPosition(design(kNextAt.x, kNextAt.y));
    previous->setPosition(design(kPreviousAt.x, kPreviousAt.y));
}

void char_selection::parkBrides() {
    for (Sprite* b : brides) park(b);
}

void char_selection::choose(int bride) {
    char_color_check = bride;
    demoClass::QelPromotion_HideMoreButton();
    char screen[32];
    std::snprintf(screen, sizeof screen, "girl%d_selection", bride);
    scenetable::open(screen);
}
