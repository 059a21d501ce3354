#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "audio/native/AudioMixer.h"

namespace {

using eng::AudioClip;
using eng::AudioMixer;

// A clip whose every sample says where it is: frame i holds (i + 1) * step on the left and its
// negation on the right, so any skipped, repeated or swapped sample shows.
AudioMixer::ClipPtr ramp(size_t frames, float step = 1e-4f) {
    auto c = std::make_shared<AudioClip>();
    for (size_t i = 0; i < frames; ++i) {
        const float v = static_cast<float>(i + 1) * step;
        c->samples.push_back(v);
        c->samples.push_back(-v);
    }
    return c;
}

AudioMixer::ClipPtr constant(size_t frames, float v) {
    auto c = std::make_shared<AudioClip>();
    c->samples.assign(frames * 2, v);
    return c;
}

// Mixes `total` frames in chunks of `chunk`, as a device asking for odd buffer sizes would.
std::vector<float> run(AudioMixer& m, size_t total, size_t chunk) {
    std::vector<float> out(total * 2, 99.0f);
    for (size_t at = 0; at < total; at += chunk) m.mix(out.data() + at * 2, std::min(chunk, total - at));
    return out;
}

TEST(AudioMixer, LoopingMusicRepeatsSampleExactlyAcrossBufferEdges) {
    AudioMixer m;
    const auto clip = ramp(1000);
    m.setMusic(clip, true);
    const std::vector<float> out = run(m, 3500, 333);
    for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], clip->samples[i % clip->samples.size()]) << i;
    EXPECT_TRUE(m.musicPlaying());
}

TEST(AudioMixer, MusicPlayedOnceEndsInSilence) {
    AudioMixer m;
    m.setMusic(ramp(500), false);
    const std::vector<float> out = run(m, 800, 256);
    EXPECT_FLOAT_EQ(out[499 * 2], 500e-4f);
    for (size_t i = 500 * 2; i < out.size(); ++i) ASSERT_EQ(out[i], 0.0f) << i;
    EXPECT_FALSE(m.musicPlaying());
}

TEST(AudioMixer, PauseIsSilentAndResumeContinuesWhereItStopped) {
    AudioMixer m;
    const auto clip = ramp(1000);
    m.setMusic(clip, true);
    run(m, 300, 100);
    m.setMusicPaused(true);
    EXPECT_FALSE(m.musicPlaying());
    for (float v : run(m, 200, 100)) ASSERT_EQ(v, 0.0f);
    EXPECT_EQ(m.musicPosition(), 300u);
    m.setMusicPaused(false);
    const std::vector<float> out = run(m, 10, 10);
    EXPECT_EQ(out[0], clip->samples[300 * 2]);
    EXPECT_TRUE(m.musicPlaying());
}

TEST(AudioMixer, EffectsAddOverMusicWithTheirOwnVolumeAndClampAtFullScale) {
    AudioMixer m;
    m.setMusic(constant(100, 0.5f), true);
    m.setMusicVolume(0.5f);
    m.addEffect(1, constant(10, 0.4f), false);
    m.setEffectsVolume(0.5f);
    std::vector<float> out = run(m, 20, 20);
    EXPECT_FLOAT_EQ(out[0], 0.25f + 0.2f);
    EXPECT_FLOAT_EQ(out[10 * 2], 0.25f);  // the one-shot effect has finished
    EXPECT_EQ(m.activeEffects(), 0u);

    m.setMusicVolume(1.0f);
    m.setEffectsVolume(1.0f);
    for (unsigned id = 2; id < 5; ++id) m.addEffect(id, constant(10, 0.4f), false);
    out = run(m, 5, 5);
    EXPECT_EQ(out[0], 1.0f);  // 0.5 + 3 x 0.4, clamped
    m.addEffect(9, constant(10, -3.0f), false);
    out = run(m, 1, 1);
    EXPECT_EQ(out[0], -1.0f);
}

TEST(AudioMixer, EffectsStopOneOrAllAndLoopingOnesKeepGoing) {
    AudioMixer m;
    m.addEffect(1, constant(10, 0.1f), true);
    m.addEffect(2, constant(10, 0.2f), true);
    m.addEffect(3, constant(10, 0.4f), false);
    std::vector<float> out = run(m, 25, 7);
    EXPECT_FLOAT_EQ(out[0], 0.7f);
    EXPECT_FLOAT_EQ(out[24 * 2], 0.3f);  // both loops past their third lap, the one-shot gone
    m.stopEffect(2);
    m.stopEffect(42);  // unknown ids are ignored
    out = run(m, 1, 1);
    EXPECT_FLOAT_EQ(out[0], 0.1f);
    m.stopAllEffects();
    EXPECT_EQ(run(m, 1, 1)[0], 0.0f);
    EXPECT_EQ(m.activeEffects(), 0u);
}

TEST(AudioMixer, EmptyClipsAndStoppedMusicMixSilence) {
    AudioMixer m;
    m.setMusic(std::make_shared<AudioClip>(), true);  // must not spin on a zero-length loop
    m.addEffect(1, std::make_shared<AudioClip>(), true);
    for (float v : run(m, 64, 64)) ASSERT_EQ(v, 0.0f);
    m.setMusic(constant(10, 0.3f), true);
    m.stopMusic();
    EXPECT_FALSE(m.musicPlaying());
    for (float v : run(m, 64, 64)) ASSERT_EQ(v, 0.0f);
}

}  // namespace
