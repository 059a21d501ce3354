/*
 * Builds sounds by adding sine waves, sample by sample, into a stereo float buffer. Each voice
 * function turns its sample index into seconds, sums its partials, shapes them with an envelope
 * and mixes the result into the Track through add or addStereo. Because writes add to what is
 * there, voices can overlap freely. Nothing limits the sum on the way, so normalise belongs after
 * the last voice.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace snd {

namespace {
constexpr double kTwoPi = 6.283185307179586;

size_t samplesFor(double sec) { return static_cast<size_t>(sec * kRate + 0.5); }

// Raised-cosine ramp 0..1 over `len` samples: softer than a linear ramp, never a click.
float ramp(size_t i, size_t len) {
    // Also covers a zero length, which would otherwise divide by zero below.
    if (i >= len) return 1.0f;
    return static_cast<float>(0.5 - 0.5 * std::cos(M_PI * static_cast<double>(i) / len));
}

// Fades the last few milliseconds of every voice to exact zero so no voice ends on a step.
float tailFade(size_t i, size_t total) {
    // 0.03 s is 1323 samples. A short voice fades over its last quarter instead: 1212 samples for
    // one of 4851. The index must stay below total, or the unsigned subtraction wraps.
    const size_t fade = std::min<size_t>(total / 4, samplesFor(0.03));
    return ramp(total - 1 - i, fade);
}
}  // namespace

void Track::add(size_t at, float v, float pan) {
    // Maps pan -1..1 to an angle of 0 to 90 degrees. The squares of the two gains add up to 1, so
    // a centred voice gets about 0.707 a side and keeps its power.
    const double a = (pan + 1.0) * M_PI / 4.0;
    addStereo(at, v * static_cast<float>(std::cos(a)), v * static_cast<float>(std::sin(a)));
}

void Track::addStereo(size_t at, float left, float right) {
    if (at >= l_.size()) {
        // Without wrap, samples past the end are dropped. The empty test keeps the modulo from
        // dividing by zero; with 1000 frames, position 2300 lands on 300.
        if (!wrap_ || l_.empty()) return;
        at %= l_.size();
    }
    l_[at] += left;
    r_[at] += right;
}

float Track::normalise(float peak) {
    float m = 0.0f;
    // One peak is taken over both channels, so a single factor keeps the stereo balance. A silent
    // track is left alone, with factor 1.
    for (size_t i = 0; i < l_.size(); ++i) m = std::max({m, std::fabs(l_[i]), std::fabs(r_[i])});
    if (m <= 0.0f) return 1.0f;
    const float k = peak / m;
    for (size_t i = 0; i < l_.size(); ++i) {
        l_[i] *= k;
        r_[i] *= k;
    }
    return k;
}

std::vector<float> Track::interleaved() const {
    std::vector<float> out(l_.size() * 2);
    for (size_t i = 0; i < l_.size(); ++i) {
        out[2 * i] = l_[i];
        out[2 * i + 1] = r_[i];
    }
    return out;
}

// Note 69 is 440 Hz and twelve notes double it, so 81 gives 880 Hz.
double midiToHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

void musicBoxNote(Track& t, size_t start, double hz, float gain, float pan, double ringSec) {
    // Partials: ratio, relative level, decay-rate multiplier. The upper ones die quickly, which
    // gives the bright strike and the pure ring after it.
    struct Partial { double ratio, level, decay; };
    static const Partial parts[] = {{1.0, 1.0, 1.0}, {2.0, 0.30, 2.2}, {3.0, 0.10, 3.5},
                                    {4.16, 0.08, 7.0}};
    const size_t total = samplesFor(ringSec);
    const size_t attack = samplesFor(0.003);
    // The fundamental has decayed to e^-5, about 0.7%, when the ring ends; tailFade removes that
    // remainder.
    const double tau = ringSec / 5.0;
    for (size_t i = 0; i < total; ++i) {
        const double s = static_cast<double>(i) / kRate;
        double v = 0.0;
        for (const Partial& p : parts) {
            if (hz * p.ratio > 16000.0) continue;
            v += p.level * std::exp(-s * p.decay / tau) * std::sin(kTwoPi * hz * p.ratio * s);
        }
        t.add(start + i, static_cast<float>(v) * gain * ramp(i, attack) * tailFade(i, total), pan);
    }
}

void padNote(Track& t, size_t start, double hz, float gain, double holdSec) {
    const size_t attack = samplesFor(0.6), release = samplesFor(0.9);
    // The release comes after the hold, so a pad sounds 0.9 s longer than holdSec and overlaps
    // whatever follows it.
    const size_t hold = samplesFor(holdSec), total = hold + release;
    const double detune = 1.0035;  // left and right a few cents apart: a slow, wide chorus
    for (size_t i = 0; i < total; ++i) {
        const double s = static_cast<double>(i) / kRate;
        // The release factor starts at 1, so the level doesn't jump at the end of the hold, even
        // when the hold is shorter than the attack.
        const float env = ramp(i, attack) * (i < hold ? 1.0f : 1.0f - ramp(i - hold, release));
        auto voice = [&](double f) {
            return std::sin(kTwoPi * f * s) + 0.25 * std::sin(kTwoPi * 2 * f * s) +
                   0.08 * std::sin(kTwoPi * 3 * f * s);
        };
        const float l = static_cast<float>(voice(hz / detune)) * env * gain;
        const float r = static_cast<float>(voice(hz * detune)) * env * gain;
        t.addStereo(start + i, l, r);
    }
}

void bassNote(Track& t, size_t start, double hz, float gain, double lengthSec) {
    const size_t total = samplesFor(lengthSec), attack = samplesFor(0.02);
    for (size_t i = 0; i < total; ++i) {
        const double s = static_cast<double>(i) / kRate;
        const double v = std::sin(kTwoPi * hz * s) + 0.2 * std::sin(kTwoPi * 2 * hz * s);
        const float env = ramp(i, attack) * static_cast<float>(std::exp(-s * 2.2));
        t.add(start + i, static_cast<float>(v) * env * gain * tailFade(i, total), 0.0f);
    }
}

void pop(Track& t, size_t start, double fromHz, double toHz, float gain, double lengthSec) {
    const size_t total = samplesFor(lengthSec), attack = samplesFor(0.002);
    double phase = 0.0;
    for (size_t i = 0; i < total; ++i) {
        const double s = static_cast<double>(i) / kRate;
        // The pitch closes in on toHz with a time constant of 18% of the length. From 820 to 420
        // Hz over 0.16 s, it has reached about 567 Hz after 0.029 s.
        const double f = toHz + (fromHz - toHz) * std::exp(-s / (lengthSec * 0.18));
        // Phase is summed step by step because the frequency moves; multiplying the current
        // frequency by the elapsed time would bend the pitch wrongly.
        phase += kTwoPi * f / kRate;
        const double env = std::exp(-s / (lengthSec * 0.22));
        const double v = std::sin(phase) + 0.15 * std::sin(2 * phase);
        t.add(start + i, static_cast<float>(v * env) * gain * ramp(i, attack) * tailFade(i, total),
              0.0f);
    }
}

void bell(Track& t, size_t start, double hz, float gain, float pan, double ringSec) {
    struct Partial { double ratio, level, decay; };
    static const Partial parts[] = {{1.0, 1.0, 1.0}, {2.76, 0.35, 2.0}, {5.40, 0.15, 3.5},
                                    {8.93, 0.06, 5.0}};
    const size_t total = samplesFor(ringSec), attack = samplesFor(0.002);
    const double tau = ringSec / 6.0;
    for (size_t i = 0; i < total; ++i) {
        const double s = static_cast<double>(i) / kRate;
        double v = 0.0;
        for (const Partial& p : parts) {
            // Partials above half the sample rate, 22050 Hz, would fold back as false tones. For a
            // 4186 Hz note, the 5.40 partial would be at about 22604 Hz, so it is left out.
            if (hz * p.ratio > 18000.0) continue;
            v += p.level * std::exp(-s * p.decay / tau) * std::sin(kTwoPi * hz * p.ratio * s);
        }
        t.add(start + i, static_cast<float>(v) * gain * ramp(i, attack) * tailFade(i, total), pan);
    }
}

}  // namespace snd
