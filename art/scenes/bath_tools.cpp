// The bath tools and their shelf buttons: bubble bath (bottle and pouring), shampoo, scrubbing
// brush, the bowl of rose petals, the towel and the hand shower on its wall holder.
#include <cmath>
#include <string>

#include "scenes/bathspa_common.h"

namespace art::bathspa {
namespace {

const char* kGroup = "bath";

// ---- bubble bath ---------------------------------------------------------------------------------

// An upright bubble-bath bottle centred on (0, 0), about 124 * s tall; the mouth is at (0, -62 s).
void drawCreamBottle(cairo_t* cr, double s) {
    cairo_save(cr);
    cairo_scale(cr, s, s);
    // Cap and neck.
    roundedRect(cr, -15, -62, 30, 16, 5);
    fillLinear(cr, 0, -62, 0, -46, pal::pinkHot, pal::rose, true);
    strokeOutline(cr, 2.5, pal::outline, 0.85);
    roundedRect(cr, -11, -48, 22, 14, 3);
    fillLinear(cr, -11, 0, 11, 0, pal::lilacPale, pal::lilac, true);
    strokeOutline(cr, 2.5, pal::outline, 0.85);
    // Body with round shoulders.
    cairo_new_path(cr);
    cairo_move_to(cr, -12, -36);
    cairo_curve_to(cr, -34, -34, -34, -22, -34, -8);
    cairo_line_to(cr, -34, 48);
    cairo_curve_to(cr, -34, 60, -26, 62, -16, 62);
    cairo_line_to(cr, 16, 62);
    cairo_curve_to(cr, 26, 62, 34, 60, 34, 48);
    cairo_line_to(cr, 34, -8);
    cairo_curve_to(cr, 34, -22, 34, -34, 12, -36);
    cairo_close_path(cr);
    fillLinear(cr, -34, 0, 34, 0, pal::lavender, lighter(pal::lilac, 0.3), true);
    strokeOutline(cr, 2.5, pal::outline, 0.85);
    // Label: a heart and bubbles.
    roundedRect(cr, -24, 2, 48, 44, 10);
    fillColor(cr, pal::snow, true);
    strokeOutline(cr, 1.5, pal::lavender, 0.8);
    drawHeart(cr, 0, 22, 24, pal::pinkHot, false);
    drawBubble(cr, -13, 10, 5, 1);
    drawBubble(cr, 14, 36, 4, 1);
    drawBubble(cr, 13, 9, 3, 1);
    // Gloss.
    roundedRect(cr, -28, -20, 8, 60, 4);
    setColor(cr, pal::white, 0.45);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawCreamButton(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 167, Y(872));
    drawCreamBottle(cr, 0.72);
    cairo_restore(cr);
    drawBubble(cr, 167 + 30, Y(900), 6, 0.9);
    drawBubble(cr, 167 + 24, Y(914), 4, 0.9);
}

// The tool bottle fills its picture, lying cap-right, so the finger carries it by its middle.
// At its pouring place (358, 228, in the front of the tub) the scene turns it 45 degrees about
// a point below and to the right of the picture (BathView's pour pivot: anchor
// (0.5 + d / w, 0.5 - d / h) with d = kCreamLift / sqrt 2), which lifts it kCreamLift straight
// up: it hangs over the water with its mouth down and to the right.
constexpr double kCreamLift = 240, kCreamLean = 75, kCreamScale = 1.2;
constexpr int kCreamToolW = 190, kCreamToolH = 150;

void drawCreamTool(cairo_t* cr) {
    cairo_save(cr);
    cairo_rotate(cr, rad(kCreamLean));
    drawCreamBottle(cr, kCreamScale);
    cairo_restore(cr);
}

// The mouth of the tilted bottle at its pouring place, in design units.
Pt creamMouth() {
    double total = rad(kCreamLean + 45), len = 62 * kCreamScale;
    double bx = 358, by = 228 + kCreamLift;
    return {bx + len * std::sin(total), by + len * std::cos(total)};
}

// Frame k (1..10) of the bubble bath pouring: a pearly stream from the mouth into the water
// and a foam puff that grows where it lands.
void drawCreamPour(cairo_t* cr, int k) {
    Pt m = creamMouth();
    double mx = m.x, my = Y(m.y), lx = m.x + 22, ly = Y(400);
    Rgb liquid = mix(pal::pink, pal::lilac, 0.4);
    if (k >= 2) {
        double w = (k >= 9 ? 5.0 : 9.0);
        cairo_new_path(cr);
        cairo_move_to(cr, mx, my);
        cairo_curve_to(cr, mx + 14, my + 2, lx - 2, ly - 22, lx, ly);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColor(cr, darker(liquid, 0.25), 0.8);
        cairo_set_line_width(cr, w + 3);
        cairo_stroke_preserve(cr);
        setColor(cr, liquid);
        cairo_set_line_width(cr, w);
        cairo_stroke_preserve(cr);
        setColor(cr, pal::white, 0.6);
        cairo_set_line_width(cr, w * 0.3);
        cairo_stroke(cr);
    }
    // The first drop at the mouth, or drips at the end.
    if (k == 1 || k == 10) {
        cairo_arc(cr, mx + 6, my + 6, 6, 0, 2 * kPi);
        fillColor(cr, liquid, true);
        strokeOutline(cr, 2, darker(liquid, 0.3), 0.8);
    }
    if (k >= 2) {
        Rng rng(std::string("bath_cream_ani"));
        double g = (k - 1) / 9.0;
        foamHeap(cr, lx + 40 * g, ly - 4, 24 + 110 * g, 9 + 22 * g, 7 + 5 * g, 12 + 9 * g, 8 + k * 7, rng);
        Rng br(0xc0ffee + k);
        for (int i = 0; i < k; ++i)
            drawBubble(cr, lx + br.range(-30, 90) * g, ly - br.range(20, 80) * g - 10, br.range(4, 9), 0.95);
    }
}

// ---- shampoo -----------------------------------------------------------------------------------------

void drawUprightShampoo(cairo_t* cr) {
    // A tall rounded squeeze bottle with a white flip cap, 188 tall.
    roundedRect(cr, -22, -92, 44, 26, 8);
    fillLinear(cr, -22, 0, 22, 0, pal::white, pal::silver, true);
    strokeOutline(cr, 2.5, pal::outline, 0.85);
    roundedRect(cr, -6, -98, 18, 10, 4);
    fillColor(cr, pal::white, true);
    strokeOutline(cr, 2, pal::outline, 0.8);
    cairo_new_path(cr);
    cairo_move_to(cr, -26, -68);
    cairo_line_to(cr, 26, -68);
    cairo_curve_to(cr, 46, -56, 50, -30, 48, 0);
    cairo_curve_to(cr, 46, 40, 50, 70, 44, 84);
    cairo_curve_to(cr, 40, 92, -40, 92, -44, 84);
    cairo_curve_to(cr, -50, 70, -46, 40, -48, 0);
    cairo_curve_to(cr, -50, -30, -46, -56, -26, -68);
    cairo_close_path(cr);
    fillLinear(cr, -48, 0, 48, 0, pal::pinkHot, lighter(pal::pink, 0.2), true);
    strokeOutline(cr, 3, pal::outline, 0.85);
    // Label with a drop of shampoo and bubbles.
    ellipsePath(cr, 0, 14, 34, 44);
    fillColor(cr, pal::snow, true);
    strokeOutline(cr, 2, pal::pink, 0.9);
    waterDrop(cr, 0, 10, 40);
    drawBubble(cr, -16, 40, 7, 1);
    drawBubble(cr, 14, 44, 5, 1);
    drawBubble(cr, 18, -14, 6, 1);
    roundedRect(cr, -40, -40, 10, 100, 5);
    setColor(cr, pal::white, 0.4);
    cairo_fill(cr);
}

// The shampoo lies on its side with the cap to the right, a little below the picture's centre so
// that on the shelf (at half size) it rests on the board. The scene turns it 45 degrees
// clockwise at the head, which points the cap down onto her crown.
void drawShampoo(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 3, 24);
    cairo_rotate(cr, rad(90));
    drawUprightShampoo(cr);
    cairo_restore(cr);
}

// ---- scrubbing brush -------------------------------------------------------------------------------

// A wooden bath brush, bristles down, head centred on (0, 0), handle out to the right.
void drawBathBrush(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 30, -6);
    cairo_curve_to(cr, 60, -14, 90, -20, 118, -24);
    cairo_curve_to(cr, 128, -25, 130, -12, 120, -10);
    cairo_curve_to(cr, 92, -4, 62, 4, 34, 12);
    cairo_close_path(cr);
    fillLinear(cr, 0, -24, 0, 12, lighter(pal::wood, 0.3), pal::woodDark, true);
    strokeOutline(cr, 2.5, pal::outline, 0.8);
    cairo_arc(cr, 118, -17, 3.5, 0, 2 * kPi);
    setColor(cr, pal::woodDark);
    cairo_fill(cr);
    // Bristles.
    Rng rng(std::string("brsh"));
    for (int i = 0; i < 26; ++i) {
        double x = -44 + i * 3.5;
        double len = 14 + 3 * std::sin(i * 0.9);
        cairo_move_to(cr, x, 10);
        cairo_line_to(cr, x + rng.range(-2, 2), 10 + len);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, pal::lavender);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Head.
    ellipsePath(cr, 0, 0, 50, 16);
    fillLinear(cr, 0, -16, 0, 16, lighter(pal::wood, 0.45), pal::wood, true);
    strokeOutline(cr, 2.5, pal::outline, 0.85);
    ellipsePath(cr, -8, -5, 30, 5);
    setColor(cr, pal::white, 0.4);
    cairo_fill(cr);
    drawHeart(cr, 14, 1, 14, pal::pinkHot, false);
}

