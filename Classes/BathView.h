// The bath, first of the five activities. The chosen bride sits in the tub; the player turns
// the tap to fill it, pours bath cream for foam, scatters petals, shampoos her hair, scrubs up
// lather with the brush, rinses it with the hand shower (which leaves drops on her skin) and
// dries her with the towel. No score and no completion rule: the frame's next button goes on
// to the facial spa.
//
// Each tool has a flag: 0 until first used, kHeld while the finger carries it, kReleased once
// it is put back. Touch began hit-tests the tap and the buttons in a fixed order; touch moved
// and touch ended act only for the first held tool of a fixed order. The two bottles pour on
// their own once they reach their (invisible) zone, with the layer's touches off meanwhile.
#pragma once
#include "GameLayer.h"
#include "actions/Animate.h"
#include "base/Ref.h"
#include "scene/ParticleSystem.h"
#include "scene/Sprite.h"

class BathView : public GameLayer {
public:
    static BathView* create() { return createLayer<BathView>(); }
    static eng::Scene* scene() { return sceneWith<BathView>(); }
    bool init() override;
    const char* className() const override { return "BathView"; }

    static constexpr int kHeld = 100;
    static constexpr int kReleased = 1001;
    static constexpr int kBubbles = 10;

    // The ten lather bubbles and the ten water drops, at opacity 0.
    void setHairBubbles();

    void touchesBegan(const eng::TouchSet& touches) override;
    void touchesMoved(const eng::TouchSet& touches) override;
    void touchesEnded(const eng::TouchSet& touches) override;
    // A cancelled touch (the system took it) puts the held tool back like a lift.
    void touchesCancelled(const eng::TouchSet& touches) override { touchesEnded(touches); }

    // One-shot timers.
    void waterwawanim();
    void shampooAnimation();
    void stopShampooAnimation();
    void creamAnimation();
    void stopCreamAnimation();

    // ---- what tests look at ---------------------------------------------------------------
    bool isTapOn() const { return tapOn; }
    bool isTubFilled() const { return tubFilled; }
    bool isLatherPermitted() const { return latherPermitted; }
    eng::Sprite* bubble(int i) const { return bubbles[i]; }
    eng::Sprite* drop(int i) const { return drops[i]; }
    eng::ParticleSystem* spray() const { return showerSpray; }
    // The flags in the order touch moved and touch ended look at them.
    int petalFlag = 0, shampooFlag = 0, creamFlag = 0, brushFlag = 0, towelFlag = 0, showerFlag = 0;

    // Sprites of the scene (filled in from the element table while building).
    eng::Sprite *tub = nullptr, *tubWater = nullptr, *body = nullptr, *eyes = nullptr;
    eng::Sprite *tubFoam = nullptr, *tubPetals = nullptr, *hair = nullptr;
    eng::Sprite *tapHandle = nullptr, *tapStream = nullptr;
    eng::Sprite *creamBottle = nullptr, *creamButton = nullptr;
    eng::Sprite *brush = nullptr, *brushButton = nullptr;
    eng::Sprite *shampooBottle = nullptr, *shampooButton = nullptr;
    eng::Sprite *bowlBack = nullptr, *bowlFront = nullptr, *bowlButton = nullptr, *petalHandful = nullptr;
    eng::Sprite *towel = nullptr, *towelButton = nullptr;
    eng::Sprite *headZone = nullptr, *tubZone = nullptr;
    eng::Sprite *headLather = nullptr, *creamPouring = nullptr;
    eng::Sprite *showerButton = nullptr, *shower = nullptr;

private:
    const char* nextScene() const override { return "facial_spa"; }
    void addElements();
    void applyBride();
    void toggleTap();

    // Picking a tool up (touch began), in the order of the hit tests.
    void pickPetals(eng::Vec2 p);
    void pickShampoo(eng::Vec2 p);
    void pickCream(eng::Vec2 p);
    void pickBrush(eng::Vec2 p);
    void pickTowel(eng::Vec2 p);
    void pickShower(eng::Vec2 p);

    // What a held tool does as the finger moves.
    void movePetals(eng::Vec2 p);
    void moveShampoo(eng::Vec2 p);
    void moveCream(eng::Vec2 p);
    void moveBrush(eng::Vec2 p);
    void moveTowel(eng::Vec2 p);
    void moveShower(eng::Vec2 p);
    // A bottle over its zone: placed, tilted, touches off, pours after 0.3 s.
    bool bottleArrives(eng::Sprite* bottle, eng::Sprite* zone, eng::Vec2 placed, int& flag,
                       const char* pourKey, void (BathView::*pour)());

    // Putting it back when the finger lifts.
    void putBackPetals();
    void putBackShampoo();
    void putBackCream();
    void putBackBrush();
    void putBackTowel();
    void putBackShower();

    void fadeBubble(int i);
    eng::Vec2 showerAt(eng::Vec2 touch) const;
    eng::Vec2 sprayParking() const;

    struct Tool {
        int BathView::*flag;
        void (BathView::*moved)(eng::Vec2);
        void (BathView::*ended)();
    };
    static const Tool kTools[];

    bool tapOn = false;
    bool tubFilled = false;
    bool latherPermitted = false;
    eng::Vec2 lastTouch;

    eng::Sprite* bubbles[kBubbles] = {};
    eng::Sprite* drops[kBubbles] = {};
    eng::ParticleSystem* showerSpray = nullptr;

    // Kept so they live as long as the scene.
    eng::RefPtr<eng::Animation> tapOpening, tapClosing, streamFrames, fillFrames, waveFrames;
    eng::RefPtr<eng::Animation> latherFrames, pouringFrames;
    eng::RefPtr<eng::Action> streamLoop, waveLoop;
};
