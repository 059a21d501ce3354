// Along the road of play the next scene's pictures are decoded while the current one runs, and
// a scene's pictures go when it does.
#include "GameTest.h"
#include "SceneTable.h"
#include "render/TextureCache.h"
#include "render/TexturePrefetcher.h"
#include "scene/Sprite.h"

namespace {

class PrefetchTest : public testsupport::GameTest {
protected:
    eng::TextureCache& cache() { return *eng::Director::getInstance()->getTextureCache(); }
    // The worker's pictures all decoded and, a frame's budget at a time, uploaded.
    void letThePrefetcherFinish() {
        eng::Director::getInstance()->getPrefetcher()->waitIdle();
        seconds(0.5);
    }
};

TEST_F(PrefetchTest, TheBathsPicturesAreReadyBeforeItOpensAndGoWithIt) {
    boot();
    open("girl1_selection");
    EXPECT_EQ(cache().find("body_ipad.png"), nullptr);
    letThePrefetcherFinish();
    eng::Texture* body = cache().find("body_ipad.png");  // a bath picture, while the selection runs
    ASSERT_NE(body, nullptr);
    open("BathView");
    EXPECT_EQ(cache().find("body_ipad.png"), body);  // the bath shows the very one decoded ahead
    auto* shown = dynamic_cast<eng::Sprite*>(findPicture("body_ipad.png"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getTexture(), body);
    letThePrefetcherFinish();
    ASSERT_NE(cache().find("MakeoverBG.png"), nullptr);  // the spa's, in turn
    // Leaving the road: neither the bath's nor the spa's pictures stay behind.
    open("HelloWorld");
    frames(1);
    EXPECT_EQ(cache().find("body_ipad.png"), nullptr);
    EXPECT_EQ(cache().find("MakeoverBG.png"), nullptr);
}

}  // namespace
