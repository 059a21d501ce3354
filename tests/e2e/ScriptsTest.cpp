// Runs every headless-host script in tests/e2e through the real headless host: each must run
// to its end (its own "expect" lines hold) and every screenshot it takes must show something.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Pictures.h"
#include "ScriptRunner.h"
#include "render/Image.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> scripts() {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(fs::path(BRINDELLE_SOURCE_DIR) / "tests/e2e"))
        if (e.path().extension() == ".txt") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

int runHeadless(const std::string& args) {
    const std::string cmd = std::string(BRINDELLE_BINARY_DIR) + "/brindelle_headless " + args + " > /dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A blank capture is one colour all over (a black frame, an empty target).
bool showsSomething(const eng::Image& img) {
    if (img.empty()) return false;
    int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
    for (size_t i = 0; i < img.rgba.size(); i += 4 * 97)
        for (int c = 0; c < 3; ++c) {
            lo[c] = std::min<int>(lo[c], img.rgba[i + size_t(c)]);
            hi[c] = std::max<int>(hi[c], img.rgba[i + size_t(c)]);
        }
    return hi[0] - lo[0] > 40 || hi[1] - lo[1] > 40 || hi[2] - lo[2] > 40;
}

}  // namespace

class HeadlessScript : public ::testing::TestWithParam<std::string> {};

TEST_P(HeadlessScript, RunsToTheEndAndItsShotsShowTheGame) {
    const std::string out = testsupport::tempDir("e2e-" + GetParam());
    const std::string script = std::string(BRINDELLE_SOURCE_DIR) + "/tests/e2e/" + GetParam() + ".txt";
    ASSERT_EQ(runHeadless("--shots " + out + " --writable " + out + "/data '" + script + "'"), 0)
        << "run it by hand: ./run headless --shots /tmp/x " << script;
    int shots = 0;
    for (auto& e : fs::directory_iterator(out)) {
        if (e.path().extension() != ".png") continue;
        ++shots;
        EXPECT_TRUE(showsSomething(eng::Image::load(e.path().string()))) << e.path();
    }
    EXPECT_GT(shots, 0) << "a tour that takes no screenshot shows nobody anything";
}