void drawBrushTool(cairo_t* cr) {
    cairo_translate(cr, -30, 0);
    drawBathBrush(cr);
}

void drawBrushButton(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 326, Y(873));
    cairo_rotate(cr, rad(-32));
    cairo_scale(cr, 0.6, 0.6);
    cairo_translate(cr, -40, 0);
    drawBathBrush(cr);
    cairo_restore(cr);
}

// ---- bowl of petals ----------------------------------------------------------------------------------

constexpr double kBowlX = 447, kBowlTop = 874, kBowlBottom = 829, kBowlRx = 58;

void bowlRimPath(cairo_t* cr) { ellipsePath(cr, kBowlX, Y(kBowlTop), kBowlRx, 11); }

void drawBowlBack(cairo_t* cr) {
    bowlRimPath(cr);
    fillLinear(cr, 0, Y(kBowlTop + 11), 0, Y(kBowlTop - 11), darker(pal::pinkPale, 0.1), pal::pink, true);
    strokeOutline(cr, 2.5, pal::outline, 0.8);
    // A heap of petals rising out of the bowl.
    Rng rng(std::string("bwl_petals"));
    const Rgb cols[] = {pal::pinkHot, pal::rose, pal::pink, pal::raspberry};
    for (int i = 0; i < 26; ++i) {
        double a = rng.range(0, kPi), d = rng.next();
        double x = kBowlX + std::cos(a) * d * (kBowlRx - 10) * (rng.next() < 0.5 ? -1 : 1);
        double y = kBowlTop + 2 + std::sin(a) * d * 18;
        petal(cr, x, Y(y), rng.range(14, 20), rng.range(0, 360), cols[rng.nextU() % 4]);
    }
}

