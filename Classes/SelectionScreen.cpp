#include "SelectionScreen.h"

#include "SceneTable.h"
#include "SharedState.h"
#include "audio/AudioEngine.h"
#include "director/Director.h"
#include "input/Touch.h"

using namespace eng;

namespace {
AudioEngine* audio() { return Director::getInstance()->getAudio(); }
}  // namespace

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
    soundButton->setNormalImage(Sprite::create(picture));
    soundButton->setSelectedImage(Sprite::create(picture));
}

Sprite* SelectionScreen::addSprite(const char* picture, Vec2 designPoint, int z) {
    Sprite* s = Sprite::create(picture);
    s->setPosition(design(designPoint.x, designPoint.y));
    s->setScale(sx, sy);
    addChild(s, z);
    return s;
}

Sprite* SelectionScreen::addParkedSprite(const char* picture, int z) {
    Sprite* s = addSprite(picture, {0, 0}, z);
    park(s);
    return s;
}

Vec2 SelectionScreen::toLayer(const TouchSet& touches) const {
    return convertToNodeSpace(touches.front()->getLocation());
}
