// The desktop host's own rules: its command line, the 3:4 shape of its window, and what it
// tells the player on the terminal and in the window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "DesktopApp.h"
#include "DesktopOptions.h"
#include "DesktopPlayer.h"
#include "GameWindow.h"
#include "HostServices.h"
#include "NamedPipe.h"
#include "Pictures.h"
#include "SessionRecorder.h"
#include "ScriptFile.h"
#include "base/Log.h"

TEST(DesktopOptions, HelpExitsZeroAndABadOptionExitsTwoWithTheUsage) {
    // The code is what the parser returns: 0 and 2 are exit codes, while -1 means that the options
    // were accepted and the program should go on.
    struct Case { std::vector<const char*> args; int code; };
    // The refused rows cover an unknown option, a missing value, text where a number belongs,
    // characters left over after a valid size, numbers out of range, and two options that exclude
    // each other.
    const Case cases[] = {
        {{"--help"}, 0},
        {{"-h"}, 0},
        {{"--bogus"}, 2},
        {{"--record"}, 2},
        {{"--seed", "many"}, 2},
        {{"--size", "12"}, 2},
        {{"--size", "600x800junk"}, 2},
        {{"--size", "90000x120000"}, 2},  // no window a screen cannot hold
        {{"--height", "99999999999"}, 2},
        {{"--seed", "-1"}, 2},
        {{"--record", "a.txt", "--replay", "b.txt"}, 2},
        {{"--record", "a.txt", "--seed", "7", "--verbose", "--size", "450x600"}, -1},
    };
    for (const Case& c : cases) {
        // The list starts with a program name, as the argv of main does.
        std::vector<const char*> argv = {"brindelle_desktop"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        // Fresh options for each case, so a value set by one row cannot make a later one pass.
        DesktopOptions o;
        // Both streams are captured, because help belongs on stdout and the usage after an error
        // on stderr. Both are also collected on every pass, since googletest allows only one open
        // capture per stream.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int code = parseDesktopOptions(int(argv.size()), argv.data(), o);
        const std::string out = testing::internal::GetCapturedStdout(), err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, c.code) << c.args[0];
        if (code == 0) {
            EXPECT_NE(out.find("usage: brindelle_desktop"), std::string::npos);
        } else if (code == 2) {
            EXPECT_NE(err.find("usage: brindelle_desktop"), std::string::npos);
        }
        // Only the last row expects -1, so these values are the ones given there.
        if (code == -1) {
            EXPECT_EQ(o.recordFile, "a.txt");
            EXPECT_EQ(o.seed, 7u);
            EXPECT_TRUE(o.seedGiven && o.verbose);
            EXPECT_EQ(o.width, 450);
        }
    }
}

