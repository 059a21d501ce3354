// Decodes a whole sound file (mp3, AAC in m4a/mp4, wav, or anything else FFmpeg reads) into an
// AudioClip: stereo float at 44100 Hz, resampled and remixed as needed.
//
// Gapless: the encoder delay and end padding that mp3 (LAME/Xing header) and m4a (edit list)
// files declare are trimmed by FFmpeg's demuxers and decoders, so a loop built sample-exactly
// decodes to exactly its own length and joins without a gap.
//
// Does not: stream (the game's sounds are small), seek, or keep the file open. A missing,
// unreadable or undecodable file gives an empty clip and one log line; damaged data inside an
// otherwise good file is skipped (with one log line) and the rest is kept; a file that decodes
// shorter than its header declares (cut off in a copy) plays what it has, with a log line. Every loop is
// bounded by the file's packets, so corrupt data cannot make it hang.
#pragma once
#include <string>

#include "audio/AudioClip.h"

namespace eng {

class AudioDecoder {
public:
    // Longest sound we accept; beyond it the rest is dropped (protects against damaged
    // headers that claim hours of audio).
    static constexpr double kMaxSeconds = 20 * 60;

    // The cap holds sample-exactly: no packet, however long, decodes past it.
    static AudioClip decodeFile(const std::string& path, double maxSeconds = kMaxSeconds);
};

}  // namespace eng
