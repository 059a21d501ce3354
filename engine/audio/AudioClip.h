// Decoded sound in memory: interleaved stereo float samples (L R L R ...) at 44100 Hz, the
// one format the mixer works in.
#pragma once
#include <cstddef>
#include <vector>

namespace eng {

struct AudioClip {
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    std::vector<float> samples;

    size_t frames() const { return samples.size() / kChannels; }
    double seconds() const { return static_cast<double>(frames()) / kSampleRate; }
    bool empty() const { return samples.empty(); }
};

}  // namespace eng
