// The hair salon's tools and props: the shelf items, the tools the player drags over the hair
// (scissors with their snipping frames, straightener, curling iron, rollers, combs, dryer),
// the washing props (shampoo, brush, towel, foam, water), the close button and the 23 dye
// swatches. Tools are drawn centred in their pictures because they are centred on the finger.
#include <cmath>
#include <string>

#include "kit/Asset.h"
#include "scenes/salon_art.h"

namespace art::salon {
namespace {

constexpr double kPi = M_PI;

void line(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, double w,
          double alpha = 1) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    setColor(cr, c, alpha);
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Runs `draw` with the origin at (cx, cy) turned by `deg` degrees.
template <typename F>
void turned(cairo_t* cr, double cx, double cy, double deg, F draw) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, deg * kPi / 180);
    draw();
    cairo_restore(cr);
}

// ---- scissors ---------------------------------------------------------------------------------
// Pink-handled salon scissors pointing up; `open` is the half angle between the blades.
void scissors(cairo_t* cr, double cx, double cy, double size, double openDeg) {
    const double s = size / 150;
    for (int side : {-1, 1}) {
        turned(cr, cx, cy + 10 * s, side * openDeg, [&] {
            // blade
            cairo_new_path(cr);
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, side * 16 * s, -20 * s, side * 12 * s, -50 * s, 0, -70 * s);
            cairo_curve_to(cr, -side * 4 * s, -45 * s, -side * 5 * s, -20 * s, 0, 0);
            cairo_close_path(cr);
            fillLinear(cr, -8 * s, 0, 8 * s, 0, pal::white, pal::silver, true);
            strokeOutline(cr, 2.2 * s);
            // arm and finger ring
            for (int pass = 0; pass < 2; ++pass) {
                cairo_new_path(cr);
                cairo_move_to(cr, 0, 0);
                cairo_curve_to(cr, -side * 6 * s, 12 * s, -side * 14 * s, 22 * s,
                               -side * 20 * s, 32 * s);
                setColor(cr, pass ? pal::pinkHot : pal::outline);
                cairo_set_line_width(cr, (pass ? 7 : 11) * s);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_stroke(cr);
            }
            cairo_new_path(cr);
            cairo_arc(cr, -side * 26 * s, 44 * s, 14 * s, 0, 2 * kPi);
            cairo_new_sub_path(cr);
            cairo_arc(cr, -side * 26 * s, 44 * s, 8 * s, 0, 2 * kPi);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            fillLinear(cr, 0, 30 * s, 0, 58 * s, pal::pink, pal::pinkHot, true);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            strokeOutline(cr, 2.2 * s);
        });
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy + 10 * s, 5 * s, 0, 2 * kPi);
    fillColor(cr, pal::gold, true);
    strokeOutline(cr, 1.6 * s);
}

// ---- straightener and curling iron --------------------------------------------------------------
// A flat iron: two long pink arms with silver plates, hinged at the bottom, cord at the end.
void straightener(cairo_t* cr, double cx, double cy, double len, double angle) {
    turned(cr, cx, cy, angle, [&] {
        const double h = len / 2, w = len * 0.1;
        for (int side : {-1, 1}) {
            const double x = side * w * 0.55;
            roundedRect(cr, x - w / 2, -h, w, len * 0.92, w / 2);
            fillLinear(cr, x - w / 2, 0, x + w / 2, 0, pal::pinkHot, pal::pink, true);
            strokeOutline(cr, 2.2);
            roundedRect(cr, x - w * 0.3, -h + 8, w * 0.6, len * 0.42, 3);
            fillLinear(cr, x - w * 0.3, 0, x + w * 0.3, 0, pal::white, pal::silver, true);
            strokeOutline(cr, 1.4, pal::outlineSoft);
        }
        // hinge and cord
        roundedRect(cr, -w * 1.1, h * 0.78, w * 2.2, len * 0.12, 6);
        fillLinear(cr, 0, h * 0.78, 0, h, pal::lilac, pal::lavender, true);
        strokeOutline(cr, 2);
        cairo_arc(cr, 0, h * 0.86, 4, 0, 2 * kPi);
        fillColor(cr, pal::gold);
    });
}

