// The parametric bride: the three brides' looks and the face and hair primitives that every
// framing draws with (bath, spa close-up, salon, makeup half-length, full length).
//
// A face is placed by a FaceFrame (its centre in the picture's cairo coordinates and a unit
// `u`: the face is about 200u wide and 250u tall). faceLayout() turns a look and a frame into
// the points of every feature, so a layer drawn alone (eyes, lips, brows, blush...) lands
// exactly on the face drawn by another picture with the same frame.
#pragma once
#include <cairo.h>

#include <string>

#include "kit/Draw.h"
#include "kit/Palette.h"

namespace art {

enum class FaceShape { Oval, Heart, Round };

enum class HairStyle {
    LongWaves,    // loose waves to below the shoulders
    CurlyUpdo,    // curls piled high with a few ringlets by the ears
    SleekBun,     // smooth hair to a low bun, side parting
    Bob,          // chin-length bob with a fringe
    LongStraight, // long straight hair, middle parting
    Ponytail,     // high ponytail
};

enum class HairLayer { Back, Front };

struct BrideLook {
    int number = 1;          // 1, 2, 3 as the game numbers them
    std::string name;        // "Stella", "Ruby", "Margaret"
    Rgb skin, skinShade;
    Rgb hair, hairShade;
    Rgb iris;
    Rgb lips;
    Rgb brow;
    Rgb blush;
    FaceShape shape = FaceShape::Oval;
    double width = 1.0;      // face width factor
    double height = 1.0;     // face height factor
    double eyeSize = 1.0;    // eye width factor
    double eyeSpacing = 1.0; // distance between the eyes factor
    double eyeTilt = 0;      // degrees, outer corners up when positive
    double lipFull = 1.0;    // lip height factor
    double browArch = 1.0;
    double noseSize = 1.0;
    bool freckles = false;
    HairStyle style = HairStyle::LongWaves;
};

// Bride 1 Stella, 2 Ruby, 3 Margaret; any other number gives Stella.
const BrideLook& brideLook(int number);

struct FaceFrame {
    double cx = 0, cy = 0;  // face centre (between cheeks, at eye level minus a little)
    double u = 1;           // unit: the face is about 200u wide
};

struct FaceLayout {
    Pt eyeL, eyeR;          // eye centres (L is the bride's right, on the viewer's left)
    double eyeSize;         // eye width
    Pt browL, browR;
    double browSize;
    Pt nose;
    double noseSize;
    Pt lips;
    double lipsSize;        // mouth width
    Pt blushL, blushR;
    double blushSize;
    Pt earL, earR;
    double foreheadY;       // top of the face
    double chinY;           // bottom of the chin
    double halfWidth;       // half the face width at the cheeks
};

FaceLayout faceLayout(const BrideLook& look, const FaceFrame& f);

// ---- face --------------------------------------------------------------------------------------
void facePath(cairo_t* cr, const BrideLook& look, const FaceFrame& f);
// Neck, ears and the face with soft shading (no features).
void drawFace(cairo_t* cr, const BrideLook& look, const FaceFrame& f, bool neck = true);
// Bare shoulders and upper chest under a face (for bath, spa, salon and makeup framings).
void drawShoulders(cairo_t* cr, const BrideLook& look, const FaceFrame& f);

// ---- features --------------------------------------------------------------------------------------
// `open` 1 is wide open, 0 closed (a lash line); `left` is the eye on the viewer's left.
void eyePath(cairo_t* cr, Pt c, double size, double tiltDeg, bool left, double open = 1);
void drawEye(cairo_t* cr, Pt c, double size, const BrideLook& look, double open = 1,
             bool left = true);
void drawIris(cairo_t* cr, Pt c, double size, Rgb iris, double tiltDeg, bool left);
void drawLashes(cairo_t* cr, Pt c, double size, double tiltDeg, bool left, double open = 1,
                double length = 1, Rgb colour = pal::pupil);
void drawBrow(cairo_t* cr, Pt c, double size, Rgb colour, bool left, double arch = 1);
void lipsPath(cairo_t* cr, Pt c, double size, double full = 1);
void drawLips(cairo_t* cr, Pt c, double size, Rgb colour, double full = 1, double smile = 1);
void drawNose(cairo_t* cr, Pt c, double size, Rgb shade);
void drawBlush(cairo_t* cr, Pt c, double size, Rgb colour, double alpha = 0.45);
// Eyeshadow over the eye at c: an oval on the lid, solid over most of it and soft only at its
// rim, so the tinted layer shows the swatch's colour rather than a faint haze. `reach` is its
// half width in eye sizes, `shift` moves it outwards (in eye sizes).
void drawLidShadow(cairo_t* cr, Pt c, double eyeSize, bool left, double reach, Rgb colour, double shift = 0);
void drawFreckles(cairo_t* cr, const FaceLayout& l, Rgb shade);

// All features of a look on its face (eyes, brows, nose, lips, blush).
void drawFeatures(cairo_t* cr, const BrideLook& look, const FaceFrame& f, double eyesOpen = 1);

// ---- hair --------------------------------------------------------------------------------------
// The back layer goes under the face, the front layer (fringe, crown) over it.
void drawHairMass(cairo_t* cr, HairStyle style, Rgb colour, Rgb shade, const FaceFrame& f,
                  HairLayer layer);

// Back hair, shoulders, face, features and front hair: a whole head in one call.
void drawHead(cairo_t* cr, const BrideLook& look, const FaceFrame& f, bool shoulders = true,
              double eyesOpen = 1);

}  // namespace art
