// The desktop host's main loop around the game library.
//
// Time in the game runs in exact 1/60 s frames, as in the headless host: each pass of the loop
// delivers every waiting event, then runs as many frames as real time asks for (none while
// the game is in the background). That is what makes a recorded session (--record) replay
// exactly: the recorder writes each event and the whole frames between them, and the random
// seed the session used. --replay plays a script in the window through the headless host's
// script runner.
#pragma once
#include <cstdint>
#include <string>

#include "DesktopInput.h"
#include "DesktopOptions.h"
#include "GameWindow.h"
#include "HostServices.h"
#include "SessionRecorder.h"

class DesktopApp {
public:
    explicit DesktopApp(DesktopOptions options) : opt_(std::move(options)) {}
    ~DesktopApp() { finish(); }

    // Opens the window, configures and launches the game, starts the recording. 0, or the exit
    // code (with its message printed).
    int start();
    // One pass of the loop: every waiting event, then `frames` game frames. False once the
    // player closed the window.
    bool step(int frames);
    // Plays until the window closes (or --frames); the replay with --replay. The exit code.
    int run();
    // Ends the recording, the game and the window; safe to call twice.
    void finish();

    bool saveShot(const std::string& path) const { return window_.saveShot(path); }
    unsigned seed() const { return opt_.seed; }
    Uint32 windowId() const { return window_.id(); }
    SDL_Rect surface() const { return window_.surface(); }
    void windowSize(int& w, int& h) const {
        int dw = 0, dh = 0;
        window_.sizes(w, h, dw, dh);
    }

private:
    int runLive();
    int runReplay();
    void frame();
    // Returns true when the event ends the batch: a frame runs before the next one.
    bool event(const SDL_Event& e);
    void setBackground(bool on);
    void placeGame();

    DesktopOptions opt_;
    GameWindow window_;
    DesktopInput input_;
    HostServices host_;
    SessionRecorder recorder_;
    bool started_ = false, running_ = true, background_ = false;
    long framesRun_ = 0;
};
