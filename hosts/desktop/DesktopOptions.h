// The desktop host's command line.
#pragma once
#include <string>
#include <vector>

struct DesktopOptions {
    std::string assetDir, dataDir, language;
    std::string recordFile;  // --record: write the session as a headless script
    std::string replayFile;  // --replay: play a script in the window instead of the mouse
    int width = 0, height = 0;  // window size asked for (0: from the screen)
    long frames = -1;           // run for ever
    unsigned seed = 0;
    bool seedGiven = false, languageGiven = false, sound = true, verbose = false, fullscreen = false;
};

// Fills `o`; returns -1 to go on, or the exit code (0 after --help, 2 for a bad option) once
// the usage has been printed.
int parseDesktopOptions(int argc, const char* const* argv, DesktopOptions& o);

// Applies the words of a replayed script's "#!" line: its --size, --lang and --seed, each
// unless the command line gave one. A script that came from elsewhere names nothing else and
// no size a screen cannot hold; for anything else it returns why, and changes nothing.
std::string takeReplayOptions(const std::vector<std::string>& words, DesktopOptions& o);