// A recording may come from anyone: its "#!" line names the size, language and seed of the
// replay and nothing else, and the command line wins over it.
TEST(DesktopOptions, AReplayTakesOnlySizeLanguageAndSeedFromItsScriptAndTheCommandLineWins) {
    // The words stand for the script's "#!" line and args for the command line; the remaining
    // fields are the options expected once both are applied.
    struct Case {
        std::vector<std::string> words;
        std::vector<const char*> args;
        bool refused;
        int width, height;
        const char* language;
        unsigned seed;
    };
    const std::vector<std::string> recorded = {"--size", "450x600", "--lang", "fr", "--seed", "42"};
    // The size is taken or replaced as a whole: with --height 800 on the command line the recorded
    // 450x600 is dropped, leaving width 0 rather than 450. A refused line leaves nothing behind,
    // not even its valid part, so the row with --data still expects width 0. The seed 4294967296
    // is 2^32, one more than a 32-bit unsigned number can hold.
    const Case cases[] = {
        {recorded, {}, false, 450, 600, "fr", 42},
        {recorded, {"--lang", "de", "--seed", "7", "--height", "800"}, false, 0, 800, "de", 7},
        {recorded, {"--size", "300x400"}, false, 300, 400, "fr", 42},
        {{"--size", "450x600", "--data", "/etc"}, {}, true, 0, 0, "en", 0},
        {{"--record", "/home/someone/.profile"}, {}, true, 0, 0, "en", 0},
        {{"--size", "60000x80000"}, {}, true, 0, 0, "en", 0},
        {{"--size", "-450x600"}, {}, true, 0, 0, "en", 0},
        {{"--seed", "4294967296"}, {}, true, 0, 0, "en", 0},
        {{"--seed"}, {}, true, 0, 0, "en", 0},
    };
    for (const Case& c : cases) {
        // The words go straight to takeReplayOptions below, so the expectations do not depend on
        // what r.txt holds.
        std::vector<const char*> argv = {"brindelle_desktop", "--replay", "r.txt"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        DesktopOptions o;
        ASSERT_EQ(parseDesktopOptions(int(argv.size()), argv.data(), o), -1);
        // Set between the two calls and without touching languageGiven, so a recorded "fr" can
        // still replace it, while the refused rows have a fixed value to compare with.
        if (!o.languageGiven) o.language = "en";  // the device's language, whatever this machine's is
        // An empty result means that the words were accepted; otherwise it is the reason for the
        // refusal.
        const std::string why = takeReplayOptions(c.words, o);
        EXPECT_EQ(!why.empty(), c.refused) << c.words[0] << ": " << why;
        EXPECT_EQ(o.width, c.width) << c.words[0];
        EXPECT_EQ(o.height, c.height) << c.words[0];
        EXPECT_EQ(o.language, c.language) << c.words[0];
        EXPECT_EQ(o.seed, c.seed) << c.words[0];
        EXPECT_TRUE(o.dataDir.find("/etc") == std::string::npos && o.recordFile.empty());
    }
}

// The shots and dumps of a replayed recording: only names inside the folder they are given,
// and a link already in that folder leads nowhere else.
TEST(DesktopOptions, AReplayedScriptWritesOnlyInsideItsFolder) {
    const std::string root = testsupport::tempDir("confined"), out = root + "/out";
    std::filesystem::create_directories(out + "/shots");
    std::filesystem::create_directories(root + "/elsewhere");
    std::filesystem::create_directory_symlink(root + "/elsewhere", out + "/lnk");
    std::filesystem::create_directory_symlink(out + "/shots", out + "/inner");
    struct Case { std::string dir, file; bool confined; std::string want; };
    const Case cases[] = {
        {out, "a.png", true, out + "/a.png"},
        {out, "shots/a.png", true, out + "/shots/a.png"},
        {"", "a.png", true, "a.png"},
        {out, "/home/someone/.profile", true, ""},
        {out, "../a.png", true, ""},
        {out, "shots/../../a.png", true, ""},
        {"", "..", true, ""},
        {out, "a..b.png", true, out + "/a..b.png"},
        {out, "lnk/x.png", true, ""},                        // a link out of the folder
        {out, "inner/x.png", true, out + "/inner/x.png"},    // a link that stays inside
        {out, "missing/x.png", true, ""},
        {out, "/tmp/a.png", false, "/tmp/a.png"},  // the headless host's own scripts may
        {out, "../a.png", false, out + "/../a.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(script::outputPath(c.dir, c.file, c.confined), c.want) << c.dir << " " << c.file;
    std::filesystem::remove_all(root);
}

TEST(GameWindowShape, TheGameGetsTheLargestCentredThreeByFourArea) {
    struct Case { int w, h; SDL_Rect want; };
    // At 900 x 600 the height decides: 600 * 3 / 4 is 450 wide, and half of the 450 left over
    // gives x = 225. At 600 x 1000 the width decides: 800 high, with 200 to spare, so y = 100. A
    // window without width gives an empty area at the origin, not one centred along its height.
    const Case cases[] = {
        {600, 800, {0, 0, 600, 800}},
        {900, 600, {225, 0, 450, 600}},     // a wide window: bars left and right
        {600, 1000, {0, 100, 600, 800}},    // a tall one: bars above and below
        {1920, 1080, {555, 0, 810, 1080}},  // full screen on a wide monitor
        {0, 800, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // The fields are compared one by one because SDL_Rect is a plain C struct without an
        // equality operator.
        const SDL_Rect r = GameWindow::fit(c.w, c.h);
        EXPECT_EQ(r.x, c.want.x) << c.w << "x" << c.h;
        EXPECT_EQ(r.y, c.want.y) << c.w << "x" << c.h;
        EXPECT_EQ(r.w, c.want.w) << c.w << "x" << c.h;
        EXPECT_EQ(r.h, c.want.h) << c.w << "x" << c.h;
    }
}

TEST(GameWindowShape, AResizedWindowGoesBackToThreeByFourAlongTheSideDraggedMost) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        GameWindow window;
        // Sizes that fit the offscreen driver's 1024 x 768 screen.
        ASSERT_TRUE(window.open(300, 400, false)) << SDL_GetError();
        SDL_Window* raw = SDL_GetWindowFromID(window.id());
        // Each step from the size before it; a side that is no whole number of 3 x 4 steps
        // gives way to the nearest size below that is.
        struct Step {
            int w, h, wantW, wantH;
        };
        const Step steps[] = {
            {450, 430, 450, 600},  // mostly wider
            {440, 300, 225, 300},  // mostly lower
            {451, 500, 450, 600},  // mostly wider, by no whole step
            {449, 699, 522, 696},  // mostly higher, by no whole step
        };
        int w = 0, h = 0, dw = 0, dh = 0;
        for (const Step& step : steps) {
            SDL_SetWindowSize(raw, step.w, step.h);
            window.resized();
            window.sizes(w, h, dw, dh);
            EXPECT_EQ(w, step.wantW) << step.w << "x" << step.h;
            EXPECT_EQ(h, step.wantH) << step.w << "x" << step.h;
            const SDL_Rect s = window.surface();
            EXPECT_EQ(s.w * 4, s.h * 3) << step.w << "x" << step.h;
        }
        // Dragged wider than the screen allows at 3:4: the window stops at the screen's height.
        SDL_Rect screen{};
        ASSERT_EQ(SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(raw), &screen), 0) << SDL_GetError();
        SDL_SetWindowSize(raw, screen.h * 2, 600);
        window.resized();
        window.sizes(w, h, dw, dh);
        EXPECT_EQ(h, GameWindow::fit(screen.w, screen.h).h) << "on a screen of " << screen.w << "x" << screen.h;
        EXPECT_EQ(w * 4, h * 3);
    }
    SDL_Quit();
}

TEST(HostServicesOutput, HostCallsAreQuietByDefaultAndASharedPictureIsToldOnceWithItsPlace) {
    const std::string dir = testsupport::tempDir("desktop-share");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // share looks for it.
    std::ofstream(dir + "/Image_Save.png", std::ios::binary) << "\x89PNG not really a picture";
    HostServices host;
    // This folder ends in a slash and picturesDir does not, which is why the path expected below
    // adds its own.
    host.writableDir = dir + "/";
    host.picturesDir = dir + "/Pictures/Brindelle";
    std::vector<std::string> notices;
    host.onShared = [&](const std::string& to) { notices.push_back(to); };

    // One capture spans both calls, so the text can show that say printed nothing while share did.
    testing::internal::CaptureStdout();
    host.say("a full-screen ad would show here (none on the desktop)");
    host.share("Image_Save.png");
    const std::string quiet = testing::internal::GetCapturedStdout();
    EXPECT_EQ(quiet.find("full-screen ad"), std::string::npos);
    // An assertion rather than an expectation, because notices[0] is read right after it.
    ASSERT_EQ(notices.size(), 1u);
    // rfind from position 0 finds the text only at the very start, so this checks the folder and
    // the file name's prefix and leaves the rest of the name open.
    EXPECT_EQ(notices[0].rfind(host.picturesDir + "/Brindelle-", 0), 0u) << notices[0];
    EXPECT_TRUE(std::ifstream(notices[0]).good());
    size_t lines = 0;
    // Counts how often the path occurs in the output. Each search starts one character after the
    // last hit, or it would find the same one for ever.
    for (size_t at = quiet.find(notices[0]); at != std::string::npos; at = quiet.find(notices[0], at + 1)) ++lines;
    EXPECT_EQ(lines, 1u) << quiet;

    // The same message again with only verbose changed, so the flag alone accounts for the
    // difference.
    host.verbose = true;
    testing::internal::CaptureStdout();
    host.say("a full-screen ad would show here (none on the desktop)");
    EXPECT_NE(testing::internal::GetCapturedStdout().find("full-screen ad"), std::string::npos);
}

namespace {
int linesStartingWith(const std::string& text, const std::string& start) {
    int n = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) n += line.rfind(start, 0) == 0;
    return n;
}
}  // namespace

