// The bath room: wall and floor, the clawfoot tub and its water (filling, then waving), the tap
// with its blue handle and stream, the button shelf, the towel shelf and the decorations, and
// the foam and petals that float in the tub. Each is drawn where the bath scene places it.
#include <cmath>
#include <string>

#include "scenes/bathspa_common.h"

namespace art::bathspa {
namespace {

const char* kGroup = "bath";

// The tub's top opening, in design units: an ellipse whose front edge the bride sits behind.
constexpr double kRimCx = 384, kRimCy = 420, kRimRx = 330, kRimRy = 44;
constexpr double kOuterRx = 346, kOuterRy = 54;

void ellipseAt(cairo_t* cr, double cx, double designCy, double rx, double ry) {
    ellipsePath(cr, cx, Y(designCy), rx, ry);
}

// ---- background ------------------------------------------------------------------------------

void drawBackground(cairo_t* cr) {
    // Tiled wall.
    cairo_rectangle(cr, 0, 0, 768, Y(150));
    fillLinear(cr, 0, 0, 0, Y(150), mix(pal::lilacPale, pal::pinkPale, 0.3), pal::pinkPale);
    setColor(cr, pal::white, 0.55);
    cairo_set_line_width(cr, 3);
    for (double x = 0; x <= 768; x += 64) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, Y(330));
    }
    for (double y = Y(330); y >= 0; y -= 64) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 768, y);
    }
    cairo_stroke(cr);
    // Small lilac diamonds at the tile corners.
    for (double x = 64; x < 768; x += 128)
        for (double y = Y(330) - 64; y > 0; y -= 128) {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, rad(45));
            cairo_rectangle(cr, -6, -6, 12, 12);
            cairo_restore(cr);
            setColor(cr, pal::lilac, 0.6);
            cairo_fill(cr);
        }
    // Wainscot below the tile line: soft pink panel with a gold rail.
    cairo_rectangle(cr, 0, Y(330), 768, 180);
    fillLinear(cr, 0, Y(330), 0, Y(150), mix(pal::pink, pal::pinkPale, 0.55), mix(pal::pink, pal::blush, 0.3));
    for (double x = 24; x < 768; x += 96) {
        roundedRect(cr, x, Y(310), 72, 140, 10);
        setColor(cr, pal::white, 0.25);
        cairo_fill_preserve(cr);
        strokeOutline(cr, 2, pal::rose, 0.25);
    }
    cairo_rectangle(cr, 0, Y(336), 768, 12);
    fillLinear(cr, 0, Y(336), 0, Y(324), pal::goldPale, pal::goldDeep);
    // Floor: light wooden boards in gentle perspective.
    cairo_rectangle(cr, 0, Y(150), 768, 150);
    fillLinear(cr, 0, Y(150), 0, 1024, lighter(pal::wood, 0.45), lighter(pal::wood, 0.15));
    setColor(cr, pal::woodDark, 0.25);
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 5; ++i) {
        double y = Y(150) + 10 + i * i * 6 + i * 18;
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 768, y);
    }
    for (int i = -6; i <= 6; ++i) {
        cairo_move_to(cr, 384 + i * 70, Y(150));
        cairo_line_to(cr, 384 + i * 130, 1024);
    }
    cairo_stroke(cr);
    // A round pink rug under the tub.
    ellipsePath(cr, 384, Y(60), 330, 44);
    fillRadial(cr, 384, Y(60), 330, pal::pinkPale, pal::pink, true);
    strokeOutline(cr, 3, pal::rose, 0.4);
    // A few bubbles drifting on the wall.
    Rng rng(std::string("bathview_bg"));
    for (int i = 0; i < 14; ++i) {
        double x = rng.range(150, 620), y = rng.range(Y(800), Y(480));
        if (x > 250 && x < 480) x += (x < 365 ? -110 : 110);
        drawBubble(cr, x, y, rng.range(6, 16), 0.8);
    }
    sparkle(cr, 200, Y(560), 16, pal::white, 0.8);
    sparkle(cr, 560, Y(520), 12, pal::white, 0.8);
}

// ---- the tub -----------------------------------------------------------------------------------