// A curling wand: handle, a silver barrel with a clip, the cool tip.
void curlingIron(cairo_t* cr, double cx, double cy, double len, double angle) {
    turned(cr, cx, cy, angle, [&] {
        const double h = len / 2, r = len * 0.075;
        roundedRect(cr, -r * 1.25, h * 0.1, r * 2.5, h * 0.9, r);  // handle
        fillLinear(cr, -r, 0, r, 0, pal::lavender, pal::lilac, true);
        strokeOutline(cr, 2.2);
        for (int k = 0; k < 3; ++k) line(cr, -r * 0.8, h * (0.35 + k * 0.18), r * 0.8,
                                         h * (0.35 + k * 0.18), pal::violet, 2, 0.6);
        roundedRect(cr, -r, -h * 0.85, r * 2, h * 0.98, r);  // barrel
        fillLinear(cr, -r, 0, r, 0, pal::silver, pal::white, true);
        strokeOutline(cr, 2.2);
        roundedRect(cr, r * 0.6, -h * 0.78, r * 0.9, h * 0.8, r * 0.4);  // clip
        fillLinear(cr, 0, -h, 0, 0, pal::pink, pal::pinkHot, true);
        strokeOutline(cr, 1.8);
        cairo_new_path(cr);
        cairo_arc(cr, 0, -h * 0.86, r * 0.75, 0, 2 * kPi);  // tip
        fillColor(cr, pal::pinkHot, true);
        strokeOutline(cr, 1.8);
        // a soft spiral of hair already wound on the barrel
        for (int k = 0; k < 4; ++k) {
            const double y = -h * 0.7 + k * h * 0.2;
            cairo_new_path(cr);
            cairo_move_to(cr, -r, y);
            cairo_curve_to(cr, -r * 0.2, y - 10, r * 0.2, y + 6, r, y - 4);
            setColor(cr, pal::wood, 0.7);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        }
    });
}

// ---- rollers ------------------------------------------------------------------------------------
// A hair roller standing upright (the game turns it a quarter to lie across the hair).
void roller(cairo_t* cr, double cx, double cy, double r, double len, Rgb c) {
    const double h = len / 2;
    roundedRect(cr, cx - r, cy - h, r * 2, len, r * 0.45);
    fillLinear(cr, cx - r, 0, cx + r, 0, darker(c, 0.1), lighter(c, 0.45), true);
    strokeOutline(cr, 2.2);
    cairo_save(cr);
    roundedRect(cr, cx - r, cy - h, r * 2, len, r * 0.45);
    cairo_clip(cr);
    for (double y = cy - h + 10; y < cy + h - 4; y += 12)  // vent holes in rows
        for (double x = cx - r * 0.6; x <= cx + r * 0.61; x += r * 0.6) {
            cairo_arc(cr, x + (static_cast<int>((y - cy) / 12) % 2) * r * 0.15, y, r * 0.12, 0,
                      2 * kPi);
            setColor(cr, darker(c, 0.35), 0.55);
            cairo_fill(cr);
        }
    gloss(cr, cx - r, cy - h, r * 0.9, len, 0.5);
    cairo_restore(cr);
    for (int side : {-1, 1}) {  // end caps
        ellipsePath(cr, cx, cy + side * h, r * 1.05, r * 0.35);
        fillColor(cr, lighter(c, 0.6), true);
        strokeOutline(cr, 2);
    }
}

