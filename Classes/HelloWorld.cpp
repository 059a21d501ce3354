/*
 * Builds the main menu and runs its drop-down settings panel. init places the background and the
 * play button, then calls create_SettingPanel, which sets the factors fx and fy that the panel's
 * placement and scaling use. A tap on a panel item arrives in ActionOnSettingPanel, which picks
 * the action by tag, while the play button is hit-tested in touchBegan. Opening the panel and
 * sharing both disable the three items and leave a timer to enable them again; closing cancels
 * that timer.
 */
#include "HelloWorld.h"

#include "Capture.h"
#include "SceneTable.h"
#include "SharedState.h"
#include "actions/EaseBackOut.h"
#include "actions/IntervalActions.h"
#include "audio/AudioEngine.h"
#include "base/Log.h"
#include "demoClass.h"
#include "director/Director.h"
#include "render/TextureCache.h"

using namespace eng;

namespace {
const char* kClick = "Other button.mp3";
}  // namespace

bool HelloWorld::init() {
    initFrame("Brindelle_MainScreen");
    audio()->stopAllEffects();
    resetCarryOverState();

    background = addRow({"mainbg.png", kWindowCentre});
    playButton = addRow({"play.png", {94, 55}});

    if (music == 1) audio()->resumeBackgroundMusic();
    demoClass::QelPromotion_ShowMoreButton();
    demoClass::QelPromotion_ShowHomeScreenPopup(true);
    create_SettingPanel();
    return true;
}

// ---- settings panel ------------------------------------------------------------------------

MenuItemSprite* HelloWorld::makeItem(const char* picture, int itemTag) {
    // All four items share this callback, so the tag set below is what tells them apart.
    auto* item = MenuItemSprite::create(picture, picture, [this](MenuItem* i) { ActionOnSettingPanel(i); });
    item->setTag(itemTag);
    return item;
}

void HelloWorld::create_SettingPanel() {
    // The panel takes its factors from the design size, landscape or portrait.
    if (My_ScreenSize.width < My_ScreenSize.height) {
        // Portrait is measured against 768 by 1024, landscape and square against 1024 by 768: a
        // 1536 by 2048 screen gives 2 and 2.
        fx = My_ScreenSize.width / 768;
        fy = My_ScreenSize.height / 1024;
    } else {
        fx = My_ScreenSize.width / 1024;
        fy = My_ScreenSize.height / 768;
    }
    settingsButton = makeItem("defaultbtn.png", kSettingsTag);
    settingsButton->setPosition(70 * fx, 515 * fy);
    const char* soundPicture = music == 1 ? "innersoundon.png" : "innersoundoff.png";
    soundItem = makeItem(soundPicture, kSoundTag);
    shareItem = makeItem("btn_Share.png", kShareTag);
    thirdItem = makeItem("Setting_5_1.png", kThirdTag);
    for (MenuItemSprite* item : {soundItem, shareItem, thirdItem}) item->setPosition(settingsButton->getPosition());

    panelMenu = Menu::create({soundItem, shareItem, thirdItem, settingsButton});
    panelMenu->setPosition(0, 270 * fy);
    addChild(panelMenu, 50);

    // The three items lie on the settings button's own point until the panel opens, so they must
    // not take taps there.
    DisabledPanel();
    panelOpen = 0;
    applyPanelScales();
}

void HelloWorld::applyPanelScales() {
    const float scaleX = float(0.7 * double(fx)), scaleY = float(0.7 * double(fy));
    for (MenuItemSprite* item : {settingsButton, soundItem, shareItem, thirdItem}) item->setScale(scaleX, scaleY);
}

void HelloWorld::EnabledPanel() {
    for (MenuItemSprite* item : {soundItem, shareItem, thirdItem}) item->setEnabled(true);
}

void HelloWorld::DisabledPanel() {
    for (MenuItemSprite* item : {soundItem, shareItem, thirdItem}) item->setEnabled(false);
}

void HelloWorld::ShowSettingPanel() {
    for (MenuItemSprite* item : {settingsButton, soundItem, shareItem, thirdItem}) item->setVisible(true);
}

void HelloWorld::HideSettingPanel() {
    for (MenuItemSprite* item : {settingsButton, soundItem, shareItem, thirdItem}) item->setVisible(false);
}

