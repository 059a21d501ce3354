/*
 * Turns each call into one line of text, with paths cut to base names and volumes to two decimals,
 * and hands it to record(), which appends it under the kMaxCalls limit. Beside that log, two flags
 * follow the music state, so isMusicPlaying() can answer although no sound is made.
 */
#include <cstdio>

#include "audio/AudioEngine.h"
#include "base/Recent.h"

namespace eng {

namespace {
std::string baseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string volumeLine(const char* what, float v) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%s %.2f", what, static_cast<double>(v));
    return buf;
}
}  // namespace

void RecordingAudioBackend::record(std::string call) { appendRecent(calls_, std::move(call), kMaxCalls); }

void RecordingAudioBackend::playMusic(const std::string& path, bool loop) {
    record("playMusic " + baseName(path) + (loop ? " loop" : " once"));
    playing_ = true;
    paused_ = false;
}

void RecordingAudioBackend::stopMusic() {
    record("stopMusic");
    playing_ = paused_ = false;
}

void RecordingAudioBackend::pauseMusic() {
    record("pauseMusic");
    // Keeps paused_ from being true while no music is set; the call is logged either way.
    paused_ = playing_;
}

void RecordingAudioBackend::resumeMusic() {
    record("resumeMusic");
    paused_ = false;
}

void RecordingAudioBackend::setMusicVolume(float v) { record(volumeLine("musicVolume", v)); }

unsigned RecordingAudioBackend::playEffect(const std::string& path, bool loop) {
    const unsigned id = nextId_++;
    record("playEffect " + std::to_string(id) + " " + baseName(path) + (loop ? " loop" : ""));
    return id;
}

void RecordingAudioBackend::stopEffect(unsigned id) { record("stopEffect " + std::to_string(id)); }

void RecordingAudioBackend::stopAllEffects() { record("stopAllEffects"); }

void RecordingAudioBackend::setEffectsVolume(float v) { record(volumeLine("effectsVolume", v)); }

void RecordingAudioBackend::playMissing(const std::string& name, bool music, bool loop) {
    // Music "snd/a.mp3" without loop gives "playMusic a.mp3 once (missing)". playing_ and nextId_
    // are left alone, so earlier music still counts as playing and effect ids have no gap.
    const std::string tail = baseName(name) + (loop ? " loop" : (music ? " once" : "")) + " (missing)";
    record(music ? "playMusic " + tail : "playEffect - " + tail);
}

}  // namespace eng
