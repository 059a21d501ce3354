#include "platform/SettingsStore.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <type_traits>
#include <unistd.h>

#include <sqlite3.h>

#include "base/Log.h"
#include "platform/FileUtils.h"

// The store on SQLite: one table (key, type, value) in the writable directory.

namespace eng {

namespace {

// The `type` column: kept beside the value so a bool stays a bool and a float a float.
// Its codes are the Value variant's indices, so a value's index is its stored type.
enum StoredType { kBool = 0, kInt = 1, kFloat = 2, kString = 3 };
using Value = SettingsStore::Value;
static_assert(std::is_same_v<std::variant_alternative_t<kBool, Value>, bool> &&
              std::is_same_v<std::variant_alternative_t<kInt, Value>, int> &&
              std::is_same_v<std::variant_alternative_t<kFloat, Value>, float> &&
              std::is_same_v<std::variant_alternative_t<kString, Value>, std::string>);

sqlite3* sql(void* db) { return static_cast<sqlite3*>(db); }

// Errors that mean the file itself is bad, as opposed to "cannot get at it right now".
bool isDamage(int rc) {
    rc &= 0xff;
    return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
}

// Runs a statement that returns nothing we need.
int exec(sqlite3* db, const char* text) {
    return sqlite3_exec(db, text, nullptr, nullptr, nullptr);
}
// Moves a bad store file (and the journal files that belong with it) to a free
// "<path>.corrupt[.N]" name; "" when it cannot be moved.
std::string keepAside(const std::string& path) {
    std::string aside = path + ".corrupt";
    for (int n = 1; FileUtils::exists(aside); ++n) aside = path + ".corrupt." + std::to_string(n);
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        log("SettingsStore: cannot move '%s' aside: %s", path.c_str(), std::strerror(errno));
        return "";
    }
    // A journal left beside a fresh file would be replayed into it.
    for (const char* suffix : {"-wal", "-journal"}) {
        std::string side = path + suffix;
        if (FileUtils::exists(side)) std::rename(side.c_str(), (aside + suffix).c_str());
    }
    ::unlink((path + "-shm").c_str());  // only an index over the WAL, rebuilt on demand
    return aside;
}

// A named pipe (or a directory) in the place of the store or of its journal would hold
// SQLite's open until someone wrote into it. Such a journal holds nothing of ours and is moved
// out of the way; such a store is as good as unreadable (false).
bool onlyFilesAt(const std::string& path) {
    std::string why;
    for (const char* suffix : {"-wal", "-journal", "-shm"}) {
        const std::string side = path + suffix;
        if (!FileUtils::exists(side) || FileUtils::isRegularFile(side, &why)) continue;
        const std::string aside = keepAside(side);
        if (!aside.empty()) log("SettingsStore: '%s' is %s; moved aside as '%s'", side.c_str(), why.c_str(), aside.c_str());
    }
    if (!FileUtils::exists(path) || FileUtils::isRegularFile(path, &why)) return true;
    log("SettingsStore: '%s' is %s", path.c_str(), why.c_str());
    return false;
}

}  // namespace

bool SettingsStore::open(const std::string& filePath) {
    close();
    bool unreadable = false;
    if (!onlyFilesAt(filePath)) {
        unreadable = true;
    } else if (openDatabase(filePath, unreadable)) {
        return true;
    } else if (!unreadable) {
        return FileUtils::exists(filePath) && openReadOnly(filePath);
    }

    std::string aside = keepAside(filePath);
    if (aside.empty()) return false;
    log("SettingsStore: '%s' is unreadable, kept aside as '%s'; starting empty", filePath.c_str(),
        aside.c_str());
    return openDatabase(filePath, unreadable);
}