void HelloWorld::playClick() {
    // Stopping the previous click first keeps quick taps from piling up sounds.
    audio()->stopEffect(clickEffect);
    clickEffect = audio()->playEffect(kClick);
}

void HelloWorld::schedulePanelEnable(float delay) {
    // Dropping a pending enable first leaves at most one waiting, with the newest delay.
    unschedule("EnabledPanel");
    scheduleOnce("EnabledPanel", [this](float) { EnabledPanel(); }, delay);
}

void HelloWorld::ActionOnSettingPanel(MenuItem* item) {
    switch (item->getTag()) {
        case kSettingsTag: panelOpen == 0 ? openPanel() : closePanel(); break;
        case kSoundTag: toggleSound(); break;
        case kShareTag: share(); break;
        default: break;  // the third item does nothing, silently
    }
}

void HelloWorld::openPanel() {
    playClick();
    panelOpen = 1;
    DisabledPanel();
    // The wait equals the slide's 1 second, so the items stay disabled while they move.
    schedulePanelEnable(1.0f);
    const Vec2 from = settingsButton->getPosition();
    MenuItemSprite* items[] = {soundItem, shareItem, thirdItem};
    for (int i = 1; i <= 3; ++i) {
        MenuItemSprite* item = items[i - 1];
        item->stopAllActions();
        for (MenuItemSprite* any : {settingsButton, soundItem, shareItem, thirdItem})
            any->setScaleX(float(0.7 * double(fx)));
        item->setScaleY(float(0.7 * double(fy)));
        // The bounding box includes the scale, so the scale is set first. Item i lands i times its
        // height plus 15 below the button: at height 50 that is 65, 130 and 195 points.
        const float h = item->boundingBox().size.height;
        item->runAction(EaseBackOut::create(MoveTo::create(1.0f, {from.x, from.y - float(i) * (h + 15)})));
    }
}

void HelloWorld::closePanel() {
    // Without this, closing within a second of opening would let the timer enable the items again
    // after they are disabled here.
    unschedule("EnabledPanel");
    playClick();
    panelOpen = 0;
    for (MenuItemSprite* item : {soundItem, shareItem, thirdItem}) {
        item->stopAllActions();
        applyPanelScales();
        item->setEnabled(false);
        // This is the point create_SettingPanel gives the settings button, so the two must change
        // together.
        item->runAction(MoveTo::create(1.0f, {70 * fx, 515 * fy}));
    }
}

void HelloWorld::toggleSound() {
    playClick();
    if (music == 1) {
        music = 0;
        // Only the music's volume changes; nothing is paused or stopped here.
        audio()->setBackgroundMusicVolume(0);
        soundItem->setNormalImage(Sprite::create("innersoundoff.png"));
    } else {
        music = 1;
        audio()->setBackgroundMusicVolume(1.0f);
        soundItem->setNormalImage(Sprite::create("innersoundon.png"));
    }
}

void HelloWorld::share() {
    playClick();
    demoClass::QelPromotion_HideMoreButton();
    DisabledPanel();
    // ShowSettingPanel below restores visibility only, so the items reappear at once but stay
    // disabled until the 2 seconds pass.
    schedulePanelEnable(2.0f);
    audio()->playEffect(kClick);

    Director* d = Director::getInstance();
    d->getTextureCache()->removeAll();

    playButton->setVisible(false);
    background->setScaleY(fy);
    HideSettingPanel();
    // The play button and the panel are hidden just for this call, so they must stay hidden until
    // it returns.
    captureRunningScene(My_ScreenSize, kSavedPicture, true);
    log("Image Captured Successfully");

    ShowSettingPanel();
    background->setScaleY(fy);
    playButton->setVisible(true);
    demoClass::Open_Share_Sheet();
}

// ---- touches ---------------------------------------------------------------------------------

void HelloWorld::touchBegan(Vec2 p) {
    // The scene opens as the finger lands, without waiting for the lift.
    if (hits(playButton, p)) {
        log("start button touch");
        scenetable::open("char_selection");
    }
}

void HelloWorld::touchMoved(Vec2) { dropUnusedTextures(); }

void HelloWorld::touchEnded(Vec2 p) {
    log("--->  X : %f  Y : %f", double(p.x), double(p.y));
}

void HelloWorld::keyBackClicked() {
    log("Open Web View......");
    demoClass::getInstance();
    log("Back Key Click");
}
