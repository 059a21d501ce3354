// A session played through the desktop host's input path (SDL events pushed to an offscreen
// window) and recorded, then replayed by the headless host: the same scene, the same shared
// state and the same screen, pixel for pixel.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "DesktopApp.h"
#include "DesktopPlayer.h"
#include "Pictures.h"
#include "brindelle.h"
#include "render/Image.h"

namespace {

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Pixels whose colour differs; every pixel when the sizes differ.
int differingPixels(const eng::Image& a, const eng::Image& b) {
    if (a.width != b.width || a.height != b.height || a.rgba.size() != b.rgba.size()) return a.width * a.height;
    int differ = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4)
        differ += a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] || a.rgba[i + 2] != b.rgba[i + 2];
    return differ;
}

int runHeadless(const std::string& args) {
    const std::string cmd = std::string(BRINDELLE_BINARY_DIR) + "/brindelle_headless " + args + " > /dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}


}  // namespace

TEST(RecordAndReplay, ASessionInTheWindowReplaysHeadlessToTheSameSceneStateAndScreen) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::string dir = testsupport::tempDir("record");
    DesktopOptions o = testWindowOptions(dir + "/desktop-data", "de", 600, 800);
    o.recordFile = dir + "/session.txt";  // no --seed: the recording must write the one it drew
    DesktopApp app(o);
    ASSERT_EQ(app.start(), 0);
    Player p(app);

    p.frames(30);
    p.click("play_portrait.png");
    p.click("play.png");
    p.click("next.png", 20);
    p.click("character2.png");
    p.key(SDLK_ESCAPE);  // the back key: to character selection, and back to Ruby
    p.frames(30);
    p.click("next.png", 20);
    p.click("character2.png");
    p.click("bath2.png");

    // Two fingers of a touch screen at once, on nothing.
    p.finger(SDL_FINGERDOWN, 7, 700, 100);
    p.finger(SDL_FINGERDOWN, 8, 720, 120);
    p.frames(2);
    p.finger(SDL_FINGERUP, 7, 700, 100);
    p.finger(SDL_FINGERUP, 8, 720, 120);
    p.frames(3);

    // The bath cream carried into the tub, several moves within one frame, then the pouring.
    p.button(SDL_MOUSEBUTTONDOWN, 167, 875);
    p.frames(1);
    for (float y = 860; y > 250; y -= 40) {
        p.motion(167 + (875 - y) * 0.3f, y);
        p.motion(170 + (875 - y) * 0.3f, y - 20);
        p.frames(1);
    }
    p.button(SDL_MOUSEBUTTONUP, 360, 250);
    p.frames(150);

    // Away and back while nothing is held.
    p.focus(false);
    p.frames(5);
    p.focus(true);
    p.frames(10);

    // The shower sprays its random particles while held.
    p.button(SDL_MOUSEBUTTONDOWN, 48, 773);
    p.frames(1);
    for (int i = 0; i < 12; ++i) {
        p.motion(120 + 20 * float(i), 760 + 4 * float(i));
        p.frames(2);
    }
    p.frames(40);

    const std::string scene = brindelle_debug_scene_json();
    const std::string state = brindelle_debug_state_json();
    ASSERT_TRUE(app.saveShot(dir + "/desktop.png"));
    app.finish();

    // The recording names the seed it used and writes events as they came.
    const std::string recording = readAll(o.recordFile);
    EXPECT_NE(recording.find("#! --size 600x800 --lang de --seed " + std::to_string(app.seed())), std::string::npos)
        << recording.substr(0, 400);
    EXPECT_NE(recording.find("\nback\n"), std::string::npos);
    EXPECT_NE(recording.find("\nbackground\n"), std::string::npos);
    EXPECT_NE(recording.find("\nforeground\n"), std::string::npos);
    EXPECT_NE(recording.find("\ntouches began 1 "), std::string::npos);
    EXPECT_NE(recording.find("\ntouches ended 2 "), std::string::npos);

    const std::string replay = dir + "/replay.txt";
    std::ofstream(replay) << recording << "dump scene.json\nstate state.json\nshot headless.png\n";
    ASSERT_EQ(runHeadless("--writable " + dir + "/headless-data --shots " + dir + " " + replay), 0) << replay;

    EXPECT_EQ(readAll(dir + "/scene.json"), scene + "\n");
    EXPECT_EQ(readAll(dir + "/state.json"), state + "\n");
    const eng::Image a = eng::Image::load(dir + "/desktop.png");
    ASSERT_EQ(a.width, 600);
    EXPECT_EQ(differingPixels(a, eng::Image::load(dir + "/headless.png")), 0)
        << "pixels that differ between " << dir << "/desktop.png and headless.png";

    // The recording as it stands, replayed as its head says: the folder gets the last screen.
    EXPECT_NE(recording.find("--shots DIR " + o.recordFile + "   (the last screen lands in DIR/final.png)"),
              std::string::npos)
        << recording.substr(0, 400);
    ASSERT_EQ(runHeadless("--writable " + dir + "/headless-data2 --shots " + dir + "/bug " + o.recordFile), 0);
    EXPECT_EQ(differingPixels(a, eng::Image::load(dir + "/bug/final.png")), 0)
        << "pixels that differ between " << dir << "/desktop.png and bug/final.png";
}

// A replay is someone else's session: its shares stay in its own data folder and add nothing
// to the player's pictures.
TEST(RecordAndReplay, AReplaysSharesAddNothingToThePicturesFolder) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::string dir = testsupport::tempDir("replay-share");
    setenv("XDG_PICTURES_DIR", (dir + "/Pictures").c_str(), 1);
    std::ofstream(dir + "/shares.txt") << "scene Design\nwait 0.2\ntap 700 900\nwait 0.2\ntap 700 900\nwait 0.2\n";
    DesktopOptions o;
    o.assetDir = BRINDELLE_ASSET_DIR;
    o.dataDir = dir + "/data";
    o.sound = false;
    o.replayFile = dir + "/shares.txt";
    o.frames = 0;
    DesktopApp app(o);
    testing::internal::CaptureStdout();
    ASSERT_EQ(app.start(), 0);
    EXPECT_EQ(app.run(), 0);
    app.finish();
    const std::string told = testing::internal::GetCapturedStdout();
    unsetenv("XDG_PICTURES_DIR");
    EXPECT_NE(told.find("a replay saves no shared picture"), std::string::npos) << told;
    EXPECT_FALSE(eng::Image::load(dir + "/data/Image_Save.png").empty()) << "the share wrote its picture";
    EXPECT_FALSE(std::filesystem::exists(dir + "/Pictures/Brindelle")) << told;
}
