// The facial spa's shelf items and tools (cream jars, brushes, towel, hand shower, eyebrow
// scissors, pimple remover, wrinkle roller, steamer, cucumber dish), the marks they work on
// (stray brow hairs, pimples, wrinkles, water drops, cucumber slices) and the invisible markers
// whose boxes the scene tests.
#include <cmath>
#include <string>

#include "scenes/bathspa_common.h"

namespace art::bathspa {
namespace {

// Draws the spa scene's pictures as cairo vector shapes and adds them to an asset list under this
// group name. The drawing functions paint back to front, so later shapes hide the edges of earlier
// ones, with y growing downwards. addSpaTools ties a file name and canvas size to a drawing
// function, often through a lambda that fixes its colours or size, and the Registrar at the end
// hands addSpaTools over during start-up. The functions keep no data between calls, but line
// width, cap and colour stay set on the context from one step to the next.
const char* kGroup = "spa";

// ---- cream jars and bottles -------------------------------------------------------------------------

// A round cream jar with its lid propped behind, centred on (cx, cy) in screen coordinates.
void creamJar(cairo_t* cr, double cx, double cy, Rgb cream, Rgb jar) {
    // Lid leaning behind.
    ellipsePath(cr, cx + 26, cy - 30, 44, 16);
    // The last argument is true on the fills that an outline follows: strokeOutline is given no
    // shape of its own, so it needs the path to survive the fill. Fills with nothing after them
    // leave it out.
    fillLinear(cr, 0, cy - 46, 0, cy - 14, lighter(jar, 0.4), jar, true);
    strokeOutline(cr, 2.5, pal::outline, 0.8);
    // Jar body.
    roundedRect(cr, cx - 52, cy - 14, 104, 52, 14);
    fillLinear(cr, cx - 52, 0, cx + 52, 0, jar, lighter(jar, 0.45), true);
    strokeOutline(cr, 2.5, pal::outline, 0.85);
    drawHeart(cr, cx, cy + 14, 22, pal::white, false);
    // The cream inside, with a swirl.
    ellipsePath(cr, cx, cy - 14, 50, 12);
    // The cream's ellipse is centred on the body's top edge at cy - 14 and reaches 12 above and
    // below it, so it has to come after the body to hide that straight edge and look like an open
    // mouth.
    fillRadial(cr, cx - 10, cy - 18, 50, lighter(cream, 0.55), cream, true);
    strokeOutline(cr, 2.5, pal::outline, 0.8);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 20, cy - 14);
    cairo_curve_to(cr, cx - 10, cy - 30, cx + 14, cy - 28, cx + 6, cy - 16);
    cairo_curve_to(cr, cx, cy - 10, cx - 6, cy - 22, cx + 2, cy - 22);
    setColor(cr, darker(cream, 0.15), 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    roundedRect(cr, cx - 44, cy - 6, 8, 36, 4);
    setColor(cr, pal::white, 0.45);
    cairo_fill(cr);
}

// Built from the top down, each part starting 2 units above the end of the one before so that no
// gap shows: the spout ends at cy - 64 and the neck starts at cy - 66, the neck ends at cy - 40
// and the collar starts at cy - 42, the collar ends at cy - 28 and the body starts at cy - 30. The
// whole runs from cy - 74 to cy + 74.
void pumpBottle(cairo_t* cr, double cx, double cy, Rgb liquid, Rgb cap) {
    // A foundation bottle with a pump, 150 tall.
    roundedRect(cr, cx - 8, cy - 74, 34, 10, 4);
    fillColor(cr, cap, true);
    strokeOutline(cr, 2, pal::outline, 0.8);
    roundedRect(cr, cx - 10, cy - 66, 20, 26, 4);
    fillLinear(cr, cx - 10, 0, cx + 10, 0, cap, lighter(cap, 0.4), true);
    strokeOutline(cr, 2, pal::outline, 0.8);
    roundedRect(cr, cx - 24, cy - 42, 48, 14, 5);
    fillLinear(cr, cx - 24, 0, cx + 24, 0, pal::goldPale, pal::goldDeep, true);
    strokeOutline(cr, 2, pal::bronze, 0.8);
    roundedRect(cr, cx - 40, cy - 30, 80, 104, 20);
    fillLinear(cr, cx - 40, 0, cx + 40, 0, darker(liquid, 0.08), lighter(liquid, 0.35), true);
    strokeOutline(cr, 2.5, pal::outline, 0.85);
    roundedRect(cr, cx - 26, cy + 4, 52, 40, 10);
    fillColor(cr, pal::snow, true);
    strokeOutline(cr, 1.5, darker(liquid, 0.2), 0.8);
    drawFlower(cr, cx, cy + 24, 12, 5, pal::pink, pal::gold);
    roundedRect(cr, cx - 34, cy - 22, 8, 80, 4);
    setColor(cr, pal::white, 0.45);
    cairo_fill(cr);
}

// The cap is drawn first and the body ends at cy + 48, 2 units below the cap's top, so the body
// covers the seam. The flat band across the top comes later still, hiding the body's straight
// upper edge. Together they span cy - 76 to cy + 74.
void creamTube(cairo_t* cr, double cx, double cy, Rgb body) {
    // A standing squeeze tube, cap down, 150 tall.
    roundedRect(cr, cx - 22, cy + 46, 44, 28, 6);
    fillLinear(cr, cx - 22, 0, cx + 22, 0, pal::white, pal::silver, true);
    strokeOutline(cr, 2.5, pal::outline, 0.85);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 46, cy - 72);
    cairo_line_to(cr, cx + 46, cy - 72);
    cairo_curve_to(cr, cx + 44, cy - 20, cx + 30, cy + 30, cx + 20, cy + 48);
    cairo_line_to(cr, cx - 20, cy + 48);
    cairo_curve_to(cr, cx - 30, cy + 30, cx - 44, cy - 20, cx - 46, cy - 72);
    cairo_close_path(cr);
    fillLinear(cr, cx - 46, 0, cx + 46, 0, body, lighter(body, 0.4), true);
    strokeOutline(cr, 2.5, pal::outline, 0.85);
    cairo_rectangle(cr, cx - 46, cy - 76, 92, 8);
    fillColor(cr, darker(body, 0.15), true);
    strokeOutline(cr, 2, pal::outline, 0.8);
    drawHeart(cr, cx, cy - 20, 34, pal::white, false);
    drawHeart(cr, cx, cy - 20, 20, lighter(body, 0.2), false);
}

// ---- mask brushes ----------------------------------------------------------------------------------

// A cosmetic brush from its handle end to the tip of its bristles, the bristles loaded with
// cream of the given colour.
void maskBrush(cairo_t* cr, Pt tail, Pt tip, Rgb cream, Rgb handleColour) {
    // The brush is drawn along its own x axis, from 0 at the tail to len at the tip. Lengths are
    // fractions of len while widths are fixed, so a longer brush is not a thicker one. For the
    // blue brush, (-104, 84) to (104, -84) gives len of about 267 and a turn of about -39 degrees.
    // Tail and tip must differ, or every part shrinks to no length.
    double dx = tip.x - tail.x, dy = tip.y - tail.y, len = std::hypot(dx, dy);
    cairo_save(cr);
    cairo_translate(cr, tail.x, tail.y);
    cairo_rotate(cr, std::atan2(dy, dx));
    // Handle, ferrule, bristles along +x.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -7);
    cairo_curve_to(cr, len * 0.3, -9, len * 0.5, -11, len * 0.58, -11);
    cairo_line_to(cr, len * 0.58, 11);
    cairo_curve_to(cr, len * 0.5, 11, len * 0.3, 9, 0, 7);
    // Rounds off the handle's end: the arc runs from (0, 7) through (-7, 0) to (0, -7), so the
    // drawing reaches 7 units beyond the tail point. Leave room for that when choosing a canvas.
    cairo_arc(cr, 0, 0, 7, kPi / 2, 3 * kPi / 2);
    cairo_close_path(cr);
    fillLinear(cr, 0, -11, 0, 11, lighter(handleColour, 0.4), darker(handleColour, 0.1), true);
    strokeOutline(cr, 2.5, pal::outline, 0.85);
    // The parts overlap a little along the length: the handle ends at 0.58, the ferrule covers
    // 0.56 to 0.70 and the bristles start at 0.69. Changing one fraction without its neighbour can
    // open a gap.
    roundedRect(cr, len * 0.56, -13, len * 0.14, 26, 4);
    fillLinear(cr, 0, -13, 0, 13, pal::goldPale, pal::goldDeep, true);
    strokeOutline(cr, 2, pal::bronze, 0.85);
    cairo_new_path(cr);
    cairo_move_to(cr, len * 0.69, -12);
    cairo_curve_to(cr, len * 0.85, -18, len * 0.97, -8, len, 0);
    cairo_curve_to(cr, len * 0.97, 8, len * 0.85, 18, len * 0.69, 12);
    cairo_close_path(cr);
    fillLinear(cr, len * 0.69, 0, len, 0, pal::cream, cream, true);
    strokeOutline(cr, 2.5, pal::outline, 0.85);
    // The loaded cream covers 0.82 to 0.98 of the length, stopping just short of the tip so the
    // bristles' own outline still closes the point.
    ellipsePath(cr, len * 0.9, 0, len * 0.08, 9);
    fillColor(cr, cream, true);
    strokeOutline(cr, 1.5, darker(cream, 0.3), 0.7);
    // The shine is placed in the brush's turned coordinates, at y -4, so it keeps to one side of
    // the handle. On a brush drawn from right to left that side lies towards the bottom of the
    // picture.
    ellipsePath(cr, len * 0.25, -4, len * 0.15, 2.5);
    setColor(cr, pal::white, 0.6);
    cairo_fill(cr);
    cairo_restore(cr);
}

// ---- towel, shower -----------------------------------------------------------------------------------

void foldedTowel(cairo_t* cr) {
    // The lower, lilac towel comes first, centred at y 24 and 132 wide; the second pass puts a
    // white one at y -10, 120 wide. They cover 6 to 42 and -28 to 8, so the upper one overlaps the
    // lower by 2 and seems to rest on it.
    for (int i = 0; i < 2; ++i) {
        double y = 24 - i * 34;
        Rgb c = i ? pal::white : pal::lilac;
        roundedRect(cr, -66 + i * 6, y - 18, 132 - i * 12, 36, 16);
        fillLinear(cr, 0, y - 18, 0, y + 18, lighter(c, 0.45), c, true);
        strokeOutline(cr, 2.5, pal::outline, 0.8);
        // This move only starts another subpath, so the stripe relies on strokeOutline having used
        // up the rounded rectangle; otherwise the thick stripe stroke would trace the towel's edge
        // too.
        cairo_move_to(cr, -58 + i * 6, y - 2);
        cairo_line_to(cr, 58 - i * 6, y - 2);
        setColor(cr, i ? pal::pink : pal::white, 0.9);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    drawRose(cr, 40, -22, 12, pal::pinkHot);
}

void crumpledTowel(cairo_t* cr) {
    // The fixed seed keeps the towel the same from run to run. Each random call moves the sequence
    // on, so adding, removing or reordering one changes everything drawn from rng after it.
    Rng rng(std::string("towel_move"));
    blobPath(cr, 0, 0, 76, 54, 11, 0.13, rng);
    fillRadial(cr, -20, -20, 90, pal::white, pal::lilac, true);
    strokeOutline(cr, 3, pal::outline, 0.8);
    cairo_save(cr);
    blobPath(cr, 0, 0, 76, 54, 11, 0.13, rng);
    cairo_clip(cr);
    // The dots are scattered over a rectangle larger than the towel, x from -80 to 80 and y from
    // -56 to 56, and the clip cuts off those that fall outside. The save and restore around this
    // part keep the clip from affecting later drawing.
    for (int i = 0; i < 80; ++i) {
        cairo_arc(cr, rng.range(-80, 80), rng.range(-56, 56), 1.8, 0, 2 * kPi);
        setColor(cr, pal::white, 0.6);
        cairo_fill(cr);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 4; ++i) {
        cairo_new_path(cr);
        double x = -48 + i * 30;
        cairo_move_to(cr, x, -42);
        cairo_curve_to(cr, x + 18, -12, x - 10, 14, x + 8, 44);
        setColor(cr, darker(pal::lilac, 0.2), 0.55);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// The spa's hand shower: a long handle held at its lower end (the finger is 120 to the right of
// the centre) with the head high on the left, spraying down to the left; the hose hangs off
// the bottom of the picture.
void drawSpaShower(cairo_t* cr) {
    // The hose goes first so that the handle covers its upper end. Its other end is at y 300, half
    // the 600 height given for this picture, so it runs right to the bottom edge.
    cairo_new_path(cr);
    cairo_move_to(cr, 118, 40);
    cairo_curve_to(cr, 150, 140, 40, 200, 30, 300);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, pal::outline, 0.7);
    cairo_set_line_width(cr, 16);
    // Keeping the path lets the same curve be stroked again: 16 wide in the outline colour, then
    // 11 wide in silver, which leaves a dark border 2.5 wide on each side.
    cairo_stroke_preserve(cr);
    setColor(cr, pal::silver);
    cairo_set_line_width(cr, 11);
    cairo_stroke_preserve(cr);
    double dash[] = {4, 5};
    cairo_set_dash(cr, dash, 2, 0);
    setColor(cr, pal::white, 0.8);
    cairo_stroke(cr);
    // The dash pattern is part of the context's state and nothing here restores it, so without
    // this reset the strokes that follow, such as the grip, would come out dashed.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_new_path(cr);
    cairo_move_to(cr, 118, 30);
    cairo_curve_to(cr, 60, -60, -10, -150, -40, -200);
    chromeStroke(cr, 26);
    // Grip.
    cairo_new_path(cr);
    cairo_move_to(cr, 112, 20);
    cairo_line_to(cr, 80, -30);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The grip is 20 wide over a 26 wide handle, so a strip of chrome stays visible along both
    // sides.
    setColor(cr, pal::pinkHot);
    cairo_set_line_width(cr, 20);
    cairo_stroke(cr);
    // Head, face down and to the left.
    cairo_save(cr);
    cairo_translate(cr, -72, -236);
    // With y pointing down a positive angle turns clockwise, so the head's own downward direction
    // (0, 1) becomes about (-0.64, 0.77), which is down and to the left. The pink face is set 10
    // units along that direction from the rim's centre.
    cairo_rotate(cr, rad(40));
    ellipsePath(cr, 0, 0, 62, 34);
    fillLinear(cr, -60, 0, 60, 0, pal::silver, pal::white, true);
    strokeOutline(cr, 3, pal::outline, 0.8);
    ellipsePath(cr, 0, 10, 54, 22);
    fillLinear(cr, 0, -10, 0, 30, pal::pink, pal::rose, true);
    strokeOutline(cr, 2.5, pal::outline, 0.8);
    for (int i = -3; i <= 3; ++i)
        for (int j = 0; j < 2; ++j) {
            // Two staggered rows of seven holes. The first runs from x -42 to 36 and the second
            // from -36 to 42, and the -3 splits the 6 unit shift evenly so that the pair is
            // centred on the face.
            cairo_arc(cr, i * 13 + j * 6 - 3, 4 + j * 12, 3, 0, 2 * kPi);
            setColor(cr, pal::white, 0.9);
            cairo_fill(cr);
        }
    cairo_restore(cr);
    sparkle(cr, -90, -270, 14, pal::white, 0.9);
}

// ---- treatment tools -----------------------------------------------------------------------------

// Eyebrow scissors with the blade tips 150 to the left of the centre; `open` spreads them.
void drawScissors(cairo_t* cr, bool open, double s) {
    cairo_save(cr);
    cairo_scale(cr, s, s);
    // The spread is the full angle between the halves, and each half turns by half of it: 7
    // degrees each way when open, 1 degree when closed. At full size this puts the tips about 35
    // units apart when open and about 3 when closed.
    double spread = open ? 14 : 2;
    // One half is drawn per pass, mirrored by the sign of side, with the second lying over the
    // first. Because the blades point left and the rings right, the turn that lifts a blade lowers
    // its ring: side 1 has the lower ring and the upper tip when open. The scale set before the
    // loop also thins the lines, so the 12 wide shank becomes 6.6 at s 0.55.
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_rotate(cr, rad(side * spread / 2));
        // Blade from the pivot to the tip.
        cairo_new_path(cr);
        cairo_move_to(cr, 10, 0);
        cairo_curve_to(cr, -40, side * 12, -110, side * 8, -150, side * 1);
        cairo_curve_to(cr, -110, -side * 1, -40, -side * 1, 10, -side * 6);
        cairo_close_path(cr);
        fillLinear(cr, 0, -12, 0, 12, pal::white, pal::silver, true);
        strokeOutline(cr, 2.5, pal::outline, 0.85);
        // Shank and finger ring.
        cairo_new_path(cr);
        cairo_move_to(cr, 4, side * 2);
        cairo_curve_to(cr, 40, side * 6, 60, side * 20, 78, side * 26);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColor(cr, pal::outline, 0.8);
        cairo_set_line_width(cr, 12);
        cairo_stroke_preserve(cr);
        setColor(cr, pal::pinkHot);
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
        ellipsePath(cr, 108, side * 34, 30, 20);
        ellipsePath(cr, 108, side * 34, 19, 11);
        // The even-odd rule keeps the inner ellipse empty, so the finger ring has a real hole.
        // Under the winding rule, two ellipses traced in the same direction would fill as one
        // solid disc.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        fillLinear(cr, 0, side * 14, 0, side * 54, pal::pink, pal::pinkHot, true);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        strokeOutline(cr, 2.5, pal::outline, 0.85);
        cairo_restore(cr);
    }
    // The screw is drawn after both halves and outside their rotations, so it covers the crossing
    // and stays put whether the scissors are open or closed.
    cairo_arc(cr, 6, 0, 6, 0, 2 * kPi);
    fillColor(cr, pal::gold, true);
    strokeOutline(cr, 2, pal::bronze, 0.9);
    cairo_restore(cr);
}

// The pimple remover: a slim steel stick with a loop at its tip (95 left, 10 up) and a grip that
// ends 80 right of the centre, so on its shelf at x 670 it stays inside the window.
void drawPimpleRemover(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 76, 3);
    cairo_line_to(cr, -80, -8);
    chromeStroke(cr, 8);
    roundedRect(cr, 2, -10, 74, 22, 11);
    fillLinear(cr, 0, -10, 0, 12, pal::lilac, pal::lavender, true);
    strokeOutline(cr, 2.5, pal::outline, 0.85);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, 16 + i * 13, -8);
        cairo_line_to(cr, 16 + i * 13, 10);
    }
    setColor(cr, pal::white, 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    ellipsePath(cr, -92, -10, 10, 8);
    setColor(cr, pal::outline, 0.85);
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    setColor(cr, pal::silver);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// The wrinkle roller: a rose-quartz roller (165 left, 10 up) on a gold frame with a handle.
// The handle ends 145 right of the centre: on its shelf at x 600 the whole roller stays
// inside the window.
void drawWrinkleRoller(cairo_t* cr) {
    roundedRect(cr, 40, -14, 105, 28, 14);
    fillLinear(cr, 0, -14, 0, 14, pal::pinkPale, pal::pink, true);
    strokeOutline(cr, 2.5, pal::outline, 0.85);
    drawHeart(cr, 126, 0, 14, pal::pinkHot, false);
    cairo_new_path(cr);
    cairo_move_to(cr, 44, 0);
    cairo_curve_to(cr, 0, 0, -60, -10, -110, -10);
    cairo_move_to(cr, -110, -40);
    cairo_line_to(cr, -110, 20);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, pal::bronze);
    cairo_set_line_width(cr, 10);
    cairo_stroke_preserve(cr);
    setColor(cr, pal::gold);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, -110, -40);
    cairo_line_to(cr, -165, -40);
    cairo_move_to(cr, -110, 20);
    cairo_line_to(cr, -165, 20);
    setColor(cr, pal::bronze);
    cairo_set_line_width(cr, 8);
    cairo_stroke_preserve(cr);
    setColor(cr, pal::gold);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    roundedRect(cr, -172, -36, 20, 52, 10);
    fillLinear(cr, -172, 0, -152, 0, hex(0xffc8d8), hex(0xf08aa8), true);
    strokeOutline(cr, 2.5, pal::outline, 0.85);
    ellipsePath(cr, -166, -18, 3, 10);
    setColor(cr, pal::white, 0.7);
    cairo_fill(cr);
}

