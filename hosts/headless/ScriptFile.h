// What a recorded session and its replay agree on: how a script line's design point becomes
// the pixel the game is given, the way a recorder writes a point, and the options line at the
// head of a recording ("#! --size 600x800 --lang de --seed 7"), which a replay applies before
// its own command line.
#pragma once
#include <string>
#include <vector>

#include "DesignSpace.h"

namespace script {

// A touch set's phase, as the game's entry points take it, a recording writes it ("touches
// began ...") and the runner and the monkey send it.
enum TouchPhase : int { kBegan, kMoved, kEnded, kCancelled, kTouchPhases };
inline constexpr const char* kTouchPhaseWords[kTouchPhases] = {"began", "moved", "ended", "cancelled"};

constexpr float kDesignW = designspace::kWidth, kDesignH = designspace::kHeight;

// A design point (origin bottom left) to a pixel of a surface of width x height (origin top
// left), exactly as the script runner hands it to the game: the design space's own conversion.
inline float pixelX(float x, int width) { return designspace::toWindow(x, 0, width, 1).x; }
inline float pixelY(float y, int height) { return designspace::toWindow(0, y, 1, height).y; }

// A surface pixel as the design point a recorder writes: rounded to the 1/100 the line
// carries and read back as the runner reads it, so that a replay gives the game the very
// pixel the recorded session gave it.
struct Written {
    float x, y;         // the design point as the replay will read it
    std::string text;   // "x y"
};
Written designPoint(float px, float py, int width, int height);

// The largest side a surface may ask for: a script from elsewhere must not make a host claim
// gigabytes for its pictures, and no GL ES 2 driver here draws more.
constexpr int kMaxSide = 8192;

// "600x800" as a width and height of 1..kMaxSide pixels each; false for anything else
// (signs, junk after the height, sides out of range), leaving w and h as they were.
bool readSize(const std::string& text, int& w, int& h);

// A seed as the options write it: decimal digits only, 0..4294967295.
bool readSeed(const std::string& text, unsigned& seed);

// Where a script's "shot", "dump" or "state" line writes `file`: beside nothing (as given)
// without a dir, else inside dir unless the name is absolute. Confined, only a name inside dir
// is allowed: "" for an absolute name or one with a ".." part.
std::string outputPath(const std::string& dir, const std::string& file, bool confined);

// The words of every "#!" line before the script's first command; empty when the file
// cannot be read or has none.
std::vector<std::string> optionsLine(const std::string& path);

}  // namespace script
