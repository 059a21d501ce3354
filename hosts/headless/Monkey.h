// The monkey: seeded random events across every scene of the scene table, checked as they go.
//
// Events: taps and drags (most of them starting on a picture on screen, the ones not touched
// yet first, so every button is pressed and every tool picked up and carried), multi-finger
// down / move / up sequences with ups that had no down and ids used twice, cancels, the back
// key, background and foreground, real GL context losses, banner shrink requests with hostile
// strings, share callbacks, waits, and jumps through the scene table to the least visited scene
// (every tenth event while some scene has not been visited yet).
//
// After every chunk of events it lifts every finger, opens the main menu through the scene
// table and checks that the game still answers (the menu is running), that live engine objects
// and textures are back at the level of the first visit, and that no frame took the game thread
// over a second of its own time.
// The same seed replays the same run exactly.
#pragma once
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "GameDriver.h"

class Monkey {
public:
    Monkey(GameDriver& driver, uint32_t seed);
    // False with what went wrong, the event's number and the seed.
    bool run(long events, std::string& error);
    void printReport(FILE* out) const;

    static constexpr int kChunk = 250;
    static constexpr double kMaxFrameSeconds = 1.0;

private:
    struct Target {
        std::string picture;
        float x, y;
    };
    enum Kind { TapPicture, DragPicture, TapAnywhere, Fingers, Strays, Back, Lifecycle, ContextLoss, Shrink,
                Share, Jump, Wait, kKinds };

    void event(Kind kind);
    bool check(long done, std::string& error);
    void frames(int n);
    std::vector<Target> targets();
    Target pickTarget();
    float rx() { return uniform(-40.0f, 808.0f); }
    float ry() { return uniform(-40.0f, 1064.0f); }
    float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    std::string runningScene() const;
    void fingers();
    void strays();
    void jump();
    bool unvisited() const;
    void liftAll();

    GameDriver& driver_;
    uint32_t seed_;
    std::mt19937 rng_;
    std::vector<std::string> scenes_;
    std::map<std::string, long> visits_;                              // frames spent per scene
    std::map<std::string, std::set<std::string>> shown_, touched_;    // pictures, per scene
    std::set<int> down_;                                              // fingers held now
    long counts_[kKinds] = {};
    long events_ = 0, frames_ = 0, checks_ = 0;
    long baseObjects_ = -1, baseTextures_ = -1;
    double worstFrame_ = 0;
    int current_ = kKinds, worstKind_ = kKinds;  // the event under way, and the slowest frame's
};
