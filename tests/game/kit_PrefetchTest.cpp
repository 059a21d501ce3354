// Along the road of play the next scene's pictures are decoded while the current one runs, and
// a scene's pictures go when it does; a scene is fetched everything it shows.
#include <algorithm>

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

// A scene seen before finds all it shows ready: its build decodes no file itself. Two brides'
// selection screens (the same groups, their own cards) and the road as each of them: a scene
// the other bride was dressed in since gets this bride's own pictures back, and each scene
// makes her sprites with her own pictures, not the first bride's first.
TEST_F(PrefetchTest, AScenesBuildDecodesNoFileOnItsNextVisit) {
    boot();
    // The particle systems' pictures are cached by their full paths, which the prefetcher does
    // not fetch; their small page is held here so that the walk measures the scenes' own.
    const eng::RefPtr<eng::Texture> particles(cache().addImage("particle_drop.png"));
    const char* walk[] = {"girl1_selection", "BathView",        "facial_spa",    "new_hair_sallon",
                          "weddingmakeup",   "dressup_girl1",   "girl3_selection", "BathView",
                          "facial_spa",      "new_hair_sallon", "weddingmakeup",   "dressup_girl1"};
    for (int visit = 0; visit < 2; ++visit)
        for (const char* scene : walk) {
            const size_t before = cache().filesDecoded();
            ASSERT_TRUE(brindelle_open_scene(scene)) << scene;
            if (visit > 0) {
                EXPECT_EQ(cache().filesDecoded(), before) << scene;
            }
            letThePrefetcherFinish();
        }
}

// The prefetcher fetches a scene by its groups: every picture a scene draws must be of one of
// them or name one of them as a scene that shows it too (the art's table of pictures shown
// elsewhere, art/pack/ShownElsewhere.cpp), or it would be decoded in the middle of a switch.
TEST_F(PrefetchTest, EveryPictureASceneDrawsIsOneItsGroupsFetch) {
    boot();
    const eng::PictureManifest& manifest = cache().manifestBeside("manifest.tsv");
    for (const scenetable::Entry& e : scenetable::entries()) {
        if (!e.factory) continue;
        open(e.className);
        frames(2);
        std::vector<const char*> names(2048);
        const int n = std::min(brindelle_debug_pictures(int(names.size()), nullptr, names.data()), int(names.size()));
        int ofThePack = 0;
        for (int i = 0; i < n; ++i) {
            const eng::PictureRecord* r = manifest.find(names[size_t(i)]);
            if (!r) continue;  // not a picture of the pack (a render texture, a saved picture)
            ++ofThePack;
            std::vector<std::string> groups = r->alsoShownIn;
            groups.push_back(r->scene);
            const bool fetched = std::any_of(groups.begin(), groups.end(), [&](const std::string& g) {
                return std::find(e.pictures.begin(), e.pictures.end(), g) != e.pictures.end();
            });
            EXPECT_TRUE(fetched) << e.className << " draws " << names[size_t(i)] << " of group " << r->scene;
        }
        EXPECT_GT(ofThePack, 0) << e.className;
    }
}

}  // namespace
