// The frame every scene of the game shares: the factory and scene wrapper, the window size
// and scale factors read at build time, the back and next buttons, the back key, the music
// and promotion rules that scenes apply when they are built, and navigation.
//
// A scene class derives from GameLayer, implements init() (call initFrame() first) and
// declares   static T* create() { return createLayer<T>(); }
//            static eng::Scene* scene() { return sceneWith<T>(); }
#pragma once
#include <string>

#include "scene/Layer.h"
#include "scene/Menu.h"
#include "scene/Scene.h"

class GameLayer : public eng::Layer {
public:
    virtual bool init() = 0;

    // Replace the running scene with character selection.
    virtual void method_golevelscreen();
    // Replace the running scene with the next activity of the chain.
    virtual void method_gonextscreen();
    // Back key of activity scenes: character selection.
    void keyBackClicked() override;

    std::string gameClass() const override { return className(); }
    virtual const char* className() const = 0;

    enum class MusicRule { ResumeIfOn, ResumeOrPause, None };

protected:

    // Base layer initialisation, then the analytics screen (none for nullptr), then the back
    // key and touches on and the window size and factors read.
    bool initFrame(const char* analyticsScreen);
    // Back button "menu.png" at (80, 940) and next button "level_next.png" at (700, 940), z 120.
    void addBackButton();
    void addNextButton();
    void applyMusicRule(MusicRule rule);
    // Pop-up suppressed, then the promotion button hidden.
    void quietPromotion();
    // The class that the next button opens ("" for none).
    virtual const char* nextScene() const { return ""; }

    eng::Vec2 design(float x, float y) const { return {x * sx, y * sy}; }
    float meanScale() const { return (sx + sy) / 2; }

    eng::Size winSize;
    float sx = 1, sy = 1;
    eng::Menu* backMenu = nullptr;
    eng::MenuItemSprite* backButton = nullptr;
    eng::Menu* nextMenu = nullptr;
    eng::MenuItemSprite* nextButton = nullptr;

private:
    eng::MenuItemSprite* addFrameButton(const char* picture, eng::Vec2 at, eng::Menu*& menu,
                                        void (GameLayer::*callback)());
};

template <class T>
T* createLayer() {
    T* layer = new T();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    return eng::autoreleased(layer);
}

template <class T>
eng::Scene* sceneWith() {
    eng::Scene* scene = eng::Scene::create();
    if (T* layer = T::create()) scene->addChild(layer);
    return scene;
}
