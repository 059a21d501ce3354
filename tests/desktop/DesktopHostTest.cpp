// The desktop host's own rules: its command line, the 3:4 shape of its window, and what it
// tells the player on the terminal and in the window.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "DesktopOptions.h"
#include "GameWindow.h"
#include "HostServices.h"
#include "Pictures.h"

TEST(DesktopOptions, HelpExitsZeroAndABadOptionExitsTwoWithTheUsage) {
    struct Case { std::vector<const char*> args; int code; };
    const Case cases[] = {
        {{"--help"}, 0},
        {{"-h"}, 0},
        {{"--bogus"}, 2},
        {{"--record"}, 2},
        {{"--seed", "many"}, 2},
        {{"--size", "12"}, 2},
        {{"--record", "a.txt", "--replay", "b.txt"}, 2},
        {{"--record", "a.txt", "--seed", "7", "--verbose", "--size", "450x600"}, -1},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv = {"brindelle_desktop"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        DesktopOptions o;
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
        if (code == -1) {
            EXPECT_EQ(o.recordFile, "a.txt");
            EXPECT_EQ(o.seed, 7u);
            EXPECT_TRUE(o.seedGiven && o.verbose);
            EXPECT_EQ(o.width, 450);
        }
    }
}

TEST(GameWindowShape, TheGameGetsTheLargestCentredThreeByFourArea) {
    struct Case { int w, h; SDL_Rect want; };
    const Case cases[] = {
        {600, 800, {0, 0, 600, 800}},
        {900, 600, {225, 0, 450, 600}},     // a wide window: bars left and right
        {600, 1000, {0, 100, 600, 800}},    // a tall one: bars above and below
        {1920, 1080, {555, 0, 810, 1080}},  // full screen on a wide monitor
        {0, 800, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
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
        ASSERT_TRUE(window.open(600, 800, false)) << SDL_GetError();
        SDL_Window* raw = SDL_GetWindowFromID(window.id());
        int w = 0, h = 0, dw = 0, dh = 0;
        SDL_SetWindowSize(raw, 900, 830);  // mostly wider
        window.resized();
        window.sizes(w, h, dw, dh);
        EXPECT_EQ(w, 900);
        EXPECT_EQ(h, 1200);
        SDL_SetWindowSize(raw, 880, 600);  // mostly lower
        window.resized();
        window.sizes(w, h, dw, dh);
        EXPECT_EQ(w, 450);
        EXPECT_EQ(h, 600);
        const SDL_Rect s = window.surface();
        EXPECT_EQ(s.w * 4, s.h * 3);
    }
    SDL_Quit();
}

TEST(HostServicesOutput, HostCallsAreQuietByDefaultAndASharedPictureIsToldOnceWithItsPlace) {
    const std::string dir = testsupport::tempDir("desktop-share");
    std::ofstream(dir + "/Image_Save.png", std::ios::binary) << "\x89PNG not really a picture";
    HostServices host;
    host.writableDir = dir + "/";
    host.picturesDir = dir + "/Pictures/Brindelle";
    std::vector<std::string> notices;
    host.onShared = [&](const std::string& to) { notices.push_back(to); };

    testing::internal::CaptureStdout();
    host.say("a full-screen ad would show here (none on the desktop)");
    host.share("Image_Save.png");
    const std::string quiet = testing::internal::GetCapturedStdout();
    EXPECT_EQ(quiet.find("full-screen ad"), std::string::npos);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].rfind(host.picturesDir + "/Brindelle-", 0), 0u) << notices[0];
    EXPECT_TRUE(std::ifstream(notices[0]).good());
    size_t lines = 0;
    for (size_t at = quiet.find(notices[0]); at != std::string::npos; at = quiet.find(notices[0], at + 1)) ++lines;
    EXPECT_EQ(lines, 1u) << quiet;

    host.verbose = true;
    testing::internal::CaptureStdout();
    host.say("a full-screen ad would show here (none on the desktop)");
    EXPECT_NE(testing::internal::GetCapturedStdout().find("full-screen ad"), std::string::npos);
}