// The facial steamer: a round tank with a nozzle whose mouth is at the centre top, where the
// steam particles start.
void drawSteamer(cairo_t* cr) {
    // The nozzle is drawn before the tank, whose top reaches y -12 and so hides the nozzle's foot
    // at y -10. The mouth is the ellipse at y -70, not the top of the canvas.
    cairo_new_path(cr);
    cairo_move_to(cr, -14, -10);
    cairo_curve_to(cr, -22, -40, -24, -60, -30, -70);
    cairo_line_to(cr, 30, -70);
    cairo_curve_to(cr, 24, -60, 22, -40, 14, -10);
    cairo_close_path(cr);
    fillLinear(cr, -30, 0, 30, 0, pal::white, pal::silver, true);
    strokeOutline(cr, 2.5, pal::outline, 0.85);
    ellipsePath(cr, 0, -70, 30, 9);
    fillColor(cr, pal::lilacPale, true);
    strokeOutline(cr, 2.5, pal::outline, 0.85);
    ellipsePath(cr, 0, 34, 62, 46);
    fillRadial(cr, -16, 18, 70, lighter(pal::aqua, 0.5), pal::sky, true);
    strokeOutline(cr, 3, pal::outline, 0.85);
    roundedRect(cr, -50, 64, 100, 16, 8);
    fillLinear(cr, 0, 64, 0, 80, pal::white, pal::silver, true);
    strokeOutline(cr, 2.5, pal::outline, 0.85);
    cairo_arc(cr, 30, 30, 9, 0, 2 * kPi);
    fillColor(cr, pal::pinkHot, true);
    strokeOutline(cr, 2, pal::outline, 0.8);
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, -20 + i * 14, 20);
        cairo_curve_to(cr, -26 + i * 14, 10, -14 + i * 14, 4, -20 + i * 14, -6);
        setColor(cr, pal::white, 0.85);
        cairo_set_line_width(cr, 3.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    ellipsePath(cr, -30, 20, 8, 16);
    setColor(cr, pal::white, 0.5);
    cairo_fill(cr);
}

