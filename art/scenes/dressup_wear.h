// The wear families of the makeup table and the dress-up room: hairstyles, crowns, earrings,
// necklaces, dresses, veils, shoes, bouquets and bracelets. Each family is one parametric
// drawing, so item N looks the same as a shelf thumbnail, on the half-length bride and on the
// full-length bride. Also the two framings of the bride that these scenes stack layers on.
#pragma once
#include <cairo.h>

#include "kit/Bride.h"
#include "kit/Draw.h"

namespace art::dress {

// ---- framings ---------------------------------------------------------------------------------
// The half-length bride at the makeup table (eyes at design (378, 582)) and the full-length
// bride in the dress-up room (eyes at design (376, 836)), in screen coordinates.
FaceFrame halfFrame();
FaceFrame fullFrame();
// A bride's look with the proportions every shared layer is drawn for: the three brides keep
// their skin, face shape, colours and freckles, but eyes, lips, brows and ears sit at the
// same points, since the game stacks one set of face pictures on all three.
BrideLook canonLook(int bride);
// The feature points every shared face layer uses.
FaceLayout sharedLayout(const FaceFrame& f);

// Full-length body (below the head) in screen coordinates; the frame's unit scales nothing
// here, the full-length bride has one size.
void drawFullBody(cairo_t* cr, const BrideLook& look);
// Fills the silhouette that all three brides cover (head, neck, shoulders; arms for full),
// as an alpha mask for hair that must fall behind the body.
cairo_surface_t* sharedBodyMask(bool full);

// ---- families ---------------------------------------------------------------------------------
// Worn: drawn in screen coordinates on the framing's head/body. Thumb: centred in a box w x h.
void drawHairWorn(cairo_t* cr, int n, bool full);
void drawHairThumb(cairo_t* cr, int n, double w, double h);

void drawCrown(cairo_t* cr, int n, double cx, double baseY, double width);
void drawCrownWorn(cairo_t* cr, int n, bool full);

void drawEarring(cairo_t* cr, int n, double x, double y, double s);  // s: scale, 1 ~ 40 px
void drawEarringsWorn(cairo_t* cr, int n, bool full);

void drawNecklace(cairo_t* cr, int n, double cx, double topY, double halfW, double drop,
                  double s);
void drawNecklaceWorn(cairo_t* cr, int n, bool full);

// The full-length body is drawn once at a fixed size; dresses, veils, shoes, bouquets and
// bracelets are drawn on it, and their thumbnails are the same drawing scaled into the box.
void drawDress(cairo_t* cr, int n);
void drawVeil(cairo_t* cr, int n);
void drawShoes(cairo_t* cr, int n);
void drawBouquet(cairo_t* cr, int n);
void drawBracelet(cairo_t* cr, int n);  // on the right wrist, screen (519, 535)

// Draws `worn` (a full-length drawing) scaled so the screen box (x, y, bw, bh) fills the
// w x h picture, keeping proportions, centred.
void thumbOf(cairo_t* cr, double w, double h, double x, double y, double bw, double bh,
             void (*worn)(cairo_t*, int), int n);

// A soft round card behind shelf thumbnails, and the "nothing" sign for items numbered 0.
void thumbCard(cairo_t* cr, double w, double h);
void noneSign(cairo_t* cr, double cx, double cy, double r);

}  // namespace art::dress