void tubBodyPath(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, kRimCx - kOuterRx, Y(kRimCy));
    cairo_curve_to(cr, 36, Y(250), 110, Y(150), 384, Y(146));
    cairo_curve_to(cr, 658, Y(150), 732, Y(250), kRimCx + kOuterRx, Y(kRimCy));
    cairo_save(cr);
    cairo_translate(cr, kRimCx, Y(kRimCy));
    cairo_scale(cr, kOuterRx, kOuterRy);
    cairo_arc(cr, 0, 0, 1, 0, kPi);
    cairo_restore(cr);
    cairo_close_path(cr);
}

void clawFoot(cairo_t* cr, double x, double dir) {
    cairo_new_path(cr);
    cairo_move_to(cr, x - 26, Y(176));
    cairo_curve_to(cr, x - 30, Y(140), x - 34 * dir - 10, Y(118), x - 36 * dir, Y(106));
    cairo_line_to(cr, x + 10 * dir, Y(106));
    cairo_curve_to(cr, x + 20, Y(120), x + 26, Y(150), x + 26, Y(176));
    cairo_close_path(cr);
    fillLinear(cr, x - 30, 0, x + 30, 0, pal::goldPale, pal::goldDeep, true);
    strokeOutline(cr, 2.5, pal::bronze, 0.9);
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, x - 30 * dir + i * 14 * dir, Y(108), 7, 0, 2 * kPi);
        fillLinear(cr, 0, Y(116), 0, Y(100), pal::goldPale, pal::goldDeep, true);
        strokeOutline(cr, 1.5, pal::bronze, 0.8);
    }
}

void drawTub(cairo_t* cr) {
    softShadowEllipse(cr, 384, Y(110), 330, 18, 0.22);
    clawFoot(cr, 138, 1);
    clawFoot(cr, 630, -1);
    tubBodyPath(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(40, 0, 730, 0);
    Rgb a = mix(pal::pink, pal::blush, 0.5), b = pal::pinkPale, c = mix(pal::pink, pal::rose, 0.2);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 0.35, b.r, b.g, b.b);
    cairo_pattern_add_color_stop_rgb(p, 1, c.r, c.g, c.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    strokeOutline(cr, 3.5, pal::outline, 0.8);
    // Gloss on the tub's left flank.
    cairo_save(cr);
    tubBodyPath(cr);
    cairo_clip(cr);
    ellipsePath(cr, 180, Y(280), 70, 110);
    setColor(cr, pal::white, 0.35);
    cairo_fill(cr);
    // A gold band just under the rim and a row of painted hearts.
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, kRimCx, Y(kRimCy - 26));
    cairo_scale(cr, kOuterRx - 6, kOuterRy);
    cairo_arc(cr, 0, 0, 1, rad(8), rad(172));
    cairo_restore(cr);
    setColor(cr, pal::gold);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_restore(cr);
    for (int i = -2; i <= 2; ++i)
        drawHeart(cr, 384 + i * 92, Y(250 + (i * i) * 6), i == 0 ? 40 : 28, i % 2 ? pal::lilac : pal::pinkHot);
    // The rim and the inside seen through the opening.
    ellipseAt(cr, kRimCx, kRimCy, kOuterRx, kOuterRy);
    fillLinear(cr, 0, Y(kRimCy + kOuterRy), 0, Y(kRimCy - kOuterRy), pal::white, pal::pearl, true);
    strokeOutline(cr, 3.5, pal::outline, 0.8);
    ellipseAt(cr, kRimCx, kRimCy, kRimRx, kRimRy);
    fillLinear(cr, 0, Y(kRimCy + kRimRy), 0, Y(kRimCy - kRimRy), mix(pal::pinkPale, pal::lilacPale, 0.5),
               mix(pal::lilac, pal::pink, 0.4), true);
    strokeOutline(cr, 2.5, pal::outline, 0.6);
}

// ---- water in the tub --------------------------------------------------------------------------

