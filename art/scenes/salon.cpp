// The hair salon's room and its seated bride: the background, the three brides' bodies (face,
// ears, neck and shoulders under a salon cape, no hair: the hair is eight separate sections
// drawn by salon_hair.cpp), their open and closed eyes, and the face layers that all three
// share (pupils, lashes, lid crease, brows, lips). The face is laid out on the salon's fixed
// feature points so every layer lands on every bride.
#include <cmath>

#include "kit/Asset.h"
#include "kit/Bride.h"
#include "scenes/salon_art.h"

namespace art::salon {
namespace {

// Feature points in screen coordinates (y down), shared by all three brides.
constexpr double kEyeDx = 56;      // eye centre to face centre line
constexpr double kEyeSize = 66;    // eye width
constexpr double kEyeTilt = 4;
const Pt kEyeR = screenPt(kFaceX - kEyeDx, kEyeY);  // the bride's right eye, viewer's left
const Pt kEyeL = screenPt(kFaceX + kEyeDx, kEyeY);
// Room for the short-hair line (about 300 x 32 in the game's font) with a margin round it.
constexpr double kShortHairNoteW = 352, kShortHairNoteH = 60;

// The look with the features the shared layers fix (tilt) taken from the salon.
BrideLook salonLook(int number) {
    BrideLook l = brideLook(number);
    l.eyeTilt = kEyeTilt;
    return l;
}

// The face frame: the kit's face is 250u tall for 200u wide; the salon's face is longer than
// that (eyes to lips 146 points on a face the hair frames about 280 points wide), so the
// outline is stretched vertically about eye level and the features are placed by hand.
struct SalonFace {
    FaceFrame frame;
    double stretch;
};

SalonFace salonFace(const BrideLook& l) {
    SalonFace f;
    f.frame.u = 140.0 / (100 * 0.96);  // Stella's half width is 140 points
    f.frame.cx = kFaceX;
    f.frame.cy = screenY(kEyeY) + 6;
    const double halfH = 125 * f.frame.u * l.height;
    f.stretch = 232 / halfH;  // from eye level to the chin ~ 230 points
    return f;
}

void withStretch(cairo_t* cr, const SalonFace& f) {
    cairo_translate(cr, f.frame.cx, f.frame.cy);
    cairo_scale(cr, 1, f.stretch);
    cairo_translate(cr, -f.frame.cx, -f.frame.cy);
}

// ---- background -------------------------------------------------------------------------------
void drawRoom(cairo_t* cr) {
    // wall: lilac with soft vertical stripes
    cairo_rectangle(cr, 0, 0, 768, 1024);
    fillLinear(cr, 0, 0, 0, 800, pal::lilacPale, lighter(pal::lilac, 0.3));
    for (int x = 0; x < 768; x += 64) {
        cairo_rectangle(cr, x + 20, 0, 24, 800);
        setColor(cr, pal::white, 0.22);
        cairo_fill(cr);
    }
    // a row of little hearts along the top
    for (int x = 32; x < 768; x += 64) drawHeart(cr, x, 38, 18, pal::pink, false);
    // the big oval mirror behind the bride, gold frame
    ellipsePath(cr, 384, 360, 300, 330);
    fillLinear(cr, 0, 30, 0, 690, pal::goldPale, pal::goldDeep, false);
    ellipsePath(cr, 384, 360, 278, 308);
    fillLinear(cr, 100, 60, 660, 660, hex(0xe9f6ff), hex(0xbcd9f0));
    cairo_save(cr);
    ellipsePath(cr, 384, 360, 278, 308);
    cairo_clip(cr);
    for (int k = 0; k < 2; ++k) {  // mirror shine
        cairo_new_path(cr);
        cairo_move_to(cr, 150 + k * 60, 120);
        cairo_line_to(cr, 200 + k * 60, 120);
        cairo_line_to(cr, 90 + k * 60, 420);
        cairo_line_to(cr, 40 + k * 60, 420);
        cairo_close_path(cr);
        setColor(cr, pal::white, 0.35);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    ellipsePath(cr, 384, 360, 300, 330);
    strokeOutline(cr, 3);
    for (int k = 0; k < 12; ++k) {  // pearls on the frame
        const double a = k * M_PI / 6;
        drawPearl(cr, 384 + 289 * std::cos(a), 360 + 319 * std::sin(a), 7);
    }
    drawRose(cr, 384, 34, 22, pal::pink);
    // side shelves with bottles
    for (int side = 0; side < 2; ++side) {
        const double x0 = side ? 676 : 14;
        roundedRect(cr, x0, 470, 78, 14, 6);
        fillLinear(cr, 0, 470, 0, 484, pal::wood, pal::woodDark, true);
        strokeOutline(cr, 2);
        const Rgb colours[3] = {pal::pink, pal::mint, pal::lilac};
        for (int b = 0; b < 3; ++b) {
            const double bx = x0 + 10 + b * 22;
            roundedRect(cr, bx, 430 - b % 2 * 10, 18, 40 + b % 2 * 10, 6);
            fillLinear(cr, bx, 0, bx + 18, 0, lighter(colours[b], 0.4), colours[b], true);
            strokeOutline(cr, 1.6);
        }
    }
    // floor
    cairo_rectangle(cr, 0, 800, 768, 224);
    fillLinear(cr, 0, 800, 0, 1024, hex(0xf7d9e6), hex(0xeab8cf));
    for (int x = -200; x < 968; x += 80) {
        cairo_move_to(cr, x, 800);
        cairo_line_to(cr, 384 + (x - 384) * 1.8, 1024);
    }
    setColor(cr, pal::white, 0.35);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // the salon chair's back behind the bride
    roundedRect(cr, 150, 520, 468, 380, 70);
    fillLinear(cr, 150, 0, 618, 0, pal::raspberry, pal::pinkHot, true);
    strokeOutline(cr, 3);
    roundedRect(cr, 175, 545, 418, 330, 55);
    setColor(cr, pal::white, 0.18);
    cairo_fill(cr);
    for (int k = 0; k < 5; ++k) {  // tufted buttons
        cairo_arc(cr, 230 + k * 77, 600, 6, 0, 2 * M_PI);
        setColor(cr, darker(pal::raspberry, 0.2), 0.8);
        cairo_fill(cr);
    }
}

// ---- bride -------------------------------------------------------------------------------------
// The pink salon cape over the shoulders, with a white towel collar.
void drawCape(cairo_t* cr) {
    const double top = screenY(412);
    cairo_new_path(cr);
    cairo_move_to(cr, kFaceX - 70, top - 6);
    cairo_curve_to(cr, kFaceX - 160, top + 4, kFaceX - 235, top + 40, kFaceX - 262, top + 130);
    cairo_line_to(cr, kFaceX - 300, 1024);
    cairo_line_to(cr, kFaceX + 300, 1024);
    cairo_line_to(cr, kFaceX + 262, top + 130);
    cairo_curve_to(cr, kFaceX + 235, top + 40, kFaceX + 160, top + 4, kFaceX + 70, top - 6);
    cairo_close_path(cr);
    fillLinear(cr, 0, top, 0, 1024, pal::pink, pal::rose, true);
    strokeOutline(cr, 3);
    // little polka dots on the cape
    cairo_save(cr);
    cairo_clip(cr);
    for (int y = static_cast<int>(top) + 40; y < 1024; y += 46)
        for (int x = 90 + (y / 46 % 2) * 23; x < 700; x += 46) {
            cairo_arc(cr, x, y, 5, 0, 2 * M_PI);
            setColor(cr, pal::white, 0.45);
            cairo_fill(cr);
        }
    cairo_restore(cr);
    // towel collar
    cairo_new_path(cr);
    cairo_move_to(cr, kFaceX - 105, top - 8);
    cairo_curve_to(cr, kFaceX - 60, top + 50, kFaceX + 60, top + 50, kFaceX + 105, top - 8);
    cairo_curve_to(cr, kFaceX + 110, top + 30, kFaceX + 70, top + 78, kFaceX, top + 80);
    cairo_curve_to(cr, kFaceX - 70, top + 78, kFaceX - 110, top + 30, kFaceX - 105, top - 8);
    cairo_close_path(cr);
    fillLinear(cr, 0, top - 8, 0, top + 80, pal::white, pal::pinkPale, true);
    strokeOutline(cr, 2.4);
    for (int k = -3; k <= 3; ++k) {  // terry folds
        cairo_move_to(cr, kFaceX + k * 26, top + 30 + std::abs(k) * -4);
        cairo_line_to(cr, kFaceX + k * 30, top + 70 - std::abs(k) * 8);
    }
    setColor(cr, pal::outlineSoft, 0.5);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

void drawBody(cairo_t* cr, int number) {
    const BrideLook look = salonLook(number);
    const SalonFace f = salonFace(look);
    cairo_save(cr);
    withStretch(cr, f);
    drawFace(cr, look, f.frame, true);
    cairo_restore(cr);
    drawCape(cr);
    // cheeks, nose and freckles belong to the body; eyes, brows and mouth are layers
    const double w = 100 * f.frame.u * look.width;
    const Pt blushR = screenPt(kFaceX - 0.6 * w, 600), blushL = screenPt(kFaceX + 0.6 * w, 600);
    drawBlush(cr, blushR, 0.34 * w * 1.2, look.blush);
    drawBlush(cr, blushL, 0.34 * w * 1.2, look.blush);
    if (look.freckles) {
        FaceLayout l{};
        l.blushL = blushR;
        l.blushR = blushL;
        l.blushSize = 0.34 * w * 1.2;
        drawFreckles(cr, l, look.skinShade);
    }
    drawNose(cr, screenPt(kFaceX, 598), 30 * look.noseSize, look.skinShade);
}

// The open eye without its upper lashes (they are their own layer): white, iris, lid shadow.
void drawOpenEye(cairo_t* cr, Pt c, const BrideLook& look, bool left) {
    eyePath(cr, c, kEyeSize, kEyeTilt, left, 1);
    fillLinear(cr, 0, c.y - kEyeSize * 0.3, 0, c.y + kEyeSize * 0.3, hex(0xf1ecf4), pal::eyeWhite,
               true);
    cairo_save(cr);
    cairo_clip(cr);
    drawIris(cr, c, kEyeSize, look.iris, kEyeTilt, left);
    eyePath(cr, {c.x, c.y - kEyeSize * 0.26}, kEyeSize * 1.05, kEyeTilt, left, 1);
    setColor(cr, look.skinShade, 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
    eyePath(cr, c, kEyeSize, kEyeTilt, left, 1);
    strokeOutline(cr, 1.8, darker(look.skinShade, 0.4), 0.6);
}

void drawEyes(cairo_t* cr, int number) {
    const BrideLook look = salonLook(number);
    drawOpenEye(cr, kEyeR, look, true);
    drawOpenEye(cr, kEyeL, look, false);
}

// Closed: skin-coloured lids over the whole eye, a lash line curving down.
void drawClosedEyes(cairo_t* cr, int number) {
    const BrideLook look = salonLook(number);
    for (bool left : {true, false}) {
        const Pt c = left ? kEyeR : kEyeL;
        eyePath(cr, c, kEyeSize * 1.08, kEyeTilt, left, 1.1);
        fillLinear(cr, 0, c.y - 26, 0, c.y + 20, look.skin, look.skinShade, false);
        drawLashes(cr, {c.x, c.y + 2}, kEyeSize, kEyeTilt, left, 0, 1.2);
    }
}

// Pupils with their catchlights (the game tints this layer a pale blue).
void drawPupils(cairo_t* cr) {
    for (bool left : {true, false}) {
        const Pt c = left ? kEyeR : kEyeL;
        const Pt ic{c.x, screenY(kEyeY) - kEyeSize * 0.02};
        cairo_arc(cr, ic.x, ic.y, kEyeSize * 0.13, 0, 2 * M_PI);
        setColor(cr, pal::pupil);
        cairo_fill(cr);
        cairo_arc(cr, ic.x - kEyeSize * 0.08, ic.y - kEyeSize * 0.08, kEyeSize * 0.07, 0,
                  2 * M_PI);
        setColor(cr, pal::white, 0.95);
        cairo_fill(cr);
        cairo_arc(cr, ic.x + kEyeSize * 0.09, ic.y + kEyeSize * 0.07, kEyeSize * 0.035, 0,
                  2 * M_PI);
        setColor(cr, pal::white, 0.8);
        cairo_fill(cr);
    }
}

void drawUpperLashes(cairo_t* cr) {
    for (bool left : {true, false}) drawLashes(cr, left ? kEyeR : kEyeL, kEyeSize, kEyeTilt, left, 1, 1.2);
}

// The lid crease: reads over open and closed eyes alike (the game never hides it).
void drawCrease(cairo_t* cr) {
    for (bool left : {true, false}) {
        const Pt c = left ? kEyeR : kEyeL;
        const double d = left ? 1 : -1;
        cairo_new_path(cr);
        cairo_move_to(cr, c.x - d * kEyeSize * 0.42, c.y - kEyeSize * 0.3);
        cairo_curve_to(cr, c.x - d * kEyeSize * 0.2, c.y - kEyeSize * 0.52, c.x + d * kEyeSize * 0.25,
                       c.y - kEyeSize * 0.52, c.x + d * kEyeSize * 0.42, c.y - kEyeSize * 0.34);
        setColor(cr, hex(0xc98f8a), 0.55);
        cairo_set_line_width(cr, 2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
}

void drawBrows(cairo_t* cr) {
    drawBrow(cr, screenPt(kFaceX - kEyeDx - 2, kBrowY), kEyeSize * 1.15, hex(0x8a5a3a), true, 1);
    drawBrow(cr, screenPt(kFaceX + kEyeDx + 2, kBrowY), kEyeSize * 1.15, hex(0x8a5a3a), false, 1);
}

void drawMouth(cairo_t* cr) { drawLips(cr, screenPt(380, kLipsY), 64, pal::lipsPink, 1, 1); }

// The pale pill behind "sorry your hair is too short": the black 25-point line lies over the
// chin and the hair, where it would not read on its own.
void drawShortHairNote(cairo_t* cr) {
    const double w = kShortHairNoteW, h = kShortHairNoteH;
    // The pill and its shadow keep clear of the frame, so nothing of them is cut.
    softShadowRect(cr, 8, 6, w - 16, h - 16, (h - 16) / 2, 5, 0.2, 2);
    roundedRect(cr, 8, 6, w - 16, h - 16, (h - 16) / 2);
    fillColor(cr, pal::snow, true, 0.92);
    strokeOutline(cr, 2, pal::pink, 0.9);
}

void addSalonRoom(AssetList& out) {
    out.push_back({"bg_makeover.png", 768, 1024, "salon", drawRoom});
    out.push_back({"short_hair_note.png", int(kShortHairNoteW), int(kShortHairNoteH), "salon", drawShortHairNote});
    const char* bodies[3] = {"body_hairspa_ipad.png", "hairspa_char_2.png", "hairspa_char_3.png"};
    const char* eyes[3] = {"eye0_hairspa_ipad.png", "heirspa_eye2.png", "heirspa_eye3.png"};
    const char* closed[3] = {"closeeye_hairspa_ipad.png", "hair_spa_eye_2.png",
                             "hair_spa_eye_3.png"};
    for (int n = 1; n <= 3; ++n) {
        out.push_back({bodies[n - 1], 700, 1024, "salon", [n](cairo_t* cr) {
                           place(cr, 409, 512, 700, 1024);
                           drawBody(cr, n);
                       }});
        out.push_back({eyes[n - 1], 240, 100, "salon", [n](cairo_t* cr) {
                           place(cr, 381, 670, 240, 100);
                           drawEyes(cr, n);
                       }});
        out.push_back({closed[n - 1], 240, 100, "salon", [n](cairo_t* cr) {
                           place(cr, 381, 670, 240, 100);
                           drawClosedEyes(cr, n);
                       }});
    }
    out.push_back({"eyeball_hairspa_ipad.png", 240, 100, "salon", [](cairo_t* cr) {
                       place(cr, 381, 672, 240, 100);
                       drawPupils(cr);
                   }});
    out.push_back({"hairspa_eyelash1.png", 260, 100, "salon", [](cairo_t* cr) {
                       place(cr, 381, 686, 260, 100);
                       drawUpperLashes(cr);
                   }});
    out.push_back({"eyeline_hairspa_ipad.png", 240, 100, "salon", [](cairo_t* cr) {
                       place(cr, 381, 670, 240, 100);
                       drawCrease(cr);
                   }});
    out.push_back({"eyebrow_hairspa_ipad.png", 260, 70, "salon", [](cairo_t* cr) {
                       place(cr, 381, 717, 260, 70);
                       drawBrows(cr);
                   }});
    out.push_back({"lips_hairspa_ipad.png", 120, 70, "salon", [](cairo_t* cr) {
                       place(cr, 380, 524, 120, 70);
                       drawMouth(cr);
                   }});
}

Registrar reg(addSalonRoom);

}  // namespace
}  // namespace art::salon
