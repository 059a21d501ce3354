// Small additive synthesiser for the game's sounds: a stereo float buffer that can wrap its
// writes around its end (so a loop's tails land at its start), and the voices the sounds use.
#pragma once
#include <cstddef>
#include <vector>

namespace snd {

constexpr int kRate = 44100;

class Track {
public:
    // With wrap, a voice running past the end continues at the start: a loop built this way
    // joins sample-exactly, with no click at the loop point.
    Track(size_t frames, bool wrap) : l_(frames, 0.0f), r_(frames, 0.0f), wrap_(wrap) {}

    size_t frames() const { return l_.size(); }
    void add(size_t at, float v, float pan);  // pan -1 (left) .. 1 (right), equal power
    void addStereo(size_t at, float left, float right);
    // Scales so the loudest sample reaches `peak`; returns the factor applied.
    float normalise(float peak);
    // Interleaved L R L R ...
    std::vector<float> interleaved() const;
    const std::vector<float>& left() const { return l_; }
    const std::vector<float>& right() const { return r_; }

private:
    std::vector<float> l_, r_;
    bool wrap_;
};

double midiToHz(int note);

// A music-box / celesta tine: bright soft strike, long exponential ring.
void musicBoxNote(Track& t, size_t start, double hz, float gain, float pan, double ringSec);
// A slow-swelling, softly detuned chord voice, held for `holdSec` then released.
void padNote(Track& t, size_t start, double hz, float gain, double holdSec);
// A rounded low note under the harmony.
void bassNote(Track& t, size_t start, double hz, float gain, double lengthSec);
// A short pitch-falling pop (a soft button press): `fromHz` glides to `toHz` over `lengthSec`.
void pop(Track& t, size_t start, double fromHz, double toHz, float gain, double lengthSec);
// A glassy bell with slightly inharmonic partials, for sparkles.
void bell(Track& t, size_t start, double hz, float gain, float pan, double ringSec);

}  // namespace snd
