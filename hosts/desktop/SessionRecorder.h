// Writes what the player does in the window as a headless-host script: touch sets with their
// fingers and design points, the back key, going to the background and back, and "wait"
// lines for the whole 1/60 s frames between them. The head of the file says when and at what
// size and language it was recorded, and its "#!" line gives the replay the size, language
// and random seed it needs. Every line is flushed as it is written, so a crash leaves the
// session up to its last event.
//
// The recorder only counts frames; the host runs them. A "back" or "foreground" line is
// followed by one frame when it is replayed, so the host runs that frame at once after those
// two events (and the recorder counts it as theirs).
#pragma once
#include <cstdio>
#include <string>

#include "ScriptFile.h"

class SessionRecorder {
public:
    ~SessionRecorder() { close(); }
    bool open(const std::string& path, int width, int height, const std::string& language, unsigned seed);
    bool isOpen() const { return file_ != nullptr; }
    void close();

    // One touch set, its points as written.
    void touches(script::TouchPhase phase, int n, const int* ids, const std::string* points);
    void backKey();
    void background();
    void foreground();
    void frames(int n) { pending_ += n; }
    void note(const std::string& comment);

private:
    void flushWait();
    void line(const std::string& text);

    FILE* file_ = nullptr;
    long pending_ = 0;  // frames run since the last line that accounts for them
    int owed_ = 0;      // frames the last line itself runs when replayed
};
