// The settings store of the browser build: the whole store is one localStorage entry, named
// after the store's file path, written in one setItem per flush (so a flush is atomic, as the
// SQLite file's transaction is). The text is a header line, then one line per key:
//   <type> TAB <key> TAB <value>
// with the type the Value index (0 bool, 1 int, 2 float, 3 string), floats with nine digits
// (exact), and backslash, tab and newline escaped. An entry whose header is not ours is kept
// aside under "<name>.corrupt[.N]" and the store starts empty; a malformed line is ignored with
// a log line. Without localStorage (storage turned off) the store lives in memory.
#include <emscripten.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "base/Log.h"
#include "platform/SettingsStore.h"

namespace eng {

namespace {

using Value = SettingsStore::Value;

constexpr const char* kHeader = "brindelle settings 1";
char gWebStore;  // db_ while an entry is open: the store has somewhere to write

std::string entryName(const std::string& path) { return "brindelle:" + path; }

// The entry's text in a malloc'd string; null when there is none. *ok = 0 without storage.
EM_JS(char*, web_storage_get, (const char* name, int* ok), {
    try {
        const text = window.localStorage.getItem(UTF8ToString(name));
        HEAP32[ok >> 2] = 1;
        if (text === null) return 0;
        const size = lengthBytesUTF8(text) + 1;
        const out = _malloc(size);
        stringToUTF8(text, out, size);
        return out;
    } catch (e) {
        HEAP32[ok >> 2] = 0;
        return 0;
    }
});

// "" when written, else the browser's reason (quota, storage turned off) in a malloc'd string.
EM_JS(char*, web_storage_set, (const char* name, const char* text), {
    let why = "";
    try {
        window.localStorage.setItem(UTF8ToString(name), UTF8ToString(text));
    } catch (e) {
        why = String(e && e.message || e) || 'refused';
    }
    if (!why) return 0;
    const size = lengthBytesUTF8(why) + 1;
    const out = _malloc(size);
    stringToUTF8(why, out, size);
    return out;
});

// Moves the entry, exactly as it is, to `aside`; "" when moved, else the browser's reason.
EM_JS(char*, web_storage_move, (const char* name, const char* aside), {
    let why = "";
    try {
        const storage = window.localStorage;
        storage.setItem(UTF8ToString(aside), storage.getItem(UTF8ToString(name)));
        storage.removeItem(UTF8ToString(name));
    } catch (e) {
        why = String(e && e.message || e) || "refused";
    }
    if (!why) return 0;
    const size = lengthBytesUTF8(why) + 1;
    const out = _malloc(size);
    stringToUTF8(why, out, size);
    return out;
});

std::optional<std::string> storageGet(const std::string& name, bool& available) {
    int ok = 0;
    char* text = web_storage_get(name.c_str(), &ok);
    available = ok != 0;
    if (!text) return std::nullopt;
    std::string s(text);
    std::free(text);
    return s;
}

// Takes a reason the page handed back: true when there was none.
bool done(char* reason, std::string& why) {
    if (!reason) return true;
    why = reason;
    std::free(reason);
    return false;
}

bool storageSet(const std::string& name, const std::string& text, std::string& why) {
    return done(web_storage_set(name.c_str(), text.c_str()), why);
}

std::string escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\\') out += "\\\\";
        else if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else if (c == '\0') out += "\\0";
        else out += c;
    }
    return out;
}

std::optional<std::string> unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i == s.size()) return std::nullopt;
        const char c = s[i];
        if (c == '\\') out += '\\';
        else if (c == 't') out += '\t';
        else if (c == 'n') out += '\n';
        else if (c == '0') out += '\0';
        else return std::nullopt;
    }
    return out;
}

std::string format(const Value& v) {
    if (auto b = std::get_if<bool>(&v)) return *b ? "1" : "0";
    if (auto i = std::get_if<int>(&v)) return std::to_string(*i);
    if (auto f = std::get_if<float>(&v)) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.9g", double(*f));
        return buf;
    }
    return escape(std::get<std::string>(v));
}

std::optional<Value> read(int type, const std::string& text) {
    char* end = nullptr;
    errno = 0;
    if (type == 0 && (text == "0" || text == "1")) return Value(text == "1");
    if (type == 1) {
        const long n = std::strtol(text.c_str(), &end, 10);
        if (!text.empty() && *end == 0 && errno == 0 && n >= INT_MIN && n <= INT_MAX) return Value(int(n));
    }
    if (type == 2) {
        const float f = std::strtof(text.c_str(), &end);
        if (!text.empty() && *end == 0) return Value(f);
    }
    if (type == 3)
        if (auto s = unescape(text)) return Value(*s);
    return std::nullopt;
}

// One "<type> TAB <key> TAB <value>" line; `key` is set as far as it could be read.
std::optional<Value> readLine(const std::string& line, std::string& key) {
    key = line;
    const size_t tab = line.find('\t', 2);
    if (line.size() < 2 || line[1] != '\t' || tab == std::string::npos) return std::nullopt;
    std::optional<std::string> k = unescape(line.substr(2, tab - 2));
    if (!k) return std::nullopt;
    key = *k;
    return read(line[0] - '0', line.substr(tab + 1));
}

}  // namespace

bool SettingsStore::open(const std::string& filePath) {
    close();
    const std::string name = entryName(filePath);
    bool available = false;
    std::optional<std::string> text = storageGet(name, available);
    if (!available) {
        log("SettingsStore: cannot open '%s': the browser's storage is turned off; settings kept in memory only",
            filePath.c_str());
        return false;
    }
    if (text && text->substr(0, text->find('\n')) != kHeader) {
        std::string aside = name + ".corrupt", why;
        for (int n = 1; storageGet(aside, available); ++n) aside = name + ".corrupt." + std::to_string(n);
        if (!done(web_storage_move(name.c_str(), aside.c_str()), why)) {
            log("SettingsStore: cannot move '%s' aside: %s", filePath.c_str(), why.c_str());
            return false;
        }
        log("SettingsStore: '%s' is unreadable, kept aside as '%s'; starting empty", filePath.c_str(),
            aside.c_str());
    } else if (text) {
        size_t start = text->find('\n');
        while (start != std::string::npos) {
            const size_t end = text->find('\n', start + 1);
            const std::string line = text->substr(start + 1, end == std::string::npos ? end : end - start - 1);
            start = end;
            std::string key;
            if (std::optional<Value> v = readLine(line, key)) values_[key] = *v;
            else log("SettingsStore: entry '%s' has a malformed value; ignored", key.c_str());
        }
    }
    db_ = &gWebStore;
    path_ = filePath;
    return true;
}

void SettingsStore::waitForLockOnClose() {}  // one setItem holds no lock

void SettingsStore::closeDatabase() { db_ = nullptr; }

bool SettingsStore::write(std::string& why) {
    // Every value is written, so the entry always holds the whole store.
    std::string text = kHeader;
    for (const auto& [key, v] : values_)
        text += "\n" + std::to_string(v.index()) + "\t" + escape(key) + "\t" + format(v);
    return storageSet(entryName(path_), text, why);
}

}  // namespace eng
