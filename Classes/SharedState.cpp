#include "SharedState.h"

eng::Size My_ScreenSize{0, 0};
int LanguageID = 10;
float ScalePixels = 100.0f;

int music = 1;
int char_color_check = 1;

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

namespace {
int* const kColourChannels[] = {
    &var_lipstick_r,  &var_lipstick_g,  &var_lipstick_b,  &var_starlipstick_r, &var_starlipstick_g,
    &var_starlipstick_b, &var_eye_r,    &var_eye_g,       &var_eye_b,          &var_eyebrow_r,
    &var_eyebrow_g,   &var_eyebrow_b,   &var_eyeliner_r,  &var_eyeliner_g,     &var_eyeliner_b,
    &var_blush_r,     &var_blush_g,     &var_blush_b,     &var_eyeshadow_r,    &var_eyeshadow_g,
    &var_eyeshadow_b, &var_eyelash_r,   &var_eyelash_g,   &var_eyelash_b,
};
}  // namespace

void resetCarryOverState() {
    var_earring_pass = 0;
    var_nackless_pass = 0;
    var_hair_pass = 1;
    var_crown_pass = 1;
    for (int* channel : kColourChannels) *channel = 0;
    chk_eyelash = 0;
}

void resetSharedStateToStart() {
    My_ScreenSize = {0, 0};
    LanguageID = 10;
    ScalePixels = 100.0f;
    music = 1;
    char_color_check = 1;
    resetCarryOverState();
    var_crown_pass = 0;  // the reset writes 1; the process starts with 0
    nolipstick = nostarlipstick = noeyebrow = noeyeliner = noblush = noeyeshadow = 0;
}
