// The one palette of the game's art. Every scene file takes its colours from here so the whole
// pack reads as one soft pastel cartoon: pinks, lilacs, golds, creams and whites, with a warm
// plum outline instead of black.
#pragma once
#include <cairo.h>

namespace art {

struct Rgb {
    double r, g, b;
};

constexpr Rgb hex(unsigned v) {
    return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
}

// Mixes a toward b by t (0 = a, 1 = b).
constexpr Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
constexpr Rgb lighter(Rgb c, double t) { return mix(c, {1, 1, 1}, t); }
constexpr Rgb darker(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }

inline void setColor(cairo_t* cr, Rgb c, double alpha = 1.0) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

namespace pal {
// Outline: a soft plum, never black.
constexpr Rgb outline = hex(0x7a3e5c);
constexpr Rgb outlineSoft = hex(0xb07a92);

// Pinks
constexpr Rgb blush = hex(0xffd6e3);
constexpr Rgb pinkPale = hex(0xffe8f0);
constexpr Rgb pink = hex(0xff9ec3);
constexpr Rgb pinkHot = hex(0xff5f9e);
constexpr Rgb rose = hex(0xe8477f);
constexpr Rgb raspberry = hex(0xc2185b);
constexpr Rgb coral = hex(0xff8a80);

// Lilacs
constexpr Rgb lilacPale = hex(0xf1e6ff);
constexpr Rgb lilac = hex(0xd4b8f5);
constexpr Rgb lavender = hex(0xb08de0);
constexpr Rgb violet = hex(0x8a5cc7);
constexpr Rgb plum = hex(0x6b3d8f);

// Golds
constexpr Rgb goldPale = hex(0xfff3c4);
constexpr Rgb gold = hex(0xf5c542);
constexpr Rgb goldDeep = hex(0xd89b1c);
constexpr Rgb bronze = hex(0xa8701a);

// Creams and whites
constexpr Rgb white = hex(0xffffff);
constexpr Rgb snow = hex(0xfdfbff);
constexpr Rgb ivory = hex(0xfff8ec);
constexpr Rgb cream = hex(0xfbefd9);
constexpr Rgb pearl = hex(0xf3eef6);
constexpr Rgb silver = hex(0xd9d6e0);
constexpr Rgb greyLight = hex(0xe6e6e9);  // neutral base of pictures the game tints

// Other accents
constexpr Rgb mint = hex(0xb9f0d8);
constexpr Rgb aqua = hex(0x9fe3f5);
constexpr Rgb sky = hex(0x8fc9f2);
constexpr Rgb water = hex(0x7cc6f0);
constexpr Rgb leaf = hex(0x7cc57a);
constexpr Rgb peach = hex(0xffcba4);
constexpr Rgb wood = hex(0xc99a6b);
constexpr Rgb woodDark = hex(0x8f6442);

// Skin tones (base, then its shade)
constexpr Rgb skinFair = hex(0xffe3d3);
constexpr Rgb skinFairShade = hex(0xf5c3ad);
constexpr Rgb skinWarm = hex(0xf2c49e);
constexpr Rgb skinWarmShade = hex(0xdb9f78);
constexpr Rgb skinDeep = hex(0xb87a55);
constexpr Rgb skinDeepShade = hex(0x935a3b);

// Hair colours
constexpr Rgb hairBlonde = hex(0xf6d27a);
constexpr Rgb hairBlondeShade = hex(0xd9a640);
constexpr Rgb hairAuburn = hex(0xc0502e);
constexpr Rgb hairAuburnShade = hex(0x8c3420);
constexpr Rgb hairBrunette = hex(0x4a2c22);
constexpr Rgb hairBrunetteShade = hex(0x2e1913);

// Eye colours
constexpr Rgb eyeBlue = hex(0x4a9be0);
constexpr Rgb eyeGreen = hex(0x4fae6e);
constexpr Rgb eyeBrown = hex(0x7a4a26);
constexpr Rgb eyeWhite = hex(0xfffdfd);
constexpr Rgb pupil = hex(0x2a1a2e);

// Lips
constexpr Rgb lipsPink = hex(0xf07a9a);
constexpr Rgb lipsRose = hex(0xd9546f);
constexpr Rgb lipsBerry = hex(0xb83e5e);
}  // namespace pal

}  // namespace art
