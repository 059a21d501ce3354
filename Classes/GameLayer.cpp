#include "GameLayer.h"

#include "GoogleAnalytics.h"
#include "SceneTable.h"
#include "SharedState.h"
#include "audio/AudioEngine.h"
#include "base/Log.h"
#include "demoClass.h"
#include "director/Director.h"

using namespace eng;

bool GameLayer::initFrame(const char* analyticsScreen) {
    if (analyticsScreen) GoogleAnalytics::sendScreen(analyticsScreen);
    setKeypadEnabled(true);
    setTouchEnabled(true);
    winSize = Director::getInstance()->getWinSize();
    sx = winSize.width / 768.0f;
    sy = winSize.height * (1.0f / 1024.0f);
    return true;
}

MenuItemSprite* GameLayer::addFrameButton(const char* picture, Vec2 at, Menu*& menu, void (GameLayer::*callback)()) {
    auto* item = MenuItemSprite::create(picture, picture, [this, callback](MenuItem*) { (this->*callback)(); });
    item->setScale(meanScale());
    menu = Menu::create({item});
    menu->setPosition(design(at.x, at.y));
    addChild(menu, 120);
    return item;
}

void GameLayer::addBackButton() {
    backButton = addFrameButton("menu.png", {80, 940}, backMenu, &GameLayer::method_golevelscreen);
}

void GameLayer::addNextButton() {
    nextButton = addFrameButton("level_next.png", {700, 940}, nextMenu, &GameLayer::method_gonextscreen);
}

void GameLayer::applyMusicRule(MusicRule rule) {
    AudioEngine* audio = Director::getInstance()->getAudio();
    if (rule == MusicRule::None) return;
    if (music == 1) audio->resumeBackgroundMusic();
    else if (music == 0 && rule == MusicRule::ResumeOrPause) audio->pauseBackgroundMusic();
}

void GameLayer::quietPromotion() {
    demoClass::QelPromotion_ShowHomeScreenPopup(false);
    demoClass::QelPromotion_HideMoreButton();
}

void GameLayer::method_golevelscreen() { scenetable::open("char_selection"); }

void GameLayer::method_gonextscreen() {
    if (*nextScene()) scenetable::open(nextScene());
}

void GameLayer::keyBackClicked() {
    scenetable::open("char_selection");
    log("Tested OK");
}
