// Runs a headless-host script: one command a line, coordinates in design points, time on a
// virtual clock of exact 1/60 s frames.
#pragma once
#include <functional>
#include <istream>
#include <string>
#include <vector>

struct HeadlessOptions {
    int width = 768, height = 1024;
    unsigned seed = 0;  // 0: the game's own fixed seed
    std::string writableDir, assetDir, language = "en", scene, shotDir;
    bool stats = false;
};

class ScriptRunner {
public:
    ScriptRunner(const HeadlessOptions& options, std::function<bool(const std::string&)> saveShot,
                 std::function<void(bool wait)> present)
        : opt_(options), saveShot_(std::move(saveShot)), present_(std::move(present)) {}

    // Returns the exit code: 0 done, 2 a bad line, 3 a failed expectation (both reported with
    // the line number on stderr).
    int run(std::istream& script);
    void frames(int n);
    void printStats() const;

private:
    bool command(const std::vector<std::string>& words, std::string& error);
    void touch(int phase, int finger, float x, float y);
    static void send(int phase, int n, const int* ids, const float* xs, const float* ys);
    bool touchSet(const std::vector<std::string>& words, std::string& error);
    void drag(float x1, float y1, float x2, float y2, int steps);
    bool writeText(const std::string& file, const std::string& text, std::string& error);
    std::string outPath(const std::string& file) const;

    HeadlessOptions opt_;
    std::function<bool(const std::string&)> saveShot_;
    std::function<void(bool wait)> present_;  // after every frame, as a window's swap
    std::vector<double> frameTimes_;           // the whole frame, with the GPU's work
    std::vector<double> updateTimes_, renderTimes_;
    bool failedExpectation_ = false;
};
