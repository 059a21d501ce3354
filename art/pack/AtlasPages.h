// The atlas pages of the art pack: each scene's small pictures (their kept rectangles, after
// trimming) packed onto a few power-of-two pages, so the scene's sprites share a texture and
// draw in one call. Each region keeps a border of kPad pixels that belongs to it alone: where
// the picture was cut, the border is transparent (as the cut margin was); where the picture
// reaches its own edge, the edge pixels are repeated, as the clamp of a single texture would
// repeat them. So linear filtering at a region's edge never reaches a neighbour, and a packed
// picture draws exactly like its single file.
//
// Each page is written twice: as PNG ("atlas_SCENE_N.png", what a browser decodes) and as raw
// pixels ("atlas_SCENE_N.rgba.zst", render/native/RawPixels.h, what the native engine decodes
// in a fraction of the time), holding exactly the pixels the engine makes of the PNG.
#pragma once
#include <cairo.h>

#include <map>
#include <string>
#include <vector>

#include "pack/Trim.h"

namespace art {

constexpr int kAtlasPad = 2;
constexpr int kAtlasMaxSide = 2048;

struct AtlasPicture {
    std::string name;
    std::string scene;  // what its pages are named for: its group, or the groups sharing it
    cairo_surface_t* kept = nullptr;  // the kept pixels; the caller owns it
    PixelRect rect;                   // where they sit in the whole picture
    int fullW = 0, fullH = 0;
};

struct AtlasSpot {
    std::string page;    // the page's file name (PNG)
    std::string pixels;  // the same page as raw pixels
    int x = 0, y = 0;    // the kept rectangle's top left corner on the page
};

// Writes an ARGB32 surface as raw pixels (render/RawPixels.h): exactly the premultiplied pixels
// the engine makes of the same surface written as PNG. False if it cannot be written.
bool writeRawPixels(cairo_surface_t* s, const std::string& path);
// "NAME.png" -> "NAME.rgba.zst", the file name of a picture's raw pixels.
std::string rawPixelsName(const std::string& png);

// Packs the pictures scene by scene onto pages named "atlas_SCENE_N.png", written into `dir`.
// Returns where each picture went; a picture too big for a page is not in the result and stays
// a single file. False (with `error`) if a page cannot be written.
bool writeAtlases(const std::vector<AtlasPicture>& pictures, const std::string& dir,
                  std::map<std::string, AtlasSpot>& spots, std::string& error);

}  // namespace art
