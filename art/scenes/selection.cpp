// Character selection and activity selection: the room behind the brides, the stage that
// frames them, the three brides full length in gown and veil, their names in script, the
// arrows, the home and sound buttons, the fifteen activity cards (five per bride) and the
// panel under the cards.
//
// Placement: brides and cards are centred at design (396, 510) (cards 3 to 5 of bride 1 and
// all cards of brides 2 and 3 at the window centre, a few points away, which the card's margin
// absorbs); names at (361, 125); the arrows sit on the bottom panel around y 40.
#include <algorithm>
#include <cmath>
#include <string>

#include "kit/Asset.h"
#include "kit/Bride.h"
#include "kit/Draw.h"
#include "kit/Text.h"

namespace {

using namespace art;

// Paints the pictures of the two selection screens with cairo and lists them for the asset
// registry. addSelectionAssets pairs a file name and size with a drawing function, and the
// Registrar at the end hands that list builder over. The bride number, 1 to 3, runs through the
// drawing functions and picks look, gown, gems and ribbon, so the full-length figure, the name
// banner and the cards agree. Scenes are built back to front on one cairo context: later fills
// cover earlier ones, and clips or transforms are bracketed by save and restore. Card drawing
// wraps its scene between two calls of the frame function.
constexpr double kPi = 3.14159265358979323846;
// These sizes are used both for the entries in addSelectionAssets and for the layout inside the
// drawing functions, so the two stay in step. Many inner positions are still plain numbers tuned
// to them, such as the tub at y 390 on a 660-high card, and do not move when a size changes.
constexpr int kBrideW = 440, kBrideH = 740;
constexpr int kCardW = 520, kCardH = 660;
constexpr int kNameW = 380, kNameH = 120;
constexpr int kArrowW = 112, kArrowH = 84;
constexpr int kCornerButton = 84;

// ---- the room -------------------------------------------------------------------------------

void drawRoom(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kScreenW, kScreenH);
    fillLinear(cr, 0, 0, 0, kScreenH, hex(0xfbe3f1), hex(0xe9d6fb));
    // Soft vertical wallpaper stripes with little hearts.
    for (int i = 0; i < 12; ++i) {
        // Stripes are 32 wide on a 64 pitch, and the hearts at x + 48 run down the middle of the
        // gap between two stripes. Odd columns drop by 34, half the 68 row step. Their last heart
        // lands at y 822, past the wall's end at 0.78 of the height, and the floor painted later
        // covers it.
        cairo_rectangle(cr, i * 64.0, 0, 32, kScreenH * 0.78);
        setColor(cr, pal::white, 0.18);
        cairo_fill(cr);
        for (int j = 0; j < 12; ++j)
            drawHeart(cr, i * 64.0 + 48, 40 + j * 68.0 + (i % 2) * 34, 12, pal::pink, false);
    }
    // Window light behind the stage.
    glow(cr, 384, 420, 420, pal::white, 0.65);
    // Floor.
    cairo_rectangle(cr, 0, kScreenH * 0.78, kScreenW, kScreenH * 0.22);
    fillLinear(cr, 0, kScreenH * 0.78, 0, kScreenH, hex(0xf6d0e2), hex(0xe2a9c8));
    cairo_move_to(cr, 0, kScreenH * 0.78);
    cairo_line_to(cr, kScreenW, kScreenH * 0.78);
    strokeOutline(cr, 4, pal::outlineSoft, 0.5);
    // Hanging garland of flowers along the top.
    cairo_new_path(cr);
    cairo_move_to(cr, -10, 40);
    cairo_curve_to(cr, 200, 150, 568, 150, 778, 40);
    strokeOutline(cr, 5, pal::leaf, 0.9);
    // The flowers follow a parabola that stands in for the stem's curve. At t = 0.5 it gives x 384
    // and y 40 + 110 * 0.82 = 130.2, while the stem reaches 122.5 there, so the flowers hang
    // slightly below the stem. Moving the stem means changing 40, 110 and 788 here too.
    for (int i = 0; i <= 10; ++i) {
        double t = i / 10.0, x = -10 + 788 * t;
        double y = 40 + 110 * 4 * t * (1 - t) * 0.82;
        drawFlower(cr, x, y, 22, 5, i % 2 ? pal::pink : pal::ivory, pal::gold, i * 17);
    }
    // The seed is a fixed text; a different text scatters the sparkles differently.
    Rng rng("characterselectionbg.png");
    for (int i = 0; i < 26; ++i)
        sparkle(cr, rng.range(20, 748), rng.range(160, 780), rng.range(10, 24), pal::white, 0.8);
    // The round pedestal the bride stands on; her hem rests on it at design y 180.
    double py = screenY(180), rx = 240, ry = 26, band = 16;
    // The hem and this height belong together: a bride centred at design y 510 in a 740-high
    // picture has her hem line, at 690, 320 below the centre, which is design y 190, and the
    // scallops hang about 20 lower.
    ellipsePath(cr, 396, py, rx, ry + 8);
    fillLinear(cr, 0, py - ry, 0, py + ry, pal::white, hex(0xf3c6dc), true);
    strokeOutline(cr, 3.5, pal::outlineSoft, 0.8);
    cairo_new_path(cr);
    cairo_move_to(cr, 396 - rx, py);
    // A curve whose two control points lie 1.33 * ry down dips by three quarters of that, about
    // 26, which is ry itself. The side wall therefore bulges like the front half of an ellipse,
    // and the lower edge repeats it 16 further down.
    cairo_curve_to(cr, 396 - rx, py + ry * 1.33, 396 + rx, py + ry * 1.33, 396 + rx, py);
    cairo_line_to(cr, 396 + rx, py + band);
    cairo_curve_to(cr, 396 + rx, py + band + ry * 1.33, 396 - rx, py + band + ry * 1.33, 396 - rx,
                   py + band);
    cairo_close_path(cr);
    fillLinear(cr, 0, py, 0, py + band + ry, hex(0xf7b8d3), hex(0xe58fb8), true);
    strokeOutline(cr, 3.5, pal::outlineSoft, 0.8);
    for (int i = 0; i < 15; ++i) {
        // The half step keeps the pearls off the two ends: the first is at x 172, not 156. The
        // sine makes the row sag with the wall; the middle pearl sits at py + 8 + 26 = py + 34,
        // halfway between the wall's upper and lower edge there.
        double t = (i + 0.5) / 15.0, x = 396 - rx + 2 * rx * t;
        double y = py + band * 0.5 + ry * std::sin(t * kPi);
        drawPearl(cr, x, y, 5);
    }
}