// ---- cucumbers -----------------------------------------------------------------------------------

void cucumberSlice(cairo_t* cr, double cx, double cy, double r) {
    // Rind, flesh and core are discs of r, 0.88 r and 0.5 r painted over one another, so the order
    // matters. All sizes follow r except the 2.5 wide outline, which looks finer on a large slice:
    // at r 94 the rind is about 11 wide, at r 28 about 3.
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    fillColor(cr, hex(0x3f8f3a), true);
    strokeOutline(cr, 2.5, darker(hex(0x3f8f3a), 0.4), 0.9);
    cairo_arc(cr, cx, cy, r * 0.88, 0, 2 * kPi);
    fillRadial(cr, cx - r * 0.2, cy - r * 0.2, r, hex(0xeaf8c8), hex(0xb8e088));
    cairo_arc(cr, cx, cy, r * 0.5, 0, 2 * kPi);
    setColor(cr, hex(0xd8f0b0), 0.9);
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Seeds lie on three arms 120 degrees apart, the first pointing down, at 0.18, 0.28
            // and 0.38 of r. Even the outermost ends by 0.47 r, inside the core. The ellipses
            // themselves are not turned to follow their arm.
            double a = rad(i * 120 + 90), d = r * (0.18 + j * 0.1);
            ellipsePath(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, r * 0.05, r * 0.09);
            setColor(cr, hex(0xfdfde8), 0.95);
            cairo_fill(cr);
        }
    }
    ellipsePath(cr, cx - r * 0.4, cy - r * 0.45, r * 0.2, r * 0.08);
    setColor(cr, pal::white, 0.6);
    cairo_fill(cr);
}