void drawBowlFront(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, kBowlX - kBowlRx, Y(kBowlTop));
    cairo_curve_to(cr, kBowlX - kBowlRx + 4, Y(kBowlBottom + 14), kBowlX - 30, Y(kBowlBottom + 2), kBowlX - 22,
                   Y(kBowlBottom + 2));
    cairo_line_to(cr, kBowlX + 22, Y(kBowlBottom + 2));
    cairo_curve_to(cr, kBowlX + 30, Y(kBowlBottom + 2), kBowlX + kBowlRx - 4, Y(kBowlBottom + 14),
                   kBowlX + kBowlRx, Y(kBowlTop));
    cairo_save(cr);
    cairo_translate(cr, kBowlX, Y(kBowlTop));
    cairo_scale(cr, kBowlRx, 11);
    cairo_arc_negative(cr, 0, 0, 1, 0, kPi);
    cairo_restore(cr);
    cairo_close_path(cr);
    fillLinear(cr, kBowlX - kBowlRx, 0, kBowlX + kBowlRx, 0, pal::pink, pal::pinkPale, true);
    strokeOutline(cr, 2.5, pal::outline, 0.85);
    // Foot and gold rim.
    roundedRect(cr, kBowlX - 22, Y(kBowlBottom + 3), 44, 6, 3);
    fillColor(cr, pal::gold, true);
    strokeOutline(cr, 2, pal::bronze, 0.8);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, kBowlX, Y(kBowlTop));
    cairo_scale(cr, kBowlRx, 11);
    cairo_arc(cr, 0, 0, 1, 0, kPi);
    cairo_restore(cr);
    setColor(cr, pal::gold);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    drawHeart(cr, kBowlX, Y(kBowlBottom + 22), 18, pal::rose, false);
    ellipsePath(cr, kBowlX - 34, Y(kBowlBottom + 26), 5, 11);
    setColor(cr, pal::white, 0.5);
    cairo_fill(cr);
}

void drawBowlButton(cairo_t* cr) {
    drawBowlBack(cr);
    drawBowlFront(cr);
}