bool SettingsStore::openDatabase(const std::string& filePath, bool& unreadable) {
    unreadable = false;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(filePath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    db_ = db;  // sqlite hands back a handle even on failure; it must be closed either way
    if (rc == SQLITE_OK) {
        // Another process (a crashed writer's recovery, a tool) may hold the lock briefly.
        sqlite3_busy_timeout(db, kFlushWaitMs);
        if (prepareSchema(unreadable) && load(unreadable)) {
            path_ = filePath;
            return true;
        }
    } else {
        log("SettingsStore: cannot open '%s': %s; settings kept in memory only", filePath.c_str(),
            sqlite3_errmsg(db));
    }
    closeDatabase();
    values_.clear();
    return false;
}

// A file we may read but not write: opened as unchangeable (no lock, no journal, which a
// read-only folder could not hold), its values loaded, the handle closed again.
bool SettingsStore::openReadOnly(const std::string& filePath) {
    std::string uri = "file:";
    for (char c : filePath) {
        if (c == '?' || c == '#' || c == '%') {
            char hex[4];
            snprintf(hex, sizeof hex, "%%%02X", unsigned(static_cast<unsigned char>(c)));
            uri += hex;
        } else {
            uri += c;
        }
    }
    uri += "?mode=ro&immutable=1";
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    db_ = db;
    bool unreadable = false;
    const bool ok = rc == SQLITE_OK && load(unreadable);
    closeDatabase();
    if (!ok) {
        values_.clear();
        return false;
    }
    path_ = filePath;
    readOnly_ = true;
    log("SettingsStore: '%s' can be read but not written; changes are kept in memory only",
        filePath.c_str());
    return true;
}

// Checks the file is a sound database holding our table (creating it in an empty one) and sets
// the journal up so that every committed flush survives a crash or power loss.
bool SettingsStore::prepareSchema(bool& unreadable) {
    sqlite3* db = sql(db_);
    auto fail = [&](int rc, const char* what) {
        unreadable = isDamage(rc);
        if (!unreadable)
            log("SettingsStore: %s failed: %s; settings kept in memory only", what,
                sqlite3_errmsg(db));
        return false;
    };

    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr);
    std::string verdict;
    if (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW)
        verdict = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    if (rc != SQLITE_ROW) return fail(rc, "checking the file");
    if (verdict != "ok") return fail(SQLITE_CORRUPT, "checking the file");

    // Only read until the file is known to be ours: a file moved aside must stay as it was.
    // Our table must have a primary-key `key` (so a write replaces) and the two value columns.
    bool hasKey = false, hasType = false, hasValue = false;
    int columns = 0;
    rc = sqlite3_prepare_v2(db, "SELECT name, pk FROM pragma_table_info('settings')", -1, &st,
                            nullptr);
    while (rc == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
        std::string name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        ++columns;
        hasKey |= name == "key" && sqlite3_column_int(st, 1) == 1;
        hasType |= name == "type";
        hasValue |= name == "value";
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_OK) return fail(rc, "reading the schema");
    if (columns > 0 && !(hasKey && hasType && hasValue)) {
        unreadable = true;
        return false;
    }
    if (columns == 0) {
        // No table: a brand-new (empty) file gets one; a database of something else is not ours.
        int objects = -1;
        rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &st, nullptr);
        if (rc == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) objects = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        if (objects < 0) return fail(rc, "reading the schema");
        if (objects > 0) {
            unreadable = true;
            return false;
        }
    }

    // WAL: a commit is one fsynced append, and a crash mid-write leaves the previous commit.
    if ((rc = exec(db, "PRAGMA journal_mode=WAL")) != SQLITE_OK ||
        (rc = exec(db, "PRAGMA synchronous=FULL")) != SQLITE_OK)
        return fail(rc, "setting up the journal");
    if (columns > 0) return true;
    // `value` has no declared type, so SQLite keeps each value's own storage class.
    rc = exec(db, "CREATE TABLE settings (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)");
    return rc == SQLITE_OK || fail(rc, "creating the table");
}