// ---- combs --------------------------------------------------------------------------------------
// A wide-tooth comb lying across, teeth pointing up (the game turns it over while combing).
void comb(cairo_t* cr, double cx, double cy, double w, double h, Rgb c, bool tail) {
    const double spine = h * 0.36, x0 = cx - w / 2, top = cy - h / 2;
    const double teethW = tail ? w * 0.62 : w;
    roundedRect(cr, x0, cy + h / 2 - spine, tail ? w * 0.66 : w, spine, spine / 2);
    if (tail) {  // a rat-tail handle for parting and braiding
        cairo_new_sub_path(cr);
        cairo_move_to(cr, x0 + w * 0.6, cy + h / 2 - spine * 0.85);
        cairo_line_to(cr, x0 + w, cy + h / 2 - spine * 0.45);
        cairo_line_to(cr, x0 + w * 0.6, cy + h / 2 - spine * 0.1);
        cairo_close_path(cr);
    }
    fillLinear(cr, 0, cy, 0, cy + h / 2, lighter(c, 0.4), c, true);
    strokeOutline(cr, 2);
    const int n = static_cast<int>(teethW / 12);
    for (int k = 0; k < n; ++k) {
        const double x = x0 + 8 + k * (teethW - 16) / (n - 1);
        roundedRect(cr, x - 3, top + (k % 2 ? 6 : 0), 6, h - spine + 4 - (k % 2 ? 6 : 0), 3);
        fillColor(cr, lighter(c, 0.25), true);
        strokeOutline(cr, 1.4);
    }
    line(cr, x0 + spine * 0.5, cy + h / 2 - spine * 0.7, x0 + (tail ? w * 0.6 : w) - spine * 0.5,
         cy + h / 2 - spine * 0.7, pal::white, 2.5, 0.6);
}

// A little three-lobed braid, the mark of the braid tools.
void braidIcon(cairo_t* cr, double cx, double top, double len, double w) {
    for (int k = 0; k < 5; ++k) {
        const double y = top + k * len / 5;
        const double x = cx + (k % 2 ? w * 0.16 : -w * 0.16);
        turned(cr, x, y + len / 10, k % 2 ? -28 : 28, [&] {
            ellipsePath(cr, 0, 0, w * 0.34, len / 8);
            fillLinear(cr, -w / 3, 0, w / 3, 0, pal::wood, lighter(pal::wood, 0.4), true);
            strokeOutline(cr, 1.6);
        });
    }
    roundedRect(cr, cx - w * 0.25, top + len - 4, w * 0.5, 8, 4);
    fillColor(cr, pal::pinkHot, true);
    strokeOutline(cr, 1.4);
}

// ---- dryer --------------------------------------------------------------------------------------
// A hand dryer blowing upwards (the game blows 70 points above the finger).
void dryer(cairo_t* cr, double cx, double cy, double s) {
    // handle
    roundedRect(cr, cx - 14 * s, cy + 5 * s, 28 * s, 70 * s, 12 * s);
    fillLinear(cr, cx - 14 * s, 0, cx + 14 * s, 0, pal::pinkHot, pal::pink, true);
    strokeOutline(cr, 2.2);
    cairo_arc(cr, cx, cy + 62 * s, 4 * s, 0, 2 * kPi);
    fillColor(cr, pal::white);
    // body: a round motor housing with the nozzle up and a little to the left
    cairo_new_path(cr);
    cairo_arc(cr, cx + 6 * s, cy - 2 * s, 34 * s, 0, 2 * kPi);
    fillRadial(cr, cx - 4 * s, cy - 14 * s, 40 * s, pal::pinkPale, pal::pink, true);
    strokeOutline(cr, 2.4);
    turned(cr, cx - 4 * s, cy - 30 * s, -14, [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, -18 * s, 10 * s);
        cairo_line_to(cr, -14 * s, -30 * s);
        cairo_line_to(cr, 14 * s, -30 * s);
        cairo_line_to(cr, 18 * s, 10 * s);
        cairo_close_path(cr);
        fillLinear(cr, -18 * s, 0, 18 * s, 0, pal::pink, pal::pinkPale, true);
        strokeOutline(cr, 2.2);
        roundedRect(cr, -17 * s, -38 * s, 34 * s, 10 * s, 4 * s);
        fillColor(cr, pal::lavender, true);
        strokeOutline(cr, 2);
        for (int k = -1; k <= 1; ++k)  // the air it blows
            line(cr, k * 10 * s, -46 * s, k * 14 * s, -62 * s, pal::sky, 3 * s, 0.8);
    });
    // vent rings on the back
    cairo_new_path(cr);
    cairo_arc(cr, cx + 12 * s, cy + 2 * s, 16 * s, 0, 2 * kPi);
    fillColor(cr, pal::white, true, 0.8);
    strokeOutline(cr, 1.8);
    cairo_new_path(cr);
    cairo_arc(cr, cx + 12 * s, cy + 2 * s, 8 * s, 0, 2 * kPi);
    strokeOutline(cr, 1.5, pal::outlineSoft);
}

