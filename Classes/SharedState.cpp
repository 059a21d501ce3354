/*
 * Defines the process-wide values that scenes pass on, and two tables of pointers to them. One
 * table groups the makeup colours by category; the other gives the plain values a name, a type and
 * their reset rules. Lookups search a table by name, and both resets write through the stored
 * addresses, so a value without a row, such as the shelf pointers, is touched by neither.
 */
#include "SharedState.h"

eng::Size My_ScreenSize{0, 0};
int LanguageID = 10;
float ScalePixels = 100.0f;

int music = 1;
int char_color_check = 1;
int tag = 0;
eng::ParticleSystem* shower_partical_1 = nullptr;

int var_hair_pass = 1, var_crown_pass = 0, var_earring_pass = 0, var_nackless_pass = 0;

int var_lipstick_r = 0, var_lipstick_g = 0, var_lipstick_b = 0;
int var_starlipstick_r = 0, var_starlipstick_g = 0, var_starlipstick_b = 0;
int var_eye_r = 0, var_eye_g = 0, var_eye_b = 0;
int var_eyebrow_r = 0, var_eyebrow_g = 0, var_eyebrow_b = 0;
int var_eyeliner_r = 0, var_eyeliner_g = 0, var_eyeliner_b = 0;
int var_blush_r = 0, var_blush_g = 0, var_blush_b = 0;
int var_eyeshadow_r = 0, var_eyeshadow_g = 0, var_eyeshadow_b = 0;
int var_eyelash_r = 0, var_eyelash_g = 0, var_eyelash_b = 0;
int chk_eyelash = 0;

int nolipstick = 0, nostarlipstick = 0, noeyebrow = 0, noeyeliner = 0, noblush = 0, noeyeshadow = 0;

int scroolTuch = 0;
float getposX = 0, getposY = 0;

QelScroll* Paint1_Button_Panel_Menu = nullptr;
QelScroll* Paint2_Button_Panel_Menu = nullptr;
QelScroll* Brush_Button_Panel_Menu = nullptr;
QelScroll* Buttons_Button_Panel_Menu = nullptr;
QelScroll* Stickers_Button_Panel_Menu = nullptr;

#include <cstring>
#include <iterator>

