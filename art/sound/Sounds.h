// The game's four sounds, each composed from the synthesiser's voices.
#pragma once
#include "Synth.h"

namespace snd {

// A lullaby waltz in C major for music box, soft pad and bass, built in whole bars with every
// tail wrapped around to the start: playing it in a loop has no seam.
Track backgroundTune();
Track softClick();      // "Other button": a low, round pop
Track softTock();       // "Button": a brighter, shorter tock
Track sparkleChime();   // the particle sparkle: a quick rising bell arpeggio

}  // namespace snd
