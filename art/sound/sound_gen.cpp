// sound_gen OUTDIR — synthesises the game's four sounds and writes them into OUTDIR:
//   bgsound.mp3        the looping background tune (mp3, 128 kbit/s)
//   Other button.mp3   a soft pop (mp3)
//   Button.m4a         a soft tock (AAC in an M4A container)
//   particleSound.mp3  a sparkle chime (mp3)
// The output is the same, byte for byte, on every run. Exit status 0 when all four were written.
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <string>

extern "C" {
#include <libavutil/log.h>
}

#include "Encoder.h"
#include "Sounds.h"

namespace {

struct Job {
    const char* name;
    snd::Track (*make)();
    snd::Format format;
};

const snd::Format kMp3{"libmp3lame", "mp3", 128000};
const snd::Format kM4a{"aac", "ipod", 96000};

const Job kJobs[] = {
    {"bgsound.mp3", snd::backgroundTune, kMp3},
    {"Other button.mp3", snd::softClick, kMp3},
    {"Button.m4a", snd::softTock, kM4a},
    {"particleSound.mp3", snd::sparkleChime, kMp3},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sound_gen OUTDIR\n");
        return 2;
    }
    av_log_set_level(AV_LOG_WARNING);  // the AAC encoder's statistics are not news
    const std::string dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    int failures = 0;
    for (const Job& job : kJobs) {
        const std::string path = dir + "/" + job.name;
        std::string error;
        if (!snd::encode(job.make(), job.format, path, error)) {
            std::fprintf(stderr, "sound_gen: %s: %s\n", job.name, error.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