namespace {

// The rows stand in the order of the Colour enum, because colourCategory(Colour) uses the enum
// value as the index: Glitter is 1 and so gets "starlipstick". A new category needs its row and
// its enum value at the same position.
const ColourCategory kColourCategories[] = {
    {"lipstick", &var_lipstick_r, &var_lipstick_g, &var_lipstick_b, &nolipstick},
    {"starlipstick", &var_starlipstick_r, &var_starlipstick_g, &var_starlipstick_b, &nostarlipstick},
    {"eye", &var_eye_r, &var_eye_g, &var_eye_b, nullptr},
    {"eyebrow", &var_eyebrow_r, &var_eyebrow_g, &var_eyebrow_b, &noeyebrow},
    {"eyeliner", &var_eyeliner_r, &var_eyeliner_g, &var_eyeliner_b, &noeyeliner},
    {"blush", &var_blush_r, &var_blush_g, &var_blush_b, &noblush},
    {"eyeshadow", &var_eyeshadow_r, &var_eyeshadow_g, &var_eyeshadow_b, &noeyeshadow},
    {"eyelash", &var_eyelash_r, &var_eyelash_g, &var_eyelash_b, nullptr},
};
// This catches a missing or extra row at compile time, but not two rows that are swapped.
static_assert(std::size(kColourCategories) == size_t(Colour::kCount));

using G = SharedGlobal;
constexpr bool kResets = true, kKeeps = false;

// The row takes its name from the variable itself, so the two cannot drift apart. The start value
// is typed a second time here and must equal the initializer above, as 10 does for LanguageID.
#define SHARED_INT(name, start, resets, to) {G::Int, #name, &name, start, resets, to}
// Pastes the category into three variable names: eye gives var_eye_r, var_eye_g and var_eye_b. All
// go to 0 on either reset, which hasColour() reads as no colour chosen.
#define SHARED_CHANNELS(c) \
    SHARED_INT(var_##c##_r, 0, kResets, 0), SHARED_INT(var_##c##_g, 0, kResets, 0), SHARED_INT(var_##c##_b, 0, kResets, 0)

// The kind of a row must match the variable behind its address, since asInt, asFloat and asSize
// cast without checking.
const SharedGlobal kSharedGlobals[] = {
    {G::Size, "My_ScreenSize", &My_ScreenSize, 0, kKeeps, 0},
    SHARED_INT(LanguageID, 10, kKeeps, 0),
    {G::Float, "ScalePixels", &ScalePixels, 100.0, kKeeps, 0},
    SHARED_INT(music, 1, kKeeps, 0),
    SHARED_INT(char_color_check, 1, kKeeps, 0),
    SHARED_INT(tag, 0, kKeeps, 0),
    SHARED_INT(var_hair_pass, 1, kResets, 1),
    SHARED_INT(var_crown_pass, 0, kResets, 1),  // the process starts with 0, a new makeover with 1
    SHARED_INT(var_earring_pass, 0, kResets, 0),
    SHARED_INT(var_nackless_pass, 0, kResets, 0),
    SHARED_CHANNELS(lipstick), SHARED_CHANNELS(starlipstick), SHARED_CHANNELS(eye), SHARED_CHANNELS(eyebrow),
    SHARED_CHANNELS(eyeliner), SHARED_CHANNELS(blush), SHARED_CHANNELS(eyeshadow), SHARED_CHANNELS(eyelash),
    SHARED_INT(chk_eyelash, 0, kResets, 0),
    // The category flags outlive every new makeover.
    SHARED_INT(nolipstick, 0, kKeeps, 0), SHARED_INT(nostarlipstick, 0, kKeeps, 0),
    SHARED_INT(noeyebrow, 0, kKeeps, 0), SHARED_INT(noeyeliner, 0, kKeeps, 0),
    SHARED_INT(noblush, 0, kKeeps, 0), SHARED_INT(noeyeshadow, 0, kKeeps, 0),
    SHARED_INT(scroolTuch, 0, kKeeps, 0),
    {G::Float, "getposX", &getposX, 0, kKeeps, 0},
    {G::Float, "getposY", &getposY, 0, kKeeps, 0},
};

#undef SHARED_CHANNELS
#undef SHARED_INT

// Compares whole names, case included, and returns the first match. The name must not be null, as
// strcmp reads it.
template <class T>
const T* byName(std::span<const T> table, const char* name) {
    for (const T& e : table)
        if (std::strcmp(e.name, name) == 0) return &e;
    return nullptr;
}

}  // namespace

std::span<const SharedGlobal> sharedGlobals() { return kSharedGlobals; }
const SharedGlobal* sharedGlobal(const char* name) { return byName(sharedGlobals(), name); }
std::span<const ColourCategory> colourCategories() { return kColourCategories; }
// Takes a real category only: kCount is the number of rows, one past the last index.
const ColourCategory& colourCategory(Colour c) { return kColourCategories[size_t(c)]; }
const ColourCategory* colourCategory(const char* name) { return byName(colourCategories(), name); }

// Writes with asInt whatever the kind, so only Int rows may be marked kResets. With var_crown_pass
// 4, var_earring_pass 4 and nolipstick 2, a new makeover leaves 1, 0 and 2.
void resetCarryOverState() {
    for (const SharedGlobal& g : kSharedGlobals)
        if (g.resetsOnCarryOver) g.asInt() = g.carryOverValue;
}

void resetSharedStateToStart() {
    for (const SharedGlobal& g : kSharedGlobals) {
        switch (g.kind) {
            case SharedGlobal::Int: g.asInt() = int(g.start); break;
            case SharedGlobal::Float: g.asFloat() = float(g.start); break;
            // One start number serves both sides, so My_ScreenSize goes back to 0 x 0.
            case SharedGlobal::Size: g.asSize() = {float(g.start), float(g.start)}; break;
        }
    }
}