// The full and the empty dish share the same drawing and canvas size, so swapping one picture for
// the other leaves the dish in place. The slices come last, with the third in front of the other
// two.
void dish(cairo_t* cr, bool withSlices) {
    ellipsePath(cr, 0, 22, 70, 22);
    fillLinear(cr, 0, 0, 0, 44, pal::white, pal::lilacPale, true);
    strokeOutline(cr, 2.5, pal::outline, 0.8);
    ellipsePath(cr, 0, 14, 56, 14);
    fillLinear(cr, 0, 0, 0, 28, pal::lilacPale, pal::white, true);
    strokeOutline(cr, 1.5, pal::lavender, 0.8);
    scallopEdge(cr, -50, 50, 38, 4, pal::lilac, 0.7);
    if (withSlices) {
        cucumberSlice(cr, -22, -2, 28);
        cucumberSlice(cr, 20, -8, 28);
        cucumberSlice(cr, 4, 10, 26);
    }
}

// ---- marks on the face ---------------------------------------------------------------------------

void strayHair(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 14);
    cairo_curve_to(cr, -3, 4, 3, -6, 1, -14);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, hex(0x2a1a14));
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
}

void pimple(cairo_t* cr, double r) {
    cairo_save(cr);
    // Only the red glow is flattened to 0.9 of its height. The scale is undone before the raised
    // head is drawn, so that stays round, with a radius of 0.45 r: 6.3 for the visible pimple of r
    // 14.
    cairo_scale(cr, 1, 0.9);
    glow(cr, 0, 0, r, hex(0xe0506a), 0.6);
    cairo_restore(cr);
    cairo_arc(cr, 0, 0, r * 0.45, 0, 2 * kPi);
    fillRadial(cr, -r * 0.15, -r * 0.15, r * 0.5, hex(0xffd0c0), hex(0xe86a70), true);
    strokeOutline(cr, 1.2, hex(0xb04050), 0.7);
    cairo_arc(cr, -r * 0.14, -r * 0.16, r * 0.12, 0, 2 * kPi);
    setColor(cr, pal::white, 0.85);
    cairo_fill(cr);
}

