// The device backend on SDL's "disk" audio driver, which writes the mixed output to a file in
// real time: what a speaker would have played, sample by sample.
#include <unistd.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/native/AudioDecoder.h"
#include "audio/native/DeviceAudioBackend.h"
#include "base/Log.h"

namespace {

const std::string kMusic = std::string(BRINDELLE_ASSET_DIR) + "/bgsound.mp3";
// One device buffer: the least a busy machine still writes in each waiting period below.
constexpr size_t kBuffer = 1024;

class AudioDeviceTest : public testing::Test {
protected:
    void SetUp() override {
        out = std::filesystem::temp_directory_path() / ("brindelle-disk-audio-" + std::to_string(getpid()) + ".raw");
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
        eng::logcapture::clear();
    }
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        std::filesystem::remove(out);
    }
    // The output as stereo float frames (the device runs in the mixer's own format).
    std::vector<float> written() const {
        std::ifstream in(out, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        std::vector<float> s(bytes.size() / sizeof(float));
        std::memcpy(s.data(), bytes.data(), s.size() * sizeof(float));
        return s;
    }
    static bool silentFrame(const std::vector<float>& s, size_t f) { return s[2 * f] == 0.0f && s[2 * f + 1] == 0.0f; }

    std::filesystem::path out;
};

// Finds where `clip` (from frame `from`) starts in the output at or after frame `at`, and how
// many frames in a row match it exactly from there.
struct Match { size_t start = 0, frames = 0; };
Match matchRun(const std::vector<float>& s, size_t at, const eng::AudioClip& clip, size_t from) {
    Match r;
    const size_t total = s.size() / 2;
    while (at < total && s[2 * at] == 0.0f && s[2 * at + 1] == 0.0f) ++at;
    r.start = at;
    while (at + r.frames < total && from + r.frames < clip.frames() &&
           s[2 * (at + r.frames)] == clip.samples[2 * (from + r.frames)] &&
           s[2 * (at + r.frames) + 1] == clip.samples[2 * (from + r.frames) + 1])
        ++r.frames;
    return r;
}

TEST_F(AudioDeviceTest, MusicReachesTheOutputExactlyAndPauseIsSilence) {
    const eng::AudioClip clip = eng::AudioDecoder::decodeFile(kMusic);
    ASSERT_FALSE(clip.empty());
    {
        eng::DeviceAudioBackend audio;
        ASSERT_TRUE(audio.hasDevice()) << SDL_GetError();
        audio.playMusic(kMusic, true);
        EXPECT_TRUE(audio.isMusicPlaying());
        SDL_Delay(300);
        audio.pauseMusic();
        EXPECT_FALSE(audio.isMusicPlaying());
        SDL_Delay(250);
        audio.resumeMusic();
        SDL_Delay(250);
    }
    const std::vector<float> s = written();
    const size_t frames = s.size() / 2;
    ASSERT_GE(frames, 3 * kBuffer);

    const Match before = matchRun(s, 0, clip, 0);
    EXPECT_GE(before.frames, kBuffer);  // music played from its first sample
    const size_t pauseAt = before.start + before.frames;
    size_t silent = 0;
    while (pauseAt + silent < frames && silentFrame(s, pauseAt + silent)) ++silent;
    EXPECT_GE(silent, kBuffer);  // the pause was heard as silence

    const Match after = matchRun(s, pauseAt, clip, before.frames);
    EXPECT_EQ(after.start, pauseAt + silent);
    EXPECT_GE(after.frames, kBuffer);  // and resumed where it left off
    EXPECT_EQ(after.start + after.frames, frames);
    EXPECT_TRUE(eng::logcapture::lines().empty());
}

TEST_F(AudioDeviceTest, ALoopingEffectPlaysOverMutedMusicUntilStopped) {
    const std::string tockPath = std::string(BRINDELLE_ASSET_DIR) + "/Button.m4a";
    const eng::AudioClip tock = eng::AudioDecoder::decodeFile(tockPath);
    ASSERT_FALSE(tock.empty());
    const std::string broken = out.string() + ".mp3";
    std::ofstream(broken) << "not a sound";
    {
        eng::DeviceAudioBackend audio;
        ASSERT_TRUE(audio.hasDevice());
        audio.playMusic(kMusic, true);
        audio.setMusicVolume(0.0f);
        EXPECT_EQ(audio.playEffect(broken, false), 0u);
        EXPECT_EQ(audio.playEffect(broken, false), 0u);
        EXPECT_GT(audio.playEffect(tockPath, true), 0u);
        SDL_Delay(350);
        audio.stopAllEffects();
        EXPECT_TRUE(audio.isMusicPlaying());
        SDL_Delay(150);
    }
    std::filesystem::remove(broken);

    const std::vector<float> s = written();
    const size_t frames = s.size() / 2;
    size_t at = 0;
    while (at < frames && silentFrame(s, at)) ++at;
    size_t same = 0;
    while (at + same < frames && s[2 * (at + same)] == tock.samples[2 * (same % tock.frames())] &&
           s[2 * (at + same) + 1] == tock.samples[2 * (same % tock.frames()) + 1])
        ++same;
    EXPECT_GT(same, tock.frames() + kBuffer);  // round the loop, sample-exact, no music
    size_t trailing = 0;
    while (trailing < frames && silentFrame(s, frames - 1 - trailing)) ++trailing;
    EXPECT_EQ(at + same + trailing, frames);  // then stop-all silenced it
    EXPECT_GE(trailing, kBuffer);

    int cannotDecode = 0;
    for (const std::string& l : eng::logcapture::lines()) cannotDecode += l.rfind("Audio: cannot decode", 0) == 0;
    EXPECT_EQ(cannotDecode, 1);  // a broken file is reported once, not on every play
}

TEST(AudioDeviceFallback, WithoutASoundDeviceCallsStillWork) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    eng::logcapture::clear();
    {
        eng::DeviceAudioBackend audio;
        EXPECT_FALSE(audio.hasDevice());
        ASSERT_EQ(eng::logcapture::lines().size(), 1u);
        EXPECT_EQ(eng::logcapture::lines()[0].rfind("Audio: no sound", 0), 0u);
        audio.playMusic(kMusic, true);
        EXPECT_TRUE(audio.isMusicPlaying());
        audio.pauseMusic();
        EXPECT_FALSE(audio.isMusicPlaying());
        audio.resumeMusic();
        EXPECT_TRUE(audio.isMusicPlaying());
        const unsigned a = audio.playEffect(kMusic, false);
        EXPECT_GT(audio.playEffect(kMusic, true), a);
        audio.stopEffect(a);
        audio.stopAllEffects();
        audio.stopMusic();
        EXPECT_FALSE(audio.isMusicPlaying());
    }
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

}  // namespace