// ---- bottles --------------------------------------------------------------------------------------
// A rounded bottle with a pump or cap, a label band with a bubble or a drop.
void bottle(cairo_t* cr, double cx, double cy, double w, double h, Rgb body, Rgb cap,
            bool dye) {
    const double top = cy - h / 2;
    roundedRect(cr, cx - w * 0.22, top, w * 0.44, h * 0.2, 6);  // cap
    fillLinear(cr, cx - w * 0.22, 0, cx + w * 0.22, 0, cap, lighter(cap, 0.4), true);
    strokeOutline(cr, 2);
    roundedRect(cr, cx - w / 2, top + h * 0.17, w, h * 0.83, w * 0.3);  // body
    fillLinear(cr, cx - w / 2, 0, cx + w / 2, 0, body, lighter(body, 0.55), true);
    strokeOutline(cr, 2.4);
    roundedRect(cr, cx - w * 0.38, cy - h * 0.02, w * 0.76, h * 0.32, 8);  // label
    fillColor(cr, pal::white, true, 0.9);
    strokeOutline(cr, 1.4, pal::outlineSoft);
    if (dye) {  // three drops of colour
        const Rgb drops[3] = {pal::pinkHot, pal::violet, pal::goldDeep};
        for (int k = 0; k < 3; ++k) {
            const double x = cx + (k - 1) * w * 0.22, y = cy + h * 0.14;
            cairo_new_path(cr);
            cairo_move_to(cr, x, y - 9);
            cairo_curve_to(cr, x + 7, y, x + 6, y + 7, x, y + 7);
            cairo_curve_to(cr, x - 6, y + 7, x - 7, y, x, y - 9);
            fillColor(cr, drops[k]);
        }
    } else {
        drawBubble(cr, cx - w * 0.1, cy + h * 0.13, w * 0.12);
        drawBubble(cr, cx + w * 0.14, cy + h * 0.1, w * 0.08);
    }
    cairo_save(cr);
    roundedRect(cr, cx - w / 2, top + h * 0.17, w, h * 0.83, w * 0.3);
    cairo_clip(cr);
    gloss(cr, cx - w / 2 + 4, top + h * 0.2, w * 0.35, h * 0.75, 0.45);
    cairo_restore(cr);
}

// ---- washing ------------------------------------------------------------------------------------
// A paddle brush lying across, bristles up.
void hairbrush(cairo_t* cr, double cx, double cy, double w) {
    const double s = w / 170;
    roundedRect(cr, cx - 80 * s, cy - 5 * s, 80 * s, 26 * s, 13 * s);  // handle
    fillLinear(cr, 0, cy - 5 * s, 0, cy + 21 * s, pal::lilac, pal::lavender, true);
    strokeOutline(cr, 2.2);
    ellipsePath(cr, cx + 30 * s, cy, 54 * s, 42 * s);  // head
    fillLinear(cr, 0, cy - 42 * s, 0, cy + 42 * s, pal::pink, pal::pinkHot, true);
    strokeOutline(cr, 2.4);
    ellipsePath(cr, cx + 30 * s, cy, 44 * s, 32 * s);
    fillColor(cr, pal::pinkPale, true);
    strokeOutline(cr, 1.4, pal::outlineSoft);
    for (int r = -2; r <= 2; ++r)
        for (int c = -3; c <= 3; ++c) {
            const double x = cx + 30 * s + c * 12 * s, y = cy + r * 11 * s;
            if ((x - cx - 30 * s) * (x - cx - 30 * s) / (40.0 * 40 * s * s) +
                    (y - cy) * (y - cy) / (28.0 * 28 * s * s) > 1)
                continue;
            cairo_arc(cr, x, y, 3 * s, 0, 2 * kPi);
            fillColor(cr, pal::white, true);
            strokeOutline(cr, 1, pal::outlineSoft);
        }
}

