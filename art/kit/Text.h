// Text for the few pictures that carry words (the brides' names, the title). Only bundled font
// files are used, through FreeType, so the same glyphs are drawn on every machine: the script
// face for names and titles, the felt-pen face that the game's labels also use.
#pragma once
#include <cairo.h>

#include <string>

#include "kit/Palette.h"

namespace art {

enum class Font { Script, Felt };

// The cairo face of a bundled font (loaded once, shared by all threads; never destroyed).
// Returns nullptr and logs when the font file is missing.
cairo_font_face_t* fontFace(Font font);

struct TextInk {
    double width = 0, height = 0;  // ink box
    double left = 0, top = 0;      // ink box offset from the pen origin
};

// The ink box of `text` at `size`.
TextInk measureText(cairo_t* cr, Font font, const std::string& text, double size);

// The largest size not above `size` whose ink fits in maxWidth.
double fitTextSize(cairo_t* cr, Font font, const std::string& text, double size, double maxWidth);

// Adds the outline of `text` to the path with its ink box centred on (cx, cy).
void textPathCentred(cairo_t* cr, Font font, const std::string& text, double size, double cx,
                     double cy);

struct TextStyle {
    Rgb top = pal::pinkHot;       // fill gradient, top to bottom
    Rgb bottom = pal::raspberry;
    Rgb rim = pal::white;         // the thick rim that lifts letters off any background
    double rimWidth = 0.14;       // as a fraction of size
    Rgb line = pal::outline;      // the thin line around the rim
    double shadow = 0.3;          // drop shadow alpha (0: none)
};

// Fancy, centred text: shadow, white rim, gradient fill, thin outline and a soft gloss.
void drawFancyText(cairo_t* cr, Font font, const std::string& text, double size, double cx,
                   double cy, const TextStyle& style = {});

}  // namespace art
