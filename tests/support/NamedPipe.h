// A named pipe put where the game expects a file, and a watch that tells whether anything got
// stuck opening it. Opening a pipe waits for its other end: the watch plays that end now and
// then, writer and reader in turn, which lets a stuck open go (so a test fails, it does not
// hang) and shows that one was stuck.
#pragma once
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace testsupport {

class NamedPipeWatch {
public:
    explicit NamedPipeWatch(std::string path) : path_(std::move(path)) {
        made_ = mkfifo(path_.c_str(), 0644) == 0;
        watcher_ = std::thread([this] {
            while (!stop_) {
                std::this_thread::sleep_for(std::chrono::milliseconds(250));
                // A reader held up: a writer's non-blocking open succeeds only while one waits.
                int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                struct stat st {};  // the pipe may have been moved away and a file made in its place
                if (fd >= 0 && fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode)) held_ = true;
                if (fd >= 0) ::close(fd);
                // A writer held up: a reader lets it go, and what it writes shows it was there.
                fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd < 0) continue;
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                char byte;
                if (fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode) && ::read(fd, &byte, 1) > 0) held_ = true;
                ::close(fd);
            }
        });
    }
    ~NamedPipeWatch() { stop(); }
    bool made() const { return made_; }
    // Ends the watch; true when something was found waiting on the pipe.
    bool stop() {
        stop_ = true;
        if (watcher_.joinable()) watcher_.join();
        return held_;
    }

private:
    std::string path_;
    bool made_ = false;
    std::atomic<bool> stop_{false}, held_{false};
    std::thread watcher_;
};

}  // namespace testsupport