// A folded fluffy towel with stripes.
void towel(cairo_t* cr, double w, double h) {
    roundedRect(cr, 8, 8, w - 16, h - 16, 22);
    fillLinear(cr, 0, 0, w, h, pal::white, pal::pinkPale, true);
    strokeOutline(cr, 2.6);
    cairo_save(cr);
    roundedRect(cr, 8, 8, w - 16, h - 16, 22);
    cairo_clip(cr);
    for (double y : {h * 0.72, h * 0.8}) {
        cairo_rectangle(cr, 0, y, w, h * 0.04);
        setColor(cr, pal::pink, 0.9);
        cairo_fill(cr);
    }
    for (double y = 20; y < h; y += 14)  // terry texture
        for (double x = 18 + (static_cast<int>(y) / 14 % 2) * 7; x < w - 10; x += 14) {
            cairo_arc(cr, x, y, 2, 0, 2 * kPi);
            setColor(cr, pal::outlineSoft, 0.18);
            cairo_fill(cr);
        }
    // the folded-over flap at the top
    roundedRect(cr, 8, 8, w - 16, h * 0.22, 22);
    fillLinear(cr, 0, 8, 0, h * 0.22, pal::pinkPale, pal::blush, true);
    strokeOutline(cr, 2);
    cairo_restore(cr);
}

// A cloud of foam: bubbles of many sizes inside an ellipse (white, it shows on any hair).
void foam(cairo_t* cr, double cx, double cy, double rx, double ry, uint32_t seed) {
    Rng rng(seed);
    cairo_save(cr);
    Rng shape(seed + 1);
    blobPath(cr, cx, cy, rx * 0.9, ry * 0.9, 14, 0.12, shape);
    fillRadial(cr, cx, cy - ry * 0.3, std::max(rx, ry), pal::white, hex(0xe4ecf7), false);
    for (int k = 0; k < 70; ++k) {
        const double a = rng.range(0, 2 * kPi), d = std::sqrt(rng.next());
        const double r = rng.range(8, 22) * (1.1 - 0.4 * d);
        const double x = cx + std::cos(a) * d * (rx - r), y = cy + std::sin(a) * d * (ry - r);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        fillRadial(cr, x - r * 0.3, y - r * 0.3, r, pal::white, hex(0xdfe8f5), true);
        strokeOutline(cr, 1.2, hex(0xa9bcd6), 0.7);
        cairo_arc(cr, x - r * 0.35, y - r * 0.35, r * 0.22, 0, 2 * kPi);
        setColor(cr, pal::white);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// A splash of water: a drop with two small ones beside it.
void splash(cairo_t* cr, double w, double h) {
    auto drop = [&](double x, double y, double r) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, y - r * 1.8);
        cairo_curve_to(cr, x + r * 1.1, y - r * 0.4, x + r, y + r, x, y + r);
        cairo_curve_to(cr, x - r, y + r, x - r * 1.1, y - r * 0.4, x, y - r * 1.8);
        fillLinear(cr, x - r, 0, x + r, 0, pal::aqua, pal::water, true, 0.9);
        strokeOutline(cr, 1.5, darker(pal::water, 0.3), 0.7);
        cairo_arc(cr, x - r * 0.35, y - r * 0.1, r * 0.25, 0, 2 * kPi);
        setColor(cr, pal::white, 0.9);
        cairo_fill(cr);
    };
    drop(w * 0.5, h * 0.55, h * 0.26);
    drop(w * 0.2, h * 0.62, h * 0.14);
    drop(w * 0.8, h * 0.5, h * 0.16);
}

// ---- dye swatches -----------------------------------------------------------------------------
// The colours the game dyes the hair with, in swatch order.
constexpr unsigned kDyes[23] = {0x62443a, 0x39201a, 0x692c23, 0x63482c, 0x7a5642, 0x4b4b4b,
                                0x8e2c0d, 0xe38b68, 0xe32222, 0xe19624, 0x993750, 0xddb864,
                                0xecd477, 0xffffff, 0xddb864, 0xba9974, 0xf7ecc1, 0xf89ea8,
                                0xd8d8d8, 0x40df9f, 0xda3487, 0xa886dd, 0xffa9c2};

