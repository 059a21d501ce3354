// What cannot be seen is not drawn, and goes on living: a node parked outside the window, a
// sprite at opacity 0 and a particle system whose particles all flew off keep their actions and
// timers, and are drawn again the moment they can be seen; a render texture with nothing in it
// is not drawn either.
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "Pictures.h"
#include "actions/IntervalActions.h"
#include "render/Renderer.h"
#include "scene/ParticleSystem.h"
#include "scene/RenderTexture.h"
#include "scene/Sprite.h"

using namespace eng;
using testsupport::EngineTest;
using testsupport::makePicture;

namespace {

class CullingTest : public EngineTest {
protected:
    int quadsDrawn() const { return director()->getRenderer()->quadsLastFrame(); }
};

TEST_F(CullingTest, ParkedSpriteIsNotDrawnWhileItsActionAndTimerRun) {
    makePicture("cull40.png", 40, 40);
    Sprite* s = Sprite::create("cull40.png");
    s->setPosition(20000, 20000);
    int fired = 0;
    s->schedule("tick", [&](float) { ++fired; }, 0.1f);
    s->runAction(MoveTo::create(1, {384, 512}));
    runScene(s);
    EXPECT_EQ(quadsDrawn(), 0);
    seconds(0.5);
    EXPECT_EQ(quadsDrawn(), 0);  // still far outside, half way home
    EXPECT_GE(fired, 4);
    seconds(0.6);
    EXPECT_EQ(s->getPosition(), Vec2(384, 512));
    EXPECT_EQ(quadsDrawn(), 1);
    // A child of a parked parent is parked with it, whatever its own position.
    Sprite* child = Sprite::create("cull40.png");
    child->setPosition(20, 20);
    s->addChild(child);
    frames(1);
    EXPECT_EQ(quadsDrawn(), 2);
    s->setPosition(-20000, 20000);
    frames(1);
    EXPECT_EQ(quadsDrawn(), 0);
}

TEST_F(CullingTest, SpriteAtOpacityZeroIsNotDrawnWhileItFadesIn) {
    makePicture("cull40.png", 40, 40);
    Sprite* s = Sprite::create("cull40.png");
    s->setPosition(384, 512);
    s->setOpacity(0);
    runScene(s);
    EXPECT_EQ(quadsDrawn(), 0);
    s->runAction(FadeTo::create(0.5f, 255));
    frames(2);
    EXPECT_GT(s->getOpacity(), 0);
    EXPECT_EQ(quadsDrawn(), 1);
    seconds(0.5);
    EXPECT_EQ(s->getOpacity(), 255);
    EXPECT_EQ(quadsDrawn(), 1);
}

TEST_F(CullingTest, ParticlesAllOffScreenAreNotDrawnButKeepLiving) {
    ParticleSystem* ps = ParticleSystem::create("particles_gravity.plist");
    ps->setPosition(20000, 20000);
    runScene(ps);
    seconds(0.5);
    EXPECT_GT(ps->getParticleCount(), 20);
    EXPECT_EQ(quadsDrawn(), 0);
    // Brought back, the emitter draws what it emits from then on; the old ones stay where they were.
    ps->setPosition(384, 512);
    seconds(0.25);
    EXPECT_GT(quadsDrawn(), 5);
    EXPECT_LT(quadsDrawn(), ps->getParticleCount());
}

// A render texture cleared to transparent changes no pixel on screen until something is drawn
// into it: a canvas not painted on yet fills nothing. A clear through a colour mask, a stamp, a
// clear to a colour, or a blend that would wipe what lies under it, and it is drawn.
TEST_F(CullingTest, ARenderTextureClearedToTransparentIsNotDrawnUntilDrawnInto) {
    makePicture("cull8.png", 8, 8);
    RenderTexture* rt = RenderTexture::create(64, 64);
    rt->setPosition(384, 512);
    runScene(rt);
    EXPECT_EQ(quadsDrawn(), 0) << "a new one starts transparent";
    rt->begin();
    rt->visitNode(Sprite::create("cull8.png"));
    rt->end();
    frames(1);
    EXPECT_EQ(quadsDrawn(), 1);
    rt->clear(1, 1, 1, 0);
    frames(1);
    EXPECT_EQ(quadsDrawn(), 0) << "cleared again";
    rt->begin();
    rt->setColorMask(true, true, true, false);
    rt->clear(0, 0, 0, 0);  // the alpha stays what it was: unknown
    rt->end();
    frames(1);
    EXPECT_EQ(quadsDrawn(), 1) << "cleared through a mask";
    rt->clear(0, 0, 0, 0);
    rt->getSprite()->setBlendFunc({blend::ONE, blend::ZERO});
    frames(1);
    EXPECT_EQ(quadsDrawn(), 1) << "a blend that replaces what lies under it";
    rt->getSprite()->setBlendFunc(blend::PREMULTIPLIED);
    rt->clear(0.5f, 0.5f, 0.5f, 1);
    frames(1);
    EXPECT_EQ(quadsDrawn(), 1) << "cleared to a colour";
    // Cleared to transparent and drawn into in the same begin/end: a canvas started afresh.
    rt->beginWithClear(0, 0, 0, 0);
    rt->visitNode(Sprite::create("cull8.png"));
    rt->end();
    frames(1);
    EXPECT_EQ(quadsDrawn(), 1) << "drawn into after a clear inside begin/end";
}

}  // namespace
