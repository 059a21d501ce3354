/*
 * Plays nothing and instead appends one line of text to calls_ for each request, in call order.
 * Two flags follow what the music would be doing. Paths are cut to their file name, so the lines
 * do not depend on where the assets lie.
 */
#include <cstdio>

#include "audio/AudioEngine.h"

namespace eng {

namespace {
std::string baseName(const std::string& path) {
    // "sounds/click.mp3" gives "click.mp3"; a path without a slash is returned whole.
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string volumeLine(const char* what, float v) {
    char buf[48];
    // Two decimals keep the text stable: 0.5 is written as "musicVolume 0.50".
    std::snprintf(buf, sizeof buf, "%s %.2f", what, static_cast<double>(v));
    return buf;
}
}  // namespace

void RecordingAudioBackend::playMusic(const std::string& path, bool loop) {
    calls_.push_back("playMusic " + baseName(path) + (loop ? " loop" : " once"));
    playing_ = true;
    paused_ = false;
}

void RecordingAudioBackend::stopMusic() {
    calls_.push_back("stopMusic");
    playing_ = paused_ = false;
}

void RecordingAudioBackend::pauseMusic() {
    calls_.push_back("pauseMusic");
    // A pause with no music playing is recorded but leaves the state unpaused.
    paused_ = playing_;
}

void RecordingAudioBackend::resumeMusic() {
    calls_.push_back("resumeMusic");
    paused_ = false;
}

void RecordingAudioBackend::setMusicVolume(float v) { calls_.push_back(volumeLine("musicVolume", v)); }

unsigned RecordingAudioBackend::playEffect(const std::string& path, bool loop) {
    const unsigned id = nextId_++;
    calls_.push_back("playEffect " + std::to_string(id) + " " + baseName(path) + (loop ? " loop" : ""));
    return id;
}

void RecordingAudioBackend::stopEffect(unsigned id) { calls_.push_back("stopEffect " + std::to_string(id)); }

void RecordingAudioBackend::stopAllEffects() { calls_.push_back("stopAllEffects"); }

void RecordingAudioBackend::setEffectsVolume(float v) { calls_.push_back(volumeLine("effectsVolume", v)); }

void RecordingAudioBackend::playMissing(const std::string& name, bool music, bool loop) {
    // A missing effect reads "playEffect - click.mp3 (missing)": the dash stands where the id
    // would be, and neither nextId_ nor the music flags change.
    const std::string tail = baseName(name) + (loop ? " loop" : (music ? " once" : "")) + " (missing)";
    calls_.push_back(music ? "playMusic " + tail : "playEffect - " + tail);
}

}  // namespace eng
