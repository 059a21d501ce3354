// The desktop host's command line.
#pragma once
#include <string>

struct DesktopOptions {
    std::string assetDir, dataDir, language;
    std::string recordFile;  // --record: write the session as a headless script
    std::string replayFile;  // --replay: play a script in the window instead of the mouse
    int width = 0, height = 0;  // window size asked for (0: from the screen)
    long frames = -1;           // run for ever
    unsigned seed = 0;
    bool seedGiven = false, sound = true, verbose = false, fullscreen = false;
};

// Fills `o`; returns -1 to go on, or the exit code (0 after --help, 2 for a bad option) once
// the usage has been printed.
int parseDesktopOptions(int argc, const char* const* argv, DesktopOptions& o);
