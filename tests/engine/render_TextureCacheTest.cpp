// The texture cache: one texture per file name, found through the search paths, dropped only
// when nobody else holds it.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/FileUtils.h"
#include "render/TextureCache.h"
#include "render_GLFixture.h"

using namespace eng;
using namespace rendertest;

namespace {

class TextureCacheTest : public GLTest {
protected:
    void SetUp() override {
        GLTest::SetUp();
        // ctest runs each test in its own process at the same time: each needs its own folder.
        char pattern[] = "/tmp/render-cache-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        std::filesystem::create_directories(dir_ / "hd");
        ASSERT_TRUE(solidImage(5, 3, {255, 0, 0, 255}).savePNG((dir_ / "red.png").string()));
        ASSERT_TRUE(solidImage(4, 4, {0, 0, 255, 255}).savePNG((dir_ / "blue.png").string()));
        ASSERT_TRUE(solidImage(8, 6, {0, 255, 0, 255}).savePNG((dir_ / "hd" / "red.png").string()));
        files_.setSearchPaths({dir_.string()});
    }
    std::filesystem::path dir_;
    FileUtils files_;
};

TEST_F(TextureCacheTest, SameNameGivesTheSameTexture) {
    TextureCache cache(files_);
    Texture* a = cache.addImage("red.png");
    EXPECT_EQ(cache.addImage("red.png"), a);
    EXPECT_EQ(cache.find("red.png"), a);
    EXPECT_EQ(cache.find("blue.png"), nullptr);
    EXPECT_EQ(a->contentSize(), Size(5, 3));
    EXPECT_NE(cache.addImage("blue.png"), a);
    EXPECT_EQ(cache.size(), 2u);
}

TEST_F(TextureCacheTest, SearchPathOrderDecidesWhichFileLoads) {
    files_.setSearchPaths({(dir_ / "hd").string(), dir_.string()});
    TextureCache cache(files_);
    EXPECT_EQ(cache.addImage("red.png")->contentSize(), Size(8, 6));
    EXPECT_EQ(cache.addImage("blue.png")->contentSize(), Size(4, 4));
    const std::string absolute = (dir_ / "blue.png").string();
    EXPECT_EQ(cache.addImage(absolute)->contentSize(), Size(4, 4));
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsTexturesSomeoneRetained) {
    TextureCache cache(files_);
    RefPtr<Texture> held = cache.addImage("red.png");
    cache.addImage("blue.png");
    AutoreleasePool::current().drain();  // the frame ends: only the cache and `held` remain
    cache.removeUnused();
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.find("red.png"), held.get());
    EXPECT_EQ(cache.find("blue.png"), nullptr);

    cache.removeAll();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(held->refCount(), 1);  // the holder's texture survives the cache
    EXPECT_FALSE(held->empty());
    EXPECT_NE(cache.addImage("red.png"), held.get());  // a fresh load after removeAll
}

// 4 bytes a pixel: red.png is 5 x 3, blue.png 4 x 4; a picture that fails to load takes nothing.
TEST_F(TextureCacheTest, BytesGoUpOnLoadAndDownOnDrop) {
    TextureCache cache(files_);
    EXPECT_EQ(cache.bytes(), 0u);
    RefPtr<Texture> held = cache.addImage("red.png");
    cache.addImage("blue.png");
    cache.addImage("nothere.png");
    cache.addImage("red.png");
    EXPECT_EQ(cache.bytes(), (5u * 3 + 4 * 4) * 4);
    AutoreleasePool::current().drain();
    cache.removeUnused();
    EXPECT_EQ(cache.bytes(), 5u * 3 * 4);
    cache.removeAll();
    EXPECT_EQ(cache.bytes(), 0u);
}

TEST_F(TextureCacheTest, TextureHandedOutThisFrameSurvivesRemoveUnused) {
    TextureCache cache(files_);
    Texture* t = cache.addImage("red.png");  // autoreleased: a sprite may still pick it up
    cache.removeUnused();
    EXPECT_EQ(cache.find("red.png"), t);
}

TEST_F(TextureCacheTest, MissingOrCorruptFileIsCachedEmptyWithOneLogLine) {
    std::ofstream((dir_ / "broken.png").string()) << "garbage";
    TextureCache cache(files_);
    const std::string brokenPath = (dir_ / "broken.png").string();
    const std::pair<std::string, std::string> cases[] = {
        {"nothere.png", "Texture: cannot load 'nothere.png'"},
        {"broken.png", "Texture: cannot load '" + brokenPath + "'"},
    };
    for (const auto& [name, line] : cases) {
        logcapture::clear();
        Texture* t = cache.addImage(name);
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->empty());
        EXPECT_EQ(cache.addImage(name), t);
        EXPECT_EQ(cache.addImage(name), t);
        EXPECT_EQ(logcapture::lines().size(), 1u) << name;
        EXPECT_TRUE(logcapture::contains(line)) << name;
    }
}

// After a real context loss every live texture comes back, also one the cache has let go of
// while something still holds it.
TEST_F(TextureCacheTest, EveryLiveTextureDrawsAfterARealContextLoss) {
    TextureCache cache(files_);
    RefPtr<Texture> dropped(cache.addImage("red.png"));
    cache.removeAll();
    Texture* cached = cache.addImage("blue.png");
    const size_t live = Texture::liveCount();
    ASSERT_TRUE(gl_->recreateContext());
    ASSERT_TRUE(r().reinit());
    Texture::reloadAll();
    EXPECT_EQ(Texture::liveCount(), live);
    begin();
    draw(dropped.get(), quad(Rect(0, 0, 384, 1024)));
    draw(cached, quad(Rect(384, 0, 384, 1024)));
    r().endFrame();
    EXPECT_TRUE(near(at(frame(), 10, 30), {255, 0, 0, 255}));
    EXPECT_TRUE(near(at(frame(), 80, 30), {0, 0, 255, 255}));
    dropped.reset();
    eng::AutoreleasePool::current().drain();
    EXPECT_EQ(Texture::liveCount(), live - 1);
}

// A picture of a file keeps no pixels of its own: after a context loss it is decoded again from
// the file, so a file changed since shows its new colour, and one gone or resized since draws
// nothing (with a log line) instead of drawing wrong.
TEST_F(TextureCacheTest, AContextLossDecodesFilePicturesAgain) {
    TextureCache cache(files_);
    Texture* red = cache.addImage("red.png");
    Texture* blue = cache.addImage("blue.png");
    EXPECT_TRUE(red->opaque());
    ASSERT_TRUE(solidImage(5, 3, {255, 255, 0, 255}).savePNG((dir_ / "red.png").string()));
    ASSERT_TRUE(solidImage(9, 9, {0, 0, 255, 255}).savePNG((dir_ / "blue.png").string()));
    logcapture::clear();
    ASSERT_TRUE(gl_->recreateContext());
    ASSERT_TRUE(r().reinit());
    Texture::reloadAll();
    EXPECT_TRUE(logcapture::contains("Texture: cannot load '" + (dir_ / "blue.png").string() +
                                     "' again after the GL context was lost"));
    EXPECT_TRUE(blue->empty());
    EXPECT_EQ(blue->contentSize(), Size(4, 4));  // hit boxes stay as they were
    begin();
    draw(red, quad(Rect(0, 0, 384, 1024)));
    draw(blue, quad(Rect(384, 0, 384, 1024)));
    r().endFrame();
    EXPECT_TRUE(near(at(frame(), 10, 30), {255, 255, 0, 255}));
    EXPECT_TRUE(near(at(frame(), 80, 30), {0, 0, 0, 255}));
}

}  // namespace
