// Background music and sound effects. The engine forwards every call to a backend: the
// device backend decodes with FFmpeg and plays through SDL2 audio (in the browser build, Web
// Audio plays what the browser decoded); the recording backend plays nothing and keeps every
// call in order for tests and the headless host.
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
    // A play call whose file the engine could not find. Nothing plays (music already playing
    // goes on); the recording backend still notes the call, since the game made it.
    virtual void playMissing(const std::string& name, bool music, bool loop) {}
};

// Plays nothing; records every call as a text line, in order (the latest 2,048 to 4,096):
//   playMusic bgsound.mp3 loop | playMusic x.mp3 once | stopMusic | pauseMusic | resumeMusic
//   musicVolume 0.50 | playEffect 3 Button.m4a [loop] | stopEffect 3 | stopAllEffects
//   effectsVolume 1.00
// Files are named by their base name (as the game names them), not the resolved path. A play
// call whose file is missing is recorded with " (missing)" and plays nothing: an effect gets
// id 0, shown as "-" ("playEffect - Button.m4a (missing)"), as on the device.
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
    void playMissing(const std::string& name, bool music, bool loop) override;

    static constexpr size_t kMaxCalls = 4096;
    const std::vector<std::string>& calls() const { return calls_; }
    void clear() { calls_.clear(); }

private:
    void record(std::string call);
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