// The water surface at `depth` below the rim, seen through the opening; `phase` in [0, 1)
// animates the ripples of the wave loop (negative: a still surface).
void drawTubWater(cairo_t* cr, double depth, double phase) {
    cairo_save(cr);
    ellipseAt(cr, kRimCx, kRimCy, kRimRx - 2, kRimRy - 2);
    cairo_clip(cr);
    double cy = kRimCy - depth, rx = kRimRx - 4 - depth * 0.4, ry = kRimRy - 2;
    ellipseAt(cr, kRimCx, cy, rx, ry);
    cairo_clip_preserve(cr);
    fillLinear(cr, 0, Y(cy + ry), 0, Y(cy - ry), lighter(pal::aqua, 0.35), pal::water, true);
    cairo_new_path(cr);
    // The bright water line on the inner wall.
    ellipseAt(cr, kRimCx, cy, rx, ry);
    setColor(cr, pal::white, 0.7);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Highlight streaks; they drift with the wave phase.
    double ph = phase < 0 ? 0 : phase;
    for (int i = 0; i < 5; ++i) {
        double x = 150 + i * 110 + 18 * std::sin(2 * kPi * (ph + i * 0.21));
        double y = cy + 14 - (i % 2) * 20 + 4 * std::cos(2 * kPi * (ph + i * 0.13));
        ellipsePath(cr, x, Y(y), 34, 4);
        setColor(cr, pal::white, 0.55);
        cairo_fill(cr);
    }
    if (phase >= 0) {
        // Rings spreading from where the tap pours, and a slow swell across the surface.
        for (int j = 0; j < 4; ++j) {
            double t = (j + phase) / 4.0;
            ellipsePath(cr, 604, Y(cy + 2), 14 + t * 120, 4 + t * 22);
            setColor(cr, pal::white, 0.6 * (1 - t));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
        for (int j = 0; j < 3; ++j) {
            double x0 = 60 + j * 200 + 60 * std::sin(2 * kPi * (phase + j / 3.0));
            cairo_new_path(cr);
            cairo_move_to(cr, x0, Y(cy - 6 + j * 8));
            cairo_curve_to(cr, x0 + 30, Y(cy - 1 + j * 8), x0 + 60, Y(cy - 11 + j * 8), x0 + 90, Y(cy - 6 + j * 8));
            setColor(cr, pal::white, 0.5);
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
    for (int i = 0; i < 3; ++i) sparkle(cr, 160 + i * 230, Y(kRimCy - depth + 20 - i * 8), 9, pal::white, 0.9);
}

// ---- tap, stand, handle and stream ----------------------------------------------------------------

void chromeFill(cairo_t* cr, double x0, double x1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.72, 0.72, 0.8);
    cairo_pattern_add_color_stop_rgb(p, 0.35, 0.98, 0.98, 1.0);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.62, 0.6, 0.72);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    strokeOutline(cr, 2.5, pal::outline, 0.7);
}

void drawStand(cairo_t* cr) {
    // The chrome pillar at the tub's right end that carries the tap and its handle.
    ellipseAt(cr, 708, 430, 30, 10);
    chromeFill(cr, 678, 738);
    roundedRect(cr, 694, Y(512), 28, 82, 8);
    chromeFill(cr, 694, 722);
    ellipseAt(cr, 708, 512, 18, 7);
    chromeFill(cr, 690, 726);
}

void drawTap(cairo_t* cr) {
    // A gooseneck spout from the pillar, curving over to the left and down.
    cairo_new_path(cr);
    cairo_move_to(cr, 700, Y(470));
    cairo_curve_to(cr, 690, Y(548), 620, Y(556), 612, Y(508));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, pal::outline, 0.75);
    cairo_set_line_width(cr, 20);
    cairo_stroke_preserve(cr);
    setColor(cr, pal::silver);
    cairo_set_line_width(cr, 15);
    cairo_stroke_preserve(cr);
    setColor(cr, pal::white, 0.9);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The mouth.
    roundedRect(cr, 600, Y(512), 24, 12, 4);
    chromeFill(cr, 600, 624);
    // The collar where the spout leaves the pillar.
    roundedRect(cr, 690, Y(482), 34, 22, 6);
    chromeFill(cr, 690, 724);
    sparkle(cr, 660, Y(542), 9, pal::white, 0.9);
}

