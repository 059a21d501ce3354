// The mixer behind the device backend: one music clip (looping sample-exactly, pausable) and
// any number of effects, summed in float with per-group volume and clamped to [-1, 1].
//
// Not thread-safe by itself: the device backend calls mix() from the audio thread and every
// other method from the main thread, holding the device lock around each. mix() never
// allocates or frees: clips are shared with the backend's cache, which outlives them here.
#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "audio/AudioClip.h"

namespace eng {

class AudioMixer {
public:
    using ClipPtr = std::shared_ptr<const AudioClip>;

    // Starts the clip from its first sample, unpaused.
    void setMusic(ClipPtr clip, bool loop);
    void stopMusic();
    void setMusicPaused(bool paused) { paused_ = paused; }
    void setMusicVolume(float v) { musicVolume_ = v; }
    // Music that is set, not paused and not run to its end.
    bool musicPlaying() const { return music_.clip && !paused_ && !musicEnded_; }
    size_t musicPosition() const { return music_.pos; }  // frames into the clip

    void addEffect(unsigned id, ClipPtr clip, bool loop);
    void stopEffect(unsigned id);
    void stopAllEffects() { effects_.clear(); }
    void setEffectsVolume(float v) { effectsVolume_ = v; }
    size_t activeEffects() const { return effects_.size(); }

    // Writes `frames` interleaved stereo frames into `out`; silence where nothing plays.
    void mix(float* out, size_t frames);

private:
    struct Voice {
        unsigned id = 0;
        ClipPtr clip;
        size_t pos = 0;
        bool loop = false;
    };
    // Adds up to `frames` frames of the voice into out; false once a one-shot voice ended.
    static bool play(Voice& v, float volume, float* out, size_t frames);

    Voice music_;
    bool paused_ = false, musicEnded_ = false;
    float musicVolume_ = 1.0f, effectsVolume_ = 1.0f;
    std::vector<Voice> effects_;
};

}  // namespace eng
