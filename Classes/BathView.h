// The bath, first of the five activities. The chosen bride sits in the tub; the player turns
// the tap to fill it, pours bath cream for foam, scatters petals, shampoos her hair, scrubs up
// lather with the brush, rinses it with the hand shower (which leaves drops on her skin) and
// dries her with the towel. No score and no completion rule: the frame's next button goes on
// to the facial spa.
//
// The room is a layout table, the six tools a tool table of CarriedTools (state 0 until first
// used, kHeld while the finger carries it, kReleased once it is put back), both in BathView.cpp.
// Touch began tests the tap, then the tool buttons in the table's order; touch moved and touch
// ended act only for the first held tool of that order. The two bottles pour on their own once
// they reach their (invisible) zone, with the layer's touches off meanwhile.
#pragma once
#include "CarriedTools.h"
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

    static constexpr ToolState kHeld = kToolHeld;
    static constexpr ToolState kReleased = kToolPutBack;
    static constexpr int kBubbles = 10;

    // The ten lather bubbles and the ten water drops, at opacity 0.
    void setHairBubbles();

    // A cancelled touch (the system took it) puts the held tool back like a lift.
    void touchBegan(eng::Vec2 p) override;
    void touchMoved(eng::Vec2 p) override;
    void touchEnded(eng::Vec2 p) override;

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
    ToolState petalFlag = kToolUnused, shampooFlag = kToolUnused, creamFlag = kToolUnused;
    ToolState brushFlag = kToolUnused, towelFlag = kToolUnused, showerFlag = kToolUnused;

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
    void addElements();
    // The chosen bride's picture for the body or eyes slot ("" for the table's).
    static std::string bridePicture(eng::Sprite* BathView::*slot);
    void toggleTap();

    // The tools' rules (hooks of the tool table).
    void petalsPickedUp();
    void petalsPutBack();
    void creamPickedUp();
    void brushPickedUp();
    void brushMoved(eng::Vec2 p);
    void towelMoved(eng::Vec2 p);
    bool showerHighEnough(eng::Vec2 p);
    void showerMoved(eng::Vec2 p);
    void showerPutBack();
    void fadeBubble(int i);

    static const Row<BathView> kElements[37];
    static const CarriedTools<BathView>::Tool kTools[6];
    CarriedTools<BathView> tools{this, kTools};

    bool tapOn = false;
    bool tubFilled = false;
    bool latherPermitted = false;
    eng::Sprite* bubbles[kBubbles] = {};
    eng::Sprite* drops[kBubbles] = {};
    eng::ParticleSystem* showerSpray = nullptr;

    // Kept so they live as long as the scene.
    eng::RefPtr<eng::Animation> tapOpening, tapClosing, streamFrames, fillFrames, waveFrames;
    eng::RefPtr<eng::Animation> latherFrames, pouringFrames;
    eng::RefPtr<eng::Action> streamLoop, waveLoop;
};
