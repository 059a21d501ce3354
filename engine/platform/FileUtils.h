// Asset search paths, the writable directory and small file helpers.
#pragma once
#include <string>
#include <vector>

namespace eng {

class FileUtils {
public:
    void addSearchPath(const std::string& dir);
    void setSearchPaths(std::vector<std::string> dirs);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // The first existing search-path file of that name; an absolute path that exists is kept;
    // "" when nothing is found.
    std::string fullPathFor(const std::string& fileName) const;
    static bool exists(const std::string& path);

    // mkdir -p: every missing folder of `dir` is made; true when it is a folder afterwards.
    static bool makeDirectories(const std::string& dir);

    // Ends with '/'. Created on first use if missing.
    void setWritablePath(const std::string& dir);
    std::string writablePath() const;

    // The path names a regular file (after symbolic links); false with `why` for a missing
    // path, a directory or a named pipe. Look with it before handing a path to a library that
    // opens the file itself: a named pipe would hold that open until someone writes into it.
    static bool isRegularFile(const std::string& path, std::string* why = nullptr);
    // The whole file. False with `why` (the system's reason) when it cannot be opened or read,
    // is not a regular file, or is larger than `maxBytes`: a bad read never throws.
    static constexpr size_t kMaxReadBytes = 64u << 20;
    static bool readFile(const std::string& path, std::string& out, std::string* why = nullptr,
                         size_t maxBytes = kMaxReadBytes);
    // Writes to a temporary file beside `path`, fsyncs and renames it over: never half-written,
    // and a symbolic link at `path` is replaced, not written through. Temporaries that killed
    // writes left behind go at the next write.
    static bool writeFileAtomic(const std::string& path, const std::string& data);

private:
    std::vector<std::string> searchPaths_;
    std::string writable_;
};

}  // namespace eng
