// The key-value settings store: typed keys (bool, int, float, string) with the defaults
// false / 0 / 0.0 / "" for a missing key. Backed by SQLite in the writable directory, so each
// flush is atomic and a crash at any instant leaves the last flushed state. A file that is not
// a readable store is moved aside (".corrupt" suffix) with a log line and the store starts empty.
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

    // Opens (or creates) the store file; without open() the store lives in memory only.
    bool open(const std::string& filePath);
    void close();

    bool getBool(const std::string& key, bool def = false) const;
    int getInt(const std::string& key, int def = 0) const;
    float getFloat(const std::string& key, float def = 0.0f) const;
    std::string getString(const std::string& key, const std::string& def = "") const;

    void setBool(const std::string& key, bool v);
    void setInt(const std::string& key, int v);
    void setFloat(const std::string& key, float v);
    void setString(const std::string& key, const std::string& v);

    // Writes every pending change to disk in one transaction.
    void flush();

    const std::map<std::string, Value>& all() const { return values_; }
    const std::string& path() const { return path_; }

private:
    std::map<std::string, Value> values_;
    std::map<std::string, Value> pending_;
    std::string path_;
    void* db_ = nullptr;  // sqlite3*
};

}  // namespace eng
