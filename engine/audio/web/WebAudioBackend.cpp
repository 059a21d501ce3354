// The device backend of the browser build: Web Audio. The page decodes every sound of its
// packs as it comes in (the browser's own mp3 and AAC decoders, engine/platform/web/preload.js);
// music is one looping source through its gain, effects are sources through theirs, mixed by
// the browser. Music asked for before its sound came in starts when it does; an effect then is
// not played. A file no pack holds is skipped (an effect gets id 0), as the native backend
// skips an undecodable file. Until the player's first touch the browser keeps
// the audio context suspended; the page resumes it then.
#include <emscripten.h>

#include <set>
#include <string>

#include "audio/AudioEngine.h"
#include "base/Log.h"

namespace eng {

namespace {

EM_JS(int, webaudio_has, (const char* path), {
    const assets = Module.brindelleAssets;
    return assets && assets.soundComing(UTF8ToString(path)) ? 1 : 0;
});

// Every call below goes to the page's player (preload.js), which owns the sources and gains.
EM_JS(void, webaudio_music, (const char* path, int loop), {
    Module.brindelleAssets.player.music(UTF8ToString(path), loop != 0);
});
EM_JS(void, webaudio_stop_music, (), { Module.brindelleAssets.player.stopMusic(); });
EM_JS(void, webaudio_pause_music, (int paused), { Module.brindelleAssets.player.pauseMusic(paused != 0); });
EM_JS(int, webaudio_music_playing, (), { return Module.brindelleAssets.player.musicPlaying() ? 1 : 0; });
EM_JS(void, webaudio_effect, (unsigned id, const char* path, int loop), {
    Module.brindelleAssets.player.effect(id, UTF8ToString(path), loop != 0);
});
EM_JS(void, webaudio_stop_effect, (unsigned id), { Module.brindelleAssets.player.stopEffect(id); });
EM_JS(void, webaudio_stop_effects, (), { Module.brindelleAssets.player.stopEffects(); });
EM_JS(void, webaudio_volume, (int music, float v), { Module.brindelleAssets.player.volume(music != 0, v); });

class WebAudioBackend : public AudioBackend {
public:
    void playMusic(const std::string& path, bool loop) override {
        if (playable(path)) webaudio_music(path.c_str(), loop);
    }
    void stopMusic() override { webaudio_stop_music(); }
    void pauseMusic() override { webaudio_pause_music(1); }
    void resumeMusic() override { webaudio_pause_music(0); }
    void setMusicVolume(float v) override { webaudio_volume(1, v); }
    bool isMusicPlaying() const override { return webaudio_music_playing() != 0; }
    unsigned playEffect(const std::string& path, bool loop) override {
        if (!playable(path)) return 0;
        const unsigned id = nextId_++;
        webaudio_effect(id, path.c_str(), loop);
        return id;
    }
    void stopEffect(unsigned id) override { webaudio_stop_effect(id); }
    void stopAllEffects() override { webaudio_stop_effects(); }
    void setEffectsVolume(float v) override { webaudio_volume(0, v); }

private:
    // Logged once per file, as the native backend logs a file it cannot decode.
    bool playable(const std::string& path) {
        if (webaudio_has(path.c_str())) return true;
        if (unplayable_.insert(path).second)
            log("Audio: cannot decode '%s' (the page has no such sound)", path.c_str());
        return false;
    }
    unsigned nextId_ = 1;
    std::set<std::string> unplayable_;
};

}  // namespace

std::unique_ptr<AudioBackend> makeDeviceAudioBackend() { return std::make_unique<WebAudioBackend>(); }

}  // namespace eng
