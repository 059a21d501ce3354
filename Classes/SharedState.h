// What one scene hands to the next: plain process-wide values, touched only on the main
// thread, lost when the process ends. The carry-over reset is called by the main menu, the
// selection screens, the bath and the facial spa when they are built; the six "no..." category
// flags live outside it and keep their value for the whole process.
#pragma once
#include <span>

#include "base/Geometry.h"

namespace eng {
class ParticleSystem;
}

// Start-up and display scaling.
extern eng::Size My_ScreenSize;  // 768 x 1024 once launched
extern int LanguageID;           // 10 until launch picks one
extern float ScalePixels;        // last shrink request + 1

// Sound and bride.
extern int music;             // 1 on, 0 off by the player's choice
extern int char_color_check;  // chosen bride 1..3

// Accessories chosen at the makeup table and in the dress-up room.
extern int var_hair_pass, var_crown_pass, var_earring_pass, var_nackless_pass;

// Colours chosen at the makeup table; all three channels above 0 means one was chosen.
extern int var_lipstick_r, var_lipstick_g, var_lipstick_b;
extern int var_starlipstick_r, var_starlipstick_g, var_starlipstick_b;
extern int var_eye_r, var_eye_g, var_eye_b;
extern int var_eyebrow_r, var_eyebrow_g, var_eyebrow_b;
extern int var_eyeliner_r, var_eyeliner_g, var_eyeliner_b;
extern int var_blush_r, var_blush_g, var_blush_b;
extern int var_eyeshadow_r, var_eyeshadow_g, var_eyeshadow_b;
extern int var_eyelash_r, var_eyelash_g, var_eyelash_b;
extern int chk_eyelash;

// Per category: 0 nothing chosen yet, 1 "none" chosen last, 2 a colour chosen last. Never reset.
extern int nolipstick, nostarlipstick, noeyebrow, noeyeliner, noblush, noeyeshadow;

// The hair salon: the chosen colour swatch (0 none, 1..23), kept across visits; and the salon's
// shower stream while a salon is on screen (null otherwise, so nothing reads a freed system).
extern int tag;
extern eng::ParticleSystem* shower_partical_1;

// The paged scroll view and its scrolling menu: whether the finger on a shelf has moved (0 not
// yet, 1 moved or tap taken), and where the last clean tap on a shelf item was.
extern int scroolTuch;
extern float getposX, getposY;

// The design canvas's five shelves, null while no canvas is built (the canvas clears them when
// it leaves). Not in the table below: they belong to the canvas that made them.
class QelScroll;
extern QelScroll* Paint1_Button_Panel_Menu;    // colour swatches, lower row (the pictures)
extern QelScroll* Paint2_Button_Panel_Menu;    // colour swatches, upper row (the taps)
extern QelScroll* Brush_Button_Panel_Menu;
extern QelScroll* Buttons_Button_Panel_Menu;   // clip art, first theme
extern QelScroll* Stickers_Button_Panel_Menu;  // clip art, second theme

// ---- the tables ------------------------------------------------------------------------------
// Every shared value described once: the carry-over reset, the start-value reset, the headless
// host's state view and the tests walk this table instead of lists of their own.
struct SharedGlobal {
    enum Kind { Int, Float, Size } kind;
    const char* name;
    void* at;  // int*, float* or eng::Size* by kind
    double start;             // the value a fresh process has (a size: both sides)
    bool resetsOnCarryOver;   // set to carryOverValue when a new makeover starts
    int carryOverValue;

    int& asInt() const { return *static_cast<int*>(at); }
    float& asFloat() const { return *static_cast<float*>(at); }
    eng::Size& asSize() const { return *static_cast<eng::Size*>(at); }
};
std::span<const SharedGlobal> sharedGlobals();
const SharedGlobal* sharedGlobal(const char* name);

// The makeup table's colour categories: the chosen colour's three channels and, where the
// category has a "none" swatch, its flag (0 nothing chosen yet, 1 none chosen last, 2 a colour).
struct ColourCategory {
    const char* name;
    int *r, *g, *b;
    int* none;  // null: the category has no "none" swatch
    // A colour is chosen when all three channels are above 0.
    bool hasColour() const { return *r > 0 && *g > 0 && *b > 0; }
};
// The categories in the order of colourCategories(): "lipstick", "starlipstick" (the glitter
// lipstick), "eye", "eyebrow", "eyeliner", "blush", "eyeshadow", "eyelash".
enum class Colour { Lipstick, Glitter, Eye, Eyebrow, Eyeliner, Blush, Eyeshadow, Eyelash, kCount };
std::span<const ColourCategory> colourCategories();
const ColourCategory& colourCategory(Colour c);
// By the name the state view shows; null for a name that is none of them.
const ColourCategory* colourCategory(const char* name);

// The reset that starting a new makeover performs, before the scene makes its sprites.
void resetCarryOverState();
// Every value back to its start value (a fresh process; tests).
void resetSharedStateToStart();
