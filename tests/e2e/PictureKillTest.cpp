// The headless host killed at random instants while it writes "Image_Save.png" over and over
// (the dress-up capture and the canvas's share, one after the other): after every kill the
// picture in the folder is a whole one. CI runs a few kills; BRINDELLE_KILLS=N runs more.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "Pictures.h"
#include "render/Image.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Into the room, the paint button (a capture), the share on the canvas (another), and again.
std::string writeScript(const std::string& dir) {
    const std::string path = dir + "/capture-and-share.txt";
    std::ofstream out(path);
    for (int i = 0; i < 400; ++i) out << "scene dressup_girl1\nwait 0.02\ntap 80 800\nwait 0.02\ntap 700 900\nwait 0.02\n";
    return path;
}

pid_t startHeadless(const std::string& script, const std::string& writable) {
    const std::string binary = std::string(BRINDELLE_BINARY_DIR) + "/brindelle_headless";
    std::string a0 = binary, a1 = "--writable", a2 = writable, a3 = script;
    char* argv[] = {a0.data(), a1.data(), a2.data(), a3.data(), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, binary.c_str(), &quiet, nullptr, argv, environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&quiet);
    return pid;
}

long killsFromEnvironment(long fallback) {
    const char* v = std::getenv("BRINDELLE_KILLS");
    return v && std::atol(v) > 0 ? std::atol(v) : fallback;
}

}  // namespace

TEST(PictureKill, KilledAtRandomInstantsOfTheCaptureAndTheShareThePictureIsWhole) {
    const std::string dir = testsupport::tempDir("picture-kills");
    const std::string script = writeScript(dir), writable = dir + "/data";
    const std::string picture = writable + "/Image_Save.png";
    std::mt19937 rng(20270101);
    const long rounds = killsFromEnvironment(8);
    for (long r = 0; r < rounds; ++r) {
        std::error_code none;
        const auto before = fs::last_write_time(picture, none);
        const pid_t pid = startHeadless(script, writable);
        ASSERT_GT(pid, 0);
        // From this run's first picture on, a kill meets a capture or a share under way most of
        // the time.
        for (int waited = 0; fs::last_write_time(picture, none) == before && waited < 6000; ++waited)
            std::this_thread::sleep_for(10ms);
        const int ms = std::uniform_int_distribution<int>(0, 1500)(rng);
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the host ended before the kill, status " << status;
        std::string why;
        const eng::Image img = eng::Image::load(picture, &why);
        EXPECT_EQ(img.width, 768) << "killed " << ms << " ms after this run's first picture: " << why;
        EXPECT_EQ(img.height, 1024);
    }
    std::printf("picture kills: %ld\n", rounds);
    fs::remove_all(dir);
}
