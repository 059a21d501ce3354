// Particle systems from property-list files: loading, emission, movement, ending, drawing, and
// the files that are missing or broken.
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "platform/FileUtils.h"
#include "render_GLFixture.h"
#include "scene/ParticleSystem.h"
#include "scene/Scene.h"

using namespace eng;
using rendertest::at;
using rendertest::near;

namespace {

using ParticleSystemTest = testsupport::EngineTest;

// The two files cover both emitter modes and two ways of embedding the picture. The sizes 4 x 4
// and 2 x 2 show that each texture came from its own file's data.
TEST_F(ParticleSystemTest, LoadsTheSettingsAndTheGzippedEmbeddedTexture) {
    ParticleSystem* ps = ParticleSystem::create("particles_gravity.plist");
    ASSERT_TRUE(ps->isLoaded());
    EXPECT_EQ(ps->getTotalParticles(), 50);
    EXPECT_FLOAT_EQ(ps->getEmissionRate(), 50.0f);  // maxParticles / particleLifespan
    EXPECT_EQ(ps->getDuration(), ParticleSystem::kEndless);
    EXPECT_EQ(ps->getEmitterMode(), ParticleSystem::Mode::Gravity);
    // (SRC_ALPHA, ONE_MINUS_SRC_ALPHA) in the file, drawn premultiplied.
    EXPECT_EQ(ps->getBlendFunc(), blend::PREMULTIPLIED);
    ASSERT_FALSE(ps->getTexture()->empty());  // the named file is missing: the embedded one is used
    EXPECT_EQ(ps->getTexture()->contentSize(), Size(4, 4));

    ParticleSystem* burst = ParticleSystem::create("particles_burst.plist");  // plain base64 PNG
    ASSERT_TRUE(burst->isLoaded());
    EXPECT_EQ(burst->getEmitterMode(), ParticleSystem::Mode::Radius);
    EXPECT_EQ(burst->getBlendFunc(), (BlendFunc{blend::ONE, blend::ONE}));
    EXPECT_EQ(burst->getTexture()->contentSize(), Size(2, 2));
}

TEST_F(ParticleSystemTest, EndlessSystemKeepsEmittingWhileParkedFarOutside) {
    ParticleSystem* ps = ParticleSystem::create("particles_gravity.plist");
    ps->setPosition(20000, 20000);
    runScene(ps);
    seconds(0.5);
    // Half a second at 50 a second gives 25, and none has yet lived its full second. The 2 either
    // way allows for whole frames.
    EXPECT_NEAR(ps->getParticleCount(), 25, 2);
    seconds(10);
    // Fifty a second, living a second: the full fifty, renewed all the time.
    EXPECT_NEAR(ps->getParticleCount(), 50, 1);
    EXPECT_TRUE(ps->isActive());
    for (Vec2 p : ps->particlePositions()) {
        // Nothing in this file pushes particles sideways, so x must stay at the emitter's even
        // this far out, where floats are coarse.
        EXPECT_FLOAT_EQ(p.x, 20000);
        EXPECT_LE(p.y, 20000);
        EXPECT_GT(p.y, 20000 - 103);  // about half of 200 * (1 s) squared, stepped in frames
    }
}

TEST_F(ParticleSystemTest, GravityPullsDownAndMovingTheEmitterLeavesParticlesBehind) {
    ParticleSystem* ps = ParticleSystem::create("particles_gravity.plist");
    ps->setPosition(100, 500);
    runScene(ps);
    seconds(0.5);
    const int before = ps->getParticleCount();
    float lowest = 500;
    for (Vec2 p : ps->particlePositions()) lowest = std::min(lowest, p.y);
    // The oldest particle has fallen for 0.5 s: 0.5 * 200 * 0.25 = 25 points, so the lowest y
    // should be near 475.
    EXPECT_NEAR(lowest, 500 - 0.5f * 200 * 0.25f, 3);  // y = -g t^2 / 2 for the oldest
    // With no sideways movement x keeps the exact value it was born with, so comparing with ==
    // tells particles born at 100 from those born at 600.
    ps->setPosition(600, 500);
    frames(1);
    int left = 0, right = 0;
    for (Vec2 p : ps->particlePositions()) {
        if (p.x == 100) ++left;
        else if (p.x == 600) ++right;
    }
    EXPECT_GE(left, before - 1);  // the older particles stayed where they were born
    EXPECT_GE(right, 1);          // the new ones start at the new place
}

TEST_F(ParticleSystemTest, FiniteSystemStopsAndRemovesItselfWhenAsked) {
    Scene* scene = Scene::create();
    // Two systems from one file that differ only in the auto-remove flag, so any difference at the
    // end is due to that flag.
    ParticleSystem* kept = ParticleSystem::create("particles_burst.plist");
    ParticleSystem* removed = ParticleSystem::create("particles_burst.plist");
    removed->setAutoRemoveOnFinish(true);
    kept->setPosition(300, 300);
    scene->addChild(kept);
    scene->addChild(removed);
    runScene(scene);
    seconds(0.25);
    ASSERT_GT(kept->getParticleCount(), 5);
    // The file's particles stay within 60 points of the emitter; the extra half point covers
    // rounding.
    for (Vec2 p : kept->particlePositions()) EXPECT_LE(p.distance({300, 300}), 60.5f);  // radius mode
    // The steps add up: still emitting at 0.25 s, no longer active at 0.6 s though particles may
    // live on, and the last of them dead by 1.2 s.
    seconds(0.35);
    EXPECT_FALSE(kept->isActive());
    seconds(0.6);
    EXPECT_EQ(kept->getParticleCount(), 0);
    EXPECT_EQ(kept->getParent(), scene);
    // The pointer named removed must not be used from here on, because the scene has let go of
    // that system and nothing in this test retained it.
    EXPECT_EQ(scene->getChildren().size(), 1u);  // the auto-removing one is gone
    // A finished system that stayed in the scene starts emitting again without being added anew.
    kept->resetSystem();
    seconds(0.1);
    EXPECT_GT(kept->getParticleCount(), 0);
}

TEST_F(ParticleSystemTest, StepsOnlyInTheRunningSceneAndRepeatsExactly) {
    ParticleSystem* loose = ParticleSystem::create("particles_gravity.plist");
    // This system never gets a parent, so the test must hold its own reference while frames run;
    // the release at the end pairs with it.
    loose->retain();
    Scene* scene = Scene::create();
    ParticleSystem* a = ParticleSystem::create("particles_burst.plist");
    ParticleSystem* b = ParticleSystem::create("particles_burst.plist");
    scene->addChild(a);
    scene->addChild(b);
    runScene(scene);
    seconds(0.3);
    EXPECT_EQ(loose->getParticleCount(), 0);
    ASSERT_EQ(a->getParticleCount(), b->getParticleCount());
    // Exact equality, with no tolerance: two systems of the same file, stepped by the same frames,
    // must agree to the last bit.
    EXPECT_EQ(a->particlePositions(), b->particlePositions());
    loose->release();
}

TEST_F(ParticleSystemTest, DrawsItsParticlesWithTheirTexture) {
    director()->clearColor = {0, 0, 0, 1};
    ParticleSystem* ps = ParticleSystem::create("particles_gravity.plist");
    ps->setPosition(384, 512);
    runScene(ps);
    seconds(0.5);
    Image screen = testsupport::sharedGL().readPixels();
    // Points count y upward and image rows count from the top, hence 1024 - y. The emitter is at y
    // 512, so 500 lies 12 below it and 600 lies 88 above. Particles 16 wide around x 384 cover 376
    // to 392, which leaves 420 clear.
    EXPECT_TRUE(near(at(screen, 384, 1024 - 500), {255, 0, 0, 255}));  // the falling column
    EXPECT_TRUE(near(at(screen, 384, 1024 - 600), {0, 0, 0, 255}));    // nothing rises
    EXPECT_TRUE(near(at(screen, 420, 1024 - 500), {0, 0, 0, 255}));    // 16 points wide
}

// NaN, infinities and absurd numbers are kept to sane ranges with a log line: a count, a blend
// factor, a colour, and a start size that must not make each particle bigger than the screen.
TEST_F(ParticleSystemTest, HostileValuesAreKeptToSaneRanges) {
    // On a black background any other colour at a checked pixel must come from a particle.
    director()->clearColor = {0, 0, 0, 1};
    ParticleSystem* ps = ParticleSystem::create("particles_hostile.plist");
    ps->setPosition(384, 512);
    runScene(ps);
    seconds(0.1);
    ASSERT_TRUE(ps->isLoaded());
    EXPECT_EQ(ps->getTotalParticles(), 5000);
    EXPECT_EQ(ps->getBlendFunc().src, blend::ONE);
    EXPECT_EQ(ps->getBlendFunc().dst, blend::ONE_MINUS_SRC_ALPHA);
    EXPECT_EQ(ps->getEmitterMode(), ParticleSystem::Mode::Gravity);
    EXPECT_GT(ps->getParticleCount(), 0);
    // A number that is too large is cut to its limit, while NaN has no nearest limit and is
    // replaced by 0. Each case logs its own line, naming the file, the key and the value.
    for (const char* line : {"ParticleSystem: 'particles_hostile.plist' has startParticleSize = 1e+09; kept to 512",
                             "ParticleSystem: 'particles_hostile.plist' has startColorBlue = nan; using 0",
                             "ParticleSystem: 'particles_hostile.plist' has maxParticles = 1e+12; kept to 5000"})
        EXPECT_TRUE(logged(line)) << line;
    Image screen = testsupport::sharedGL().readPixels();
    EXPECT_FALSE(near(at(screen, 384, 512), {0, 0, 0, 255}));  // the particles are drawn
    // A particle of size 512 centred on (384, 512) covers x 128 to 640 and y 256 to 768, so both
    // corner pixels stay black. Without the cap on the start size they would be covered.
    EXPECT_TRUE(near(at(screen, 20, 20), {0, 0, 0, 255}));     // but no bigger than 512 points
    EXPECT_TRUE(near(at(screen, 748, 1004), {0, 0, 0, 255}));
}

// Collects bytes in acc and takes six bits at a time from the top of what is unread; bits counts
// the unread ones, at most 12, so older bits overflowing out of acc do no harm. The single byte
// "M" (01001101) gives 010011, "T", then the left-over 01 filled up to 010000, "Q". No "=" padding
// is written.
std::string base64(const std::string& in) {
    static const char* k = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    unsigned acc = 0;
    int bits = 0;
    for (unsigned char c : in) {
        acc = (acc << 8) | c;
        for (bits += 8; bits >= 6; bits -= 6) out += k[(acc >> (bits - 6)) & 63];
    }
    if (bits > 0) out += k[(acc << (6 - bits)) & 63];
    return out;
}

// 32 MiB of zeros packed into 32 KB of embedded texture data: refused before it is inflated whole.
TEST_F(ParticleSystemTest, EmbeddedTextureDataThatInflatesPastTheLimitIsRefused) {
    const std::string zeros(32u << 20, '\0');
    // compressBound gives the worst-case size, so the buffer surely fits. packedSize goes in as
    // the capacity and comes out as the bytes used, and the string is then cut to it; otherwise
    // the unused tail would be encoded too.
    std::string packed(compressBound(uLong(zeros.size())), '\0');
    uLongf packedSize = uLongf(packed.size());
    ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                        reinterpret_cast<const Bytef*>(zeros.data()), uLong(zeros.size()), 9), Z_OK);
    packed.resize(packedSize);
    std::string plist;
    ASSERT_TRUE(FileUtils::readFile(std::string(BRINDELLE_FIXTURE_DIR) + "/particles_burst.plist", plist));
    // Looks for the key first and then for the next <string>, since other strings may come earlier
    // in the file. The 8 is the length of "<string>", so only the text between the tags is
    // replaced.
    const size_t from = plist.find("<string>", plist.find("textureImageData")) + 8;
    plist.replace(from, plist.find("</string>", from) - from, base64(packed));
    const std::string path = testing::TempDir() + "particles_bomb.plist";
    ASSERT_TRUE(FileUtils::writeFileAtomic(path, plist));

    ParticleSystem* ps = ParticleSystem::create(path);
    // Only the picture is refused: the rest of the file is good, so the system counts as loaded
    // but has an empty texture.
    EXPECT_TRUE(ps->isLoaded());
    EXPECT_TRUE(ps->getTexture()->empty());
    bool refused = false;
    for (const std::string& l : logcapture::lines()) refused |= l.find("larger than 8 MiB inflated") != std::string::npos;
    EXPECT_TRUE(refused);
}

