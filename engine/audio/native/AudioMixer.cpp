/*
 * Sums the music and the effects into one buffer. mix() clears it, has play() add each active
 * voice from its own position, drops effects that report their end, and clamps last. Music that
 * runs out keeps its clip and is marked by musicEnded_ until setMusic() or stopMusic() resets it.
 */
#include "audio/native/AudioMixer.h"

#include <algorithm>
#include <utility>

namespace eng {

void AudioMixer::setMusic(ClipPtr clip, bool loop) {
    music_ = Voice{0, std::move(clip), 0, loop};
    paused_ = false;
    musicEnded_ = false;
}

void AudioMixer::stopMusic() {
    music_ = Voice{};
    paused_ = false;
    musicEnded_ = false;
}

void AudioMixer::addEffect(unsigned id, ClipPtr clip, bool loop) {
    effects_.push_back(Voice{id, std::move(clip), 0, loop});
}

void AudioMixer::stopEffect(unsigned id) {
    std::erase_if(effects_, [id](const Voice& v) { return v.id == id; });
}

bool AudioMixer::play(Voice& v, float volume, float* out, size_t frames) {
    const size_t length = v.clip ? v.clip->frames() : 0;
    // A looping clip of no frames would never advance done, and the loop below would not end.
    if (length == 0) return false;
    const float* src = v.clip->samples.data();
    size_t done = 0;
    // With length 100, pos 90 and 30 frames wanted, a looping voice adds 10, rewinds, adds 20 and
    // stops at pos 20.
    while (done < frames) {
        if (v.pos >= length) {
            if (!v.loop) return false;
            v.pos = 0;  // the loop joins here, sample-exactly
        }
        const size_t n = std::min(frames - done, length - v.pos);
        const float* in = src + v.pos * AudioClip::kChannels;
        float* o = out + done * AudioClip::kChannels;
        for (size_t i = 0; i < n * AudioClip::kChannels; ++i) o[i] += in[i] * volume;
        v.pos += n;
        done += n;
    }
    return v.loop || v.pos < length;
}

void AudioMixer::mix(float* out, size_t frames) {
    std::fill(out, out + frames * AudioClip::kChannels, 0.0f);
    if (music_.clip && !paused_ && !musicEnded_)
        musicEnded_ = !play(music_, musicVolume_, out, frames);
    // Erasing drops a reference only: the backend's cache still holds every clip.
    std::erase_if(effects_, [&](Voice& v) { return !play(v, effectsVolume_, out, frames); });
    // Clamped after all voices are in, so a passing sum above 1 can still be cancelled by a later
    // voice.
    for (size_t i = 0; i < frames * AudioClip::kChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace eng
