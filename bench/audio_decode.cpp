// Decoding one minute of the background music: the tune is decoded again and again until 60 s
// of audio have come out, the way a cold start (or a cache drop) pays for it.
// Prints the wall time and how many times faster than real time decoding runs.
#include <chrono>
#include <cstdio>
#include <string>

#include "Figures.h"
#include "audio/native/AudioDecoder.h"

int main(int argc, char** argv) {
    const std::string path = argc > 1 ? argv[1] : std::string(BRINDELLE_ASSET_DIR) + "/bgsound.mp3";
    const double target = 60.0;
    double decoded = 0.0;
    int passes = 0;
    const auto t0 = std::chrono::steady_clock::now();
    while (decoded < target) {
        const eng::AudioClip clip = eng::AudioDecoder::decodeFile(path);
        if (clip.empty()) {
            std::fprintf(stderr, "audio_decode: cannot decode %s\n", path.c_str());
            return 1;
        }
        decoded += clip.seconds();
        ++passes;
    }
    const double sec = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("decode %s: %.1f s of audio in %d passes\n", path.c_str(), decoded, passes);
    figure("audio decode", "ms per minute of audio", sec * 1e3 * 60.0 / decoded);
    figure("audio decode", "realtime ratio", decoded / sec);
    return 0;
}