// The stage drawn over the brides: curtains at the sides and the valance. The middle stays
// clear.
void drawShelf(cairo_t* cr) {
    for (int s : {-1, 1}) {
        // Both curtains share one set of numbers. Subtracting s times a distance from x0 moves
        // inward on either side: with s = -1 and x0 = 0 the top corner is at 150, with s = 1 it is
        // 150 left of the right edge.
        double x0 = s < 0 ? 0 : kScreenW;
        cairo_new_path(cr);
        cairo_move_to(cr, x0, 0);
        cairo_line_to(cr, x0 + s * -150, 0);
        cairo_curve_to(cr, x0 - s * 120, 250, x0 - s * 40, 420, x0 - s * 70, 600);
        cairo_curve_to(cr, x0 - s * 90, 700, x0 - s * 40, 800, x0, 830);
        cairo_close_path(cr);
        fillLinear(cr, x0, 0, x0 - s * 150, 0, hex(0xe85d97), hex(0xff9ec3), true);
        strokeOutline(cr, 4, pal::raspberry, 0.6);
        for (int k = 1; k <= 3; ++k) {  // folds
            cairo_new_path(cr);
            cairo_move_to(cr, x0 - s * 35 * k, 0);
            cairo_curve_to(cr, x0 - s * 30 * k, 250, x0 - s * 10 * k, 420, x0 - s * 18 * k, 600);
            setColor(cr, pal::raspberry, 0.35);
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
        }
        // Gold tie-back.
        ellipsePath(cr, x0 - s * 62, 600, 30, 14);
        // The tie sits at y 600 because the curtain's two edge curves join there, 70 in from the
        // side, which makes the cloth look gathered by it.
        fillLinear(cr, 0, 586, 0, 614, pal::goldPale, pal::goldDeep, true);
        strokeOutline(cr, 2.5, pal::bronze, 0.8);
    }
    // Valance along the top.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, kScreenW, 0);
    cairo_line_to(cr, kScreenW, 40);
    // The scallops run right to left because the path stands at the right corner. The pass for i =
    // 8 begins and ends at x 768 and loops only outside the picture, so eight scallops show. They
    // sag to 40 + 0.75 * 38 = 68.5, and the pearls at y 66 mark their lowest points.
    for (int i = 8; i >= 0; --i) {
        double x = i * 96.0;
        cairo_curve_to(cr, x + 72, 78, x + 24, 78, x, 40);
    }
    cairo_close_path(cr);
    fillLinear(cr, 0, 0, 0, 80, hex(0xe85d97), hex(0xc9407a), true);
    strokeOutline(cr, 3, pal::raspberry, 0.7);
    for (int i = 0; i < 8; ++i) drawPearl(cr, i * 96.0 + 48, 66, 7);
}

// ---- the brides -----------------------------------------------------------------------------

struct Gown {
    // The shade colours both sides of the skirt and the left of the bodice, the base lies between
    // the shade and the white highlight, and the trim is used for the sash, the lace flowers and
    // the sleeve edges.
    Rgb base, shade, trim;
    bool sleeves;     // lace cap sleeves over the shoulders
    double flare;     // skirt half width at the hem
    double waist;     // waist half width
    bool mermaid;     // fitted to the knee, then flared
};

// The values are matched to the fields by position, so swapping the neighbouring flare and waist
// still compiles and gives a wrong shape. An unknown number gets the gown of bride 1, but the
// bouquet, tiara and ribbon fall back to the colours of bride 3, so only 1 to 3 give a matching
// set.
Gown gownOf(int n) {
    switch (n) {
    case 2: return {pal::ivory, hex(0xe9d3b4), pal::gold, true, 190, 52, true};
    case 3: return {pal::snow, hex(0xd9cdea), pal::lavender, false, 205, 58, false};
    default: return {pal::snow, hex(0xf1c9dc), pal::pink, false, 210, 54, false};
    }
}

// Half the hem width is 1.1 times spread: the 150 passed by drawBrideFull gives 165, which spans x
// 55 to 385 of the 440-wide picture. The hem sags 15 below bottom. The veil has to be painted
// before the hair and skirt, since it is meant to hang behind them.
void drawVeilBack(cairo_t* cr, double cx, double top, double bottom, double spread) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 40, top);
    cairo_curve_to(cr, cx - spread, top + 120, cx - spread * 1.2, bottom - 160, cx - spread * 1.1,
                   bottom);
    cairo_curve_to(cr, cx - spread * 0.4, bottom + 20, cx + spread * 0.4, bottom + 20,
                   cx + spread * 1.1, bottom);
    cairo_curve_to(cr, cx + spread * 1.2, bottom - 160, cx + spread, top + 120, cx + 40, top);
    cairo_close_path(cr);
    fillLinear(cr, 0, top, 0, bottom, pal::white, pal::lilacPale, true, 0.55);
    strokeOutline(cr, 2, pal::lavender, 0.45);
    // The pleats fan out, from at most 24 either side of the centre at the top to a third of
    // spread at the hem, 148.5 for a spread of 150, which keeps them inside the veil's edge.
    for (int i = -3; i <= 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + i * 8, top + 10);
        cairo_curve_to(cr, cx + i * spread * 0.25, top + 200, cx + i * spread * 0.3, bottom - 200,
                       cx + i * spread * 0.33, bottom);
        setColor(cr, pal::white, 0.35);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

// The outline is one closed path: down the left side, along the scalloped hem, then up the right
// side. The pieces must stay in this order because each curve starts where the last one ended. The
// mermaid shape needs two curves a side, joined 150 above the hem where the skirt is still only
// the waist's width.
void drawSkirt(cairo_t* cr, const Gown& g, double cx, double waistY, double hemY) {
    double w = g.waist, f = g.flare;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w, waistY);
    if (g.mermaid) {
        cairo_curve_to(cr, cx - w * 1.5, waistY + 120, cx - w * 1.1, hemY - 200, cx - w * 1.0,
                       hemY - 150);
        cairo_curve_to(cr, cx - f * 0.7, hemY - 90, cx - f, hemY - 40, cx - f * 1.05, hemY);
    } else {
        cairo_curve_to(cr, cx - w * 2.2, waistY + 60, cx - f * 0.9, hemY - 200, cx - f, hemY);
    }
    // Scalloped hem.
    int n = 9;
    for (int i = 0; i < n; ++i) {
        // Each scallop ends exactly where the next begins, so the hem has no gaps. With a flare of
        // 210 a scallop is 420 / 9, about 46.7 wide, and it hangs 0.75 * 26 = 19.5 below hemY;
        // leave that room under the hem.
        double x0 = cx - f + (2 * f) * i / n, x1 = cx - f + (2 * f) * (i + 1) / n;
        cairo_curve_to(cr, x0 + (x1 - x0) * 0.2, hemY + 26, x0 + (x1 - x0) * 0.8, hemY + 26, x1,
                       hemY);
    }
    if (g.mermaid) {
        cairo_curve_to(cr, cx + f, hemY - 40, cx + f * 0.7, hemY - 90, cx + w * 1.0, hemY - 150);
        cairo_curve_to(cr, cx + w * 1.1, hemY - 200, cx + w * 1.5, waistY + 120, cx + w, waistY);
    } else {
        cairo_curve_to(cr, cx + f * 0.9, hemY - 200, cx + w * 2.2, waistY + 60, cx + w, waistY);
    }
    cairo_close_path(cr);
    // The gradient is built by hand because it has four stops, with the white highlight at 0.6, a
    // little right of the middle. The context keeps its own reference to the pattern, so ours is
    // released after the fill; without that release a pattern would leak for each skirt drawn.
    cairo_pattern_t* p = cairo_pattern_create_linear(cx - f, 0, cx + f, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, g.shade.r, g.shade.g, g.shade.b);
    cairo_pattern_add_color_stop_rgb(p, 0.35, g.base.r, g.base.g, g.base.b);
    cairo_pattern_add_color_stop_rgb(p, 0.6, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 1, g.shade.r, g.shade.g, g.shade.b);
    cairo_set_source(cr, p);
    // The path is kept after the fill because the outline just below strokes the same shape.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    strokeOutline(cr, 3, darker(g.shade, 0.3), 0.8);
    // Folds.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = -3; i <= 3; ++i) {
        // The middle fold is left out, which leaves three on each side. They start 20 below the
        // waist, just clear of the bodice, whose lower edge sags 16.5 past waistY.
        if (i == 0) continue;
        cairo_new_path(cr);
        cairo_move_to(cr, cx + i * w * 0.25, waistY + 20);
        cairo_curve_to(cr, cx + i * w * 0.45, waistY + 150, cx + i * f * 0.22, hemY - 150,
                       cx + i * f * 0.28, hemY + 8);
        setColor(cr, darker(g.shade, 0.1), 0.55);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    // A lace band and pearls above the hem.
    for (int i = 0; i < 9; ++i) {
        // The half step centres the nine flowers in equal slots: the first and last stand at 0.78
        // of the flare from the centre, about 164 for a flare of 210, so they stay off the skirt's
        // edges.
        double x = cx - f * 0.88 + (f * 1.76) * (i + 0.5) / 9;
        drawFlower(cr, x, hemY - 18, 11, 6, lighter(g.trim, 0.4), pal::goldPale, i * 20);
    }
}

