// The desktop window on a real X server (Xvfb), with and without a window manager (openbox),
// looked at from outside as a desktop sees it: its title with xprop, its place with xwininfo,
// an outside resize with xdotool. Where those programs are not installed the tests skip, with
// a line saying what is missing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "DesktopApp.h"
#include "DesktopPlayer.h"
#include "Pictures.h"

// Last: Xlib's macros (None, Bool) would break the test framework's headers.
#include <SDL_syswm.h>

namespace {

constexpr int kScreenW = 1280, kScreenH = 1024;
// The user's pictures folder, with a name that is not ASCII: it shows in the share's notice.
const std::string kPictures = "/Bilder f\xc3\xbcr Br\xc3\xa4ute";

bool installed(const char* program) {
    const std::string cmd = std::string("command -v ") + program + " > /dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

// The outside programs talk to the X server; one that stops answering must not stop the test.
std::string output(const std::string& cmd) { return commandOutput("timeout 10 " + cmd + " 2>/dev/null"); }

// A test that waits on the X server or the window manager for good (a map the window manager
// never answers blocks inside SDL) fails with a line of its own, long before the test runner's
// limit, and takes its server along so that nothing holds the runner's output open.
constexpr unsigned kWatchdogSeconds = 90;
volatile pid_t gChildren[2] = {-1, -1};

void onWatchdog(int) {
    static const char line[] = "the X server or the window manager did not answer for 90 s: the test gives up\n";
    (void)!write(2, line, sizeof line - 1);
    for (pid_t p : gChildren)
        if (p > 0) kill(p, SIGKILL);
    _exit(3);
}

bool windowManagerUp() {
    return output("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") != std::string::npos;
}

// The number after "key" in xwininfo's or xprop's text (-1 if it is not there).
int numberAfter(const std::string& text, const std::string& key, size_t skip = 0) {
    size_t at = text.find(key);
    if (at == std::string::npos) return -1;
    std::istringstream in(text.substr(at + key.size()));
    int v = -1;
    char comma = 0;
    for (size_t i = 0; i <= skip; ++i) {
        if (i > 0) in >> comma;
        in >> v;
    }
    return in ? v : -1;
}

// An Xvfb of its own (the server picks a free display number) and, if asked, openbox on it.
class VirtualDisplay {
public:
    bool start(bool windowManager) {
        int fds[2];
        if (pipe(fds) != 0) return false;
        server_ = fork();
        if (server_ == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]), screen = std::to_string(kScreenW) + "x" +
                                                                     std::to_string(kScreenH) + "x24";
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        gChildren[0] = server_;
        // The server writes its number and then a line break, in two writes: the pipe stays
        // open until the line break, or the second write fails and the server stops (a busy
        // machine wakes the reader between the two).
        std::string number;
        char c = 0;
        for (;;) {
            const ssize_t n = read(fds[0], &c, 1);
            if (n < 0 && errno == EINTR) continue;
            if (n != 1 || c == '\n') break;
            number += c;
        }
        close(fds[0]);
        if (server_ < 0 || number.empty() || c != '\n') return false;
        display_ = ":" + number;
        setenv("DISPLAY", display_.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        if (windowManager && !startWindowManager()) {
            std::printf("openbox did not take the screen of %s within 20 s\n", display_.c_str());
            return false;
        }
        return true;
    }
    ~VirtualDisplay() {
        for (pid_t p : {wm_, server_})
            if (p > 0) {
                kill(p, SIGTERM);
                waitpid(p, nullptr, 0);
            }
        gChildren[0] = -1;
        gChildren[1] = -1;
        unsetenv("DISPLAY");
    }

private:
    // openbox takes the screen when it owns the window manager's selection. On a busy machine
    // it sometimes cannot open a display the server has only just announced, and stops: it is
    // started again. The game's window must not be mapped while openbox is still taking over.
    bool startWindowManager() {
        for (int i = 0; i < 400; ++i) {
            if (wm_ > 0 && waitpid(wm_, nullptr, WNOHANG) == wm_) wm_ = -1;
            if (wm_ <= 0) {
                wm_ = fork();
                if (wm_ == 0) {
                    execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
                    _exit(127);
                }
                gChildren[1] = wm_;
            }
            if (windowManagerUp()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    pid_t server_ = -1, wm_ = -1;
    std::string display_;
};

class X11Window : public testing::Test {
protected:
    // Starts the game in a 450 x 600 window on a display of its own; false (the test skipped)
    // where the programs it needs are missing.
    bool startGame(bool windowManager) {
        for (const char* p : {"Xvfb", "xprop", "xwininfo", "xdotool"})
            if (!installed(p)) {
                std::printf("skipped: %s is not installed (Debian: xvfb, x11-utils, xdotool)\n", p);
                return false;
            }
        if (windowManager && !installed("openbox")) {
            std::printf("skipped: openbox is not installed\n");
            return false;
        }
        signal(SIGALRM, onWatchdog);
        alarm(kWatchdogSeconds);
        if (!display_.start(windowManager)) {
            ADD_FAILURE() << "no virtual display to test on";
            return false;
        }
        dir_ = testsupport::tempDir("x11-window");
        setenv("XDG_PICTURES_DIR", (dir_ + kPictures).c_str(), 1);
        app_ = std::make_unique<DesktopApp>(testWindowOptions(dir_ + "/data", "en", 450, 600));
        EXPECT_EQ(app_->start(), 0);
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        EXPECT_TRUE(SDL_GetWindowWMInfo(SDL_GetWindowFromID(app_->windowId()), &info)) << SDL_GetError();
        xid_ = std::to_string(info.info.x11.window);
        settle(30);
        return !HasFailure();
    }
    // Frames with a little real time between them, for the X server and the window manager.
    void settle(int frames) {
        for (int i = 0; i < frames; ++i) {
            app_->step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    void TearDown() override {
        if (app_) app_->finish();
        alarm(0);
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("XDG_PICTURES_DIR");
    }

    // The whole window as the screen shows it, frame included.
    SDL_Rect outerBox() {
        const std::string info = output("xwininfo -id " + xid_);
        const std::string extents = output("xprop -id " + xid_ + " _NET_FRAME_EXTENTS");
        const int left = std::max(0, numberAfter(extents, "=", 0)), right = std::max(0, numberAfter(extents, "=", 1));
        const int top = std::max(0, numberAfter(extents, "=", 2)), bottom = std::max(0, numberAfter(extents, "=", 3));
        return {numberAfter(info, "Absolute upper-left X:") - left, numberAfter(info, "Absolute upper-left Y:") - top,
                numberAfter(info, "Width:") + left + right, numberAfter(info, "Height:") + top + bottom};
    }

    void growPastTheScreen();

    VirtualDisplay display_;
    std::string dir_, xid_;
    std::unique_ptr<DesktopApp> app_;
};

}  // namespace

TEST_F(X11Window, TheShareNoticeShowsInTheTitleBarInUtf8) {
    if (!startGame(false)) GTEST_SKIP();
    Player p(*app_);
    p.click("play_portrait.png");
    p.click("defaultbtn.png", 80);  // the panel opens
    p.click("btn_Share.png", 5);
    SDL_Window* window = SDL_GetWindowFromID(app_->windowId());
    for (int i = 0; i < 120 && std::string(SDL_GetWindowTitle(window)) == "Brindelle"; ++i) settle(1);
    settle(5);
    const std::string want = "\"Brindelle \xe2\x80\x94 picture saved as " + dir_ + kPictures + "/Brindelle/Brindelle-";
    const std::string names = output("xprop -id " + xid_ + " WM_NAME _NET_WM_NAME");
    EXPECT_NE(names.find("_NET_WM_NAME(UTF8_STRING) = " + want), std::string::npos) << names;
    EXPECT_NE(names.find("WM_NAME(UTF-8) = " + want), std::string::npos) << names;
}

// Grown by someone else to 768 x 1024 at its old top-left (a 450 x 600 window centred on a
// 1024-pixel-high screen), the window comes back whole onto the screen, its frame included,
// as large as the screen lets it and still 3:4.
void X11Window::growPastTheScreen() {
    output("xdotool windowsize " + xid_ + " 768 1024");
    settle(60);
    const SDL_Rect box = outerBox();
    EXPECT_GE(box.x, 0);
    EXPECT_GE(box.y, 0);
    EXPECT_LE(box.x + box.w, kScreenW) << "x " << box.x << " width " << box.w;
    EXPECT_LE(box.y + box.h, kScreenH) << "y " << box.y << " height " << box.h;
    int w = 0, h = 0;
    app_->windowSize(w, h);
    EXPECT_EQ(w * 4, h * 3) << w << "x" << h;
    EXPECT_GT(h, 900) << "the window grew as far as the screen lets it";
}

TEST_F(X11Window, AWindowGrownPastTheScreenComesBackWholeOntoItWithoutAWindowManager) {
    if (!startGame(false)) GTEST_SKIP();
    growPastTheScreen();
}

TEST_F(X11Window, AWindowGrownPastTheScreenComesBackWholeOntoItFrameIncluded) {
    if (!startGame(true)) GTEST_SKIP();
    growPastTheScreen();
}