INSTANTIATE_TEST_SUITE_P(Scripts, HeadlessScript, ::testing::ValuesIn(scripts()),
                         [](const auto& info) {
                             std::string n = info.param;
                             for (char& c : n)
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

TEST(HeadlessHost, BadLinesAndFailedExpectationsStopTheRunWithTheirCode) {
    const std::string dir = testsupport::tempDir("e2e-bad");
    struct Case { const char* script; int code; };
    const Case cases[] = {
        {"wait 0.1\nfly 3 4\n", 2},
        {"tap 10\n", 2},
        {"down 12 5 5\n", 2},
        {"tapnode no_such_picture.png\n", 2},
        {"expect scene NoSuchScene\n", 3},
        {"touches flew 0 10 10\n", 2},
        {"touches began 0 10\n", 2},
        {"touches began -1 10 10\n", 2},
        {"#! --writable /etc\nwait 0.1\n", 2},  // a script never says where anything is written
        {"#! --size 60000x80000\nwait 0.1\n", 2},  // nor asks for pictures of gigabytes
        {"#! --size 300x400junk\nwait 0.1\n", 2},
        {"#! --size 300x400 --seed 9\ntouches began 0 10 10 1 20 20\ntouches cancelled 0 10 10 1 20 20\n", 0},
        {"wait 0.2\nexpect scene SplashActivity\nexpect host hideMore\n", 0},
        // Numbers past their range are errors, not hours of waiting or a wrapped finger id.
        {"wait 1e9\n", 2},
        {"wait -0.5\n", 2},
        {"down 4294967296 5 5\n", 2},
        {"drag 1 1 2 2 4294967297\n", 2},
        {"drag 1 1 2 2 0\n", 2},
        {"tap 1e38 1e38\n", 2},
        {"tap nan 5\n", 2},
        {"tapnode \"\"\n", 2},  // an empty name matches no node, not every node without a picture
        {"dump /dev/full\n", 2},  // the write fails only when the file is closed
        {"monkey 1 0\n", 2},
        {"wait 0.1\nfly\n", 2},
        {"wait 0.1\r\nexpect scene SplashActivity\r\n", 0},  // written on Windows
        // Repeated strokes: a block needs its end, and nesting may not unroll without bound.
        {"repeat 3\nwait 0.1\n", 2},
        {"wait 0.1\nend\n", 2},
        {"repeat 1000\nrepeat 1000\nwait 0\nend\nend\n", 2},
        {"repeat 0\nwait 0\nend\n", 2},
        {"down 0 300 400\nrub 0 300 400 301 400 0\n", 2},
        {"down 0 300 400\nrepeat 2\n  rub 0 300 400 301 400 5\n  stroke 0 300 400 310 480 6\nend\nup 0 310 480\n", 0},
    };
    for (const Case& c : cases) {
        const std::string path = dir + "/script.txt";
        std::ofstream(path) << c.script;
        EXPECT_EQ(runHeadless("--writable " + dir + "/data " + path), c.code) << c.script;
    }
    EXPECT_EQ(runHeadless("--size 12 " + dir + "/script.txt"), 2);
    EXPECT_EQ(runHeadless("--size 99999x99999 " + dir + "/script.txt"), 2);
    EXPECT_EQ(runHeadless("--size 100x100junk " + dir + "/script.txt"), 2);
    EXPECT_EQ(runHeadless("--writable " + dir + "/data " + dir), 2) << "a directory is not an empty script";
}

// A repeat's lines are played COUNT times, nested blocks inside out, each line keeping the
// number it has in the file (so a failure names the line to look at).
TEST(HeadlessHost, ARepeatBlockUnrollsWithTheLinesOwnNumbers) {
    std::istringstream in("down 0 1 1\nrepeat 2\n  move 0 2 2\n  repeat 2\n    rub 0 3 3 4 4 2\n  end\nend\nup 0 1 1\n");
    std::vector<std::pair<int, ScriptRunner::Line>> lines;
    int bad = 0;
    std::string error;
    ASSERT_TRUE(ScriptRunner::parse(in, lines, bad, error)) << error;
    std::vector<int> numbers;
    for (const auto& [number, line] : lines) numbers.push_back(number);
    EXPECT_EQ(numbers, (std::vector<int>{1, 3, 5, 5, 3, 5, 5, 8}));
    EXPECT_EQ(lines[2].second.numbers, (std::vector<double>{0, 3, 3, 4, 4, 2}));

    std::istringstream open("wait 0\nrepeat 2\nwait 0\n");
    EXPECT_FALSE(ScriptRunner::parse(open, lines, bad, error));
    EXPECT_EQ(bad, 2) << "the repeat that has no end";

    std::istringstream never("wait 0\nrepeat 0\nwait 0\nend\n");
    EXPECT_FALSE(ScriptRunner::parse(never, lines, bad, error));
    EXPECT_EQ(bad, 2);
    EXPECT_EQ(error, "repeat needs a whole count 1..1000: 0") << "a count, not steps";
}

// Only what repeat blocks add is bounded: a recorded session longer than the blocks may grow
// to still replays whole, and blocks that together add too much stop at the one that tips it.
TEST(HeadlessHost, ALongScriptParsesWholeAndOnlyRepeatsAreBounded) {
    std::string text;
    for (int i = 0; i < 200001; ++i) text += "wait 0\n";
    std::istringstream in(text);
    std::vector<std::pair<int, ScriptRunner::Line>> lines;
    int bad = 0;
    std::string error;
    ASSERT_TRUE(ScriptRunner::parse(in, lines, bad, error)) << "line " << bad << ": " << error;
    EXPECT_EQ(lines.size(), 200001u);

    // Each block adds 99 + 100 x 999 lines: two fit, the third's inner repeat tips it over.
    std::string three;
    for (int i = 0; i < 3; ++i) three += "repeat 1000\nrepeat 100\nwait 0\nend\nend\n";
    std::istringstream blocks(three);
    lines.clear();
    EXPECT_FALSE(ScriptRunner::parse(blocks, lines, bad, error));
    EXPECT_EQ(bad, 12) << error;
}

// A bad line stops the run before the game has done anything: nothing from the lines before
// it happens (the picture is never written).
TEST(HeadlessHost, AScriptIsCheckedWholeBeforeItRuns) {
    const std::string dir = testsupport::tempDir("e2e-check");
    const std::string path = dir + "/script.txt";
    std::ofstream(path) << "wait 0.1\nshot " << dir << "/early.png\nwait forever\n";
    EXPECT_EQ(runHeadless("--writable " + dir + "/data " + path), 2);
    EXPECT_FALSE(fs::exists(dir + "/early.png"));
}
