// What drives the game from outside, one frame and one touch at a time: frames on the virtual
// clock, touches in design points, a lost GL context. The script runner is one; the monkey
// plays the game through whichever it is given.
#pragma once
#include "ScriptFile.h"

class GameDriver {
public:
    virtual ~GameDriver() = default;
    virtual void frames(int n) = 0;
    virtual void touch(script::TouchPhase phase, int finger, float x, float y) = 0;
    virtual void touches(script::TouchPhase phase, int n, const int* ids, const float* x, const float* y) = 0;
    // False when no new context could be made.
    virtual bool loseContext() = 0;
};
