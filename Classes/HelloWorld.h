// The main menu: a play button to character selection and a settings button that fans out
// three items (sound, share, and one without an action).
#pragma once
#include "GameLayer.h"
#include "scene/Sprite.h"

class HelloWorld : public GameLayer {
public:
    static HelloWorld* create() { return createLayer<HelloWorld>(); }
    static eng::Scene* scene() { return sceneWith<HelloWorld>(); }
    bool init() override;
    const char* className() const override { return "HelloWorld"; }

    void create_SettingPanel();
    void ActionOnSettingPanel(eng::MenuItem* item);
    void EnabledPanel();
    void DisabledPanel();
    void ShowSettingPanel();
    void HideSettingPanel();

    void touchBegan(eng::Vec2 p) override;
    void touchMoved(eng::Vec2 p) override;
    void touchEnded(eng::Vec2 p) override;
    void keyBackClicked() override;

    // ActionOnSettingPanel switches on these values, so each item needs its own; a tag without a
    // case there does nothing.
    enum Tags { kSettingsTag = 1000, kSoundTag = 1002, kShareTag = 1003, kThirdTag = 1004 };

private:
    void openPanel();
    void closePanel();
    void toggleSound();
    void share();
    void playClick();
    void schedulePanelEnable(float delay);
    void applyPanelScales();
    eng::MenuItemSprite* makeItem(const char* picture, int itemTag);

    eng::Sprite* background = nullptr;
    eng::Sprite* playButton = nullptr;
    unsigned clickEffect = 0;
    // 0 is closed and 1 is open. It changes when a slide starts, not when it ends, so a tap during
    // the slide reverses it.
    int panelOpen = 0;
    // The 1s hold only until create_SettingPanel works out the real factors.
    float fx = 1, fy = 1;
    // The panel pointers are null until create_SettingPanel runs, so the open, close, show and
    // hide methods must come after it.
    eng::MenuItemSprite* settingsButton = nullptr;
    eng::MenuItemSprite* soundItem = nullptr;
    eng::MenuItemSprite* shareItem = nullptr;
    eng::MenuItemSprite* thirdItem = nullptr;
    eng::Menu* panelMenu = nullptr;
};