// The blue handle on top of the pillar: a four-armed knob, turned by `turn` degrees.
void drawHandle(cairo_t* cr, double turn) {
    double cx = 696, cy = Y(523);
    ellipsePath(cr, cx, cy + 8, 14, 6);
    chromeFill(cr, cx - 14, cx + 14);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, 0.5);
    for (int i = 0; i < 4; ++i) {
        double a = rad(turn + i * 90);
        cairo_save(cr);
        cairo_rotate(cr, a);
        roundedRect(cr, 4, -9, 28, 18, 9);
        cairo_restore(cr);
    }
    cairo_restore(cr);
    fillLinear(cr, 0, cy - 12, 0, cy + 12, lighter(pal::sky, 0.3), darker(pal::sky, 0.25), true);
    strokeOutline(cr, 2.5, darker(pal::sky, 0.55), 0.9);
    cairo_arc(cr, cx, cy - 3, 12, 0, 2 * kPi);
    fillRadial(cr, cx - 4, cy - 7, 14, pal::white, pal::sky, true);
    strokeOutline(cr, 2, darker(pal::sky, 0.55), 0.9);
    cairo_arc(cr, cx, cy - 4, 4, 0, 2 * kPi);
    setColor(cr, pal::white, 0.95);
    cairo_fill(cr);
}

// One frame (0..5) of the water falling from the mouth into the tub.
void drawStream(cairo_t* cr, int frame) {
    double top = Y(504), bottom = Y(412), x = 612;
    double wob = 2.0 * std::sin(2 * kPi * frame / 6.0);
    cairo_new_path(cr);
    cairo_move_to(cr, x - 8, top);
    cairo_curve_to(cr, x - 9 + wob, top + 40, x - 10 - wob, bottom - 30, x - 12, bottom);
    cairo_line_to(cr, x + 12, bottom);
    cairo_curve_to(cr, x + 10 + wob, bottom - 30, x + 9 - wob, top + 40, x + 8, top);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(x - 12, 0, x + 12, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.55, 0.82, 0.97, 0.85);
    cairo_pattern_add_color_stop_rgba(p, 0.4, 0.9, 0.97, 1.0, 0.8);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.4, 0.7, 0.93, 0.85);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, hex(0x3d83b8), 0.5);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Light dashes running down the stream: they move one step per frame.
    setColor(cr, pal::white, 0.85);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 4; ++i) {
        double y = top + std::fmod(frame * 5.0 + i * 24.0, 92.0);
        cairo_move_to(cr, x - 3 + (i % 2) * 5, y);
        cairo_line_to(cr, x - 3 + (i % 2) * 5, std::min(y + 10, bottom - 2));
    }
    cairo_stroke(cr);
    // Splash where it lands.
    Rng rng(0x5eed0 + frame);
    ellipsePath(cr, x, bottom, 24 + frame % 3 * 2, 6);
    setColor(cr, pal::white, 0.8);
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        double a = rad(200 + i * 28 + rng.range(-8, 8));
        double d = 16 + rng.range(0, 14);
        waterDrop(cr, x + std::cos(a) * d, bottom + std::sin(a) * d * 0.8, 7 + rng.range(0, 4), 0.9);
    }
}

// ---- shelves and decorations -----------------------------------------------------------------------

void drawButtonShelf(cairo_t* cr) {
    // A white wooden shelf across the top of the wall; the tool buttons stand on it at y 828.
    double x0 = 30, x1 = 736;
    for (double bx : {90.0, 676.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, bx - 12, Y(814));
        cairo_curve_to(cr, bx - 10, Y(800), bx + 4, Y(808), bx + 12, Y(814));
        cairo_close_path(cr);
        fillColor(cr, pal::cream, true);
        strokeOutline(cr, 2.5, pal::outline, 0.6);
    }
    softShadowRect(cr, x0, Y(840), x1 - x0, 26, 6, 8, 0.18, 6);
    roundedRect(cr, x0, Y(840), x1 - x0, 14, 5);
    fillLinear(cr, 0, Y(840), 0, Y(826), pal::white, pal::pearl, true);
    strokeOutline(cr, 2.5, pal::outline, 0.7);
    roundedRect(cr, x0 + 2, Y(828), x1 - x0 - 4, 14, 4);
    fillLinear(cr, 0, Y(828), 0, Y(814), mix(pal::pinkPale, pal::pink, 0.4), mix(pal::pink, pal::rose, 0.2), true);
    strokeOutline(cr, 2.5, pal::outline, 0.7);
    scallopEdge(cr, x0 + 8, x1 - 8, Y(814), 6, pal::white, 0.8);
}

