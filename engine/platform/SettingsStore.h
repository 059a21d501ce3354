// The key-value settings store: typed keys (bool, int, float, string) with the defaults
// false / 0 / 0.0 / "" for a missing key. Backed by SQLite in the writable directory, so each
// flush is atomic and a crash at any instant leaves the last flushed state. A file that is not
// a readable store is moved aside (".corrupt" suffix) with a log line and the store starts empty.
// A store that can be read but not written (a read-only file or folder) is read, and changes
// are kept in memory with a log line. The browser build keeps the same store in localStorage
// (web/SettingsStoreWeb.cpp), one entry per file path.
//
// A flush never holds the game thread for long: while another process holds the file's lock it
// waits a few milliseconds, keeps the changes pending and tries again on a later frame
// (retryFailedFlush(), which the director calls every frame), so nothing is lost.
//
// Reading a key with another type than it was stored with: bool, int and float convert into
// each other (true=1, nonzero=true, float->int truncates; NaN or out of range gives the
// default); a string converts to a number or bool only when the whole string is one ("12",
// "0.5", "true"/"false"); a number or bool read as a string gives the default, since that is
// a key-name clash rather than a value anyone meant to format.
#pragma once
#include <map>
#include <string>
#include <variant>

namespace eng {

class SettingsStore {
public:
    using Value = std::variant<bool, int, float, std::string>;

    SettingsStore() = default;
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Opens (or creates) the store file and loads it, replacing whatever was in memory;
    // without open() the store lives in memory only. False only when no file could be used
    // at all (the store then carries on in memory).
    bool open(const std::string& filePath);
    // Flushes what is pending, then forgets the file and its values.
    void close();
    bool isOpen() const { return db_ != nullptr; }

    bool getBool(const std::string& key, bool def = false) const;
    int getInt(const std::string& key, int def = 0) const;
    float getFloat(const std::string& key, float def = 0.0f) const;
    std::string getString(const std::string& key, const std::string& def = "") const;

    void setBool(const std::string& key, bool v);
    void setInt(const std::string& key, int v);
    void setFloat(const std::string& key, float v);
    void setString(const std::string& key, const std::string& v);

    // Writes every pending change to disk in one transaction. On failure the changes stay
    // pending, and flushes within the next kRetrySeconds leave them so without trying.
    void flush();
    // A flush that failed is tried again once kRetrySeconds have passed; cheap otherwise.
    void retryFailedFlush();
    bool hasPendingChanges() const { return !pending_.empty(); }
    bool isReadOnly() const { return readOnly_; }

    static constexpr int kFlushWaitMs = 10;      // at most this long on another process's lock
    static constexpr int kCloseWaitMs = 2000;    // the last flush, when the store closes
    static constexpr double kRetrySeconds = 0.25;

    const std::map<std::string, Value>& all() const { return values_; }
    const std::string& path() const { return path_; }

private:
    std::map<std::string, Value> values_;
    std::map<std::string, Value> pending_;
    std::string path_;
    void* db_ = nullptr;  // sqlite3*
    bool readOnly_ = false;
    bool flushFailed_ = false;
    double retryAt_ = 0;  // steady-clock seconds before which a failed flush is not retried

    void set(const std::string& key, Value v);
    bool openDatabase(const std::string& filePath, bool& unreadable);
    bool prepareSchema(bool& unreadable);
    bool load(bool& unreadable);
    bool openReadOnly(const std::string& filePath);
    bool write(std::string& why);
    void recreate();
    void waitForLockOnClose();  // the backend's last chance to wait for a held lock
    void closeDatabase();
};

}  // namespace eng