// Must follow drawSkirt, because its lower edge hangs over the skirt's waistline and hides the
// join. The width goes from 1.5 times the waist at the chest to the waist itself. The number n
// only chooses the sash's decoration; the colours come from g.
void drawBodice(cairo_t* cr, const Gown& g, double cx, double chestY, double waistY, int n) {
    double w = g.waist;
    cairo_new_path(cr);
    // Sweetheart neckline.
    cairo_move_to(cr, cx - w * 1.5, chestY + 6);
    // The two top curves rise towards chestY - 22 and meet in a dip at chestY + 10 on the centre
    // line. drawBrideFull cuts the skin off at chestY + 20, so raising this neckline's dip is
    // harmless, but lowering it past that cut would show a gap.
    cairo_curve_to(cr, cx - w * 1.2, chestY - 22, cx - w * 0.25, chestY - 20, cx, chestY + 10);
    cairo_curve_to(cr, cx + w * 0.25, chestY - 20, cx + w * 1.2, chestY - 22, cx + w * 1.5,
                   chestY + 6);
    cairo_curve_to(cr, cx + w * 1.35, chestY + 60, cx + w * 1.0, waistY - 40, cx + w, waistY);
    cairo_curve_to(cr, cx + w * 0.3, waistY + 22, cx - w * 0.3, waistY + 22, cx - w, waistY);
    cairo_curve_to(cr, cx - w * 1.0, waistY - 40, cx - w * 1.35, chestY + 60, cx - w * 1.5,
                   chestY + 6);
    cairo_close_path(cr);
    fillLinear(cr, cx - w * 1.5, 0, cx + w * 1.5, 0, g.shade, g.base, true);
    strokeOutline(cr, 3, darker(g.shade, 0.3), 0.8);
    // Sash or belt.
    double by = waistY - 6;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w * 1.02, by - 10);
    cairo_curve_to(cr, cx - w * 0.3, by + 4, cx + w * 0.3, by + 4, cx + w * 1.02, by - 10);
    cairo_line_to(cr, cx + w * 1.0, by + 8);
    cairo_curve_to(cr, cx + w * 0.3, by + 24, cx - w * 0.3, by + 24, cx - w * 1.0, by + 8);
    cairo_close_path(cr);
    fillLinear(cr, 0, by - 10, 0, by + 24, lighter(g.trim, 0.3), g.trim, true);
    strokeOutline(cr, 2, darker(g.trim, 0.3), 0.8);
    if (n == 3) {
        // The pearls rise 1.2 per step away from the middle to follow the sash, from by + 7 at the
        // centre to by + 2.2 at the ends, and they reach 0.88 of the waist either side.
        for (int i = -4; i <= 4; ++i) drawPearl(cr, cx + i * w * 0.22, by + 7 + std::abs(i) * -1.2, 4.5);
    } else {
        drawFlower(cr, cx + w * 0.6, by + 6, 16, 5, n == 2 ? pal::goldPale : pal::pink, pal::gold);
    }
    // Bodice seams and a sparkle.
    for (int s : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + s * w * 0.5, chestY + 8);
        cairo_curve_to(cr, cx + s * w * 0.45, chestY + 60, cx + s * w * 0.4, waistY - 40,
                       cx + s * w * 0.45, waistY - 14);
        setColor(cr, darker(g.shade, 0.15), 0.5);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    sparkle(cr, cx - w * 0.6, chestY + 30, 16, pal::white);
}