void drawTowelShelf(cairo_t* cr) {
    // A small wall shelf with a rail underneath and a striped towel hanging from the rail.
    double x0 = 540, x1 = 726;
    for (double bx : {562.0, 704.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, bx - 8, Y(708));
        cairo_line_to(cr, bx + 8, Y(708));
        cairo_curve_to(cr, bx + 8, Y(690), bx + 2, Y(676), bx - 8, Y(672));
        cairo_close_path(cr);
        fillColor(cr, pal::wood, true);
        strokeOutline(cr, 2, pal::woodDark, 0.8);
    }
    // Rail and towel.
    cairo_move_to(cr, 566, Y(684));
    cairo_line_to(cr, 700, Y(684));
    setColor(cr, pal::goldDeep);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 586, Y(688));
    cairo_line_to(cr, 680, Y(688));
    cairo_curve_to(cr, 684, Y(668), 682, Y(650), 686, Y(662));
    cairo_line_to(cr, 582, Y(662));
    cairo_curve_to(cr, 586, Y(650), 584, Y(670), 586, Y(688));
    cairo_close_path(cr);
    fillLinear(cr, 0, Y(688), 0, Y(650), pal::lilacPale, pal::lilac, true);
    strokeOutline(cr, 2, pal::outline, 0.6);
    for (double y : {672.0, 666.0}) {
        cairo_move_to(cr, 584, Y(y));
        cairo_line_to(cr, 684, Y(y));
    }
    setColor(cr, pal::white, 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // The plank.
    roundedRect(cr, x0, Y(722), x1 - x0, 14, 5);
    fillLinear(cr, 0, Y(722), 0, Y(708), lighter(pal::wood, 0.4), pal::wood, true);
    strokeOutline(cr, 2.5, pal::woodDark, 0.8);
}

void drawTowelRolls(cairo_t* cr) {
    // Three rolled towels stacked on the towel shelf, and a little candle.
    const Pt rolls[] = {{606, Y(734)}, {648, Y(734)}, {627, Y(766)}};
    const Rgb cols[] = {pal::pink, pal::lilac, pal::white};
    for (int i = 0; i < 3; ++i) {
        double x = rolls[i].x, y = rolls[i].y;
        roundedRect(cr, x - 20, y - 14, 40, 28, 12);
        fillLinear(cr, 0, y - 14, 0, y + 14, lighter(cols[i], 0.4), darker(cols[i], 0.08), true);
        strokeOutline(cr, 2, pal::outline, 0.6);
        cairo_arc(cr, x + 14, y, 12, 0, 2 * kPi);
        fillColor(cr, lighter(cols[i], 0.2), true);
        strokeOutline(cr, 2, pal::outline, 0.6);
        cairo_new_path(cr);
        cairo_arc(cr, x + 14, y, 6, 0, 1.6 * kPi);
        setColor(cr, darker(cols[i], 0.2), 0.8);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    roundedRect(cr, 684, Y(746), 18, 24, 4);
    fillLinear(cr, 684, 0, 702, 0, pal::ivory, pal::cream, true);
    strokeOutline(cr, 2, pal::outline, 0.6);
    ellipsePath(cr, 693, Y(754), 4, 8);
    fillRadial(cr, 693, Y(752), 9, pal::goldPale, pal::gold, true);
    strokeOutline(cr, 1, pal::goldDeep, 0.8);
    glow(cr, 693, Y(754), 16, pal::goldPale, 0.5);
}

void drawVase(cairo_t* cr) {
    // A tall vase of roses standing on the tub's left end.
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, 43, Y(480));
        cairo_curve_to(cr, 40 + (i - 1) * 10, Y(540), 40 + (i - 1) * 26, Y(590), 43 + (i - 1) * 22, Y(630 + (i % 2) * 20));
        setColor(cr, darker(pal::leaf, 0.2));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    drawLeaf(cr, 40, Y(560), 26, 200, pal::leaf);
    drawLeaf(cr, 46, Y(590), 26, -30, pal::leaf);
    drawLeaf(cr, 40, Y(520), 22, 210, pal::leaf);
    drawRose(cr, 21, Y(630), 17, pal::pinkHot);
    drawRose(cr, 65, Y(630), 16, pal::pink);
    drawRose(cr, 43, Y(652), 18, pal::rose);
    cairo_new_path(cr);
    cairo_move_to(cr, 30, Y(502));
    cairo_curve_to(cr, 14, Y(470), 18, Y(430), 30, Y(424));
    cairo_line_to(cr, 56, Y(424));
    cairo_curve_to(cr, 68, Y(430), 72, Y(470), 56, Y(502));
    cairo_close_path(cr);
    fillLinear(cr, 16, 0, 70, 0, pal::aqua, lighter(pal::sky, 0.2), true);
    strokeOutline(cr, 2.5, pal::outline, 0.7);
    ellipsePath(cr, 34, Y(462), 5, 16);
    setColor(cr, pal::white, 0.6);
    cairo_fill(cr);
}

