/*
 * Drives eng::AudioEngine with a RecordingAudioBackend, which writes each call down as text, so
 * the tests can compare whole sequences of strings. A name given to the engine is first turned
 * into a path, by inAssets in the fixture's tests or by using the name itself where no resolver is
 * set, and the outcome then shows in the recording. The log capture is checked alongside it for
 * files that cannot be found.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/AudioEngine.h"
#include "base/Log.h"

namespace {

// Looks names up in the generated asset folder, as the director's file search does.
std::string inAssets(const std::string& name, void*) {
    const std::string p = std::string(BRINDELLE_ASSET_DIR) + "/" + name;
    return std::filesystem::exists(p) ? p : "";
}

// The engine takes ownership of the backend, so the tests reach the recording through
// engine.backend().
class AudioEngineTest : public testing::Test {
protected:
    AudioEngineTest() : engine(std::make_unique<eng::RecordingAudioBackend>()) {
        engine.setResolver(&inAssets, nullptr);
        eng::logcapture::clear();
    }
    const std::vector<std::string>& calls() {
        // The cast is valid because the constructor above installs exactly this backend type;
        // change both together.
        return static_cast<eng::RecordingAudioBackend&>(engine.backend()).calls();
    }
    eng::AudioEngine engine;
};

TEST_F(AudioEngineTest, EveryCallIsRecordedInOrderByTheNameTheGameUsed) {
    engine.playBackgroundMusic("bgsound.mp3", true);
    EXPECT_TRUE(engine.isBackgroundMusicPlaying());
    engine.pauseBackgroundMusic();
    EXPECT_FALSE(engine.isBackgroundMusicPlaying());
    engine.resumeBackgroundMusic();
    EXPECT_TRUE(engine.isBackgroundMusicPlaying());
    engine.setBackgroundMusicVolume(0.0f);
    const unsigned a = engine.playEffect("Other button.mp3");
    const unsigned b = engine.playEffect("Button.m4a", true);
    const unsigned c = engine.playEffect("particleSound.mp3");
    // Stopping by the returned id must be recorded as "stopEffect 2", which ties the ids handed
    // out to those in the recording.
    engine.stopEffect(b);
    engine.stopAllEffects();
    engine.setEffectsVolume(0.5f);
    engine.stopBackgroundMusic();
    EXPECT_FALSE(engine.isBackgroundMusicPlaying());
    engine.playBackgroundMusic("bgsound.mp3", false);

    EXPECT_EQ(a, 1u);
    EXPECT_EQ(b, 2u);
    EXPECT_EQ(c, 3u);
    // The isBackgroundMusicPlaying() queries leave no entry. Music is marked "loop" or "once",
    // while an effect is marked only when it loops.
    const std::vector<std::string> want = {
        "playMusic bgsound.mp3 loop", "pauseMusic", "resumeMusic", "musicVolume 0.00",
        "playEffect 1 Other button.mp3", "playEffect 2 Button.m4a loop",
        "playEffect 3 particleSound.mp3", "stopEffect 2", "stopAllEffects", "effectsVolume 0.50",
        "stopMusic", "playMusic bgsound.mp3 once"};
    EXPECT_EQ(calls(), want);
    EXPECT_TRUE(eng::logcapture::lines().empty());
}

TEST_F(AudioEngineTest, MissingFilesAreLoggedRecordedAndPlayNothing) {
    engine.playBackgroundMusic("bgsound.mp3", true);
    engine.playBackgroundMusic("nosuch.mp3", true);
    EXPECT_TRUE(engine.isBackgroundMusicPlaying());  // the old tune goes on
    EXPECT_EQ(engine.playEffect("nosuch.m4a"), 0u);
    // The missing effect returned 0 and used up no id, so the first one that plays still gets 1.
    EXPECT_EQ(engine.playEffect("Button.m4a"), 1u);
    const std::vector<std::string> want = {"playMusic bgsound.mp3 loop",
                                           "playMusic nosuch.mp3 loop (missing)",
                                           "playEffect - nosuch.m4a (missing)", "playEffect 1 Button.m4a"};
    EXPECT_EQ(calls(), want);
    EXPECT_TRUE(eng::logcapture::contains("Audio: cannot find 'nosuch.mp3'"));
    EXPECT_TRUE(eng::logcapture::contains("Audio: cannot find 'nosuch.m4a'"));
}

TEST_F(AudioEngineTest, MusicVolumeIsKeptWithinZeroToOne) {
    // One value inside the range, one above and one below. The recorded line is compared as well
    // as the getter, so 1.5 must reach the backend as 1.00 and not merely read back as 1.
    const struct { float in, kept; const char* line; } cases[] = {
        {0.25f, 0.25f, "musicVolume 0.25"}, {1.5f, 1.0f, "musicVolume 1.00"}, {-2.0f, 0.0f, "musicVolume 0.00"}};
    for (const auto& c : cases) {
        engine.setBackgroundMusicVolume(c.in);
        EXPECT_EQ(engine.backgroundMusicVolume(), c.kept);
        EXPECT_EQ(calls().back(), c.line);
    }
}

TEST(AudioEngineNoResolver, NamesArePathsAndDirectoriesAreNotRecorded) {
    eng::AudioEngine engine(std::make_unique<eng::RecordingAudioBackend>());
    engine.playEffect(std::string(BRINDELLE_ASSET_DIR) + "/Button.m4a");
    engine.playEffect("Button.m4a");  // relative to the working directory: not there
    const auto& calls = static_cast<eng::RecordingAudioBackend&>(engine.backend()).calls();
    // Only the last part of the path is recorded, so both calls show the same name and differ by
    // the id and the "(missing)" mark.
    const std::vector<std::string> want = {"playEffect 1 Button.m4a", "playEffect - Button.m4a (missing)"};
    EXPECT_EQ(calls, want);
}

// A game left running on the recording backend keeps only its latest calls, the newest last.
TEST(AudioEngineNoResolver, TheRecordingKeepsTheLatestCallsOnly) {
    eng::AudioEngine engine(std::make_unique<eng::RecordingAudioBackend>());
    // Taken before any call is made, so it has to refer to the backend's own list and see it
    // change.
    const auto& calls = static_cast<eng::RecordingAudioBackend&>(engine.backend()).calls();
    const unsigned effects = 3 * eng::RecordingAudioBackend::kMaxCalls;
    // Stopping an id that was never played is still recorded, which fills the list without
    // touching files. Ids run from 1, so the newest entry carries the number held in effects.
    for (unsigned i = 0; i < effects; ++i) engine.stopEffect(i + 1);
    EXPECT_LE(calls.size(), eng::RecordingAudioBackend::kMaxCalls);
    // The lower bound lets old entries be dropped in blocks, as long as at least half the limit
    // remains.
    EXPECT_GE(calls.size(), eng::RecordingAudioBackend::kMaxCalls / 2);
    EXPECT_EQ(calls.back(), "stopEffect " + std::to_string(effects));
}

}  // namespace