// A t of 0 gives a and 1 gives b, so the order of the points matters: along(hand, elbow, 0.16)
// starts from the hand.
Pt along(Pt a, Pt b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
// The distance d is in picture units only when n has length 1; a negative d goes to the opposite
// side.
Pt offset(Pt p, Pt n, double d) { return {p.x + n.x * d, p.y + n.y * d}; }
// Turns the direction from a to b by a quarter and scales it to length 1: (0, 0) to (0, 10) gives
// (-1, 0). For two equal points the lower bound on the length avoids a division by zero, and the
// result is a zero vector that makes offset leave its point alone.
Pt normalOf(Pt a, Pt b) {
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::max(1e-6, std::hypot(dx, dy));
    return {-dy / len, dx / len};
}

// An arm that reads as one: a round shoulder, the upper arm narrowing to the elbow, a forearm
// that swells just below the elbow and slims to the wrist, and a hand turned in to the bouquet.
void drawArm(cairo_t* cr, const BrideLook& look, Pt shoulder, Pt elbow, Pt hand) {
    // The forearm stops 16 percent short of the hand point; the separately drawn hand covers its
    // flat end.
    const Pt wrist = along(hand, elbow, 0.16);
    const Pt n1 = normalOf(shoulder, elbow), n2 = normalOf(elbow, wrist);
    // At the elbow both edges use the average of the two arm directions' normals, so the upper arm
    // and forearm meet in a single point on each side without a step. The lower bound on the
    // length covers an arm folded straight back, where the two normals cancel.
    Pt nE{n1.x + n2.x, n1.y + n2.y};
    const double lenE = std::max(1e-6, std::hypot(nE.x, nE.y));
    nE = {nE.x / lenE, nE.y / lenE};
    const double shoulderW = 15, bicepW = 12.5, elbowW = 8.5, forearmW = 10, wristW = 6;
    const Rgb line = darker(look.skinShade, 0.35);

    cairo_new_path(cr);
    Pt p = offset(shoulder, n1, shoulderW);
    cairo_move_to(cr, p.x, p.y);
    Pt c1 = offset(along(shoulder, elbow, 0.4), n1, bicepW + 1), e1 = offset(elbow, nE, elbowW);
    // The same control point is given twice, so the curve is drawn firmly towards it without
    // reaching it. Changing the width used for that point therefore swells or slims the limb
    // between two fixed joints.
    cairo_curve_to(cr, c1.x, c1.y, c1.x, c1.y, e1.x, e1.y);
    Pt c2 = offset(along(elbow, wrist, 0.3), n2, forearmW), w1 = offset(wrist, n2, wristW);
    cairo_curve_to(cr, c2.x, c2.y, c2.x, c2.y, w1.x, w1.y);
    Pt w2 = offset(wrist, n2, -wristW);
    cairo_line_to(cr, w2.x, w2.y);
    Pt c3 = offset(along(elbow, wrist, 0.35), n2, -forearmW - 0.5), e2 = offset(elbow, nE, -elbowW);
    cairo_curve_to(cr, c3.x, c3.y, c3.x, c3.y, e2.x, e2.y);
    Pt c4 = offset(along(shoulder, elbow, 0.45), n1, -bicepW), s2 = offset(shoulder, n1, -shoulderW);
    cairo_curve_to(cr, c4.x, c4.y, c4.x, c4.y, s2.x, s2.y);
    // The round of the shoulder.
    const double a0 = std::atan2(-n1.y, -n1.x);
    cairo_arc_negative(cr, shoulder.x, shoulder.y, shoulderW, a0, a0 - kPi);  // over the top
    cairo_close_path(cr);
    fillLinear(cr, shoulder.x - 15, 0, shoulder.x + 15, 0, look.skin, mix(look.skin, look.skinShade, 0.45), true);
    strokeOutline(cr, 2.5, line, 0.8);

    // A soft crease on the inside of the elbow.
    const Pt in = offset(elbow, nE, -elbowW * 0.4);
    cairo_new_path(cr);
    cairo_arc(cr, in.x, in.y, 5, 0, kPi);
    strokeOutline(cr, 1.5, look.skinShade, 0.6);

    // The hand: palm turned in, fingers together, the thumb over the top.
    const double a = std::atan2(hand.y - wrist.y, hand.x - wrist.x);
    cairo_save(cr);
    cairo_translate(cr, hand.x, hand.y);
    cairo_rotate(cr, a);
    cairo_new_path(cr);
    cairo_move_to(cr, -9, -6);
    cairo_curve_to(cr, 0, -9, 10, -8, 13, -3);
    cairo_curve_to(cr, 15, 1, 12, 6, 6, 7);
    cairo_curve_to(cr, 0, 8, -7, 7, -9, 5);
    cairo_close_path(cr);
    fillColor(cr, look.skin, true);
    strokeOutline(cr, 2, line, 0.8);
    cairo_new_path(cr);
    cairo_move_to(cr, -2, -5);
    cairo_curve_to(cr, 3, -11, 9, -10, 8, -6);  // thumb
    strokeOutline(cr, 1.6, line, 0.7);
    cairo_restore(cr);
}

void drawBouquet(cairo_t* cr, double cx, double cy, int n) {
    for (int i = 0; i < 7; ++i) {
        // The seven leaves spread from 198 to 342 degrees in steps of 24. The angle is computed in
        // radians and converted for drawLeaf.
        double a = kPi * (1.1 + 0.8 * i / 6.0);
        drawLeaf(cr, cx, cy + 6, 46, a * 180 / kPi, pal::leaf);
    }
    // Ribbon tails.
    for (int s : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy + 30);
        cairo_curve_to(cr, cx + s * 20, cy + 60, cx + s * 5, cy + 90, cx + s * 22, cy + 110);
        strokeOutline(cr, 6, n == 2 ? pal::gold : pal::pinkHot, 0.9);
    }
    Rgb c1 = n == 1 ? pal::pink : n == 2 ? hex(0xffe0b0) : pal::lilac;
    static const Pt spots[] = {{0, 0}, {-24, 8}, {24, 8}, {-14, -16}, {14, -16}, {0, 22},
                               {-30, -6}, {30, -6}};
    int k = 0;
    for (Pt p : spots) {
        // The test uses k before the increment and the colours use it after. Spots 1, 4 and 7
        // become white flowers; among the roses, spots 0, 2 and 6 get the plain colour and spots 3
        // and 5 the darker one. Later spots overlap earlier ones, so reordering the table changes
        // both layering and colours.
        if (k++ % 3 == 1) drawFlower(cr, cx + p.x, cy + p.y, 14, 6, pal::white, pal::gold, k * 23);
        else drawRose(cr, cx + p.x, cy + p.y, 13, k % 2 ? c1 : darker(c1, 0.1));
    }
}

// Here w is half the width and y the base line. The five points sit w / 2 apart with heights 12,
// 20, 30, 20 and 12, so the middle one is highest. The outer points reach w / 8 beyond the base on
// either side.
void drawTiara(cairo_t* cr, double cx, double y, double w, int n) {
    Rgb gem = n == 1 ? pal::pinkHot : n == 2 ? pal::eyeGreen : pal::violet;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w, y);
    for (int i = 0; i <= 4; ++i) {
        double x = cx - w + i * w / 2;
        double h = (i == 2 ? 30 : i % 2 ? 20 : 12);
        cairo_line_to(cr, x - w / 8, y - h * 0.4);
        cairo_line_to(cr, x, y - h);
        cairo_line_to(cr, x + w / 8, y - h * 0.4);
    }
    cairo_line_to(cr, cx + w, y);
    cairo_curve_to(cr, cx + w * 0.5, y + 6, cx - w * 0.5, y + 6, cx - w, y);
    cairo_close_path(cr);
    fillLinear(cr, 0, y - 30, 0, y + 6, pal::goldPale, pal::goldDeep, true);
    strokeOutline(cr, 2, pal::bronze, 0.9);
    drawGem(cr, cx, y - 12, 8, gem);
    for (int s : {-1, 1}) drawPearl(cr, cx + s * w / 2, y - 8, 4.5);
}

