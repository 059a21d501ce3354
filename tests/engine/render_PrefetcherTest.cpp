// The prefetcher decodes the next scene's pictures on its workers and uploads them on the main
// thread a budget at a time; what it holds is the opening and the next scene's pictures only,
// among them what the running scene shows of the next one's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "Pictures.h"
#include "render/TextureCache.h"
#include "render/TexturePrefetcher.h"

using namespace eng;
using testsupport::EngineTest;

namespace {

class PrefetcherTest : public EngineTest {
protected:
    // A picture folder of its own with a manifest of two groups, "near" and "far".
    void SetUp() override {
        EngineTest::SetUp();
        dir_ = testsupport::tempDir("prefetch");
        std::ofstream manifest(dir_ + "/manifest.tsv");
        for (int i = 0; i < 3; ++i) {
            const std::string name = "near" + std::to_string(i) + ".png";
            picture(name, 64, 64, 255);
            manifest << name << "\t64\t64\tnear\n";
        }
        picture("far_big.png", 1024, 1024, 255);    // 4 MiB decoded: one upload's budget by itself
        picture("far_clear.png", 1024, 1024, 128);  // a second one
        manifest << "far_big.png\t1024\t1024\tfar\nfar_clear.png\t1024\t1024\tfar\n";
        manifest << "far_missing.png\t8\t8\tfar\n";
        std::ofstream(dir_ + "/far_broken.png") << "\x89PNG\r\n\x1a\nnot really";
        manifest << "far_broken.png\t8\t8\tfar\n";
        director()->getFileUtils()->setSearchPaths({dir_});
    }
    void picture(const std::string& name, int w, int h, uint8_t alpha) {
        Image img;
        img.width = w;
        img.height = h;
        img.rgba.assign(size_t(w) * h * 4, alpha);
        ASSERT_TRUE(img.savePNG(dir_ + "/" + name));
    }
    TexturePrefetcher& prefetcher() { return *director()->getPrefetcher(); }
    TextureCache& cache() { return *director()->getTextureCache(); }
    // Everything queued decoded and uploaded, and the frame's autoreleases gone.
    void settle() {
        prefetcher().waitIdle();
        prefetcher().uploadReady();
        AutoreleasePool::current().drain();
    }
    std::string dir_;
};

TEST_F(PrefetcherTest, DecodesTheNextScenesPicturesAndUploadsThemOnTheMainThread) {
    prefetcher().expect({}, {"near"});
    prefetcher().waitIdle();
    EXPECT_EQ(cache().find("near0.png"), nullptr);  // decoded, not uploaded until asked
    prefetcher().uploadReady();
    for (const char* name : {"near0.png", "near1.png", "near2.png"}) {
        Texture* t = cache().find(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_EQ(t->contentSize(), Size(64, 64));
        EXPECT_TRUE(t->opaque());
        EXPECT_EQ(cache().addImage(name), t);  // the scene finds it: nothing loaded twice
    }
    AutoreleasePool::current().drain();
    EXPECT_EQ(prefetcher().heldCount(), 3u);
    EXPECT_EQ(prefetcher().aheadCount(), 3u);  // no scene shows them yet
    // What is cached already is not fetched again.
    prefetcher().expect({"near"}, {"near"});
    EXPECT_EQ(prefetcher().pendingCount(), 0u);
}

TEST_F(PrefetcherTest, EachFrameUploadsABudgetAndAtLeastOnePicture) {
    prefetcher().expect({}, {"far"});
    prefetcher().waitIdle();
    prefetcher().uploadSome();
    EXPECT_EQ(prefetcher().heldCount(), 1u);  // 4 MiB is the frame's budget
    director()->mainLoop(kFrame);             // the director uploads the next one in its frame
    EXPECT_EQ(prefetcher().heldCount(), 2u);
    EXPECT_TRUE(cache().find("far_big.png")->opaque());
    EXPECT_FALSE(cache().find("far_clear.png")->opaque());
}

// A group over the budget: first what its scene showed when it was last left.
TEST_F(PrefetcherTest, OverTheBudgetThePicturesLastShownComeFirst) {
    prefetcher().setFetchBudget(size_t(5) << 20);  // one of the two big ones
    prefetcher().expect({}, {"far"});
    settle();
    EXPECT_NE(cache().find("far_big.png"), nullptr);
    EXPECT_EQ(cache().find("far_clear.png"), nullptr);
    // The "far" scene opens and shows the other one; then it is left.
    prefetcher().expect({"far"}, {});
    RefPtr<Texture> shown(cache().addImage("far_clear.png"));
    prefetcher().expect({"near"}, {});
    shown.reset();
    AutoreleasePool::current().drain();
    cache().removeUnused();
    EXPECT_EQ(cache().size(), 0u);
    prefetcher().expect({"near"}, {"far"});
    settle();
    EXPECT_NE(cache().find("far_clear.png"), nullptr);
    EXPECT_EQ(cache().find("far_big.png"), nullptr);
}

// Two scenes of the same groups (the brides' selection screens) each get what they showed.
TEST_F(PrefetcherTest, ScenesOfTheSameGroupsEachGetWhatTheyShowed) {
    auto show = [&](const char* name, const char* picture) {
        prefetcher().expect({"near"}, {}, name);
        return RefPtr<Texture>(cache().addImage(picture));
    };
    RefPtr<Texture> shown = show("one", "near0.png");
    shown = show("two", "near1.png");
    prefetcher().expect({"far"}, {}, "other");
    shown.reset();
    AutoreleasePool::current().drain();
    cache().removeUnused();
    ASSERT_EQ(cache().size(), 0u);
    prefetcher().fetchNow({"near"}, "one");
    EXPECT_NE(cache().find("near0.png"), nullptr);
    EXPECT_EQ(cache().find("near1.png"), nullptr);
}

// Within the budget the most bytes go ahead: a big file that fits alone before smaller ones
// listed first that would leave no room for it.
TEST_F(PrefetcherTest, OverTheBudgetTheBiggestFilesGoFirst) {
    picture("wide_small.png", 1024, 512, 255);  // 2 MiB decoded
    picture("wide_big.png", 1024, 1024, 255);   // 4 MiB
    std::ofstream(dir_ + "/manifest.tsv", std::ios::app) << "wide_small.png\t1024\t512\twide\nwide_big.png\t1024\t1024\twide\n";
    prefetcher().setFetchBudget(size_t(5) << 20);
    prefetcher().expect({}, {"wide"});
    settle();
    EXPECT_NE(cache().find("wide_big.png"), nullptr);
    EXPECT_EQ(cache().find("wide_small.png"), nullptr);
}

TEST_F(PrefetcherTest, BadPicturesAreLeftToTheCacheToReportAsUsual) {
    prefetcher().expect({}, {"far"});
    settle();
    EXPECT_EQ(cache().find("far_missing.png"), nullptr);
    EXPECT_EQ(cache().find("far_broken.png"), nullptr);
    EXPECT_TRUE(eng::logcapture::lines().empty());
    EXPECT_TRUE(cache().addImage("far_broken.png")->empty());
    EXPECT_TRUE(eng::logcapture::contains("Texture: cannot load '" + dir_ + "/far_broken.png'"));
}

TEST_F(PrefetcherTest, PicturesOfScenesNoLongerExpectedAreLetGo) {
    prefetcher().expect({}, {"near"});
    settle();
    const size_t live = Texture::liveCount();
    // Changing course before the worker is done: what was queued for "far" never arrives.
    prefetcher().expect({"near"}, {"far"});
    prefetcher().expect({"near"}, {});
    settle();
    EXPECT_EQ(cache().find("far_big.png"), nullptr);
    EXPECT_EQ(Texture::liveCount(), live);
    // Round and round: the cache keeps only what the last expect() names, so memory stays flat.
    for (int round = 0; round < 5; ++round) {
        prefetcher().expect({"near"}, {"far"});
        settle();
        prefetcher().expect({"far"}, {});
        cache().removeUnused();
        EXPECT_EQ(cache().find("near0.png"), nullptr);
        prefetcher().expect({}, {"near"});
        settle();
        cache().removeUnused();
        EXPECT_EQ(cache().find("far_big.png"), nullptr);
        EXPECT_EQ(Texture::liveCount(), live) << round;
    }
    // A picture the cache let go of (a share empties it) is not held on to either.
    cache().removeAll();
    prefetcher().expect({"near"}, {});
    AutoreleasePool::current().drain();
    EXPECT_EQ(prefetcher().heldCount(), 0u);
    EXPECT_EQ(Texture::liveCount(), live - 3);
}

// The leak checks leave out what was brought in ahead: an atlas page that only pictures no
// scene shows yet hold is ahead too, and stops being so once a scene shows one of them.
TEST_F(PrefetcherTest, AnAtlasPageBroughtInAheadCountsAsAhead) {
    picture("paged_a.png", 32, 32, 255);
    picture("paged_b.png", 32, 32, 255);
    picture("atlas_paged_0.png", 64, 32, 255);
    std::ofstream(dir_ + "/manifest.tsv", std::ios::app)
        << "paged_a.png\t32\t32\tpaged\ttrim=0,0,32,32\tpage=atlas_paged_0.png,0,0\n"
        << "paged_b.png\t32\t32\tpaged\ttrim=0,0,32,32\tpage=atlas_paged_0.png,32,0\n";
    const size_t live = Texture::liveCount();
    prefetcher().expect({}, {"paged"});
    settle();
    ASSERT_NE(cache().find("paged_a.png"), nullptr);
    ASSERT_NE(cache().find("paged_a.png")->page(), nullptr);
    EXPECT_EQ(Texture::liveCount(), live + 3);  // two regions and their page
    EXPECT_EQ(prefetcher().aheadCount(), 3u);
    RefPtr<Texture> shown(cache().addImage("paged_a.png"));
    EXPECT_EQ(prefetcher().aheadCount(), 1u);  // the page is the shown picture's now
}

// The running scene shows a picture the next one needs too: it is held, not dropped at the
// switch and read again; and a picture another group's scene shows ("scenes=") is fetched for it.
TEST_F(PrefetcherTest, WhatTheNextSceneNeedsIsHeldThroughTheSwitchWhereverItComesFrom) {
    picture("shared.png", 16, 16, 255);
    std::ofstream(dir_ + "/manifest.tsv", std::ios::app) << "shared.png\t16\t16\tother\tscenes=far\n";
    prefetcher().expect({"near"}, {});
    RefPtr<Texture> shown(cache().addImage("far_clear.png"));  // the "near" scene shows it ...
    prefetcher().expect({"near"}, {"far"});                      // ... and "far" comes next
    settle();
    EXPECT_NE(cache().find("shared.png"), nullptr);  // packed with another group's, shown by "far"
    Texture* kept = shown.get();
    prefetcher().expect({"far"}, {});  // the switch: "near" is left
    shown.reset();
    AutoreleasePool::current().drain();
    cache().removeUnused();
    EXPECT_EQ(cache().find("far_clear.png"), kept);  // the very one, not dropped and read again
}

// An atlas page costs what it holds whole, however small the picture wanted of it.
TEST_F(PrefetcherTest, AnAtlasPageCountsWholeInTheBudget) {
    picture("tiny.png", 8, 8, 255);
    picture("atlas_wide_0.png", 1024, 1024, 255);  // 4 MiB
    std::ofstream(dir_ + "/manifest.tsv", std::ios::app)
        << "tiny.png\t8\t8\twide\ttrim=0,0,8,8\tpage=atlas_wide_0.png,0,0\n";
    prefetcher().setFetchBudget(size_t(1) << 20);
    prefetcher().expect({}, {"wide"});
    settle();
    EXPECT_EQ(cache().find("tiny.png"), nullptr);
    prefetcher().setFetchBudget(size_t(5) << 20);
    prefetcher().expect({}, {"wide"});
    settle();
    EXPECT_NE(cache().find("tiny.png"), nullptr);
}

// The running scene loads pictures of its own past the budget: what was fetched ahead for the
// next one gives way first, then what was fetched for it that it does not show; what it shows
// stays, and so does whatever fits.
TEST_F(PrefetcherTest, PastTheBudgetWhatNobodyShowsGivesWayNextScenesFirst) {
    picture("wide_big.png", 1024, 1024, 255);  // 4 MiB
    std::ofstream(dir_ + "/manifest.tsv", std::ios::app) << "wide_big.png\t1024\t1024\twide\n";
    prefetcher().fetchNow({"far"});  // far_big and far_clear: 8 MiB
    prefetcher().expect({"far"}, {"wide"});
    settle();
    ASSERT_NE(cache().find("wide_big.png"), nullptr);
    RefPtr<Texture> shown(cache().addImage("far_clear.png"));
    prefetcher().setCacheBudget(size_t(9) << 20);
    prefetcher().uploadSome();
    EXPECT_EQ(cache().find("wide_big.png"), nullptr);
    EXPECT_NE(cache().find("far_big.png"), nullptr);  // 8 MiB fit
    prefetcher().setCacheBudget(size_t(5) << 20);
    prefetcher().uploadSome();
    EXPECT_EQ(cache().find("far_big.png"), nullptr);
    EXPECT_EQ(cache().find("far_clear.png"), shown.get());
    EXPECT_LE(cache().bytes(), size_t(5) << 20);
}

// Before a scene is built, what it lacks is decoded on the workers: the build decodes nothing.
TEST_F(PrefetcherTest, FetchNowHasEverythingOfTheSceneInTheCacheWhenItReturns) {
    prefetcher().fetchNow({"near"});
    for (const char* name : {"near0.png", "near1.png", "near2.png"}) EXPECT_NE(cache().find(name), nullptr) << name;
}

// The outgoing scene still shows its pictures; what was fetched for it and it does not show is
// let go before the coming scene's come up, so both scenes' whole sets are never in at once.
TEST_F(PrefetcherTest, FetchNowLetsGoOfWhatTheOutgoingSceneWasFetchedAndDoesNotShow) {
    prefetcher().fetchNow({"far"});
    prefetcher().expect({"far"}, {});
    RefPtr<Texture> shown(cache().addImage("far_clear.png"));
    AutoreleasePool::current().drain();
    prefetcher().fetchNow({"near"});
    EXPECT_EQ(cache().find("far_big.png"), nullptr);
    EXPECT_EQ(cache().find("far_clear.png"), shown.get());
    EXPECT_NE(cache().find("near0.png"), nullptr);
}

// The player leaves the road: the scene she opens waits for its own files only, and what was
// queued for the scene expected next is uploaded later, a frame's budget at a time.
TEST_F(PrefetcherTest, FetchNowUploadsOnlyTheOpeningScenesFiles) {
    prefetcher().expect({}, {"far"});
    prefetcher().uploadSome();  // the next scene's fetch starts after the switch
    prefetcher().fetchNow({"near"});
    for (const char* name : {"near0.png", "near1.png", "near2.png"}) EXPECT_NE(cache().find(name), nullptr) << name;
    EXPECT_EQ(cache().find("far_big.png"), nullptr);
    EXPECT_EQ(cache().find("far_clear.png"), nullptr);
    settle();
    EXPECT_NE(cache().find("far_big.png"), nullptr);
    EXPECT_NE(cache().find("far_clear.png"), nullptr);
}

TEST_F(PrefetcherTest, WithoutAManifestNothingIsFetched) {
    std::filesystem::remove(dir_ + "/manifest.tsv");
    prefetcher().expect({}, {"near"});
    settle();
    EXPECT_EQ(prefetcher().heldCount(), 0u);
    EXPECT_EQ(cache().size(), 0u);
}

}  // namespace
