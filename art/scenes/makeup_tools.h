// The makeup table's swatch tools: every layer of a swatch (compact, pencil, lens case,
// mascara, liner, eyeshadow palette, lipstick) as its own picture. The pigment layers (powder,
// pencil body, lens, mascara tube, liner body and tip, sponge, lipstick bullet) are light
// neutral for the game's tint; cases and handles are silver-white, so they read as silver
// under no tint and as a coloured object if the game tints every layer.
#pragma once
#include <cairo.h>

#include "kit/Asset.h"
#include "kit/Palette.h"

namespace art::dress {

// Registers every tool layer picture.
void addToolAssets(AssetList& out);
// A tool ("blush", "eyebrow", "eyes", "eyelash", "eyeliner", "eyeshadow", "lipstick",
// "glitter") with all its layers, pigment in `paint`: for category buttons.
void drawToolSwatch(cairo_t* cr, const char* tool, Rgb paint);
void toolSize(const char* tool, double& w, double& h);

}  // namespace art::dress