// Fine lines under an eye and a fan of crow's feet at its outer corner (dir -1: the corner is
// on the left).
void wrinkles(cairo_t* cr, Pt eye, double dir) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, hex(0x8a4a3a), 0.55);
    cairo_set_line_width(cr, 2.6);
    for (int i = 0; i < 3; ++i) {
        // Each line sits 8 lower and is 7 shorter on each side than the one above, giving half
        // widths of 42, 35 and 28. The ends lie above the control points, so the lines sag in the
        // middle.
        double y = eye.y + 40 + i * 8, w = 42 - i * 7;
        cairo_new_path(cr);
        cairo_move_to(cr, eye.x - w, y - 6);
        cairo_curve_to(cr, eye.x - w * 0.4, y + 4, eye.x + w * 0.4, y + 4, eye.x + w, y - 6);
        cairo_stroke(cr);
    }
    double cx = eye.x + dir * 70, cy = eye.y + 4;
    for (int i = -1; i <= 1; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy + i * 10);
        // Only the x offsets are multiplied by dir, which mirrors the fan for the other eye. The
        // lines start 10 apart and end 22 apart; the middle one, with i 0, is a straight level
        // line.
        cairo_curve_to(cr, cx + dir * 8, cy + i * 13, cx + dir * 14, cy + i * 17, cx + dir * 20, cy + i * 22);
        cairo_stroke(cr);
    }
}

