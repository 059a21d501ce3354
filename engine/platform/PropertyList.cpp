#include "platform/PropertyList.h"

#include <charconv>
#include <cstdlib>

#include "platform/FileUtils.h"

namespace eng {

bool PropertyList::load(const std::string& path, std::string* why) {
    std::string data;
    std::string reason;
    if (!FileUtils::readFile(path, data, &reason)) {
        if (why) *why = "cannot read the file: " + reason;
        return false;
    }
    return parse(data, why);
}

float PropertyList::number(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (it->second == "true") return 1;
    if (it->second == "false") return 0;
    // from_chars ignores the C locale, so "0.5" reads the same under any $LANG.
    const std::string& s = it->second;
    const char* first = s.c_str();
    while (*first == ' ' || *first == '\t' || *first == '\n' || *first == '+') ++first;
#ifdef __EMSCRIPTEN__
    // Emscripten's library has no float from_chars; its C locale never changes, so strtof is
    // as locale-proof there.
    char* end = nullptr;
    const float v = std::strtof(first, &end);
    return end != first ? v : fallback;
#else
    float v = 0;
    auto [end, err] = std::from_chars(first, s.c_str() + s.size(), v);
    return err == std::errc() ? v : fallback;
#endif
}

float PropertyList::number(const std::string& key, const std::string& alias, float fallback) const {
    return has(key) ? number(key, fallback) : number(alias, fallback);
}

std::string PropertyList::string(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

}  // namespace eng