// A round swatch of dyed hair: a lock in the colour inside a white rim with a gold edge.
void swatch(cairo_t* cr, double size, Rgb c) {
    const double cx = size / 2, cy = size / 2, r = size * 0.44;
    softShadowEllipse(cr, cx, cy + 3, r, r, 0.25);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    fillLinear(cr, 0, cy - r, 0, cy + r, pal::white, pal::pearl, true);
    strokeOutline(cr, 2.2, pal::goldDeep);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.78, 0, 2 * kPi);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    fillLinear(cr, cx - r, 0, cx + r, 0, darker(c, 0.25), lighter(c, 0.2), false);
    for (int k = -3; k <= 3; ++k) {  // strands of the dyed lock
        cairo_new_path(cr);
        cairo_move_to(cr, cx + k * r * 0.22 - r * 0.2, cy - r);
        cairo_curve_to(cr, cx + k * r * 0.22 + r * 0.3, cy - r * 0.3, cx + k * r * 0.22 - r * 0.3,
                       cy + r * 0.3, cx + k * r * 0.22 + r * 0.1, cy + r);
        setColor(cr, darker(c, 0.35), 0.45);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    gloss(cr, cx - r, cy - r, r * 2, r * 2, 0.4);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.78, 0, 2 * kPi);
    strokeOutline(cr, 1.6, darker(c, 0.45), 0.8);
}

// ---- close button -----------------------------------------------------------------------------
void closeButton(cairo_t* cr, double size) {
    glossyButton(cr, size / 2, size / 2, size * 0.42, pal::pinkHot);
    const double d = size * 0.16;
    line(cr, size / 2 - d, size / 2 - d, size / 2 + d, size / 2 + d, pal::white, size * 0.1);
    line(cr, size / 2 + d, size / 2 - d, size / 2 - d, size / 2 + d, pal::white, size * 0.1);
}

// The mark behind a shelf item whose tool is selected: a warm glow inside a gold ring.
void chosenGlow(cairo_t* cr, double size) {
    const double c = size / 2;
    glow(cr, c, c, c - 2, pal::goldPale, 0.95);
    ellipsePath(cr, c, c, c - 8, c - 8);
    setColor(cr, pal::gold);
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    strokeOutline(cr, 1.5, pal::goldDeep);
}

// Pictures of the list are named, sized and drawn in their own box (centred tools).
void add(AssetList& out, const char* name, int w, int h, std::function<void(cairo_t*)> f) {
    out.push_back({name, w, h, "salon", std::move(f)});
}