void drawHandfulOfPetals(cairo_t* cr) {
    Rng rng(std::string("bwl_petal"));
    const Rgb cols[] = {pal::pinkHot, pal::rose, pal::pink, pal::raspberry};
    for (int i = 0; i < 16; ++i) {
        double a = rng.range(0, 2 * kPi), d = std::sqrt(rng.next());
        petal(cr, std::cos(a) * d * 36, std::sin(a) * d * 22, rng.range(16, 22), rng.range(0, 360),
              cols[rng.nextU() % 4]);
    }
}

// ---- towel -----------------------------------------------------------------------------------------

void terryDots(cairo_t* cr, double x0, double y0, double x1, double y1, Rng& rng, Rgb c) {
    for (int i = 0; i < 70; ++i) {
        cairo_arc(cr, rng.range(x0, x1), rng.range(y0, y1), 1.6, 0, 2 * kPi);
        setColor(cr, c, 0.5);
        cairo_fill(cr);
    }
}

void drawTowelTool(cairo_t* cr) {
    // A soft crumpled towel held in the hand.
    Rng rng(std::string("towel_ipad"));
    blobPath(cr, 0, 0, 78, 54, 11, 0.12, rng);
    fillRadial(cr, -20, -18, 90, pal::pinkPale, pal::pink, true);
    strokeOutline(cr, 3, pal::outline, 0.8);
    cairo_save(cr);
    blobPath(cr, 0, 0, 78, 54, 11, 0.12, rng);
    cairo_clip(cr);
    terryDots(cr, -80, -56, 80, 56, rng, pal::white);
    // Folds.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 4; ++i) {
        cairo_new_path(cr);
        double x = -50 + i * 32;
        cairo_move_to(cr, x, -40);
        cairo_curve_to(cr, x + 16, -10, x - 10, 14, x + 8, 44);
        setColor(cr, darker(pal::pink, 0.2), 0.55);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // A lilac stripe with a lace edge.
    cairo_rectangle(cr, -90, 22, 180, 12);
    setColor(cr, pal::lilac, 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
}

void foldedTowel(cairo_t* cr, double cx, double by, double w, double h, Rgb c) {
    roundedRect(cr, cx - w / 2, by - h, w, h, h * 0.45);
    fillLinear(cr, 0, by - h, 0, by, lighter(c, 0.45), c, true);
    strokeOutline(cr, 2.5, pal::outline, 0.8);
    cairo_move_to(cr, cx - w / 2 + 6, by - h * 0.45);
    cairo_line_to(cr, cx + w / 2 - 6, by - h * 0.45);
    setColor(cr, pal::white, 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void drawTowelButton(cairo_t* cr) {
    foldedTowel(cr, 590, Y(829), 110, 30, pal::pink);
    foldedTowel(cr, 590, Y(857), 100, 28, pal::lilac);
    foldedTowel(cr, 592, Y(883), 88, 26, pal::white);
    drawRose(cr, 620, Y(892), 11, pal::pinkHot);
}

// ---- hand shower -----------------------------------------------------------------------------------

// The shower head: a disc seen from the side, its sprinkler face turned down.
void showerHead(cairo_t* cr, double cx, double cy, double r, double tiltDeg) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rad(tiltDeg));
    cairo_new_path(cr);
    cairo_move_to(cr, -r * 0.35, -r * 0.8);
    cairo_curve_to(cr, -r * 0.6, -r * 0.4, -r, -r * 0.1, -r, r * 0.2);
    cairo_line_to(cr, r, r * 0.2);
    cairo_curve_to(cr, r, -r * 0.1, r * 0.6, -r * 0.4, r * 0.35, -r * 0.8);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(-r, 0, r, 0);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.7, 0.7, 0.8);
    cairo_pattern_add_color_stop_rgb(p, 0.4, 0.98, 0.98, 1);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.6, 0.58, 0.7);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    strokeOutline(cr, 2.5, pal::outline, 0.8);
    ellipsePath(cr, 0, r * 0.2, r, r * 0.3);
    fillLinear(cr, 0, 0, 0, r * 0.5, pal::pink, pal::rose, true);
    strokeOutline(cr, 2.5, pal::outline, 0.8);
    for (int i = -2; i <= 2; ++i)
        for (int j = 0; j < 2; ++j) {
            cairo_arc(cr, i * r * 0.3 + j * r * 0.15 - r * 0.07, r * 0.12 + j * r * 0.16, r * 0.06, 0, 2 * kPi);
            setColor(cr, pal::white, 0.9);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

void handle(cairo_t* cr, Pt a, Pt b, double w) {
    cairo_new_path(cr);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    chromeStroke(cr, w);
}

void hose(cairo_t* cr, Pt a, Pt c1, Pt c2, Pt b) {
    cairo_new_path(cr);
    cairo_move_to(cr, a.x, a.y);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, b.x, b.y);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, pal::outline, 0.7);
    cairo_set_line_width(cr, 12);
    cairo_stroke_preserve(cr);
    setColor(cr, pal::silver);
    cairo_set_line_width(cr, 8);
    cairo_stroke_preserve(cr);
    double dash[] = {3, 4};
    cairo_set_dash(cr, dash, 2, 0);
    setColor(cr, pal::white, 0.8);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// The picked-up shower is a tall picture that hangs from its hose: the hose comes in at the top,