// Registers the pictures by file name. A width and height must leave room for everything the
// drawing function paints, including line widths, so check the extents in the function before
// changing either.
void addSpaTools(AssetList& out) {
    // Shelf items, drawn round their own centres (the scene scales them by the mean scale).
    addCentred(out, kGroup, "blue_cream_box.png", 140, 110, [](cairo_t* cr) { creamJar(cr, 0, 10, hex(0x9fd4f7), pal::sky); });
    addCentred(out, kGroup, "green_cream_box.png", 140, 110, [](cairo_t* cr) { creamJar(cr, 0, 10, hex(0xa8e0a0), pal::leaf); });
    addCentred(out, kGroup, "foundation.png", 110, 156, [](cairo_t* cr) { pumpBottle(cr, 0, 0, hex(0xf7b8a8), pal::pinkHot); });
    addCentred(out, kGroup, "red_cream.png", 110, 156, [](cairo_t* cr) { creamTube(cr, 0, 0, hex(0xe8576a)); });
    addCentred(out, kGroup, "eyebrow_cutter.png", 170, 100, [](cairo_t* cr) {
        cairo_rotate(cr, rad(-20));
        drawScissors(cr, true, 0.55);
    });
    // Both frames have the same canvas and pivot and differ only in the spread, so switching
    // between them snips the blades without making the tool jump.
    addCentred(out, kGroup, "eyebrow_cutter_ani1.png", 340, 140, [](cairo_t* cr) { drawScissors(cr, true, 1); });
    addCentred(out, kGroup, "eyebrow_cutter_ani2.png", 340, 140, [](cairo_t* cr) { drawScissors(cr, false, 1); });
    addCentred(out, kGroup, "pimple_remover.png", 200, 60, drawPimpleRemover);
    addCentred(out, kGroup, "wrinkle_cleaner.png", 350, 90, drawWrinkleRoller);
    addCentred(out, kGroup, "steam.png", 150, 170, drawSteamer);
    addCentred(out, kGroup, "cucumber2_dish.png", 160, 110, [](cairo_t* cr) { dish(cr, true); });
    addCentred(out, kGroup, "dish.png", 160, 110, [](cairo_t* cr) { dish(cr, false); });
    // The brushes rest at (172, 101); the blue one is turned -90 degrees and the green one 90
    // degrees by the scene, so each is drawn with its tip where the turn brings it over the
    // painting point (the tip offsets of the brushes).
    addCentred(out, kGroup, "blue_cream_brush.png", 240, 200,
               [](cairo_t* cr) { maskBrush(cr, {-104, 84}, {104, -84}, hex(0x9fd4f7), pal::sky); });
    addCentred(out, kGroup, "green_cream_brush.png", 270, 80,
               [](cairo_t* cr) { maskBrush(cr, {124, 12}, {-130, -10}, hex(0xa8e0a0), pal::leaf); });
    // This brush and the red one share their x positions and have opposite y signs: here the tip
    // is 10 above the centre, there it is 10 below. Both point left.
    addCentred(out, kGroup, "foundation brush.png", 220, 70,
               [](cairo_t* cr) { maskBrush(cr, {100, 12}, {-96, -10}, hex(0xf7b8a8), pal::pinkHot); });
    addCentred(out, kGroup, "red-brush.png", 220, 70,
               [](cairo_t* cr) { maskBrush(cr, {100, -12}, {-96, 10}, hex(0xe8576a), pal::raspberry); });
    addCentred(out, kGroup, "btn_towel_makover_ipad.png", 150, 100, foldedTowel);
    addCentred(out, kGroup, "towel_move_ipad.png", 170, 130, crumpledTowel);
    addCentred(out, kGroup, "shower.png", 320, 600, drawSpaShower);
    addCentred(out, kGroup, "makeoverclose.png", 76, 76, [](cairo_t* cr) {
        glossyButton(cr, 0, 0, 32, pal::pinkHot);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, -11, -11);
        cairo_line_to(cr, 11, 11);
        cairo_move_to(cr, 11, -11);
        cairo_line_to(cr, -11, 11);
        setColor(cr, pal::white);
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
    });
    // Marks on the face.
    addCentred(out, kGroup, "eyebrow_ipad.png", 10, 30, strayHair);
    addCentred(out, kGroup, "dirty_pimple0_ipad.png", 30, 30, [](cairo_t* cr) { pimple(cr, 14); });
    // The 36 invisible coverage points (shown at opacity 0, scaled 1.5).
    addCentred(out, kGroup, "dirty_pimple_ipad.png", 24, 24, [](cairo_t* cr) { pimple(cr, 11); });
    // Unlike the centred pictures, the wrinkles are drawn at the eye constants and not round (0,
    // 0). The placement numbers in these two calls have to agree with those constants, so move
    // them together.
    addPlaced(out, kGroup, "dirty_wrinkle_L_ipad.png", 180, 110, 262, 500, 1,
              [](cairo_t* cr) { wrinkles(cr, {kSpaEyeLx, Y(kSpaEyeY)}, -1); });
    addPlaced(out, kGroup, "dirty_wrinkle_R_ipad.png", 180, 110, 487, 500, 1,
              [](cairo_t* cr) { wrinkles(cr, {kSpaEyeRx, Y(kSpaEyeY)}, 1); });
    // Slices big enough to cover the eyes from the points the scene lays them at.
    addCentred(out, kGroup, "cucumber0.png", 196, 196, [](cairo_t* cr) { cucumberSlice(cr, 0, 0, 94); });
    // The same slice turned by 40 degrees. The seeds repeat every 120 degrees, so this turn gives
    // a visibly different slice for the other eye.
    addCentred(out, kGroup, "cucumber.png", 196, 196, [](cairo_t* cr) {
        cairo_rotate(cr, rad(40));
        cucumberSlice(cr, 0, 0, 94);
    });
    addCentred(out, kGroup, "waterdrop11_ipad.png", 30, 40, [](cairo_t* cr) { waterDrop(cr, 0, 0, 36); });
    // The soft round stamp: it erases the face snapshot under the brush (at scale 2) and its box
    // is the brush tip and rinse markers.
    addCentred(out, kGroup, "fire.png", 48, 48, [](cairo_t* cr) {
        cairo_arc(cr, 0, 0, 24, 0, 2 * kPi);
        cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 24);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
        // The opacity falls slowly from 1 to 0.9 over the first 55 percent of the radius, about 13
        // of 24 units, then drops to 0 at the rim. The stamp is therefore nearly solid in the
        // middle with a soft edge, and the arc's radius must match the gradient's or that edge
        // would be cut.
        cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 1, 1, 0.9);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        // The context holds its own reference to the pattern from cairo_set_source, so this gives
        // up only the one taken at creation.
        cairo_pattern_destroy(p);
    });
    addCentred(out, kGroup, "dot1.png", 12, 12, [](cairo_t* cr) {
        cairo_arc(cr, 0, 0, 5, 0, 2 * kPi);
        fillColor(cr, pal::pinkHot);
    });
}

// Constructing this object at namespace scope passes addSpaTools on before the program's normal
// work begins. Nothing else in this file calls that function, so removing this line would drop the
// whole set of pictures.
Registrar reg(addSpaTools);

}  // namespace
}  // namespace art::bathspa
