#include "platform/PropertyList.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstring>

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

bool PropertyList::parse(const std::string& xml, std::string* why) {
    values_.clear();
    pugi::xml_document doc;
    pugi::xml_parse_result res = doc.load_buffer(xml.data(), xml.size());
    if (!res) {
        if (why) *why = std::string("not XML: ") + res.description();
        return false;
    }
    pugi::xml_node dict = doc.child("plist").child("dict");
    if (!dict) {
        if (why) *why = "no <plist><dict>";
        return false;
    }
    // A dict is a flat run of <key> elements, each followed by its value element.
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) {
        pugi::xml_node v = k.next_sibling();
        if (!v) break;
        const char* type = v.name();
        std::string value;
        if (!std::strcmp(type, "true") || !std::strcmp(type, "false")) value = type;
        else if (!std::strcmp(type, "real") || !std::strcmp(type, "integer") || !std::strcmp(type, "string"))
            value = v.text().get();
        else continue;
        values_[k.text().get()] = value;
    }
    return true;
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
    float v = 0;
    auto [end, err] = std::from_chars(first, s.c_str() + s.size(), v);
    return err == std::errc() ? v : fallback;
}

float PropertyList::number(const std::string& key, const std::string& alias, float fallback) const {
    return has(key) ? number(key, fallback) : number(alias, fallback);
}

std::string PropertyList::string(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

}  // namespace eng