bool SettingsStore::load(bool& unreadable) {
    sqlite3* db = sql(db_);
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM settings", -1, &st, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(st, 0)));
        int type = sqlite3_column_int(st, 1);
        int cls = sqlite3_column_type(st, 2);
        if ((type == kBool || type == kInt) && cls == SQLITE_INTEGER) {
            sqlite3_int64 i = sqlite3_column_int64(st, 2);
            if (type == kBool) values_[key] = i != 0;
            else if (i >= INT_MIN && i <= INT_MAX) values_[key] = static_cast<int>(i);
            else log("SettingsStore: value of '%s' is out of range; ignored", key.c_str());
        } else if (type == kFloat && (cls == SQLITE_FLOAT || cls == SQLITE_INTEGER)) {
            values_[key] = static_cast<float>(sqlite3_column_double(st, 2));
        } else if (type == kFloat && cls == SQLITE_NULL) {
            values_[key] = std::nanf("");  // SQLite stores a bound NaN as NULL
        } else if (type == kString && cls == SQLITE_TEXT) {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
            values_[key] = std::string(text, static_cast<size_t>(sqlite3_column_bytes(st, 2)));
        } else {
            log("SettingsStore: entry '%s' has a malformed value; ignored", key.c_str());
        }
        rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    if (rc == SQLITE_DONE) return true;
    unreadable = isDamage(rc);
    if (!unreadable)
        log("SettingsStore: reading failed: %s; settings kept in memory only", sqlite3_errmsg(db));
    return false;
}

void SettingsStore::waitForLockOnClose() {
    // The last chance to save: worth waiting for a lock here, and no retry is coming.
    if (db_) sqlite3_busy_timeout(sql(db_), kCloseWaitMs);
}

void SettingsStore::closeDatabase() {
    if (db_) sqlite3_close_v2(sql(db_));
    db_ = nullptr;
}

// The file was deleted (or its folder was) while the game ran: what is written now would go
// into a file nobody can open again. A new store is made at the same path, with every value.
void SettingsStore::recreate() {
    log("SettingsStore: '%s' was removed while the game ran; making it again", path_.c_str());
    const std::string path = path_;
    const std::map<std::string, Value> values = values_;
    closeDatabase();
    bool unreadable = false;
    const size_t slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0) FileUtils::makeDirectories(path.substr(0, slash));
    if (!openDatabase(path, unreadable)) {
        log("SettingsStore: '%s' cannot be made again; settings kept in memory only", path.c_str());
        path_ = path;
    }
    values_ = values;
    pending_ = values;  // the new file holds none of them yet
}

bool SettingsStore::write(std::string& why) {
    int moved = 0;
    if (sqlite3_file_control(sql(db_), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved) {
        recreate();
        if (!db_) return true;  // in memory from now on, as the log says
    }
    sqlite3* db = sql(db_);
    sqlite3_stmt* st = nullptr;
    int rc = exec(db, "BEGIN IMMEDIATE");
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(
            db, "INSERT OR REPLACE INTO settings (key, type, value) VALUES (?1, ?2, ?3)", -1, &st,
            nullptr);
    for (auto it = pending_.begin(); rc == SQLITE_OK && it != pending_.end(); ++it) {
        const Value& v = it->second;
        sqlite3_bind_text(st, 1, it->first.data(), static_cast<int>(it->first.size()), SQLITE_STATIC);
        sqlite3_bind_int(st, 2, static_cast<int>(v.index()));
        if (auto b = std::get_if<bool>(&v)) sqlite3_bind_int(st, 3, *b ? 1 : 0);
        else if (auto i = std::get_if<int>(&v)) sqlite3_bind_int(st, 3, *i);
        else if (auto f = std::get_if<float>(&v)) sqlite3_bind_double(st, 3, *f);  // exact
        else {
            const auto& s = std::get<std::string>(v);
            sqlite3_bind_text(st, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
        rc = sqlite3_step(st);
        rc = rc == SQLITE_DONE ? sqlite3_reset(st) : rc;
    }
    sqlite3_finalize(st);
    if (rc == SQLITE_OK) rc = exec(db, "COMMIT");
    if (rc == SQLITE_OK) return true;
    why = sqlite3_errmsg(db);
    if (!sqlite3_get_autocommit(db)) exec(db, "ROLLBACK");
    return false;
}

}  // namespace eng