TEST_F(ParticleSystemTest, MissingOrBrokenFilesGiveAnEmptyHarmlessSystem) {
    struct Case { const char* file; const char* line; bool loaded; };
    // A null line means that the message is checked further down by its beginning only. A bad
    // texture alone still leaves the system loaded, unlike a missing or broken file.
    const Case cases[] = {
        {"no_such_particles.plist", "ParticleSystem: 'no_such_particles.plist' not found", false},
        {"particles_broken.plist", nullptr, false},
        {"particles_bad_texture.plist", nullptr, true},
    };
    Scene* scene = Scene::create();
    std::vector<ParticleSystem*> systems;
    for (const Case& c : cases) {
        systems.push_back(ParticleSystem::create(c.file));
        scene->addChild(systems.back());
    }
    runScene(scene);
    // All three are stepped and drawn inside a running scene, because an empty system has to get
    // through update and drawing as well as loading.
    seconds(0.5);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].file);
        EXPECT_EQ(systems[i]->isLoaded(), cases[i].loaded);
        if (cases[i].line) {
            EXPECT_TRUE(logged(cases[i].line));
        }
        if (!cases[i].loaded) {
            EXPECT_EQ(systems[i]->getParticleCount(), 0);
        }
    }
    EXPECT_TRUE(systems[2]->getTexture()->empty());
    bool brokenLogged = false, textureLogged = false;
    for (const std::string& l : logcapture::lines()) {
        // rfind with position 0 can match only at the start of the line, so this tests for a
        // prefix and lets the message go on with details.
        brokenLogged |= l.rfind("ParticleSystem: 'particles_broken.plist' is not a particle file", 0) == 0;
        textureLogged |= l.rfind("ParticleSystem: 'particles_bad_texture.plist' has unreadable embedded", 0) == 0;
    }
    EXPECT_TRUE(brokenLogged);
    EXPECT_TRUE(textureLogged);
}

