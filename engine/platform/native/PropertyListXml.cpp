#include "platform/PropertyList.h"

#include <pugixml.hpp>

#include <cstring>

// The property list's reader on pugixml (the browser build reads it with the page's DOMParser,
// web/PropertyListWeb.cpp).

namespace eng {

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

}  // namespace eng