// A whole bride, full length, in her gown and veil, in a kBrideW x kBrideH picture.
void drawBrideFull(cairo_t* cr, int n) {
    const BrideLook& look = brideLook(n);
    Gown g = gownOf(n);
    double cx = kBrideW / 2.0;
    FaceFrame f{cx, 150, 0.6};
    FaceLayout l = faceLayout(look, f);
    // The body hangs from the head's position and the bride's height: with look.height 1 the chest
    // is at 150 + 108.75 + 45 = 303.75 and the waist at 423.75. The hem is fixed at 690, so a
    // taller bride gets a shorter skirt and still meets the pedestal.
    double chestY = f.cy + 125 * f.u * look.height * 1.45 + 45;
    double waistY = chestY + 120, hemY = kBrideH - 50;

    softShadowEllipse(cr, cx, hemY + 12, g.flare * 1.05, 22, 0.3);
    // From here the order of calls is the layering. The veil and back hair go behind the gown, the
    // arms over the bodice, the bouquet over the hands, and the face and front hair before the
    // tiara so that it rests on top.
    drawVeilBack(cr, cx, l.foreheadY + 10, hemY - 70, 150);
    drawHairMass(cr, look.style, look.hair, look.hairShade, f, HairLayer::Back);
    drawSkirt(cr, g, cx, waistY, hemY);
    cairo_save(cr);  // only the shoulders and chest above the neckline show
    // The clip reaches 20 below the chest line while the neckline's dip is at 10, so the bodice
    // drawn next overlaps the cut edge there. A clip can only shrink, so the restore is what lets
    // the rest of the figure be drawn at full height.
    cairo_rectangle(cr, 0, 0, kBrideW, chestY + 20);
    cairo_clip(cr);
    drawShoulders(cr, look, f);
    cairo_restore(cr);
    drawBodice(cr, g, cx, chestY, waistY, n);
    // This comes to about 134.5. The shoulders stand 118 from the centre, the elbows 137, and the
    // hands come back to 22, which bends both arms inwards to the bouquet.
    double sw = 118 * f.u * 1.9;
    for (int s : {-1, 1}) {
        Pt sh{cx + s * sw * 0.88, chestY - 8};
        Pt el{cx + s * sw * 1.02, chestY + 95};
        Pt hd{cx + s * 22, waistY + 28};
        drawArm(cr, look, sh, el, hd);
        // Sleeves come after the arm so that they cover the round of the shoulder. Only the gown
        // of bride 2 has them.
        if (g.sleeves) {
            ellipsePath(cr, sh.x, sh.y + 6, 28, 20);
            fillColor(cr, pal::ivory, true, 0.92);
            strokeOutline(cr, 2, g.trim, 0.8);
            scallopEdge(cr, sh.x - 26, sh.x + 26, sh.y + 18, 6.5, pal::ivory, 0.95);
        }
    }
    drawBouquet(cr, cx, waistY + 20, n);
    drawFace(cr, look, f, true);
    drawFeatures(cr, look, f);
    drawHairMass(cr, look.style, look.hair, look.hairShade, f, HairLayer::Front);
    drawTiara(cr, cx, l.foreheadY + 18, 48, n);
    // Necklace.
    for (int i = -5; i <= 5; ++i)
        drawPearl(cr, cx + i * 9, chestY - 40 + (25 - i * i) * -0.55 + 14, 3.6);
}

// ---- names ------------------------------------------------------------------------------------

// The ribbon's band, and the room every name keeps from its edges (beyond the letters' white
// rim): the longest name ("Margaret", with its descender) is sized to fit, not to touch.
constexpr double kRibbonW = 320, kRibbonH = 80, kNameMarginX = 26, kNameMarginY = 7;

// The largest size up to `size` at which the name's ink, rim included, keeps its margins.
double nameSize(cairo_t* cr, const std::string& name, double size, double rimWidth) {
    for (int pass = 0; pass < 3; ++pass) {  // the rim grows with the size: settle in a few steps
        const TextInk ink = measureText(cr, Font::Script, name, size);
        const double rim = rimWidth * size;
        // The rim is taken off once per direction, half for each side. A rim of 8 leaves 320 - 52
        // - 8 = 260 across and 80 - 14 - 8 = 58 down.
        const double roomW = kRibbonW - 2 * kNameMarginX - rim, roomH = kRibbonH - 2 * kNameMarginY - rim;
        // Text without ink, such as an empty name, would divide by zero below, so the size reached
        // so far is returned.
        if (ink.width <= 0 || ink.height <= 0) break;
        const double k = std::min(roomW / ink.width, roomH / ink.height);
        // A name that fits is left alone, so the result never exceeds the size asked for. Ink of
        // 300 by 50 in a room of 260 by 58 gives k = 0.867 and takes 88 down to about 76. The
        // smaller rim then leaves more room, so the next pass normally stops here.
        if (k >= 1) break;
        size *= k;
    }
    return size;
}

void drawName(cairo_t* cr, const std::string& name, int n) {
    double cx = kNameW / 2.0, cy = kNameH / 2.0 + 2;
    const double top = cy - kRibbonH / 2, bottom = cy + kRibbonH / 2;
    // A ribbon banner behind the name.
    Rgb ribbon = n == 1 ? pal::pink : n == 2 ? hex(0xffc9a8) : pal::lilac;
    // The tails go first: their inner edges at 150 from the centre lie under the band, which
    // reaches 160. Their tips at 188 leave only 2 units to the edge of the 380-wide picture,
    // outline included.
    for (int s : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + s * 150, top + 10);
        cairo_line_to(cr, cx + s * 188, top + 14);
        cairo_line_to(cr, cx + s * 172, cy + 2);
        cairo_line_to(cr, cx + s * 188, bottom - 6);
        cairo_line_to(cr, cx + s * 150, bottom - 10);
        cairo_close_path(cr);
        fillColor(cr, darker(ribbon, 0.15), true);
        strokeOutline(cr, 2.5, pal::outlineSoft, 0.8);
    }
    roundedRect(cr, cx - kRibbonW / 2, top, kRibbonW, kRibbonH, 22);
    fillLinear(cr, 0, top, 0, bottom, lighter(ribbon, 0.4), ribbon, true);
    strokeOutline(cr, 3, pal::outlineSoft, 0.9);
    TextStyle st;
    // Bride 1 keeps the default colours of TextStyle. The comma joins both assignments into the
    // one statement under the if.
    if (n == 2) st.top = hex(0xff7a59), st.bottom = hex(0xc2304a);
    if (n == 3) st.top = pal::violet, st.bottom = pal::plum;
    // The rim width comes from the same style that draws the text, so the fitted size and the
    // drawn rim agree. Set any other rimWidth before this call.
    drawFancyText(cr, Font::Script, name, nameSize(cr, name, 88, st.rimWidth), cx, cy, st);
    sparkle(cr, cx - 150, top - 2, 22, pal::white);
    sparkle(cr, cx + 140, bottom + 2, 18, pal::white);
}

// ---- buttons --------------------------------------------------------------------------------

// The arrows sit low on the bottom panel (the activity screen's next one at y 30 until its
// pager moves it), so the button is drawn in the upper part of its picture, clear of the
// window's bottom edge.
void drawArrowButton(cairo_t* cr, bool right) {
    double w = kArrowW, h = kArrowH;
    // The pill is 60 high and its corner radius is half of that. It spans y 4 to 64, and the arrow
    // at h / 2 - 8 = 34 is exactly its middle; the lowest 20 rows hold no button.
    glossyPanel(cr, 6, 4, w - 12, h - 24, (h - 24) / 2, right ? pal::pinkHot : pal::lavender);
    arrowGlyph(cr, w / 2, h / 2 - 8, 44, right);
}

// The kind is 0 for home, 1 for sound on and 2 for sound off. The two sound buttons share their
// colour and place, so only the glyph differs between them.
void drawCornerButton(cairo_t* cr, int kind) {
    double c = kCornerButton / 2.0;
    glossyButton(cr, c, c - 2, c - 6, kind == 0 ? pal::pinkHot : pal::lavender);
    if (kind == 0) homeGlyph(cr, c, c - 3, 40);
    else speakerGlyph(cr, c, c - 2, 40, kind == 1);
}

