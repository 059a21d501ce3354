// A folder nothing can be written into or removed from, for this thread, even as root: its
// mode is made 0555 and, for as long as this lives, the thread gives up the capabilities that
// let root write past a folder's mode (capabilities belong to a thread on Linux; the game's
// files are written on the main thread). Everything comes back at the end.
#pragma once
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>

namespace testsupport {

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string dir) : dir_(std::move(dir)) {
        struct stat st {};
        stat(dir_.c_str(), &st);
        mode_ = st.st_mode & 07777;
        chmod(dir_.c_str(), 0555);
        capabilities(header_, had_, false);
        __user_cap_data_struct less[2] = {had_[0], had_[1]};
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            less[cap / 32].effective &= ~(1u << (cap % 32));
        capabilities(header_, less, true);
    }
    ~ReadOnlyFolder() {
        capabilities(header_, had_, true);
        chmod(dir_.c_str(), mode_);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    static void capabilities(__user_cap_header_struct& h, __user_cap_data_struct* d, bool set) {
        h = {_LINUX_CAPABILITY_VERSION_3, 0};
        syscall(set ? SYS_capset : SYS_capget, &h, d);
    }
    std::string dir_;
    mode_t mode_ = 0755;
    __user_cap_header_struct header_{};
    __user_cap_data_struct had_[2]{};
};

}  // namespace testsupport