// runs down past the point the bath holds it by (up and left of the picture's centre by the
// scene's offset) to the handle, and the head sits at the bottom right, its sprinkler face turned
// down and a little to the left, right above the point where both the bath and the hair salon
// start their spray (below and to the right of the picture's centre by their offsets).
constexpr int kShowerW = 300, kShowerH = 1040;

void drawShowerTool(cairo_t* cr) {
    cairo_translate(cr, -kShowerW / 2.0, -kShowerH / 2.0);  // draw in picture pixels
    const Pt grip{218, 645}, top{228, 800}, end{250, 948};
    hose(cr, {150, -10}, {110, 260}, {250, 420}, grip);
    hose(cr, grip, {214, 700}, {222, 760}, top);
    handle(cr, top, end, 24);
    showerHead(cr, 254, 985, 42, 20);
}

void drawShowerButton(cairo_t* cr) {
    // The wall holder with the shower resting in it and the hose looping down to the wall.
    double x = 48;
    hose(cr, {x, Y(790)}, {x + 40, Y(730)}, {x - 30, Y(660)}, {x + 4, Y(700)});
    roundedRect(cr, x - 12, Y(706), 24, 14, 5);
    fillLinear(cr, x - 12, 0, x + 12, 0, pal::white, pal::silver, true);
    strokeOutline(cr, 2, pal::outline, 0.7);
    handle(cr, {x, Y(790)}, {x, Y(846)}, 16);
    showerHead(cr, x + 4, Y(866), 30, 18);
    roundedRect(cr, x - 16, Y(836), 32, 26, 8);
    fillLinear(cr, x - 16, 0, x + 16, 0, pal::pinkPale, pal::pink, true);
    strokeOutline(cr, 2.5, pal::outline, 0.8);
    cairo_arc(cr, x, Y(823), 4, 0, 2 * kPi);
    setColor(cr, pal::white);
    cairo_fill(cr);
}

void addBathTools(AssetList& out) {
    addPlaced(out, kGroup, "bath_cream_btn.png", 100, 134, 167, 875, 0.7, drawCreamButton);
    addCentred(out, kGroup, "bath_cream_bottle_ipad.png", kCreamToolW, kCreamToolH, drawCreamTool);
    for (int k = 1; k <= 10; ++k)
        addPlaced(out, kGroup, "bath_cream_ani" + std::to_string(k) + "_ipad.png", 300, 440, 469, 235, 1,
                  [k](cairo_t* cr) { drawCreamPour(cr, k); });
    addCentred(out, kGroup, "shampoo_bottle_ipad.png", 200, 150, drawShampoo);
    addCentred(out, kGroup, "brsh_ipad.png", 200, 130, drawBrushTool);
    addPlaced(out, kGroup, "brush_btn.png", 140, 134, 326, 875, 0.7, drawBrushButton);
    addPlaced(out, kGroup, "bwl_btn_ipad.png", 140, 96, 447, 875, 1, drawBowlButton);
    addPlaced(out, kGroup, "bwl_back_ipad.png", 160, 200, 447, 924, 1, drawBowlBack);
    addPlaced(out, kGroup, "bwl_frnt_ipad.png", 160, 200, 447, 924, 1, drawBowlFront);
    addCentred(out, kGroup, "bwl_petal_ipad.png", 110, 80, drawHandfulOfPetals);
    addCentred(out, kGroup, "towel_ipad.png", 170, 130, drawTowelTool);
    addPlaced(out, kGroup, "towel_btn_ipad.png", 130, 94, 590, 875, 1, drawTowelButton);
    addPlaced(out, kGroup, "btn_shower_ipad.png", 96, 240, 48, 773, 1, drawShowerButton);
    // Shown at 0.8 of its size.
    addCentred(out, kGroup, "shower_ipad.png", kShowerW, kShowerH, drawShowerTool);
}

Registrar reg(addBathTools);

}  // namespace
}  // namespace art::bathspa
