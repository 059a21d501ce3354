/*
 * Builds the home and sound buttons and keeps the sound button's picture, the background music and
 * the shared music value in step. addHomeAndSoundButtons has to run before applySoundSetting or
 * gosound, because both change the picture through soundButton, which is null until then.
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
    homeButton = MenuItemSprite::create("home.png", "home.png", [this](MenuItem*) { gohome(); });
    homeButton->setScale(sx, sy);
    Menu* homeMenu = Menu::create({homeButton});
    homeMenu->setPosition(design(45, 965));
    addChild(homeMenu, homeZ);

    // Starts with the "on" picture whatever the setting is; applySoundSetting puts the right one
    // in afterwards.
    soundButton = MenuItemSprite::create("soundon.png", "soundon.png", [this](MenuItem*) { gosound(); });
    soundButton->setScale(sx, sy);
    Menu* soundMenu = Menu::create({soundButton});
    soundMenu->setPosition(design(707, 965));
    addChild(soundMenu);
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
    // Both states are replaced, otherwise a press would still show the picture of the old setting.
    soundButton->setNormalImage(Sprite::create(picture));
    soundButton->setSelectedImage(Sprite::create(picture));
}
