/*
 * Matches a picture's name against a fixed table of shell patterns to find the further groups that
 * show it, and merges those with its own group into one key, so pictures shown by the same set of
 * groups share atlas pages.
 */
#include "pack/ShownElsewhere.h"

#include <fnmatch.h>

#include <algorithm>

namespace art {

namespace {

struct Row {
    const char* pictures;  // a shell pattern
    std::vector<std::string> alsoIn;
};

const Row kShownElsewhere[] = {
    {.pictures = "menu.png", .alsoIn = {"bath", "spa", "salon", "makeup", "dressup", "canvas"}},
    {.pictures = "level_next.png", .alsoIn = {"bath", "spa", "salon", "makeup"}},
    {.pictures = "Icon.png", .alsoIn = {"bath", "salon"}},
    {.pictures = "Icon-72.png", .alsoIn = {"salon"}},
    {.pictures = "btn_Share.png", .alsoIn = {"canvas"}},
    {.pictures = "next.png", .alsoIn = {"spa", "salon", "makeup"}},
    {.pictures = "eye_back_ipad.png", .alsoIn = {"spa"}},
    {.pictures = "makeoverclose.png", .alsoIn = {"makeup"}},
    {.pictures = "btn_crown.png", .alsoIn = {"makeup"}},
    {.pictures = "crown_ipad (*).png", .alsoIn = {"dressup"}},
    {.pictures = "wedding_side_earring_ipad (*).png", .alsoIn = {"dressup"}},
    {.pictures = "wedding_side_hair_ipad (*).png", .alsoIn = {"dressup"}},
    {.pictures = "wedding_side_nacklaces_ipad (*).png", .alsoIn = {"dressup"}},
    {.pictures = "myshelf.png", .alsoIn = {"salon"}},
    {.pictures = "shower_ipad.png", .alsoIn = {"salon"}},
    {.pictures = "shampoo_ani*_ipad.png", .alsoIn = {"salon"}},
};

}  // namespace

std::vector<std::string> alsoShownIn(const std::string& name) {
    // The first matching row wins and rows are not merged, so a name fitting two patterns gets
    // only the earlier row's groups.
    for (const Row& r : kShownElsewhere)
        if (fnmatch(r.pictures, name.c_str(), 0) == 0) return r.alsoIn;
    return {};
}

std::string pageGroup(const std::string& group, const std::string& name) {
    std::vector<std::string> groups = alsoShownIn(name);
    if (groups.empty()) return group;
    groups.push_back(group);
    // Sorting makes the key independent of which group owns the picture: "next.png" registered in
    // "bath" gives "bath+makeup+salon+spa".
    std::sort(groups.begin(), groups.end());
    // Drops the repeat when a row also lists the picture's own group; unique needs the sorted
    // order.
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
    std::string key;
    for (const std::string& g : groups) key += (key.empty() ? "" : "+") + g;
    return key;
}

}  // namespace art