TEST_F(ParticleSystemTest, TheGamesParticleFilesLoadWithTheirTextures) {
    const char* files[] = {"PhaseCompleteParticle.plist", "clean.plist", "dreesup_particle.plist",
                           "new_bathshower_particle.plist", "shower1.plist", "steam (4).plist"};
    // The first file stands for all six: if it cannot be found, the assets are taken as not built.
    if (director()->getFileUtils()->fullPathFor(files[0]).empty()) GTEST_SKIP() << "assets not built";
    for (const char* f : files) {
        SCOPED_TRACE(f);
        ParticleSystem* ps = ParticleSystem::create(f);
        EXPECT_TRUE(ps->isLoaded());
        EXPECT_GT(ps->getTotalParticles(), 0);
        EXPECT_GT(ps->getEmissionRate(), 0);
        EXPECT_FALSE(ps->getTexture()->empty());
    }
}

}  // namespace

namespace {

// Where the particles of a fresh shower spray are after half a second, with the director's
// random source seeded first.
std::vector<Vec2> particlesAfterHalfASecond(uint32_t seed) {
    // Seeded before the system is created, so that whatever creation or the later steps draw
    // starts from a known state.
    Director::getInstance()->getRandom().seed(seed);
    ParticleSystem* ps = ParticleSystem::create("new_bathshower_particle.plist");
    ps->setPosition(300, 600);
    auto* scene = Scene::create();
    scene->addChild(ps);
    Director::getInstance()->replaceScene(scene);
    // 31 frames of 1/60 s are about 0.52 s. The positions are returned as a vector of their own,
    // so they outlast the scene, which the next call replaces.
    for (int i = 0; i < 31; ++i) Director::getInstance()->mainLoop(1.0f / 60);
    return ps->particlePositions();
}

}  // namespace

TEST_F(ParticleSystemTest, TheDirectorsSeedDecidesEveryParticleAndTheSameSeedRepeatsThem) {
    const std::vector<Vec2> first = particlesAfterHalfASecond(1234);
    const std::vector<Vec2> again = particlesAfterHalfASecond(1234);
    const std::vector<Vec2> other = particlesAfterHalfASecond(99);
    // Guards the checks below: with no particles the loop that compares the two runs would pass
    // without comparing anything.
    ASSERT_GT(first.size(), 10u);
    ASSERT_EQ(first.size(), again.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].x, again[i].x);
        EXPECT_EQ(first[i].y, again[i].y);
    }
    // Another seed: other lives, other places.
    size_t same = 0;
    // Another seed may give another number of particles, so only the indexes both runs have are
    // compared. Each pair adds 1 when x and y both match exactly. Fewer than half may match, which
    // leaves room for chance without letting a run that ignores the seed pass.
    for (size_t i = 0; i < std::min(first.size(), other.size()); ++i)
        same += first[i].x == other[i].x && first[i].y == other[i].y;
    EXPECT_LT(same, first.size() / 2);
}
