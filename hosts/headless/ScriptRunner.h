// Runs a headless-host script: one command a line, coordinates in design points, time on a
// virtual clock of exact 1/60 s frames.
//
// The commands are one table (name, arguments, help, action) in ScriptRunner.cpp: the parser
// checks every argument against its kind and range before anything runs, and usage() prints
// the same table. A script is checked whole first, so a bad line stops it before the game has
// done anything, with the line's number. "repeat N" ... "end" blocks are unrolled while the
// script is read (their lines keep their own numbers).
#pragma once
#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "GameDriver.h"

struct HeadlessOptions {
    int width = 768, height = 1024;
    unsigned seed = 0;  // 0: the game's own fixed seed
    std::string writableDir, assetDir, language = "en", scene, shotDir;
    bool stats = false;
    // A script from someone else (a recording replayed in the window): its shots and dumps
    // stay inside shotDir (the current folder without one), never an absolute path or one that
    // climbs out with "..".
    bool confined = false;
};

// What --stats keeps of every frame, in order.
struct FrameStats {
    std::vector<double> frame;           // seconds: update, drawing and the GPU's work
    std::vector<double> update, render;  // seconds: timers and actions; the drawing calls only
    std::vector<double> drawCalls;
    std::vector<double> overdraw;      // pixels filled per window pixel
    std::vector<double> textureBytes;  // held by the texture cache
    // Seconds of CPU all the process's threads used in the frame (the rasterizer's and the
    // decoding workers' too): about twice the frame on two busy cores, the frame alone when
    // only one of them worked.
    std::vector<double> cpu;
};

// What the runner needs from the host around it.
struct HeadlessHooks {
    std::function<bool(const std::string&)> saveShot;
    std::function<void(bool wait)> present;  // after every frame, as a window's swap
    std::function<bool()> loseContext;       // destroy the GL context and make a new one
};

class ScriptRunner : public GameDriver {
public:
    struct Command;
    // One checked line: its command and its arguments, numbers already read.
    struct Line {
        const Command* command = nullptr;
        std::vector<std::string> words;  // the arguments as written
        std::vector<double> numbers;     // each argument's number (0 where it is a word)
    };

    ScriptRunner(const HeadlessOptions& options, HeadlessHooks hooks) : opt_(options), hooks_(std::move(hooks)) {}
    // A window's replay: it keeps its context through `host surface`.
    ScriptRunner(const HeadlessOptions& options, std::function<bool(const std::string&)> saveShot,
                 std::function<void(bool wait)> present)
        : ScriptRunner(options, HeadlessHooks{std::move(saveShot), std::move(present), nullptr}) {}

    // Returns the exit code: 0 done, 2 a bad line, 3 a failed expectation (both reported with
    // the line number on stderr).
    int run(std::istream& script);
    // Reads and checks a whole script without running it; false with the first bad line's
    // number and what is wrong with it.
    static bool parse(std::istream& script, std::vector<std::pair<int, Line>>& lines, int& badLine,
                      std::string& error);
    // The commands, and the table as the usage text.
    static const std::vector<Command>& table();
    static std::string usage();

    // For the monkey and the host: frames, touches in design points, the lost context.
    void frames(int n) override;
    void touch(script::TouchPhase phase, int finger, float x, float y) override;
    void touches(script::TouchPhase phase, int n, const int* ids, const float* x, const float* y) override;
    bool loseContext() override;
    void printStats() const;
    const FrameStats& stats() const { return stats_; }

private:
    bool tap(const Line& l, std::string& error);
    bool touchSet(const Line& l, std::string& error);
    bool finger(const Line& l, std::string& error);
    bool drag(const Line& l, std::string& error);
    bool tapnode(const Line& l, std::string& error);
    bool dragnode(const Line& l, std::string& error);
    bool stroke(const Line& l, std::string& error);
    bool rub(const Line& l, std::string& error);
    bool wait(const Line& l, std::string& error);
    bool back(const Line& l, std::string& error);
    bool background(const Line& l, std::string& error);
    bool foreground(const Line& l, std::string& error);
    bool host(const Line& l, std::string& error);
    bool scene(const Line& l, std::string& error);
    bool expect(const Line& l, std::string& error);
    bool shot(const Line& l, std::string& error);
    bool dump(const Line& l, std::string& error);
    bool state(const Line& l, std::string& error);
    bool pictures(const Line& l, std::string& error);
    bool monkey(const Line& l, std::string& error);

    void dragPath(float x1, float y1, float x2, float y2, int steps);
    bool writeText(const std::string& file, const std::string& text, std::string& error);
    std::string outPath(const std::string& file) const;

    HeadlessOptions opt_;
    HeadlessHooks hooks_;
    FrameStats stats_;
    bool failedExpectation_ = false;
};
