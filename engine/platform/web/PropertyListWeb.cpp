// The property list's reader in the browser build: the page's DOMParser reads the XML (the
// native build reads it with pugixml, native/PropertyListXml.cpp), and the same flat walk keeps the
// top-level dict's keys with their true/false, number and string values.
#include <emscripten.h>

#include <cstdlib>

#include "platform/PropertyList.h"

namespace eng {

namespace {

// The dict as "key \x1f value \x1e ..." (XML text cannot hold those two characters), or
// "!reason" when the text is not a property list with a dict; a malloc'd string. (Escapes in
// EM_JS text are read twice on the way to the page: characters are spelled by their codes.)
EM_JS(char*, web_plist_parse, (const char* xml, int size), {
    let out;
    const text = UTF8ToString(xml, size);
    const doc = new DOMParser().parseFromString(text, 'application/xml');
    const error = doc.getElementsByTagName('parsererror')[0];
    const root = doc.documentElement;
    if (error) {
        out = '!not XML: ' + (error.textContent || 'parse error').split(String.fromCharCode(10))[0];
    } else if (!root || root.nodeName !== 'plist') {
        out = '!no <plist><dict>';
    } else {
        let dict = null;
        for (let n = root.firstElementChild; n && !dict; n = n.nextElementSibling) if (n.nodeName === 'dict') dict = n;
        if (!dict) {
            out = '!no <plist><dict>';
        } else {
            out = "";
            // A dict is a flat run of <key> elements, each followed by its value element.
            for (let k = dict.firstElementChild; k; k = k.nextElementSibling) {
                if (k.nodeName !== 'key') continue;
                const v = k.nextElementSibling;
                if (!v) break;
                const type = v.nodeName;
                let value;
                if (type === 'true' || type === 'false') value = type;
                else if (type === 'real' || type === 'integer' || type === 'string') value = v.textContent;
                else continue;
                out += k.textContent + String.fromCharCode(31) + value + String.fromCharCode(30);
            }
        }
    }
    const bytes = lengthBytesUTF8(out) + 1;
    const p = _malloc(bytes);
    stringToUTF8(out, p, bytes);
    return p;
});

}  // namespace

bool PropertyList::parse(const std::string& xml, std::string* why) {
    values_.clear();
    char* flat = web_plist_parse(xml.data(), int(xml.size()));
    const std::string text = flat ? flat : "!the browser could not read it";
    std::free(flat);
    if (!text.empty() && text[0] == '!') {
        if (why) *why = text.substr(1);
        return false;
    }
    for (size_t start = 0; start < text.size();) {
        const size_t unit = text.find('\x1f', start), record = text.find('\x1e', start);
        if (unit == std::string::npos || record == std::string::npos || unit > record) break;
        values_[text.substr(start, unit - start)] = text.substr(unit + 1, record - unit - 1);
        start = record + 1;
    }
    return true;
}

}  // namespace eng
