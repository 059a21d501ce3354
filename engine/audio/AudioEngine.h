// Background music and sound effects. The engine forwards every call to a backend: the
// device backend decodes with FFmpeg and plays through SDL2 audio; the recording backend plays
// nothing and keeps every call in order for tests and the headless host.
//
// Music: one looping track, pause, resume, volume 0..1. Effects: play returns an id (> 0),
// stop one, stop all. A missing or undecodable file is skipped with a log line.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float v) = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual unsigned playEffect(const std::string& path, bool loop) = 0;  // 0 when skipped
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float v) = 0;
};

// Plays nothing; records every call as a text line, e.g. "playMusic bgsound.mp3 loop".
class RecordingAudioBackend : public AudioBackend {
public:
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float v) override;
    bool isMusicPlaying() const override { return playing_ && !paused_; }
    unsigned playEffect(const std::string& path, bool loop) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float v) override;

    const std::vector<std::string>& calls() const { return calls_; }
    void clear() { calls_.clear(); }

private:
    std::vector<std::string> calls_;
    bool playing_ = false, paused_ = false;
    unsigned nextId_ = 1;
};

class AudioEngine {
public:
    explicit AudioEngine(std::unique_ptr<AudioBackend> backend);
    ~AudioEngine();

    // Names are resolved through the asset search paths by the caller-supplied resolver.
    void setResolver(std::string (*resolve)(const std::string& name, void* ctx), void* ctx);

    void playBackgroundMusic(const std::string& file, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void setBackgroundMusicVolume(float v);
    float backgroundMusicVolume() const { return musicVolume_; }
    bool isBackgroundMusicPlaying() const;

    unsigned playEffect(const std::string& file, bool loop = false);
    void stopEffect(unsigned id);
    void stopAllEffects();
    void setEffectsVolume(float v);

    AudioBackend& backend() { return *backend_; }

private:
    std::string resolve(const std::string& name) const;
    std::unique_ptr<AudioBackend> backend_;
    std::string (*resolve_)(const std::string&, void*) = nullptr;
    void* resolveCtx_ = nullptr;
    float musicVolume_ = 1.0f;
};

// The real device backend (SDL2 audio + FFmpeg decoding). Falls back to silence, with a log
// line, when no audio device can be opened.
std::unique_ptr<AudioBackend> makeDeviceAudioBackend();

}  // namespace eng
