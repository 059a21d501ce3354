// The backend that plays: files decoded once (AudioDecoder, cached by path) and mixed by an
// AudioMixer inside SDL2's audio callback, stereo float at 44100 Hz.
//
// Threading: SDL calls the mixer from its audio thread with the device locked; every call here
// takes the same lock (SDL_LockAudioDevice) around the mixer, and does decoding outside it.
// Without a sound device (SDL audio fails to start or open) it logs one line and keeps the
// calls' state (ids, playing, paused) with no output.
#pragma once
#include <SDL2/SDL_audio.h>

#include <map>
#include <string>

#include "audio/AudioEngine.h"
#include "audio/native/AudioMixer.h"

namespace eng {

class DeviceAudioBackend : public AudioBackend {
public:
    DeviceAudioBackend();
    ~DeviceAudioBackend() override;
    DeviceAudioBackend(const DeviceAudioBackend&) = delete;
    DeviceAudioBackend& operator=(const DeviceAudioBackend&) = delete;

    bool hasDevice() const { return device_ != 0; }

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float v) override;
    bool isMusicPlaying() const override;
    unsigned playEffect(const std::string& path, bool loop) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float v) override;

private:
    // The decoded clip for the file, decoded on first use; null if it cannot be decoded
    // (remembered, so a broken file is logged once, not on every play).
    AudioMixer::ClipPtr load(const std::string& path);
    static void SDLCALL fill(void* self, Uint8* stream, int len);

    // Holds the device lock for one scope (no-op without a device).
    class Lock {
    public:
        explicit Lock(SDL_AudioDeviceID d) : d_(d) { if (d_) SDL_LockAudioDevice(d_); }
        ~Lock() { if (d_) SDL_UnlockAudioDevice(d_); }
    private:
        SDL_AudioDeviceID d_;
    };

    SDL_AudioDeviceID device_ = 0;
    bool sdlAudio_ = false;
    AudioMixer mixer_;
    std::map<std::string, AudioMixer::ClipPtr> cache_;
    unsigned nextId_ = 1;
    // Without a device: what the game would hear about.
    bool silentMusic_ = false, silentPaused_ = false;
};

}  // namespace eng