void addSalonTools(AssetList& out) {
    // "myshelf.png" is the makeup table's shelf picture (art/scenes/makeup.cpp); the salon shows it too.
    // shelf items (tapped on the shelf strip, so about a finger and a half wide)
    add(out, "new_shampoo.png", 110, 150, [](cairo_t* cr) {
        bottle(cr, 55, 77, 78, 136, pal::aqua, pal::pinkHot, false);
    });
    add(out, "new_Hairwash_comb (2).png", 180, 80, [](cairo_t* cr) {
        turned(cr, 90, 40, 180, [&] { comb(cr, 0, 0, 168, 64, pal::lavender, false); });
    });
    add(out, "Btn_Dryer.png", 150, 180, [](cairo_t* cr) { dryer(cr, 75, 98, 1.0); });
    add(out, "new_Hairwash_scissors.png", 130, 130, [](cairo_t* cr) {
        turned(cr, 65, 65, 35, [&] { scissors(cr, 0, 0, 122, 14); });
    });
    add(out, "new_strigthner.png", 170, 130, [](cairo_t* cr) {
        straightener(cr, 85, 65, 150, 60);
    });
    add(out, "new_curl.png", 170, 130, [](cairo_t* cr) { curlingIron(cr, 85, 65, 150, 60); });
    add(out, "new_bigroller.png", 130, 130, [](cairo_t* cr) {
        turned(cr, 65, 65, 60, [&] { roller(cr, 0, 0, 24, 96, pal::pink); });
        roller(cr, 40, 72, 18, 60, pal::lilac);
    });
    add(out, "new_smallroller.png", 130, 120, [](cairo_t* cr) {
        for (int k = 0; k < 3; ++k) roller(cr, 34 + k * 31, 60 + (k % 2) * 8, 11, 70,
                                            k == 1 ? pal::mint : pal::pinkHot);
    });
    add(out, "new_double.png", 150, 130, [](cairo_t* cr) {
        comb(cr, 75, 100, 140, 50, pal::gold, true);
        braidIcon(cr, 45, 8, 70, 30);
        braidIcon(cr, 100, 8, 70, 30);
    });
    add(out, "new_single.png", 150, 130, [](cairo_t* cr) {
        comb(cr, 75, 100, 140, 50, pal::mint, true);
        braidIcon(cr, 75, 12, 72, 38);
    });
    add(out, "new_color_bottle.png", 110, 150, [](cairo_t* cr) {
        bottle(cr, 55, 77, 74, 136, pal::violet, pal::gold, true);
    });

    // tools that follow the finger
    add(out, "Hairwash_sciccer.png", 150, 150, [](cairo_t* cr) { scissors(cr, 75, 70, 140, 16); });
    for (int f = 1; f <= 5; ++f) {  // snip: open, closing, shut, opening
        static const double kOpen[6] = {0, 20, 10, 1, 10, 20};
        const double open = kOpen[f];
        add(out, ("scissor" + std::to_string(f) + "_ipad.png").c_str(), 150, 150,
            [open](cairo_t* cr) { scissors(cr, 75, 70, 140, open); });
    }
    add(out, "Btn_Strightner.png", 120, 220, [](cairo_t* cr) { straightener(cr, 60, 110, 205, 0); });
    add(out, "Hairwash_curl.png", 120, 220, [](cairo_t* cr) { curlingIron(cr, 60, 110, 205, 0); });
    add(out, "bigroller.png", 70, 150, [](cairo_t* cr) { roller(cr, 35, 75, 28, 118, pal::pink); });
    add(out, "smallroller.png", 50, 110, [](cairo_t* cr) {
        roller(cr, 25, 55, 17, 94, pal::mint);
    });
    add(out, "Hairwash_comb.png", 200, 80, [](cairo_t* cr) {
        comb(cr, 100, 40, 186, 66, pal::lavender, false);
    });
    add(out, "double.png", 200, 80, [](cairo_t* cr) { comb(cr, 100, 40, 186, 66, pal::gold, true); });
    add(out, "single.png", 200, 80, [](cairo_t* cr) { comb(cr, 100, 40, 186, 66, pal::mint, true); });

    // washing
    add(out, "bath_shampoo_bottle_ipad.png", 100, 160, [](cairo_t* cr) {
        bottle(cr, 50, 82, 80, 148, pal::aqua, pal::pinkHot, false);
    });
    add(out, "Hairwash_hairbrush.png", 170, 110, [](cairo_t* cr) { hairbrush(cr, 85, 55, 166); });
    add(out, "Hairwash_waterdrop.png", 90, 90, [](cairo_t* cr) { splash(cr, 90, 90); });
    add(out, "Towel_Move.png", 220, 280, [](cairo_t* cr) { towel(cr, 220, 280); });
    add(out, "water5.png", 70, 50, [](cairo_t* cr) { splash(cr, 70, 50); });
    add(out, "shenpooa16_ipad.png", 120, 70, [](cairo_t* cr) { foam(cr, 60, 38, 56, 30, 16); });
    // foam on the head, drawn where it sits: on top, on the bride's right, on her left
    add(out, "bubble5_ipad.png", 360, 170, [](cairo_t* cr) {
        place(cr, 346, 890, 360, 170);
        foam(cr, 346, screenY(885), 172, 74, 5);
    });
    add(out, "bubble4_ipad.png", 170, 330, [](cairo_t* cr) {
        place(cr, 175, 560, 170, 330);
        foam(cr, 175, screenY(575), 76, 150, 4);
    });
    add(out, "bubble3_ipad.png", 170, 330, [](cairo_t* cr) {
        place(cr, 562, 550, 170, 330);
        foam(cr, 562, screenY(570), 76, 150, 3);
    });
    add(out, "close_btn.png", 72, 72, [](cairo_t* cr) { closeButton(cr, 72); });
    add(out, "shelf_chosen_glow.png", 200, 200, [](cairo_t* cr) { chosenGlow(cr, 200); });

    for (int n = 1; n <= 23; ++n) {
        const Rgb c = hex(kDyes[n - 1]);
        add(out, ("hairspa_color" + std::to_string(n) + ".png").c_str(), 80, 80,
            [c](cairo_t* cr) { swatch(cr, 80, c); });
    }
}

Registrar reg(addSalonTools);

}  // namespace
}  // namespace art::salon
