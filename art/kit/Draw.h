// Drawing helpers shared by every scene's art: placement in design space, path shapes, soft
// fills and the small decorations (sparkles, hearts, flowers, bubbles) that give the pack its
// one style. Path functions only build a path; draw/fill functions paint. All are pure
// functions of their arguments, safe to call from the generator's worker threads.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>

#include "DesignSpace.h"
#include "kit/Palette.h"

namespace art {

// The game's design space, drawn at one pixel a point.
constexpr double kScreenW = designspace::kWidth;
constexpr double kScreenH = designspace::kHeight;

struct Pt {
    double x, y;
};

// ---- placement ------------------------------------------------------------------------------
// Cairo's origin is top left, the game's bottom left: the screen y of a design y.
constexpr double screenY(double designY) { return kScreenH - designY; }
// The screen point (top-left origin, 768 x 1024) of a design point.
constexpr Pt screenPt(double designX, double designY) { return {designX, screenY(designY)}; }

// Sets up cr so that what follows is drawn in screen coordinates (768 x 1024, top-left origin)
// for a picture w x h whose centre the scene puts at design point (x, y) with scale `scale`.
// Full-screen overlays at (384, 512) get the identity.
void placeAt(cairo_t* cr, double designX, double designY, double w, double h, double scale = 1);

// Where a picture was drawn to sit: the first placeAt() of its drawing. The generator records it
// around each drawing and writes it into the manifest, so tests can hold every sprite a scene
// builds to the place its picture was drawn for.
struct Placement {
    bool known = false;
    double x = 0, y = 0, scale = 1;
};
void beginPlacementRecord();
Placement endPlacementRecord();

// ---- deterministic randomness -------------------------------------------------------------
// A small per-picture generator: seed it from the picture's name so every run draws the same.
struct Rng {
    explicit Rng(uint32_t seed) : s(seed ? seed : 0x9e3779b9u) {}
    explicit Rng(const std::string& name);
    uint32_t nextU();
    double next();                      // [0, 1)
    double range(double a, double b);   // [a, b)
    uint32_t s;
};

// ---- paths ------------------------------------------------------------------------------------
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void starPath(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points,
              double rotationDeg = 0);
void heartPath(cairo_t* cr, double cx, double cy, double size);  // size = full width
// A soft blob: a closed curve through `n` points on an ellipse, radii jittered by `wobble`.
void blobPath(cairo_t* cr, double cx, double cy, double rx, double ry, int n, double wobble,
              Rng& rng);

// ---- fills --------------------------------------------------------------------------------
// Fill the current path with a two-stop gradient (the path is kept when `preserve`).
void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb a, Rgb b,
                bool preserve = false, double alpha = 1);
void fillRadial(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer,
                bool preserve = false, double alphaInner = 1, double alphaOuter = 1);
void fillColor(cairo_t* cr, Rgb c, bool preserve = false, double alpha = 1);
// Stroke the current path with the soft outline (round joins).
void strokeOutline(cairo_t* cr, double width, Rgb c = pal::outline, double alpha = 1,
                   bool preserve = false);

// ---- soft shadows and glows -----------------------------------------------------------------
void softShadowRect(cairo_t* cr, double x, double y, double w, double h, double r,
                    double blur = 10, double alpha = 0.25, double dy = 6);
void softShadowEllipse(cairo_t* cr, double cx, double cy, double rx, double ry,
                       double alpha = 0.25);
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha = 0.6);

// ---- buttons ------------------------------------------------------------------------------
// A round glossy button: drop shadow, white rim, gradient body, gloss highlight.
void glossyButton(cairo_t* cr, double cx, double cy, double r, Rgb base);
// The same as a rounded rectangle (pill when r = h / 2).
void glossyPanel(cairo_t* cr, double x, double y, double w, double h, double r, Rgb base);
// A highlight band over the top half of the current shape's box (call inside a clip).
void gloss(cairo_t* cr, double x, double y, double w, double h, double alpha = 0.45);

// ---- glyphs for buttons (white, drawn centred on (cx, cy) in a box of `size`) ---------------
void arrowGlyph(cairo_t* cr, double cx, double cy, double size, bool right, Rgb c = pal::white);
void homeGlyph(cairo_t* cr, double cx, double cy, double size, Rgb c = pal::white);
void speakerGlyph(cairo_t* cr, double cx, double cy, double size, bool on, Rgb c = pal::white);
void gearGlyph(cairo_t* cr, double cx, double cy, double size, Rgb c = pal::white);
void shareGlyph(cairo_t* cr, double cx, double cy, double size, Rgb c = pal::white);
void playGlyph(cairo_t* cr, double cx, double cy, double size, Rgb c = pal::white);
void menuGlyph(cairo_t* cr, double cx, double cy, double size, Rgb c = pal::white);

// ---- decorations ----------------------------------------------------------------------------
void sparkle(cairo_t* cr, double cx, double cy, double size, Rgb c = pal::white,
             double alpha = 1);  // a four-pointed twinkle with a glow
void drawStar(cairo_t* cr, double cx, double cy, double r, Rgb fill, bool outline = true);
void drawHeart(cairo_t* cr, double cx, double cy, double size, Rgb fill, bool outline = true);
void drawFlower(cairo_t* cr, double cx, double cy, double r, int petals, Rgb petal, Rgb centre,
                double rotationDeg = 0);
void drawRose(cairo_t* cr, double cx, double cy, double r, Rgb c);
void drawBubble(cairo_t* cr, double cx, double cy, double r, double alpha = 1);
void drawPearl(cairo_t* cr, double cx, double cy, double r, Rgb c = pal::pearl);
void drawGem(cairo_t* cr, double cx, double cy, double r, Rgb c);
void drawLeaf(cairo_t* cr, double cx, double cy, double len, double angleDeg, Rgb c = pal::leaf);
// A lace-like scalloped edge hanging below a horizontal line from x0 to x1 at y.
void scallopEdge(cairo_t* cr, double x0, double x1, double y, double r, Rgb c, double alpha = 1);

}  // namespace art
