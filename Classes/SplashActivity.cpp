/*
 * Shows two pictures and, when a finger lifts over the play picture, starts the looping music and
 * opens the main menu. The button is a plain sprite, so touchEnded does the hit test itself.
 */
#include "SplashActivity.h"

#include "SceneTable.h"
#include "audio/AudioEngine.h"
#include "base/Log.h"
#include "demoClass.h"

using namespace eng;

bool SplashActivity::init() {
    initFrame(nullptr);  // the splash reports no screen
    demoClass::QelPromotion_HideMoreButton();

    background = addRow({"splash_pellorin_portarit.png", kWindowCentre});
    playButton = addRow({"play_portrait.png", {398, 177}});
    return true;
}

void SplashActivity::touchEnded(Vec2 p) {
    if (hits(playButton, p)) {
        audio()->playBackgroundMusic("bgsound.mp3", true);
        scenetable::open("HelloWorld");
        log("method called");
    }
    // Reached after a play tap as well, so lastTouch is still read from this layer after open has
    // returned.
    log("ccp(POSX*%2.0f,POSY*%2.0f)", double(lastTouch.x), double(lastTouch.y));
}

void SplashActivity::keyBackClicked() {
    log("Open Web View......");
    demoClass::getInstance();
    log("Back Key Click");
}