TEST(DesktopTerminal, TheHelpPrintsWithoutADisplay) {
    int code = -1;
    const std::string out = commandOutput("env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(BRINDELLE_BINARY_DIR) +
                                              "/brindelle_desktop --help 2>&1",
                                          &code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(out.rfind("usage: brindelle_desktop", 0), 0u) << out;
}

// Where there is no sound card the sound library has a line for every step that failed; the
// player gets the game's one line, and --verbose all of them.
TEST(DesktopTerminal, TheSoundLibrarysOwnMessagesShowOnlyWithVerbose) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto startWithSound = [](bool verbose) {
        DesktopOptions o = testWindowOptions(testsupport::tempDir("desktop-sound"), "en", 300, 400);
        o.sound = true;
        o.verbose = verbose;
        testing::internal::CaptureStderr();
        {
            DesktopApp app(o);
            EXPECT_EQ(app.start(), 0);
            app.step(2);
        }
        return testing::internal::GetCapturedStderr();
    };
    const std::string quiet = startWithSound(false);
    EXPECT_EQ(linesStartingWith(quiet, "ALSA lib"), 0) << quiet;
    EXPECT_LE(linesStartingWith(quiet, "Audio: no sound"), 1) << quiet;
    const std::string verbose = startWithSound(true);
    if (quiet.find("Audio: no sound (cannot open a device: ALSA") != std::string::npos) {
        EXPECT_GT(linesStartingWith(verbose, "ALSA lib"), 0) << verbose;
    }
    eng::logcapture::clear();  // the game's log outlives a run in this process
}

