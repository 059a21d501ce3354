#include "Sounds.h"

namespace snd {

namespace {
// 3/4 at 108 beats a minute: exactly 24500 samples a beat, so every bar starts on a sample.
constexpr size_t kBeat = kRate * 60 / 108;
constexpr int kBeatsPerBar = 3;
constexpr size_t kBar = kBeat * kBeatsPerBar;

struct Chord { int bass; int tones[3]; };
const Chord C{48, {60, 64, 67}}, Am{45, {57, 60, 64}}, F{41, {57, 60, 65}}, G{43, {55, 59, 62}},
    Dm{38, {57, 62, 65}};

// One chord a bar: two eight-bar verses and a bridge that turns back to the first bar.
const Chord* const kChords[] = {&C, &C,  &Am, &Am, &F, &G, &C, &G,   //
                                &C, &C,  &Am, &Am, &F, &G, &C, &C,   //
                                &F, &F,  &C,  &C,  &Dm, &G, &C, &G};
constexpr int kBars = sizeof kChords / sizeof kChords[0];

struct Note { int bar; double beat; int midi; };
// The melody, bar by bar (bar, beat in the bar, MIDI note).
const Note kMelody[] = {
    {0, 0, 76}, {0, 2, 79},              {1, 0, 84}, {1, 2, 83},
    {2, 0, 81}, {2, 2, 76},              {3, 0, 81}, {3, 1, 79}, {3, 2, 76},
    {4, 0, 77}, {4, 2, 81},              {5, 0, 79}, {5, 1.5, 77}, {5, 2, 74},
    {6, 0, 76}, {6, 2, 72},              {7, 0, 74},
    {8, 0, 76}, {8, 2, 79},              {9, 0, 84}, {9, 2, 88},
    {10, 0, 86}, {10, 1, 84}, {10, 2, 81}, {11, 0, 88}, {11, 2, 84},
    {12, 0, 81}, {12, 1, 84}, {12, 2, 81}, {13, 0, 79}, {13, 1, 83}, {13, 2, 86},
    {14, 0, 84},                         {15, 0, 79}, {15, 1, 76}, {15, 2, 79},
    {16, 0, 81}, {16, 2, 84},            {17, 0, 89}, {17, 2, 88}, {17, 2.5, 86},
    {18, 0, 88}, {18, 2, 79},            {19, 0, 84}, {19, 2, 76},
    {20, 0, 77}, {20, 1, 81}, {20, 2, 86}, {21, 0, 83}, {21, 1.5, 81}, {21, 2, 79},
    {22, 0, 76}, {22, 1, 79}, {22, 2, 84}, {23, 0, 83}, {23, 2, 74},
};

size_t at(int bar, double beat) {
    return static_cast<size_t>(bar) * kBar + static_cast<size_t>(beat * kBeat + 0.5);
}
}  // namespace

Track backgroundTune() {
    Track t(kBar * kBars, /*wrap=*/true);
    for (const Note& n : kMelody) musicBoxNote(t, at(n.bar, n.beat), midiToHz(n.midi), 0.5f, 0.25f, 2.6);
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& c = *kChords[bar];
        bassNote(t, at(bar, 0), midiToHz(c.bass), 0.22f, 1.6);
        // The waltz's "pah-pah": two softer chord tones on beats two and three.
        musicBoxNote(t, at(bar, 1), midiToHz(c.tones[1]), 0.16f, -0.35f, 1.4);
        musicBoxNote(t, at(bar, 2), midiToHz(c.tones[2]), 0.14f, -0.35f, 1.4);
        const double barSec = static_cast<double>(kBar) / kRate;
        for (int tone : c.tones) padNote(t, at(bar, 0), midiToHz(tone), 0.035f, barSec);
    }
    t.normalise(0.7f);  // headroom for the encoder's overshoot
    return t;
}

Track softClick() {
    Track t(static_cast<size_t>(0.16 * kRate), false);
    pop(t, 0, 820.0, 420.0, 1.0f, 0.16);
    t.normalise(0.5f);
    return t;
}

Track softTock() {
    Track t(static_cast<size_t>(0.11 * kRate), false);
    pop(t, 0, 1500.0, 900.0, 1.0f, 0.11);
    t.normalise(0.45f);
    return t;
}

Track sparkleChime() {
    Track t(static_cast<size_t>(1.1 * kRate), false);
    const int notes[] = {96, 100, 103, 108, 103};  // C7 E7 G7 C8, and G7 again as it settles
    const float pans[] = {-0.5f, -0.15f, 0.2f, 0.5f, 0.0f};
    for (int i = 0; i < 5; ++i) {
        const size_t start = static_cast<size_t>(i * 0.055 * kRate);
        const double ring = 1.1 - i * 0.055;
        bell(t, start, midiToHz(notes[i]), i == 4 ? 0.5f : 0.8f, pans[i], ring);
    }
    t.normalise(0.55f);
    return t;
}

}  // namespace snd
