/*
 * Turns sound names into file paths, limits volumes to 0..1 and passes the requests on to the
 * backend. Both play calls resolve the name first, and a name without a file goes to playMissing
 * instead of a normal play call.
 */
#include "audio/AudioEngine.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/Log.h"

namespace eng {

AudioEngine::AudioEngine(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

AudioEngine::~AudioEngine() = default;

// The context pointer is kept as given and handed back on every lookup, so it must stay valid as
// long as sounds are played.
void AudioEngine::setResolver(std::string (*resolve)(const std::string& name, void* ctx), void* ctx) {
    resolve_ = resolve;
    resolveCtx_ = ctx;
}

// The full path of an existing file, or "" (with the log line) when there is none.
std::string AudioEngine::resolve(const std::string& name) const {
    std::string path;
    if (resolve_) {
        path = resolve_(name, resolveCtx_);
    } else {
        // The error code overload reports a failed lookup as not found instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(name, ec)) path = name;
    }
    if (path.empty()) log("Audio: cannot find '%s'", name.c_str());
    return path;
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    const std::string path = resolve(file);
    if (path.empty())
        backend_->playMissing(file, true, loop);
    else
        backend_->playMusic(path, loop);
}

void AudioEngine::stopBackgroundMusic() { backend_->stopMusic(); }
void AudioEngine::pauseBackgroundMusic() { backend_->pauseMusic(); }
void AudioEngine::resumeBackgroundMusic() { backend_->resumeMusic(); }

void AudioEngine::setBackgroundMusicVolume(float v) {
    // The limited value is kept, so the getter returns 1 after a call with 1.5.
    musicVolume_ = std::clamp(v, 0.0f, 1.0f);
    backend_->setMusicVolume(musicVolume_);
}

bool AudioEngine::isBackgroundMusicPlaying() const { return backend_->isMusicPlaying(); }

unsigned AudioEngine::playEffect(const std::string& file, bool loop) {
    const std::string path = resolve(file);
    if (path.empty()) {
        backend_->playMissing(file, false, loop);
        // 0 is no valid effect id; it tells the caller that nothing was started.
        return 0;
    }
    return backend_->playEffect(path, loop);
}

void AudioEngine::stopEffect(unsigned id) { backend_->stopEffect(id); }
void AudioEngine::stopAllEffects() { backend_->stopAllEffects(); }
void AudioEngine::setEffectsVolume(float v) { backend_->setEffectsVolume(std::clamp(v, 0.0f, 1.0f)); }

}  // namespace eng