// The head's replay commands paste into a shell as they stand, whatever the folder is called.
TEST(SessionRecorderHead, TheReplayCommandsNameTheRecordingAsOneShellWord) {
    for (const char* folder : {"plain", "with space", "it's here", "caf\xc3\xa9 \"q\" $HOME"}) {
        SCOPED_TRACE(folder);
        const std::string dir = testsupport::tempDir("recorder-head") + "/" + folder;
        std::filesystem::create_directories(dir);
        const std::string path = dir + "/session.txt";
        {
            SessionRecorder r;
            ASSERT_TRUE(r.open(path, 300, 400, "en", 7));
        }
        std::ifstream in(path);
        std::string head((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string key = "--replay ";
        const size_t at = head.find(key);
        ASSERT_NE(at, std::string::npos) << head;
        const std::string word = head.substr(at + key.size(), head.find('\n', at) - at - key.size());
        int code = -1;
        EXPECT_EQ(commandOutput("printf %s " + word, &code), path) << word;
        EXPECT_EQ(code, 0);
        EXPECT_NE(head.find("--shots DIR " + word + "   (the last screen"), std::string::npos) << head;
    }
}

// A named pipe where the desktop host reads the picture to share or appends to its analytics
// log: neither waits for a writer or a reader that never comes.
TEST(HostServicesOutput, ANamedPipeInTheWritableFolderHoldsNothingUp) {
    const std::string dir = testsupport::tempDir("desktop-pipes");
    HostServices host;
    host.writableDir = dir + "/";
    host.picturesDir = dir + "/Pictures/Brindelle";
    host.analyticsLog = dir + "/analytics.log";
    testsupport::NamedPipeWatch picture(dir + "/Image_Save.png"), log(host.analyticsLog);
    ASSERT_TRUE(picture.made() && log.made());
    testing::internal::CaptureStdout();
    host.share("Image_Save.png");
    host.analytics("sendScreen", "Brindelle_Design");
    const std::string told = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(picture.stop()) << "the share waited on the pipe";
    EXPECT_FALSE(log.stop()) << "the analytics log waited on the pipe";
    EXPECT_NE(told.find("nothing to share"), std::string::npos) << told;
    std::filesystem::remove_all(dir);
}