void drawPanel(cairo_t* cr) {
    // A wide ribbon band the arrows rest on.
    double w = 740, h = 110;
    roundedRect(cr, 4, 10, w - 8, h - 24, 40);
    fillLinear(cr, 0, 10, 0, h - 14, hex(0xffd1e3), hex(0xf59cc2), true);
    strokeOutline(cr, 4, pal::outlineSoft, 0.9);
    roundedRect(cr, 16, 20, w - 32, h - 44, 32);
    setColor(cr, pal::white, 0.7);
    cairo_set_line_width(cr, 2.5);
    double dash[] = {8, 7};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    // The dash pattern belongs to the context and would stay for later strokes, so it is cleared
    // as soon as the stitched line is done.
    cairo_set_dash(cr, nullptr, 0, 0);
    // Plain hearts: the panel is one picture for every page, so none of them may look current.
    for (int i = 0; i < 5; ++i) drawHeart(cr, 250 + i * 60.0, h / 2 - 2, 22, pal::white);
}

// ---- cards ------------------------------------------------------------------------------------

enum Activity { Bath = 1, Spa, Salon, Makeup, Dressup };

// The values start at 1 to match the card loop in addSelectionAssets. Dressup, like any unlisted
// value, takes the default.
Rgb cardColour(int a) {
    switch (a) {
    case Bath: return pal::aqua;
    case Spa: return pal::mint;
    case Salon: return pal::lilac;
    case Makeup: return pal::pink;
    default: return pal::goldPale;
    }
}

// The top is the tub's water edge; the rim straddles it from 14 above to 10 below, and the feet
// end 190 below. The rim is painted after the body so that it hides the body's straight upper
// edge.
void drawTub(cairo_t* cr, double cx, double top) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 210, top);
    cairo_line_to(cr, cx + 210, top);
    cairo_curve_to(cr, cx + 205, top + 130, cx + 150, top + 170, cx, top + 172);
    cairo_curve_to(cr, cx - 150, top + 170, cx - 205, top + 130, cx - 210, top);
    cairo_close_path(cr);
    fillLinear(cr, 0, top, 0, top + 172, pal::white, pal::lilacPale, true);
    strokeOutline(cr, 4, pal::outlineSoft);
    roundedRect(cr, cx - 222, top - 14, 444, 24, 12);
    fillLinear(cr, 0, top - 14, 0, top + 10, pal::white, pal::silver, true);
    strokeOutline(cr, 3, pal::outlineSoft);
    for (int s : {-1, 1}) {  // gold feet
        ellipsePath(cr, cx + s * 140, top + 176, 20, 14);
        fillLinear(cr, 0, top + 162, 0, top + 190, pal::goldPale, pal::goldDeep, true);
        strokeOutline(cr, 2, pal::bronze);
    }
}

// Here w is half the width of the strip, and bubbles reach 40 above cy but only 30 below. On the
// bath card, centre 260 and w 200 spread them over x 60 to 460 and y 352 to 422, across the tub's
// rim.
void drawBubbles(cairo_t* cr, double cx, double cy, double w, int count, const std::string& seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i)
        drawBubble(cr, cx + rng.range(-w, w), cy + rng.range(-40, 30), rng.range(12, 34));
}

void drawCucumber(cairo_t* cr, double cx, double cy, double r) {
    // cairo_arc draws a line from an existing current point to its start, so the path must be
    // empty on entry.
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    fillColor(cr, hex(0x5aa84f), true);
    strokeOutline(cr, 2, hex(0x3b7a35));
    cairo_arc(cr, cx, cy, r * 0.82, 0, 2 * kPi);
    fillRadial(cr, cx, cy, r * 0.82, hex(0xeaffd8), hex(0xbfe8a0));
    for (int i = 0; i < 6; ++i) {
        double a = i * kPi / 3;
        ellipsePath(cr, cx + std::cos(a) * r * 0.45, cy + std::sin(a) * r * 0.45, r * 0.09, r * 0.13);
        setColor(cr, hex(0xf5ffe8));
        cairo_fill(cr);
    }
}

void drawDryer(cairo_t* cr, double cx, double cy) {
    // The handle begins 16 above the housing's lower edge and is painted first, so the housing
    // hides the join.
    roundedRect(cr, cx - 18, cy + 20, 36, 90, 14);  // handle
    fillLinear(cr, cx - 18, 0, cx + 18, 0, pal::lavender, pal::violet, true);
    strokeOutline(cr, 3, pal::plum);
    roundedRect(cr, cx - 80, cy - 40, 150, 76, 38);
    fillLinear(cr, 0, cy - 40, 0, cy + 36, pal::lilac, pal::lavender, true);
    strokeOutline(cr, 3, pal::plum);
    ellipsePath(cr, cx + 72, cy - 2, 14, 34);
    fillColor(cr, pal::violet, true);
    strokeOutline(cr, 3, pal::plum);
    gloss(cr, cx - 80, cy - 40, 150, 76, 0.5);
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + 98, cy - 20 + i * 20);
        cairo_curve_to(cr, cx + 115, cy - 30 + i * 20, cx + 125, cy - 10 + i * 20, cx + 142, cy - 20 + i * 20);
        strokeOutline(cr, 3, pal::white, 0.8);
    }
}

void drawComb(cairo_t* cr, double cx, double cy, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The angle is in radians, and positive turns clockwise on the screen: the salon card's -0.5
    // lifts the right end by about 29 degrees.
    cairo_rotate(cr, angle);
    roundedRect(cr, -70, -14, 140, 22, 8);
    fillColor(cr, pal::pinkHot, true);
    strokeOutline(cr, 2.5, pal::raspberry);
    for (int i = 0; i < 14; ++i) {
        // The teeth start at y 6, inside the back that ends at 8, so no gap shows. Fourteen of
        // them at a pitch of 9.5 run from -64 to 64.5, within the back's 70 either side.
        cairo_rectangle(cr, -64 + i * 9.5, 6, 5, 26);
        fillColor(cr, pal::pinkHot, true);
        strokeOutline(cr, 1.2, pal::raspberry, 0.8);
    }
    cairo_restore(cr);
}

void drawLipstick(cairo_t* cr, double cx, double cy, Rgb c) {
    // The given cy is the line where stick and case meet: the case goes 70 down from it and the
    // slanted tip 58 up.
    roundedRect(cr, cx - 20, cy, 40, 70, 6);
    fillLinear(cr, cx - 20, 0, cx + 20, 0, pal::goldDeep, pal::goldPale, true);
    strokeOutline(cr, 2.5, pal::bronze);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 14, cy);
    cairo_line_to(cr, cx - 14, cy - 40);
    cairo_line_to(cr, cx + 14, cy - 58);
    cairo_line_to(cr, cx + 14, cy);
    cairo_close_path(cr);
    fillLinear(cr, cx - 14, 0, cx + 14, 0, c, lighter(c, 0.3), true);
    strokeOutline(cr, 2.5, darker(c, 0.4));
}

void drawPalette(cairo_t* cr, double cx, double cy) {
    roundedRect(cr, cx - 80, cy - 40, 160, 80, 20);
    fillLinear(cr, 0, cy - 40, 0, cy + 40, pal::white, pal::pearl, true);
    strokeOutline(cr, 3, pal::outlineSoft);
    static const unsigned cols[] = {0xff9ec3, 0xd4b8f5, 0xf5c542, 0x9fe3f5, 0xff8a80, 0xb08de0};
    for (int i = 0; i < 6; ++i) {
        // The remainder picks one of three columns and the whole-number division one of two rows:
        // colour 4 lands in the middle column of the lower row, at cx and cy + 17. The loop count
        // must match the table.
        double x = cx - 52 + (i % 3) * 52, y = cy - 17 + (i / 3) * 34;
        ellipsePath(cr, x, y, 20, 13);
        fillRadial(cr, x - 5, y - 4, 22, lighter(hex(cols[i]), 0.4), hex(cols[i]), true);
        strokeOutline(cr, 1.5, pal::outlineSoft, 0.7);
    }
}

