#include "platform/FileUtils.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Log.h"

namespace eng {

namespace {

// An empty directory stays empty instead of becoming "/", so names joined to it remain relative to
// the working directory.
std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

// "a/b.txt" gives "a", "b.txt" gives "." and "/b.txt" gives "/".
std::string parentDir(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// mkdir -p: every missing component is created; an existing directory is fine.
bool makeDirs(const std::string& dir) {
    if (dir.empty()) return false;
    // Starting at 1 keeps a leading slash from yielding an empty component: "/a/b" makes "/a" at i
    // = 2 and "/a/b" at i = 4.
    for (size_t i = 1; i <= dir.size(); ++i) {
        if (i != dir.size() && dir[i] != '/') continue;
        std::string part = dir.substr(0, i);
        if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    // mkdir() also reports EEXIST when a plain file has the name, so only this check proves a
    // directory is there.
    struct stat st {};
    return stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Why a path that exists is not something to read as a file.
std::string notAFile(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory, not a file";
    if (S_ISFIFO(mode)) return "a named pipe, not a file";
    if (S_ISSOCK(mode)) return "a socket, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a file";
    return "not a regular file";
}

// What a write killed between its temporary and the rename left: "<name>.tmpXXXXXX" beside
// the target, older than any write still going on.
void removeStaleTemporaries(const std::string& path) {
    const std::string dir = parentDir(path);
    const std::string prefix = path.substr(path.find_last_of('/') + 1) + ".tmp";
    DIR* d = opendir(dir.c_str());
    if (!d) return;
    const time_t now = time(nullptr);
    while (const dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string stale = dir + "/" + name;
        struct stat st {};
        if (lstat(stale.c_str(), &st) == 0 && S_ISREG(st.st_mode) && now - st.st_mtime > 60) ::unlink(stale.c_str());
    }
    closedir(d);
}

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        // write() may take only part of the data; the next round continues after the bytes already
        // accepted.
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

void FileUtils::addSearchPath(const std::string& dir) {
    searchPaths_.push_back(withSlash(dir));
}

void FileUtils::setSearchPaths(std::vector<std::string> dirs) {
    searchPaths_.clear();
    for (auto& d : dirs) addSearchPath(d);
}

std::string FileUtils::fullPathFor(const std::string& fileName) const {
    if (fileName.empty()) return "";
    if (fileName.front() == '/') return exists(fileName) ? fileName : "";
    // The first match wins, so a file in an earlier directory hides its namesakes in later ones.
    for (const auto& dir : searchPaths_) {
        std::string candidate = dir + fileName;
        if (exists(candidate)) return candidate;
    }
    return "";
}

// True for directories too.
bool FileUtils::exists(const std::string& path) {
    struct stat st {};
    return !path.empty() && stat(path.c_str(), &st) == 0;
}

bool FileUtils::makeDirectories(const std::string& dir) { return makeDirs(dir); }

void FileUtils::setWritablePath(const std::string& dir) {
    writable_ = withSlash(dir);
}

std::string FileUtils::writablePath() const {
    // A fresh install has no writable directory yet; the first one to ask creates it.
    if (!writable_.empty() && !makeDirs(writable_.substr(0, writable_.size() - 1)))
        log("FileUtils: cannot create writable directory '%s': %s", writable_.c_str(),
            std::strerror(errno));
    return writable_;
}

bool FileUtils::isRegularFile(const std::string& path, std::string* why) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) {
        if (why) *why = std::strerror(errno);
        return false;
    }
    if (S_ISREG(st.st_mode)) return true;
    if (why) *why = notAFile(st.st_mode);
    return false;
}

bool FileUtils::readFile(const std::string& path, std::string& out, std::string* why, size_t maxBytes) {
    out.clear();
    auto fail = [&](const std::string& reason) {
        if (why) *why = reason;
        out.clear();
        return false;
    };
    // Non-blocking, so that a named pipe in the file's place cannot hold the game until
    // someone writes into it: the open returns at once and the check below turns it away.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return fail(std::strerror(errno));
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(notAFile(st.st_mode));
    }
    if (size_t(st.st_size) > maxBytes) {
        ::close(fd);
        return fail("larger than " + std::to_string(maxBytes) + " bytes");
    }
    out.reserve(size_t(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            return fail(std::string("read error: ") + std::strerror(err));
        }
        if (n == 0) break;
        // The file may grow while we read it: the cap holds all the same.
        if (out.size() + size_t(n) > maxBytes) {
            ::close(fd);
            return fail("larger than " + std::to_string(maxBytes) + " bytes");
        }
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

bool FileUtils::writeFileAtomic(const std::string& path, const std::string& data) {
    // The temporary file sits beside the target so rename() stays within one filesystem.
    removeStaleTemporaries(path);
    std::string tmp = path + ".tmpXXXXXX";
    int fd = mkstemp(tmp.data());
    if (fd < 0) {
        log("FileUtils: cannot create a temporary file for '%s': %s", path.c_str(),
            std::strerror(errno));
        return false;
    }
    bool ok = writeAll(fd, data) && fchmod(fd, 0644) == 0 && fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        log("FileUtils: writing '%s' failed: %s", path.c_str(), std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename is only durable once the directory entry itself reaches the disk.
    int dirFd = ::open(parentDir(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

}  // namespace eng
