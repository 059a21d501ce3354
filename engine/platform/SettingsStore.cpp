#include "platform/SettingsStore.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <strings.h>

#include "base/Log.h"

// The typed getters and setters and the flush schedule, the same on every backend; the file
// behind them is native/SettingsStoreSqlite.cpp (SQLite) or web/SettingsStoreWeb.cpp (the
// browser).

namespace eng {

namespace {

using Value = SettingsStore::Value;

std::optional<double> parseNumber(const std::string& s) {
    if (s.empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    double d = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size()) return std::nullopt;
    return d;
}

// Any value as a number, for the numeric getters; nullopt when it is not one.
std::optional<double> asNumber(const Value& v) {
    if (auto b = std::get_if<bool>(&v)) return *b ? 1.0 : 0.0;
    if (auto i = std::get_if<int>(&v)) return *i;
    if (auto f = std::get_if<float>(&v)) return *f;
    const auto& s = std::get<std::string>(v);
    if (strcasecmp(s.c_str(), "true") == 0) return 1.0;
    if (strcasecmp(s.c_str(), "false") == 0) return 0.0;
    return parseNumber(s);
}

}  // namespace

SettingsStore::~SettingsStore() {
    close();
}

bool SettingsStore::getBool(const std::string& key, bool def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto b = std::get_if<bool>(&it->second)) return *b;
    auto n = asNumber(it->second);
    return n && !std::isnan(*n) ? *n != 0.0 : def;
}

int SettingsStore::getInt(const std::string& key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto i = std::get_if<int>(&it->second)) return *i;
    auto n = asNumber(it->second);
    // Truncation toward zero; anything that does not fit an int is not an int.
    if (!n || std::isnan(*n) || *n <= INT_MIN - 1.0 || *n >= INT_MAX + 1.0) return def;
    return static_cast<int>(*n);
}

float SettingsStore::getFloat(const std::string& key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto f = std::get_if<float>(&it->second)) return *f;
    if (auto s = std::get_if<std::string>(&it->second)) {
        // Parse as a float directly: going through double could round twice.
        char* end = nullptr;
        float f = std::strtof(s->c_str(), &end);
        if (!s->empty() && end == s->c_str() + s->size()) return f;
    }
    auto n = asNumber(it->second);
    return n ? static_cast<float>(*n) : def;
}

std::string SettingsStore::getString(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    auto s = std::get_if<std::string>(&it->second);
    return s ? *s : def;
}

void SettingsStore::setBool(const std::string& key, bool v) { set(key, v); }
void SettingsStore::setInt(const std::string& key, int v) { set(key, v); }
void SettingsStore::setFloat(const std::string& key, float v) { set(key, v); }
void SettingsStore::setString(const std::string& key, const std::string& v) { set(key, v); }

void SettingsStore::set(const std::string& key, Value v) {
    values_[key] = v;
    pending_[key] = std::move(v);
}

namespace {
double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

void SettingsStore::flush() {
    if (pending_.empty()) return;
    if (!db_) {  // memory only (or read-only): the values stay in values_, nothing to write to
        pending_.clear();
        return;
    }
    if (flushFailed_ && now() < retryAt_) return;  // the lock was held a moment ago: later
    std::string why;
    if (write(why)) {
        if (flushFailed_) log("SettingsStore: saved to '%s' after waiting for its lock", path_.c_str());
        flushFailed_ = false;
        pending_.clear();
        return;
    }
    if (!flushFailed_)
        log("SettingsStore: saving to '%s' failed: %s; will retry on a later frame", path_.c_str(),
            why.c_str());
    flushFailed_ = true;
    retryAt_ = now() + kRetrySeconds;
}

void SettingsStore::close() {
    waitForLockOnClose();
    retryAt_ = 0;
    flush();
    if (db_ && !pending_.empty())
        log("SettingsStore: %zu changes to '%s' could not be saved before closing", pending_.size(),
            path_.c_str());
    closeDatabase();
    values_.clear();
    pending_.clear();
    path_.clear();
    readOnly_ = flushFailed_ = false;
    retryAt_ = 0;
}

void SettingsStore::retryFailedFlush() {
    if (flushFailed_) flush();
}

}  // namespace eng