void drawBrush(cairo_t* cr, double cx, double cy, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The turn is about the point where the handle meets the metal band, so the bristles and the
    // handle swing to opposite sides. The makeup card's 0.35 leans the bristles about 20 degrees
    // to the right.
    cairo_rotate(cr, angle);
    roundedRect(cr, -8, 0, 16, 90, 7);
    fillLinear(cr, -8, 0, 8, 0, pal::violet, pal::lavender, true);
    strokeOutline(cr, 2, pal::plum);
    cairo_rectangle(cr, -10, -12, 20, 14);
    fillLinear(cr, -10, 0, 10, 0, pal::silver, pal::white, true);
    strokeOutline(cr, 2, pal::plum);
    cairo_new_path(cr);
    cairo_move_to(cr, -10, -12);
    cairo_curve_to(cr, -16, -40, -4, -56, 0, -60);
    cairo_curve_to(cr, 4, -56, 16, -40, 10, -12);
    cairo_close_path(cr);
    fillLinear(cr, 0, -60, 0, -12, pal::pinkHot, hex(0xf4d3b0), true);
    strokeOutline(cr, 2, pal::raspberry);
    cairo_restore(cr);
}

void drawHanger(cairo_t* cr, double cx, double top) {
    cairo_new_path(cr);
    // The hook runs from the left over the top and 54 degrees past the right side, leaving its
    // lower left open. The triangle's peak at top + 22 touches the lowest point of that circle.
    cairo_arc(cr, cx, top + 10, 12, kPi, 2.3 * kPi);
    strokeOutline(cr, 5, pal::goldDeep);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, top + 22);
    cairo_line_to(cr, cx - 110, top + 70);
    cairo_line_to(cr, cx + 110, top + 70);
    cairo_close_path(cr);
    strokeOutline(cr, 6, pal::goldDeep);
}

void drawMiniGown(cairo_t* cr, double cx, double top, int n) {
    Gown g = gownOf(n);
    cairo_save(cr);
    cairo_translate(cr, cx, top);
    // The gown is drawn around x 0 in its own units and shrunk, line widths included. On the
    // dressup card, with top 110, the neck is near y 135, just under the hanger's bar at 130, and
    // the hem is at 110 + 0.62 * 520 = 432.
    cairo_scale(cr, 0.62, 0.62);
    drawSkirt(cr, g, 0, 170, 520);
    // A plain bodice shape on the hanger.
    drawBodice(cr, g, 0, 40, 175, n);
    cairo_restore(cr);
}

// A bride's head and shoulders as the portrait on her cards.
void drawPortrait(cairo_t* cr, int n, double cx, double cy, double u, double eyes, bool hair = true) {
    // The two hair layers must enclose the shoulders and face, and share one FaceFrame with them
    // so that all parts line up. The eyes value goes on to drawFeatures: the portraits pass 1,
    // while the spa card, which assembles its own head, passes 0 for closed eyes.
    const BrideLook& look = brideLook(n);
    FaceFrame f{cx, cy, u};
    if (hair) drawHairMass(cr, look.style, look.hair, look.hairShade, f, HairLayer::Back);
    drawShoulders(cr, look, f);
    drawFace(cr, look, f, true);
    drawFeatures(cr, look, f, eyes);
    if (hair) drawHairMass(cr, look.style, look.hair, look.hairShade, f, HairLayer::Front);
}

void drawCardFrame(cairo_t* cr, int activity, bool front) {
    // The card's body covers 492 by 624 and ends at y 634, leaving 26 below for the shadow. The
    // first call, with front false, paints the backdrop and returns; the second adds only the
    // border over the finished scene.
    double x = 14, y = 10, w = kCardW - 28, h = kCardH - 36, r = 46;
    Rgb c = cardColour(activity);
    if (!front) {
        softShadowRect(cr, x, y, w, h, r, 14, 0.35, 10);
        roundedRect(cr, x, y, w, h, r);
        fillLinear(cr, 0, y, 0, y + h, lighter(c, 0.55), c);
        // Soft polka dots and a glow.
        Rng rng("card" + std::to_string(activity));
        cairo_save(cr);
        roundedRect(cr, x, y, w, h, r);
        cairo_clip(cr);
        // The commas make arc, colour and fill one loop body. The seed holds only the activity, so
        // the three brides' cards for one activity use the same one, and the clip keeps the dots
        // inside the rounded corners.
        for (int i = 0; i < 40; ++i)
            cairo_arc(cr, rng.range(x, x + w), rng.range(y, y + h), rng.range(6, 16), 0, 2 * kPi),
                setColor(cr, pal::white, 0.28), cairo_fill(cr);
        glow(cr, kCardW / 2.0, kCardH * 0.42, 260, pal::white, 0.7);
        cairo_restore(cr);
        return;
    }
    // Frame on top: white border, gold inner line, corner hearts.
    roundedRect(cr, x, y, w, h, r);
    roundedRect(cr, x + 18, y + 18, w - 36, h - 36, r - 14);
    // Under the even-odd rule the area inside both rectangles stays unfilled, which leaves an
    // 18-wide ring and keeps the scene visible. The rule is context state, so it is set back right
    // after the fill.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillLinear(cr, 0, y, 0, y + h, pal::white, pal::pinkPale, true);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Drops the two rectangles kept by the fill, so that the outer edge and the gold inner edge
    // can each be stroked alone in their own colour.
    cairo_new_path(cr);
    roundedRect(cr, x, y, w, h, r);
    strokeOutline(cr, 4, pal::outlineSoft);
    roundedRect(cr, x + 18, y + 18, w - 36, h - 36, r - 14);
    strokeOutline(cr, 4, pal::gold);
    for (Pt p : {Pt{x + 26, y + 26}, Pt{x + w - 26, y + 26}, Pt{x + 26, y + h - 26},
                 Pt{x + w - 26, y + h - 26}})
        drawHeart(cr, p.x, p.y, 30, pal::pinkHot);
    // Seven pearls go from x 114 to 406, and y + 9 is the middle of the 18-wide border.
    for (int i = 0; i < 7; ++i) drawPearl(cr, x + 100 + i * (w - 200) / 6, y + 9, 5.5);
}

