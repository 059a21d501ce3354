// Encodes a stereo track to a real compressed audio file with libavcodec and libavformat,
// byte-for-byte the same on every run (bit-exact codec and muxer, no time stamps, no tags).
#pragma once
#include <string>

#include "Synth.h"

namespace snd {

struct Format {
    const char* codec;  // "libmp3lame", "aac"
    const char* muxer;  // "mp3", "ipod" (.m4a)
    long bitRate;
};

// Writes `track` to `path`; on failure returns false with a reason in `error`.
bool encode(const Track& track, const Format& format, const std::string& path, std::string& error);

}  // namespace snd
