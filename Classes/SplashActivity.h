// The first scene: a full-screen picture and a play button that starts the music and opens
// the main menu.
#pragma once
#include "GameLayer.h"
#include "scene/Sprite.h"

class SplashActivity : public GameLayer {
public:
    static SplashActivity* create() { return createLayer<SplashActivity>(); }
    static eng::Scene* scene() { return sceneWith<SplashActivity>(); }
    bool init() override;
    const char* className() const override { return "SplashActivity"; }

    void touchesBegan(const eng::TouchSet& touches) override;
    void touchesMoved(const eng::TouchSet& touches) override;
    void touchesEnded(const eng::TouchSet& touches) override;
    void keyBackClicked() override;

private:
    void remember(const eng::TouchSet& touches);

    eng::Sprite* background = nullptr;
    eng::Sprite* playButton = nullptr;
    eng::Vec2 lastTouch;
};
