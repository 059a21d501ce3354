/*
 * Finds assets by trying an ordered list of directories, and reads and writes whole files through
 * POSIX calls. Stored directories end in a slash, so a lookup only has to append the file name.
 * Lookup and reading are separate steps: fullPathFor() gives a path or "", and readFile() opens a
 * path without consulting the search list. writeFileAtomic() needs the target's folder to exist
 * already; writablePath() tries to create the writable one.
 */
#include "platform/FileUtils.h"

#include <cerrno>
#include <cstring>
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

bool FileUtils::readFile(const std::string& path, std::string& out, std::string* why, size_t maxBytes) {
    out.clear();
    auto fail = [&](const std::string& reason) {
        if (why) *why = reason;
        out.clear();
        return false;
    };
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(std::strerror(errno));
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(S_ISDIR(st.st_mode) ? "a directory, not a file" : "not a regular file");
    }
    if (size_t(st.st_size) > maxBytes) {
        ::close(fd);
        return fail("larger than " + std::to_string(maxBytes) + " bytes");
    }
    // Only a size hint: the loop below reads until end of file.
    out.reserve(size_t(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved first because close() may overwrite errno.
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
    std::string tmp = path + ".tmpXXXXXX";
    // mkstemp() fills in the X's in place, so tmp then holds the real name for rename() and
    // unlink().
    int fd = mkstemp(tmp.data());
    if (fd < 0) {
        log("FileUtils: cannot create a temporary file for '%s': %s", path.c_str(),
            std::strerror(errno));
        return false;
    }
    // mkstemp() creates the file private to its owner, hence the chmod. The fsync must precede the
    // rename, or a crash could leave the final name on incomplete data.
    bool ok = writeAll(fd, data) && fchmod(fd, 0644) == 0 && fsync(fd) == 0;
    // close() comes first in the expression so the descriptor is released even after a failed
    // write.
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
