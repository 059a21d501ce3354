// The carry-over reset that starting a new makeover performs.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "SharedState.h"

// Checks two resets of the global game state that differ on purpose. resetCarryOverState clears
// the choices of one makeover and leaves the category flags, sound and char_color_check alone,
// while resetSharedStateToStart returns the globals to their start values. Each test first fills
// the globals with other values, so one that a reset skips stands out. The second test also checks
// that the table of globals and the table of colour categories point at the same variables. Both
// end with the full reset, because the globals outlive a test.
TEST(CarryOverReset, ClearsEveryChoiceButTheCategoryFlagsSoundAndBride) {
    // Every colour channel by name, so one left out of the reset shows here.
    const std::pair<const char*, int*> channels[] = {
        {"var_lipstick_r", &var_lipstick_r},         {"var_lipstick_g", &var_lipstick_g},
        {"var_lipstick_b", &var_lipstick_b},         {"var_starlipstick_r", &var_starlipstick_r},
        {"var_starlipstick_g", &var_starlipstick_g}, {"var_starlipstick_b", &var_starlipstick_b},
        {"var_eye_r", &var_eye_r},                   {"var_eye_g", &var_eye_g},
        {"var_eye_b", &var_eye_b},                   {"var_eyebrow_r", &var_eyebrow_r},
        {"var_eyebrow_g", &var_eyebrow_g},           {"var_eyebrow_b", &var_eyebrow_b},
        {"var_eyeliner_r", &var_eyeliner_r},         {"var_eyeliner_g", &var_eyeliner_g},
        {"var_eyeliner_b", &var_eyeliner_b},         {"var_blush_r", &var_blush_r},
        {"var_blush_g", &var_blush_g},               {"var_blush_b", &var_blush_b},
        {"var_eyeshadow_r", &var_eyeshadow_r},       {"var_eyeshadow_g", &var_eyeshadow_g},
        {"var_eyeshadow_b", &var_eyeshadow_b},       {"var_eyelash_r", &var_eyelash_r},
        {"var_eyelash_g", &var_eyelash_g},           {"var_eyelash_b", &var_eyelash_b},
    };
    int* const flags[] = {&nolipstick, &nostarlipstick, &noeyebrow, &noeyeliner, &noblush, &noeyeshadow};
    for (auto& [name, channel] : channels) *channel = 200;
    for (int* flag : flags) *flag = 2;
    // Four different values, none of them a reset value: hair and crown must come back as 1,
    // earring and nackless as 0.
    var_hair_pass = 4, var_crown_pass = 5, var_earring_pass = 6, var_nackless_pass = 7;
    chk_eyelash = 1, music = 0, char_color_check = 3;

    resetCarryOverState();

    for (auto& [name, channel] : channels) EXPECT_EQ(*channel, 0) << name;
    EXPECT_EQ(var_hair_pass, 1);
    EXPECT_EQ(var_crown_pass, 1);
    EXPECT_EQ(var_earring_pass, 0);
    EXPECT_EQ(var_nackless_pass, 0);
    EXPECT_EQ(chk_eyelash, 0);
    for (int* flag : flags) EXPECT_EQ(*flag, 2) << "the category flags are never reset";
    // Sound starts at 1, so the 0 set above shows that it was kept and not returned to its start.
    EXPECT_EQ(music, 0);
    EXPECT_EQ(char_color_check, 3);
    resetSharedStateToStart();
}

TEST(SharedStateTable, EveryGlobalGoesBackToItsStartValueAndTheCategoriesHoldEachChannelOnce) {
    for (const SharedGlobal& g : sharedGlobals())
        if (g.kind == SharedGlobal::Int) g.asInt() = 77;
    // Not Int entries, so the loop above does not change them and they are set by hand.
    ScalePixels = 3;
    My_ScreenSize = {5, 5};
    resetSharedStateToStart();
    for (const SharedGlobal& g : sharedGlobals()) {
        if (g.kind == SharedGlobal::Int) {
            EXPECT_EQ(g.asInt(), int(g.start)) << g.name;
        }
    }
    // The loop compares the table with itself and would accept a wrong start value, so some are
    // pinned here as plain numbers.
    EXPECT_EQ(music, 1);
    EXPECT_EQ(LanguageID, 10);
    // The start value is 0, although the carry-over reset leaves the crown at 1.
    EXPECT_EQ(var_crown_pass, 0);
    EXPECT_FLOAT_EQ(ScalePixels, 100);
    EXPECT_EQ(My_ScreenSize.width, 0);

    std::set<int*> channels;
    for (const ColourCategory& c : colourCategories()) {
        for (int* ch : {c.r, c.g, c.b}) {
            // insert reports false for an address already in the set, which catches a channel
            // listed under two categories.
            EXPECT_TRUE(channels.insert(ch).second) << c.name;
            // Builds the global's name from the category and the channel, "blush" and r giving
            // "var_blush_r", whose entry must hold the same address.
            const SharedGlobal* g = sharedGlobal((std::string("var_") + c.name + (ch == c.r ? "_r" : ch == c.g ? "_g" : "_b")).c_str());
            ASSERT_NE(g, nullptr) << c.name;
            EXPECT_EQ(g->at, ch) << c.name;
        }
    }
    // Eight categories with three channels each.
    EXPECT_EQ(channels.size(), 24u);
    // The eye category has no flag, so code that uses this pointer has to check it for null first.
    EXPECT_EQ(colourCategory("eye")->none, nullptr);
    EXPECT_EQ(colourCategory("blush")->none, &noblush);
    EXPECT_EQ(colourCategory("rouge"), nullptr);
    var_blush_r = 200, var_blush_g = 50;
    // With 200, 50 and 0 the blue channel is still missing; setting it to 80 completes the colour.
    // A pure red would count as no colour.
    EXPECT_FALSE(colourCategory("blush")->hasColour()) << "all three channels above 0";
    var_blush_b = 80;
    EXPECT_TRUE(colourCategory("blush")->hasColour());
    resetSharedStateToStart();
}
