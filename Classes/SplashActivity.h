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

    void touchEnded(eng::Vec2 p) override;
    void keyBackClicked() override;

private:
    eng::Sprite* background = nullptr;
    eng::Sprite* playButton = nullptr;
};
