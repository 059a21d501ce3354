// The top-level dictionary of an XML property list (the format particle editors write), read
// with pugixml (in the browser build with the page's DOMParser). Values keep their text:
// numbers, strings and booleans are read back by type on demand, with a default for a missing
// or unreadable entry. Nested dictionaries and arrays are kept as absent: nothing we load uses
// them.
#pragma once
#include <map>
#include <string>

namespace eng {

class PropertyList {
public:
    // False with `why` set when the file cannot be read or is not a property list with a dict.
    bool load(const std::string& path, std::string* why = nullptr);
    bool parse(const std::string& xml, std::string* why = nullptr);

    bool has(const std::string& key) const { return values_.count(key) != 0; }
    float number(const std::string& key, float fallback = 0) const;
    // The first key present of the two (editors spell a few keys in two ways).
    float number(const std::string& key, const std::string& alias, float fallback) const;
    std::string string(const std::string& key, const std::string& fallback = "") const;
    size_t size() const { return values_.size(); }

private:
    std::map<std::string, std::string> values_;
};

}  // namespace eng