void drawDuckShelf(cairo_t* cr) {
    // A rubber duck on a little round wall bracket.
    roundedRect(cr, 62, Y(590), 78, 10, 5);
    fillLinear(cr, 0, Y(590), 0, Y(580), pal::white, pal::pearl, true);
    strokeOutline(cr, 2, pal::outline, 0.6);
    double cx = 100, cy = Y(612);
    ellipsePath(cr, cx, cy, 30, 20);
    fillRadial(cr, cx - 8, cy - 8, 34, pal::goldPale, pal::gold, true);
    strokeOutline(cr, 2.5, pal::bronze, 0.8);
    cairo_arc(cr, cx + 12, cy - 24, 15, 0, 2 * kPi);
    fillRadial(cr, cx + 8, cy - 28, 18, pal::goldPale, pal::gold, true);
    strokeOutline(cr, 2.5, pal::bronze, 0.8);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + 24, cy - 26);
    cairo_curve_to(cr, cx + 36, cy - 28, cx + 40, cy - 22, cx + 38, cy - 18);
    cairo_curve_to(cr, cx + 32, cy - 18, cx + 28, cy - 20, cx + 24, cy - 20);
    cairo_close_path(cr);
    fillColor(cr, hex(0xff9a3c), true);
    strokeOutline(cr, 1.5, pal::bronze, 0.8);
    cairo_arc(cr, cx + 16, cy - 28, 3, 0, 2 * kPi);
    setColor(cr, pal::pupil);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 14, cy - 4);
    cairo_curve_to(cr, cx - 4, cy - 12, cx + 8, cy - 4, cx + 4, cy + 6);
    setColor(cr, pal::goldDeep, 0.8);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    drawBubble(cr, 72, Y(650), 8, 0.9);
    drawBubble(cr, 84, Y(668), 5, 0.9);
}

void drawSoapDish(cairo_t* cr) {
    // A gold wire soap basket on the wall with a heart-shaped soap.
    double cx = 650, cy = Y(624);
    drawHeart(cr, cx, cy - 6, 46, mix(pal::pink, pal::pinkPale, 0.3));
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 52, cy - 6);
    cairo_curve_to(cr, cx - 46, cy + 22, cx + 46, cy + 22, cx + 52, cy - 6);
    cairo_close_path(cr);
    fillLinear(cr, 0, cy - 6, 0, cy + 16, pal::goldPale, pal::goldDeep, true);
    strokeOutline(cr, 2.5, pal::bronze, 0.9);
    for (int i = -3; i <= 3; ++i) {
        cairo_move_to(cr, cx + i * 13, cy - 4);
        cairo_line_to(cr, cx + i * 11, cy + 12);
    }
    setColor(cr, pal::bronze, 0.5);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    drawBubble(cr, cx + 30, cy - 30, 9, 0.9);
    drawBubble(cr, cx + 44, cy - 20, 6, 0.9);
}

// ---- foam and petals in the tub ---------------------------------------------------------------------

void drawTubFoam(cairo_t* cr) {
    Rng rng(std::string("bath_tub_bbl"));
    // Heaps at both ends reach higher; a low band runs across the front round the bride. All of
    // it stays inside the picture (x 46..706, y 322..462), so the foam ends round, never cut.
    foamHeap(cr, 158, Y(406), 90, 38, 14, 24, 40, rng);
    foamHeap(cr, 598, Y(406), 90, 38, 14, 24, 40, rng);
    foamHeap(cr, 384, Y(392), 250, 20, 13, 22, 60, rng);
    foamHeap(cr, 280, Y(402), 70, 18, 12, 18, 16, rng);
    foamHeap(cr, 480, Y(402), 70, 18, 12, 18, 16, rng);
    for (int i = 0; i < 7; ++i)
        drawBubble(cr, rng.range(90, 660), rng.range(Y(446), Y(426)), rng.range(6, 12), 0.95);
}

