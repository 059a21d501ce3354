/*
 * Plays sound through an SDL device whose callback pulls samples from the mixer, while the
 * main-thread methods change that mixer under Lock. Clips are decoded on first use and kept in
 * cache_ by path. When no device opens, device_ is 0 and two silent flags stand in for the mixer's
 * music state, so callers still see music start, pause and stop.
 */
#include "audio/native/DeviceAudioBackend.h"

#include <SDL2/SDL.h>

#include "audio/native/AudioDecoder.h"
#include "base/Log.h"

namespace eng {

DeviceAudioBackend::DeviceAudioBackend() {
    // The desktop host may have started SDL's audio already; the subsystem is counted, so this
    // init and the quit in the destructor stay balanced either way.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("Audio: no sound (SDL audio: %s), playing silence", SDL_GetError());
        return;
    }
    sdlAudio_ = true;
    SDL_AudioSpec want{}, have{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = AudioClip::kChannels;
    want.samples = 1024;  // 23 ms: short enough for button clicks to feel immediate
    want.callback = &DeviceAudioBackend::fill;
    want.userdata = this;
    // No allowed changes: SDL converts to whatever the hardware wants, so the mixer always
    // works in its own format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        log("Audio: no sound (cannot open a device: %s), playing silence", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // The subsystem was given back just above, so the destructor must not quit it a second
        // time.
        sdlAudio_ = false;
        return;
    }
    // SDL opens a device paused; the callback does not run until this call.
    SDL_PauseAudioDevice(device_, 0);
}

DeviceAudioBackend::~DeviceAudioBackend() {
    // Closing comes first because the callback uses mixer_, which is destroyed after this body
    // ends.
    if (device_) SDL_CloseAudioDevice(device_);  // waits for a running callback to return
    if (sdlAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL DeviceAudioBackend::fill(void* self, Uint8* stream, int len) {
    auto* me = static_cast<DeviceAudioBackend*>(self);
    // len counts bytes: a stereo float frame takes 8, so 8192 bytes are 1024 frames.
    const size_t frames = static_cast<size_t>(len) / (sizeof(float) * AudioClip::kChannels);
    me->mixer_.mix(reinterpret_cast<float*>(stream), frames);
}

AudioMixer::ClipPtr DeviceAudioBackend::load(const std::string& path) {
    auto it = cache_.find(path);
    if (it != cache_.end()) return it->second;
    AudioClip clip = AudioDecoder::decodeFile(path);  // logs its own failure
    AudioMixer::ClipPtr ptr;
    if (!clip.empty()) ptr = std::make_shared<const AudioClip>(std::move(clip));
    // A failed decode is stored as a null pointer, so the same path is neither decoded nor logged
    // again.
    cache_.emplace(path, ptr);
    return ptr;
}

void DeviceAudioBackend::playMusic(const std::string& path, bool loop) {
    if (!device_) {
        silentMusic_ = true;
        silentPaused_ = false;
        return;
    }
    // Loaded before the lock is taken, since decoding under it would hold up the callback. A null
    // clip returns before setMusic(), so music already playing goes on.
    AudioMixer::ClipPtr clip = load(path);
    if (!clip) return;
    Lock lock(device_);
    mixer_.setMusic(std::move(clip), loop);
}

void DeviceAudioBackend::stopMusic() {
    silentMusic_ = silentPaused_ = false;
    Lock lock(device_);
    mixer_.stopMusic();
}

void DeviceAudioBackend::pauseMusic() {
    silentPaused_ = silentMusic_;
    Lock lock(device_);
    mixer_.setMusicPaused(true);
}

void DeviceAudioBackend::resumeMusic() {
    silentPaused_ = false;
    Lock lock(device_);
    mixer_.setMusicPaused(false);
}

void DeviceAudioBackend::setMusicVolume(float v) {
    Lock lock(device_);
    mixer_.setMusicVolume(v);
}

bool DeviceAudioBackend::isMusicPlaying() const {
    if (!device_) return silentMusic_ && !silentPaused_;
    Lock lock(device_);
    return mixer_.musicPlaying();
}

unsigned DeviceAudioBackend::playEffect(const std::string& path, bool loop) {
    // Without a device the file is not opened, so even one that cannot be decoded gets an id here.
    if (!device_) return nextId_++;
    AudioMixer::ClipPtr clip = load(path);
    if (!clip) return 0;
    const unsigned id = nextId_++;
    Lock lock(device_);
    mixer_.addEffect(id, std::move(clip), loop);
    return id;
}

void DeviceAudioBackend::stopEffect(unsigned id) {
    Lock lock(device_);
    mixer_.stopEffect(id);
}

void DeviceAudioBackend::stopAllEffects() {
    Lock lock(device_);
    mixer_.stopAllEffects();
}

void DeviceAudioBackend::setEffectsVolume(float v) {
    Lock lock(device_);
    mixer_.setEffectsVolume(v);
}

std::unique_ptr<AudioBackend> makeDeviceAudioBackend() { return std::make_unique<DeviceAudioBackend>(); }

}  // namespace eng