void drawCard(cairo_t* cr, int n, int activity) {
    double cx = kCardW / 2.0;
    drawCardFrame(cr, activity, false);
    cairo_save(cr);
    // This window is the frame's inner rectangle, 456 by 588 at (32, 28). If the border in
    // drawCardFrame changes width, change it here as well, or the scene will show past the border
    // or stop short of it.
    roundedRect(cr, 32, 28, kCardW - 64, kCardH - 72, 34);
    cairo_clip(cr);
    // Bride and activity form one number, so bride 2 at the salon gives "card23". The letters
    // added below give the second bubble group and the sparkles seeds of their own.
    std::string seed = "card" + std::to_string(n * 10 + activity);
    switch (activity) {
    case Bath:
        cairo_save(cr);  // she sits in the water: nothing of her below the rim
        // The cut at y 400 is the lower edge of the tub's rim, 390 + 10, so the tub drawn next
        // covers it. Move the tub and this height together.
        cairo_rectangle(cr, 0, 0, kCardW, 400);
        cairo_clip(cr);
        drawPortrait(cr, n, cx, 230, 0.9, 1);
        cairo_restore(cr);
        drawTub(cr, cx, 390);
        drawBubbles(cr, cx, 392, 200, 26, seed);
        drawBubbles(cr, cx - 120, 200, 60, 5, seed + "a");
        break;
    // The braces are needed because this case declares initialised variables, and a jump to a
    // later label may not skip those in the same scope.
    case Spa: {
        const BrideLook& look = brideLook(n);
        FaceFrame f{cx, 280, 1.2};
        FaceLayout l = faceLayout(look, f);
        drawShoulders(cr, look, f);
        drawFace(cr, look, f, true);
        // Green clay mask over the face, eyes closed under cucumbers.
        cairo_save(cr);
        facePath(cr, look, f);
        // The mask blob is 120 by 114 in half sizes, and this clip trims whatever spills over the
        // face's outline. The features are drawn after it, so the green does not cover them, and
        // the cucumbers come last, at the eye points of the layout.
        cairo_clip(cr);
        Rng rng(seed);
        blobPath(cr, cx, f.cy - 10, 100 * f.u, 95 * f.u, 10, 0.06, rng);
        setColor(cr, hex(0xa8e0a0), 0.85);
        cairo_fill(cr);
        cairo_restore(cr);
        drawFeatures(cr, look, f, 0);
        drawCucumber(cr, l.eyeL.x, l.eyeL.y, 34);
        drawCucumber(cr, l.eyeR.x, l.eyeR.y, 34);
        // A towel turban.
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 135, f.cy - 40);
        // With f.cy at 280 the upper curve peaks at y 105 and the lower one at 180, so the turban
        // is a crescent that leaves the forehead below it free. No hair is drawn on this card.
        cairo_curve_to(cr, cx - 160, f.cy - 220, cx + 160, f.cy - 220, cx + 135, f.cy - 40);
        cairo_curve_to(cr, cx + 60, f.cy - 120, cx - 60, f.cy - 120, cx - 135, f.cy - 40);
        cairo_close_path(cr);
        fillLinear(cr, 0, f.cy - 200, 0, f.cy - 40, pal::white, pal::pinkPale, true);
        strokeOutline(cr, 3, pal::outlineSoft);
        for (int i = 0; i < 4; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, cx - 110 + i * 20, f.cy - 80 - i * 18);
            cairo_curve_to(cr, cx - 40, f.cy - 150 - i * 8, cx + 40, f.cy - 150 - i * 8, cx + 110 - i * 20,
                           f.cy - 80 - i * 18);
            strokeOutline(cr, 2, pal::pink, 0.7);
        }
        drawFlower(cr, cx + 440 * 0.2, 540, 30, 5, pal::pink, pal::gold);
        drawFlower(cr, cx - 110, 560, 24, 5, pal::white, pal::gold, 20);
        break;
    }
    case Salon:
        // The portrait comes first so that the tools lie over the hair where they meet.
        drawPortrait(cr, n, cx - 20, 290, 1.05, 1);
        drawDryer(cr, cx + 120, 130);
        drawComb(cr, cx - 150, 150, -0.5);
        break;
    case Makeup:
        drawPortrait(cr, n, cx, 280, 1.05, 1);
        drawPalette(cr, cx - 110, 545);
        drawLipstick(cr, cx + 110, 520, pal::rose);
        drawBrush(cr, cx + 175, 540, 0.35);
        break;
    default:
        // The hanger is painted before the gown and the small portrait last, so that the head
        // stands in front of the skirt.
        drawHanger(cr, cx, 60);
        drawMiniGown(cr, cx, 110, n);
        drawPortrait(cr, n, cx - 150, 440, 0.55, 1);
        drawTiara(cr, cx + 160, 480, 50, n);
        break;
    }
    Rng rng(seed + "s");
    for (int i = 0; i < 8; ++i)
        sparkle(cr, rng.range(50, kCardW - 50), rng.range(50, kCardH - 90), rng.range(14, 28));
    // The clip has to go before the border is drawn, since the border lies outside the window and
    // would be cut away.
    cairo_restore(cr);
    drawCardFrame(cr, activity, true);
}

void addSelectionAssets(AssetList& out) {
    out.push_back({"characterselectionbg.png", 768, 1024, "selection", drawRoom});
    out.push_back({"charselctionshelf.png", 768, 1024, "selection", drawShelf});
    // The pictures are drawn after this function has handed over its list, so the lambdas copy n;
    // a reference would point to a loop variable that is gone.
    for (int n = 1; n <= 3; ++n)
        out.push_back({"character" + std::to_string(n) + ".png", kBrideW, kBrideH, "selection",
                       [n](cairo_t* cr) { drawBrideFull(cr, n); }});
    // Rows are in bride order: row 0 belongs to bride 1, so a name must stay in the row whose look
    // and ribbon it goes with.
    const char* names[3][2] = {{"stella.png", "Stella"},
                               {"character1nameruby.png", "Ruby"},
                               {"chmargaret.png", "Margaret"}};
    for (int n = 1; n <= 3; ++n) {
        std::string text = names[n - 1][1];
        out.push_back({names[n - 1][0], kNameW, kNameH, "selection",
                       [text, n](cairo_t* cr) { drawName(cr, text, n); }});
    }
    out.push_back({"next.png", kArrowW, kArrowH, "selection", [](cairo_t* cr) { drawArrowButton(cr, true); }});
    out.push_back({"pre.png", kArrowW, kArrowH, "selection", [](cairo_t* cr) { drawArrowButton(cr, false); }});
    out.push_back({"home.png", kCornerButton, kCornerButton, "selection",
                   [](cairo_t* cr) { drawCornerButton(cr, 0); }});
    out.push_back({"soundon.png", kCornerButton, kCornerButton, "selection",
                   [](cairo_t* cr) { drawCornerButton(cr, 1); }});
    out.push_back({"soundof.png", kCornerButton, kCornerButton, "selection",
                   [](cairo_t* cr) { drawCornerButton(cr, 2); }});
    out.push_back({"changepanel.png", 740, 110, "selection", drawPanel});
    // The order must follow Activity, because a picks both the file name and the scene: "makeover"
    // holds the spa scene and "hairspa" the salon. With n = 2 and a = 3, "hairspa2.png" shows
    // bride 2 at the salon.
    const char* cards[5] = {"bath", "makeover", "hairspa", "makeup", "dressup"};
    for (int n = 1; n <= 3; ++n)
        for (int a = 1; a <= 5; ++a)
            out.push_back({cards[a - 1] + std::to_string(n) + ".png", kCardW, kCardH, "cards",
                           [n, a](cairo_t* cr) { drawCard(cr, n, a); }});
}

// This object is built during program start-up and passes the list builder on; nothing else here
// calls addSelectionAssets.
Registrar reg(addSelectionAssets);

}  // namespace
