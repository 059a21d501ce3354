#include "SplashActivity.h"

#include "SceneTable.h"
#include "audio/AudioEngine.h"
#include "base/Log.h"
#include "demoClass.h"
#include "director/Director.h"

using namespace eng;

bool SplashActivity::init() {
    initFrame(nullptr);  // the splash reports no screen
    demoClass::QelPromotion_HideMoreButton();

    background = Sprite::create("splash_pellorin_portarit.png");
    background->setPosition(winSize.width / 2, winSize.height / 2);
    background->setScale(sx, sy);
    addChild(background);

    playButton = Sprite::create("play_portrait.png");
    playButton->setPosition(design(398, 177));
    playButton->setScale(sx, sy);
    addChild(playButton);
    return true;
}

void SplashActivity::remember(const TouchSet& touches) {
    if (!touches.empty()) lastTouch = convertToNodeSpace(touches.front()->getLocation());
}

void SplashActivity::touchesBegan(const TouchSet& touches) { remember(touches); }
void SplashActivity::touchesMoved(const TouchSet& touches) { remember(touches); }

void SplashActivity::touchesEnded(const TouchSet& touches) {
    remember(touches);
    if (playButton->boundingBox().containsPoint(lastTouch)) {
        Director::getInstance()->getAudio()->playBackgroundMusic("bgsound.mp3", true);
        scenetable::open("HelloWorld");
        log("method called");
    }
    log("ccp(POSX*%2.0f,POSY*%2.0f)", double(lastTouch.x), double(lastTouch.y));
}

void SplashActivity::keyBackClicked() {
    log("Open Web View......");
    demoClass::getInstance();
    log("Back Key Click");
}