void drawTubPetals(cairo_t* cr) {
    Rng rng(std::string("bath_tub_petals"));
    const Rgb cols[] = {pal::pinkHot, pal::rose, pal::pink, pal::raspberry};
    struct Zone { double x0, x1, y0, y1; int n; };
    // Open water to either side of the bride, and the foam in front of her.
    const Zone zones[] = {{92, 215, 396, 456, 9}, {530, 676, 396, 456, 9}, {235, 520, 380, 394, 6}};
    for (const Zone& z : zones)
        for (int i = 0; i < z.n; ++i)
            petal(cr, rng.range(z.x0, z.x1), Y(rng.range(z.y0, z.y1)), rng.range(14, 22),
                  rng.range(0, 360), cols[rng.nextU() % 4]);
}

void addBathRoom(AssetList& out) {
    addPlaced(out, kGroup, "bathview_bg_ipad.png", 768, 1024, 384, 512, 1, drawBackground);
    addPlaced(out, kGroup, "bath_tub_ipad.png", 720, 400, 384, 305, 1, drawTub);
    addPlaced(out, kGroup, "towel_shelf_ipad.png", 210, 150, 632, 730, 1, drawTowelShelf);
    addPlaced(out, kGroup, "btn_shelf_ipad.png", 720, 90, 383, 850, 1, drawButtonShelf);
    addPlaced(out, kGroup, "obj_ipad.png", 160, 80, 640, 750, 1, drawTowelRolls);
    addPlaced(out, kGroup, "obj0_ipad.png", 86, 260, 43, 551, 1, drawVase);
    addPlaced(out, kGroup, "obj1_ipad.png", 100, 100, 101, 615, 1, drawDuckShelf);
    addPlaced(out, kGroup, "obj2_ipad.png", 120, 80, 650, 630, 1, drawSoapDish);
    // The tub water: four fill levels, then the eleven-frame wave loop at the full level. The
    // waves join 4 s into the 12 s fill and both keep swapping the same sprite, so the last two
    // fill levels are already full: the water never drops back when a fill frame comes up.
    const double depths[] = {34, 20, 4, 4};
    for (int i = 0; i < 4; ++i) {
        double d = depths[i];
        addPlaced(out, kGroup, "water" + std::to_string(i + 1) + "_intub_ipad.png", 680, 410, 385, 268, 1,
                  [d](cairo_t* cr) { drawTubWater(cr, d, -1); });
    }
    for (int i = 1; i <= 11; ++i) {
        double ph = (i - 1) / 11.0;
        addPlaced(out, kGroup, "water_wave_ipad (" + std::to_string(i) + ").png", 680, 410, 385, 268, 1,
                  [ph](cairo_t* cr) { drawTubWater(cr, 4, ph); });
    }
    addPlaced(out, kGroup, "bath_stand_ipad.png", 80, 200, 708, 497, 1, drawStand);
    addPlaced(out, kGroup, "bath_tap_ipad.png", 140, 150, 650, 490, 1, drawTap);
    addPlaced(out, kGroup, "bath_blue1_tap_ipad.png", 80, 60, 696, 523, 1, [](cairo_t* cr) { drawHandle(cr, 0); });
    addPlaced(out, kGroup, "bath_blue2_tap_ipad.png", 80, 60, 696, 523, 1, [](cairo_t* cr) { drawHandle(cr, 45); });
    for (int i = 1; i <= 6; ++i)
        addPlaced(out, kGroup, "tap_water_ani" + std::to_string(i) + "_ipad.png", 90, 280, 609, 366, 1,
                  [i](cairo_t* cr) { drawStream(cr, i - 1); });
    addPlaced(out, kGroup, "bath_tub_bbl_ipad.png", 660, 140, 376, 392, 1, drawTubFoam);
    addPlaced(out, kGroup, "bath_tub_petals_ipad.png", 620, 110, 378, 436, 1, drawTubPetals);
}

Registrar reg(addBathRoom);

}  // namespace
}  // namespace art::bathspa
