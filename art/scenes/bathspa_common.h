// Small drawing helpers shared by the bath and facial spa art: foam, water drops, petals and the
// two framings of the bride (sitting in the tub, face close-up). Everything here works in screen
// coordinates (after placeAt) and is a pure function of its arguments.
#pragma once
#include <cairo.h>

#include <cmath>
#include <functional>
#include <string>

#include "kit/Asset.h"
#include "kit/Bride.h"
#include "kit/Draw.h"
#include "kit/Palette.h"

namespace art::bathspa {

constexpr double kPi = 3.14159265358979323846;
inline double rad(double deg) { return deg * kPi / 180.0; }

// Screen y of a design y (the scenes give positions with the origin bottom left).
constexpr double Y(double designY) { return kScreenH - designY; }

// Registers a picture of w x h whose centre the scene puts at design (x, y) with `scale`; the
// body then draws in screen coordinates, so layers that stack share one coordinate system.
inline void addPlaced(AssetList& out, const std::string& group, const std::string& name, int w,
                      int h, double x, double y, double scale, std::function<void(cairo_t*)> body) {
    out.push_back({name, w, h, group, [=](cairo_t* cr) {
                       placeAt(cr, x, y, w, h, scale);
                       body(cr);
                   }});
}

// Registers a picture drawn around its own centre (tools that follow the finger): the body
// draws with the origin at the picture's centre.
inline void addCentred(AssetList& out, const std::string& group, const std::string& name, int w,
                       int h, std::function<void(cairo_t*)> body) {
    out.push_back({name, w, h, group, [=](cairo_t* cr) {
                       cairo_translate(cr, w / 2.0, h / 2.0);
                       body(cr);
                   }});
}

// A soft foam cluster: overlapping white balls with a soft outline only around the outside.
void foamBalls(cairo_t* cr, const Pt* balls, const double* radii, int n, double alpha = 1);
// A random foam heap filling an ellipse (cx, cy, rx, ry) with balls of radius r0..r1.
void foamHeap(cairo_t* cr, double cx, double cy, double rx, double ry, double r0, double r1,
              int n, Rng& rng, double alpha = 1);
// A glassy water drop, point up, centred at (cx, cy), h tall.
// Strokes the current path as a chrome bar w wide: outline, silver body, a white glint.
void chromeStroke(cairo_t* cr, double w);

void waterDrop(cairo_t* cr, double cx, double cy, double h, double alpha = 1);
// A rose petal centred at (cx, cy), `len` long, turned by deg.
void petal(cairo_t* cr, double cx, double cy, double len, double deg, Rgb c);

// ---- the bath framing: the bride sitting in the tub -----------------------------------------
// Feature points are the same for every bride (the eyes, brows and lips are separate layers).
constexpr double kBathCx = 363, kBathCy = 648, kBathU = 1.16;  // design centre of the face
constexpr double kBathEyeY = 661, kBathEyeDx = 49, kBathEyeSize = 58;
constexpr double kBathBrowY = 688, kBathBrowDx = 51, kBathBrowSize = 62;
constexpr double kBathLipsY = 546, kBathLipsSize = 54;
constexpr double kBathNoseY = 598;
inline FaceFrame bathFrame() { return {kBathCx, Y(kBathCy), kBathU}; }

// ---- the spa framing: the face close-up ------------------------------------------------------
constexpr double kSpaCx = 375, kSpaCy = 471, kSpaU = 2.05;
// The eye whites ("eye_back_ipad.png", at (369, 525) here) are one picture with the makeup
// table, which puts it at (378, 582): the spa's eyes keep the same place inside that picture.
constexpr double kSpaEyeLx = 369 - 74.6, kSpaEyeRx = 369 + 76.6, kSpaEyeY = 525, kSpaEyeSize = 90;
constexpr double kSpaBrowLx = 288, kSpaBrowRx = 452, kSpaBrowY = 600, kSpaBrowSize = 112;
constexpr double kSpaEyeTilt = 4;
constexpr double kSpaLipsX = 375, kSpaLipsY = 319, kSpaLipsSize = 138;
constexpr double kSpaNoseY = 410;
inline FaceFrame spaFrame() { return {kSpaCx, Y(kSpaCy), kSpaU}; }

// A look with the bride's colours and face shape but the neutral proportions the shared
// feature layers were drawn for, so every bride's outline fits around the same features.
inline BrideLook fittedLook(int bride) {
    BrideLook l = brideLook(bride);
    l.height = 1.0;
    l.width = 0.97 + (l.width - 1.0) * 0.5;
    return l;
}

// The neck under a face, its chin shadow kept on the neck (draw the face with neck = false).
void drawNeck(cairo_t* cr, const BrideLook& look, const FaceFrame& f);

// Where the bath's and the spa's close-ups put the blush and the nose (cairo y, points).
struct BareHeadMarks {
    double cx, blushDx, blushY, blushSize, blushAlpha, noseY, noseSize;
};
// The bride's head as both close-ups begin it: back hair, shoulders, neck, face, blush,
// freckles and nose. What she wears and her front hair are each scene's own.
void drawBareHead(cairo_t* cr, const BrideLook& look, const FaceFrame& f, const BareHeadMarks& m);

// The spa's face outline, the one shape that masks, dirt and wrinkles keep inside: the
// narrowest of the three brides' faces, so every layer stays on the skin of all of them.
void spaSkinClip(cairo_t* cr);

}  // namespace art::bathspa
