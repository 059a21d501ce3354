/*
 * Keeps the sound button's picture, the background music and the shared music value in step. A tap
 * flips all three, while applySoundSetting reads the value and leaves it alone. Both write through
 * soundButton, which is null until addHomeAndSoundButtons has run.
 */
#include "SelectionScreen.h"

#include "SceneTable.h"
#include "SharedState.h"
#include "audio/AudioEngine.h"

using namespace eng;

void SelectionScreen::gohome() { scenetable::open("HelloWorld"); }

void SelectionScreen::gosound() {
    if (music == 1) {
        showSoundPicture("soundof.png");
        audio()->pauseBackgroundMusic();
        music = 0;
    } else if (music == 0) {
        showSoundPicture("soundon.png");
        audio()->resumeBackgroundMusic();
        music = 1;
    }
}

void SelectionScreen::addHomeAndSoundButtons(int homeZ) {
    homeButton = addButton("home.png", {45, 965}, homeZ, Fit::axes(), [this](MenuItem*) { gohome(); }).item;
    // The button starts with the "on" picture whatever music holds, so applySoundSetting has to
    // follow to show a 0.
    soundButton = addButton("soundon.png", {707, 965}, 0, Fit::axes(), [this](MenuItem*) { gosound(); }).item;
}

void SelectionScreen::applySoundSetting() {
    if (music == 1) {
        showSoundPicture("soundon.png");
        audio()->resumeBackgroundMusic();
    } else if (music == 0) {
        showSoundPicture("soundof.png");
        audio()->pauseBackgroundMusic();
    }
}

void SelectionScreen::showSoundPicture(const char* picture) {
    soundButton->setNormalImage(Sprite::create(picture));
    soundButton->setSelectedImage(Sprite::create(picture));
}
