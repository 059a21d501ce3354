/*
 * Builds pictures from cairo shapes, fills, soft shadows, buttons, icons and ornaments, and maps a
 * picture's pixels onto the design. Path helpers append a shape to the context's current path;
 * fill and stroke helpers paint it and either keep it or use it up. A typical drawing fills with
 * preserve on, strokes the same path, and so leaves an empty path for the next shape. That order
 * matters because several drawers begin directly with cairo_arc, and a leftover path would be
 * painted along with theirs. Placement recording is per thread: begin, the first placeAt, then
 * end, on one thread.
 */
#include "kit/Draw.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

namespace {
constexpr double kPi = 3.14159265358979323846;
// Cairo takes radians. With y pointing down, growing angles turn clockwise on the picture, so -90
// degrees is the top.
double rad(double deg) { return deg * kPi / 180.0; }
}  // namespace

namespace {
// One drawing per thread at a time: the generator draws pictures in parallel.
thread_local Placement* tRecording = nullptr;
// Backing store for the record; tRecording points here while recording is on and is null
// otherwise.
thread_local Placement tRecorded;
}  // namespace

// Clears the previous record first, because placeAt writes only while `known` is false and would
// otherwise keep the old placement.
void beginPlacementRecord() {
    tRecorded = {};
    tRecording = &tRecorded;
}

// Stops recording and returns a copy. If no placeAt ran since the begin call, this is the freshly
// reset value.
Placement endPlacementRecord() {
    tRecording = nullptr;
    return tRecorded;
}

// Sets up the context so later drawing can use screen coordinates, with the picture centred on the
// given design point. `w` and `h` are in picture pixels and `scale` is screen units per pixel, so
// it must not be zero. With w 200, scale 0.5 and designX 400, left is 350, and x 400 lands on
// pixel (400 - 350) / 0.5 = 100, the middle. While recording, only the first call is kept.
void placeAt(cairo_t* cr, double designX, double designY, double w, double h, double scale) {
    if (tRecording && !tRecording->known) *tRecording = {true, designX, designY, scale};
    // Picture pixel (0,0) is the screen point of the picture's top-left corner.
    double left = designX - w * scale / 2;
    // The vertical position goes through screenY here, while the record above keeps designY as it
    // was passed.
    double top = screenY(designY) - h * scale / 2;
    // Cairo applies the latest transform to points first, so a point is shifted by the corner and
    // then divided by the scale. Swapping the two calls would shift by unscaled pixels.
    cairo_scale(cr, 1 / scale, 1 / scale);
    cairo_translate(cr, -left, -top);
}

// ---- Rng ----------------------------------------------------------------------------------------

Rng::Rng(const std::string& name) : s(2166136261u) {
    // Hashes the name byte by byte in the FNV-1a way, so the same name gives the same sequence on
    // each run. Reading bytes as unsigned char keeps non-ASCII names independent of the platform's
    // char sign.
    for (unsigned char c : name) s = (s ^ c) * 16777619u;
    // Xorshift can never leave a zero state, so a hash of zero is replaced.
    if (!s) s = 0x9e3779b9u;
}

// Each call advances the state, so adding or removing a draw changes the values that later callers
// get from the same Rng.
uint32_t Rng::nextU() {  // xorshift32
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
}

// Keeps the top 24 bits and divides by 2^24, giving 0 up to 16777215/16777216, so 1 is never
// returned.
double Rng::next() { return (nextU() >> 8) / 16777216.0; }
double Rng::range(double a, double b) { return a + (b - a) * next(); }

// ---- paths ----------------------------------------------------------------------------------------

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side so that opposite corners cannot overlap: a 100 by
    // 20 box with r 30 gets r 10 and becomes a pill.
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    // Only the corners are drawn explicitly, clockwise from the top right; cairo joins each arc to
    // the previous one with a straight line, which makes the sides.
    cairo_arc(cr, x + w - r, y + r, r, rad(-90), 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, rad(90));
    cairo_arc(cr, x + r, y + h - r, r, rad(90), rad(180));
    cairo_arc(cr, x + r, y + r, r, rad(180), rad(270));
    cairo_close_path(cr);
}

// Draws a unit circle under a stretched transform. Both radii must be non-zero, since cairo puts
// the context into an error state on a matrix it cannot invert.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    // The finished path keeps its shape after the restore, and a later stroke gets an even width
    // instead of one stretched by rx and ry.
    cairo_restore(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points,
              double rotationDeg) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Starts at the top and alternates outer and inner corners. Five points give ten corners
        // 36 degrees apart.
        double a = rad(rotationDeg - 90) + i * kPi / points;
        double r = i % 2 ? rInner : rOuter;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// Runs from the bottom tip up the left side to the notch, then down the right side with mirrored
// offsets. Change both halves together to keep the heart symmetric.
void heartPath(cairo_t* cr, double cx, double cy, double size) {
    double s = size / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + s * 0.95);
    cairo_curve_to(cr, cx - s * 0.2, cy + s * 0.7, cx - s * 1.05, cy + s * 0.25, cx - s, cy - s * 0.3);
    cairo_curve_to(cr, cx - s * 0.95, cy - s * 0.95, cx - s * 0.2, cy - s * 1.0, cx, cy - s * 0.45);
    cairo_curve_to(cr, cx + s * 0.2, cy - s * 1.0, cx + s * 0.95, cy - s * 0.95, cx + s, cy - s * 0.3);
    cairo_curve_to(cr, cx + s * 1.05, cy + s * 0.25, cx + s * 0.2, cy + s * 0.7, cx, cy + s * 0.95);
    cairo_close_path(cr);
}

// Needs n of at least 1, because the curve starts at p[0]. Takes n numbers from `rng`, so changing
// n also shifts what later shapes get from it.
void blobPath(cairo_t* cr, double cx, double cy, double rx, double ry, int n, double wobble,
              Rng& rng) {
    // Catmull-Rom through jittered points, closed.
    std::vector<Pt> p;
    for (int i = 0; i < n; ++i) {
        double a = 2 * kPi * i / n;
        // One factor scales both radii, so a point moves in or out along its own ray. A wobble of
        // 0.1 gives factors from 0.9 to 1.1.
        double k = 1 + rng.range(-wobble, wobble);
        p.push_back({cx + rx * k * std::cos(a), cy + ry * k * std::sin(a)});
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p[0].x, p[0].y);
    for (int i = 0; i < n; ++i) {
        // Indices wrap around to close the curve smoothly: with n 8 and i 0, the previous point is
        // p[7].
        Pt p0 = p[(i + n - 1) % n], p1 = p[i], p2 = p[(i + 1) % n], p3 = p[(i + 2) % n];
        // Turns a Catmull-Rom span into a Bezier: each control point sits a sixth of the distance
        // between the neighbours away from its end. If p0.x is 0 and p2.x is 12, the first one
        // lies 2 to the right of p1.
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6,
                       p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    cairo_close_path(cr);
}

// ---- fills ------------------------------------------------------------------------------------

void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb a, Rgb b,
                bool preserve, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, alpha);
    cairo_set_source(cr, p);
    // Preserve keeps the path so the caller can outline the same shape; otherwise the fill clears
    // it.
    preserve ? cairo_fill_preserve(cr) : cairo_fill(cr);
    // The context holds its own reference to the pattern, so this only gives up ours.
    cairo_pattern_destroy(p);
}

// Beyond `r` cairo's gradient carries on with the outer colour, so a path larger than the circle
// is still filled to its edge.
void fillRadial(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer, bool preserve,
                double alphaInner, double alphaOuter) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, alphaInner);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, alphaOuter);
    cairo_set_source(cr, p);
    preserve ? cairo_fill_preserve(cr) : cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void fillColor(cairo_t* cr, Rgb c, bool preserve, double alpha) {
    setColor(cr, c, alpha);
    preserve ? cairo_fill_preserve(cr) : cairo_fill(cr);
}

// Leaves the width, round joins, round caps and colour set on the context. Without preserve it
// also uses up the path.
void strokeOutline(cairo_t* cr, double width, Rgb c, double alpha, bool preserve) {
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, c, alpha);
    preserve ? cairo_stroke_preserve(cr) : cairo_stroke(cr);
}

// ---- shadows ------------------------------------------------------------------------------------

void softShadowRect(cairo_t* cr, double x, double y, double w, double h, double r, double blur,
                    double alpha, double dy) {
    // Stacked translucent rings approximate a blur cheaply and identically on every run.
    const int steps = 6;
    // Goes from the widest ring to the narrowest, so the layers pile up toward the middle. With
    // blur 12 the growth is 12, 10, 8 down to 2. With alpha 0.3 each layer is 0.05, and six
    // together cover about 0.26, slightly less than asked.
    for (int i = steps; i >= 1; --i) {
        double g = blur * i / steps;
        // The radius grows with the ring, which keeps the corners concentric.
        roundedRect(cr, x - g, y - g + dy, w + 2 * g, h + 2 * g, r + g);
        setColor(cr, pal::plum, alpha / steps);
        cairo_fill(cr);
    }
}

void softShadowEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Stretching a unit circle makes the gradient elliptical too. As in ellipsePath, neither
    // radius may be zero.
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, pal::plum.r, pal::plum.g, pal::plum.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, pal::plum.r, pal::plum.g, pal::plum.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    // Fades to zero alpha in the same colour, so the edge has no tint of another colour.
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// ---- buttons ------------------------------------------------------------------------------------

void gloss(cairo_t* cr, double x, double y, double w, double h, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h * 0.5);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.05);
    cairo_set_source(cr, p);
    // The highlight spans 0.04h to 0.48h, just inside the gradient, which ends at 0.5h, so it
    // fades toward its lower edge.
    ellipsePath(cr, x + w / 2, y + h * 0.26, w * 0.4, h * 0.22);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Painted from back to front: shadow, pale rim disc, coloured face, gloss, then the outer line.
void glossyButton(cairo_t* cr, double cx, double cy, double r, Rgb base) {
    softShadowEllipse(cr, cx, cy + r * 0.12, r * 1.08, r * 1.08, 0.35);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    fillLinear(cr, 0, cy - r, 0, cy + r, pal::white, pal::pinkPale);
    // The face is smaller than the disc below it, and the difference shows as the rim: r 50 gives
    // a face of 42 and a rim of 8.
    double b = r * 0.84;
    cairo_arc(cr, cx, cy, b, 0, 2 * kPi);
    fillLinear(cr, 0, cy - b, 0, cy + b, lighter(base, 0.35), darker(base, 0.12), true);
    strokeOutline(cr, std::max(1.0, r * 0.05), darker(base, 0.3), 0.6);
    gloss(cr, cx - b, cy - b, 2 * b, 2 * b, 0.55);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    strokeOutline(cr, std::max(1.0, r * 0.06), pal::outlineSoft, 0.8);
}

void glossyPanel(cairo_t* cr, double x, double y, double w, double h, double r, Rgb base) {
    softShadowRect(cr, x, y, w, h, r, std::min(w, h) * 0.08, 0.3, std::min(w, h) * 0.05);
    roundedRect(cr, x, y, w, h, r);
    fillLinear(cr, 0, y, 0, y + h, pal::white, pal::pinkPale);
    // Rim thickness, taken from the shorter side: a 200 by 100 panel gets 8, so the inner face is
    // 184 by 84. The inner radius shrinks by the same amount, down to zero at least, to keep the
    // rim even at the corners.
    double in = std::min(w, h) * 0.08;
    roundedRect(cr, x + in, y + in, w - 2 * in, h - 2 * in, std::max(0.0, r - in));
    fillLinear(cr, 0, y + in, 0, y + h - in, lighter(base, 0.35), darker(base, 0.1), true);
    strokeOutline(cr, std::max(1.0, in * 0.3), darker(base, 0.3), 0.5);
    cairo_save(cr);
    // The stroke above used up the path, so it is built again for the clip. The save and restore
    // confine the clip to the gloss; otherwise it would also cut off the outer line drawn last.
    roundedRect(cr, x + in, y + in, w - 2 * in, h - 2 * in, std::max(0.0, r - in));
    cairo_clip(cr);
    gloss(cr, x + in, y + in, w - 2 * in, h - 2 * in, 0.5);
    cairo_restore(cr);
    roundedRect(cr, x, y, w, h, r);
    strokeOutline(cr, std::max(1.0, in * 0.35), pal::outlineSoft, 0.8);
}

// ---- glyphs ------------------------------------------------------------------------------------

namespace {
// Glyphs get a thin darker rim so white shapes read on light buttons.
void glyphFill(cairo_t* cr, Rgb c, double size) {
    // Uses up the current path, so a glyph with several parts must build each one afresh before
    // calling this.
    setColor(cr, c);
    cairo_fill_preserve(cr);
    strokeOutline(cr, std::max(1.0, size * 0.035), pal::outline, 0.35);
}
}  // namespace

void arrowGlyph(cairo_t* cr, double cx, double cy, double size, bool right, Rgb c) {
    // `d` mirrors the x offsets, so one set of corners serves both directions.
    double s = size / 2, d = right ? 1 : -1;
    cairo_new_path(cr);
    cairo_move_to(cr, cx + d * s * 0.9, cy);
    cairo_line_to(cr, cx + d * s * 0.05, cy - s * 0.8);
    cairo_line_to(cr, cx + d * s * 0.05, cy - s * 0.35);
    cairo_line_to(cr, cx - d * s * 0.8, cy - s * 0.35);
    cairo_line_to(cr, cx - d * s * 0.8, cy + s * 0.35);
    cairo_line_to(cr, cx + d * s * 0.05, cy + s * 0.35);
    cairo_line_to(cr, cx + d * s * 0.05, cy + s * 0.8);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, c);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, size * 0.12);
    // Stroking in the fill colour thickens the arrow and rounds its corners. Half the line is
    // 0.12s, so the tip reaches about 1.02s from the centre, slightly past half the size.
    cairo_stroke_preserve(cr);
    strokeOutline(cr, std::max(1.0, size * 0.03), pal::outline, 0.25);
}

void homeGlyph(cairo_t* cr, double cx, double cy, double size, Rgb c) {
    double s = size / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - s * 0.85);
    cairo_line_to(cr, cx + s * 0.9, cy - s * 0.05);
    cairo_line_to(cr, cx + s * 0.62, cy - s * 0.05);
    cairo_line_to(cr, cx + s * 0.62, cy + s * 0.8);
    // The door is a notch in the outline rather than a painted shape, so the background shows
    // through. The stroke below narrows it from 0.4s to 0.24s.
    cairo_line_to(cr, cx + s * 0.2, cy + s * 0.8);
    cairo_line_to(cr, cx + s * 0.2, cy + s * 0.3);
    cairo_line_to(cr, cx - s * 0.2, cy + s * 0.3);
    cairo_line_to(cr, cx - s * 0.2, cy + s * 0.8);
    cairo_line_to(cr, cx - s * 0.62, cy + s * 0.8);
    cairo_line_to(cr, cx - s * 0.62, cy - s * 0.05);
    cairo_line_to(cr, cx - s * 0.9, cy - s * 0.05);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, c);
    cairo_set_line_width(cr, size * 0.08);
    cairo_stroke_preserve(cr);
    glyphFill(cr, c, size);
    heartPath(cr, cx, cy - s * 0.12, s * 0.36);
    fillColor(cr, pal::pinkHot);
}

void speakerGlyph(cairo_t* cr, double cx, double cy, double size, bool on, Rgb c) {
    // Shifts the speaker left so that its wide edge falls on cx, leaving the right half for the
    // waves or the cross.
    double s = size / 2, x = cx - s * 0.3;
    cairo_new_path(cr);
    cairo_move_to(cr, x - s * 0.6, cy - s * 0.3);
    cairo_line_to(cr, x - s * 0.2, cy - s * 0.3);
    cairo_line_to(cr, x + s * 0.3, cy - s * 0.75);
    cairo_line_to(cr, x + s * 0.3, cy + s * 0.75);
    cairo_line_to(cr, x - s * 0.2, cy + s * 0.3);
    cairo_line_to(cr, x - s * 0.6, cy + s * 0.3);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, c);
    cairo_set_line_width(cr, size * 0.08);
    cairo_stroke_preserve(cr);
    glyphFill(cr, c, size);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (on) {
        for (int i = 1; i <= 2; ++i) {
            cairo_new_path(cr);
            // The waves are centred on the speaker's wide edge, with radii 0.65s and 0.95s.
            cairo_arc(cr, x + s * 0.3, cy, s * (0.35 + 0.3 * i), rad(-45), rad(45));
            setColor(cr, c);
            cairo_set_line_width(cr, size * 0.1);
            cairo_stroke(cr);
        }
    } else {
        double ox = cx + s * 0.55, r = s * 0.3;
        cairo_new_path(cr);
        cairo_move_to(cr, ox - r, cy - r);
        cairo_line_to(cr, ox + r, cy + r);
        cairo_move_to(cr, ox + r, cy - r);
        cairo_line_to(cr, ox - r, cy + r);
        setColor(cr, c);
        cairo_set_line_width(cr, size * 0.12);
        cairo_stroke(cr);
    }
}

void gearGlyph(cairo_t* cr, double cx, double cy, double size, Rgb c) {
    double s = size / 2;
    cairo_new_path(cr);
    const int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
        double a = 2 * kPi * i / (teeth * 4);
        // Each tooth takes four corners, two on the outer radius and two on the inner, 11.25
        // degrees apart, which gives flat tops and gaps.
        double r = (i % 4 < 2) ? s * 0.9 : s * 0.68;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // Drawn against the direction of the teeth, so cairo's default winding rule leaves the hole
    // empty. A plain cairo_arc would fill it.
    cairo_arc_negative(cr, cx, cy, s * 0.3, 0, -2 * kPi);
    cairo_close_path(cr);
    glyphFill(cr, c, size);
}

void shareGlyph(cairo_t* cr, double cx, double cy, double size, Rgb c) {
    double s = size / 2;
    Pt a{cx + s * 0.5, cy - s * 0.55}, b{cx - s * 0.5, cy}, d{cx + s * 0.5, cy + s * 0.55};
    cairo_new_path(cr);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    // The links are painted before the dots so that the dots cover their ends.
    cairo_line_to(cr, d.x, d.y);
    setColor(cr, c);
    cairo_set_line_width(cr, size * 0.1);
    cairo_stroke(cr);
    for (Pt p : {a, b, d}) {
        cairo_arc(cr, p.x, p.y, s * 0.24, 0, 2 * kPi);
        glyphFill(cr, c, size);
    }
}

void playGlyph(cairo_t* cr, double cx, double cy, double size, Rgb c) {
    double s = size / 2;
    cairo_new_path(cr);
    // The corners are uneven about cx on purpose of balance: their average x is only about 0.03s
    // left of it, so the triangle sits centred.
    cairo_move_to(cr, cx - s * 0.45, cy - s * 0.75);
    cairo_line_to(cr, cx + s * 0.8, cy);
    cairo_line_to(cr, cx - s * 0.45, cy + s * 0.75);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, c);
    cairo_set_line_width(cr, size * 0.14);
    cairo_stroke_preserve(cr);
    glyphFill(cr, c, size);
}

void menuGlyph(cairo_t* cr, double cx, double cy, double size, Rgb c) {
    double s = size / 2;
    for (int i = -1; i <= 1; ++i) {
        roundedRect(cr, cx - s * 0.75, cy + i * s * 0.5 - s * 0.12, s * 1.5, s * 0.24, s * 0.12);
        glyphFill(cr, c, size);
    }
}

// ---- decorations ------------------------------------------------------------------------------------

void sparkle(cairo_t* cr, double cx, double cy, double size, Rgb c, double alpha) {
    double s = size / 2;
    glow(cr, cx, cy, s * 0.8, c, 0.5 * alpha);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - s);
    // Both control points share one spot close to the centre, which pulls the sides inward and
    // leaves four thin arms.
    cairo_curve_to(cr, cx + s * 0.1, cy - s * 0.1, cx + s * 0.1, cy - s * 0.1, cx + s, cy);
    cairo_curve_to(cr, cx + s * 0.1, cy + s * 0.1, cx + s * 0.1, cy + s * 0.1, cx, cy + s);
    cairo_curve_to(cr, cx - s * 0.1, cy + s * 0.1, cx - s * 0.1, cy + s * 0.1, cx - s, cy);
    cairo_curve_to(cr, cx - s * 0.1, cy - s * 0.1, cx - s * 0.1, cy - s * 0.1, cx, cy - s);
    cairo_close_path(cr);
    setColor(cr, c, alpha);
    cairo_fill(cr);
    glow(cr, cx, cy, s * 0.25, pal::white, alpha);
}

void drawStar(cairo_t* cr, double cx, double cy, double r, Rgb fill, bool outline) {
    starPath(cr, cx, cy, r, r * 0.5, 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillLinear(cr, 0, cy - r, 0, cy + r, lighter(fill, 0.4), fill, true);
    // The fill kept the path for this outline. Without an outline it must be dropped, or it would
    // join the next shape drawn.
    if (outline) strokeOutline(cr, std::max(1.0, r * 0.1), darker(fill, 0.35), 0.8);
    else cairo_new_path(cr);
}

void drawHeart(cairo_t* cr, double cx, double cy, double size, Rgb fill, bool outline) {
    heartPath(cr, cx, cy, size);
    fillLinear(cr, 0, cy - size / 2, 0, cy + size / 2, lighter(fill, 0.35), fill, true);
    if (outline) strokeOutline(cr, std::max(1.0, size * 0.05), darker(fill, 0.35), 0.8);
    else cairo_new_path(cr);
    // The small highlight on the left lobe depends on the heart's path being gone by now, or the
    // whole heart would be painted white.
    ellipsePath(cr, cx - size * 0.22, cy - size * 0.2, size * 0.1, size * 0.06);
    setColor(cr, pal::white, 0.7);
    cairo_fill(cr);
}

void drawFlower(cairo_t* cr, double cx, double cy, double r, int petals, Rgb petal, Rgb centre,
                double rotationDeg) {
    for (int i = 0; i < petals; ++i) {
        double a = rad(rotationDeg) + 2 * kPi * i / petals;
        double px = cx + r * 0.5 * std::cos(a), py = cy + r * 0.5 * std::sin(a);
        cairo_save(cr);
        cairo_translate(cr, px, py);
        // Turns the ellipse so that its long axis points away from the flower's centre.
        cairo_rotate(cr, a);
        ellipsePath(cr, 0, 0, r * 0.5, r * 0.32);
        cairo_restore(cr);
        // The transform is already restored, so the gradient is centred on the flower, not the
        // petal. A petal's tip lies at 0.5r + 0.5r = r, just where the gradient ends.
        fillRadial(cr, cx, cy, r, lighter(petal, 0.6), petal, true);
        strokeOutline(cr, std::max(0.8, r * 0.05), darker(petal, 0.3), 0.6);
    }
    // Drawn after the petals to cover their inner ends.
    cairo_arc(cr, cx, cy, r * 0.26, 0, 2 * kPi);
    fillRadial(cr, cx - r * 0.08, cy - r * 0.08, r * 0.3, lighter(centre, 0.5), centre, true);
    strokeOutline(cr, std::max(0.8, r * 0.04), darker(centre, 0.3), 0.6);
}

void drawRose(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    fillRadial(cr, cx, cy, r, lighter(c, 0.3), c, true);
    strokeOutline(cr, std::max(0.8, r * 0.06), darker(c, 0.35), 0.7);
    // The swirl of petals: a few offset arcs, tighter toward the middle.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 4; ++i) {
        // Radii run 0.8r, 0.62r, 0.44r and 0.26r. Each arc spans 200 degrees and starts 70 degrees
        // further round, so the open ends spiral inward.
        double rr = r * (0.8 - i * 0.18);
        cairo_new_path(cr);
        cairo_arc(cr, cx + (i % 2 ? 1 : -1) * r * 0.06, cy + r * 0.04 * i, rr, rad(200 + i * 70),
                  rad(200 + i * 70 + 200));
        setColor(cr, darker(c, 0.25), 0.75);
        cairo_set_line_width(cr, std::max(0.8, r * 0.08));
        cairo_stroke(cr);
    }
}

void drawBubble(cairo_t* cr, double cx, double cy, double r, double alpha) {
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    // The inner circle is moved up and left to suggest light from that side. Opacity climbs from
    // 0.15 in that spot to 0.8 at the rim, so the middle stays see-through.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.15 * alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.8, 0.85, 0.92, 1, 0.35 * alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.95, 0.8, 1, 0.8 * alpha);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    strokeOutline(cr, std::max(0.6, r * 0.06), pal::lavender, 0.5 * alpha);
    ellipsePath(cr, cx - r * 0.38, cy - r * 0.4, r * 0.22, r * 0.13);
    setColor(cr, pal::white, 0.9 * alpha);
    cairo_fill(cr);
}

void drawPearl(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, r * 0.05, cx, cy, r);
    // Unlike the bubble, the stops are opaque, so whatever lies behind the pearl is hidden.
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(p, 0.6, c.r, c.g, c.b);
    Rgb e = darker(c, 0.25);
    cairo_pattern_add_color_stop_rgb(p, 1, e.r, e.g, e.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void drawGem(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - r);
    cairo_line_to(cr, cx + r * 0.8, cy - r * 0.25);
    cairo_line_to(cr, cx, cy + r);
    cairo_line_to(cr, cx - r * 0.8, cy - r * 0.25);
    cairo_close_path(cr);
    fillLinear(cr, cx - r, cy - r, cx + r, cy + r, lighter(c, 0.6), darker(c, 0.15), true);
    strokeOutline(cr, std::max(0.6, r * 0.08), darker(c, 0.4), 0.8);
    cairo_move_to(cr, cx - r * 0.8, cy - r * 0.25);
    cairo_line_to(cr, cx + r * 0.8, cy - r * 0.25);
    // Starts a second subpath for the inner facet, so the close below returns to the top point and
    // leaves the crosswise line open.
    cairo_move_to(cr, cx, cy - r);
    cairo_line_to(cr, cx - r * 0.25, cy - r * 0.25);
    cairo_line_to(cr, cx, cy + r);
    cairo_line_to(cr, cx + r * 0.25, cy - r * 0.25);
    cairo_close_path(cr);
    strokeOutline(cr, std::max(0.5, r * 0.05), pal::white, 0.6);
    sparkle(cr, cx - r * 0.3, cy - r * 0.45, r * 0.6, pal::white, 0.9);
}

// (cx, cy) is the base of the leaf, not its middle. The tip lies `len` away at the given angle: 0
// points right, and positive angles turn clockwise.
void drawLeaf(cairo_t* cr, double cx, double cy, double len, double angleDeg, Rgb c) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rad(angleDeg));
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -len * 0.3, len * 0.7, -len * 0.25, len, 0);
    cairo_curve_to(cr, len * 0.7, len * 0.25, len * 0.3, len * 0.3, 0, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
    fillColor(cr, c, true);
    strokeOutline(cr, std::max(0.6, len * 0.05), darker(c, 0.35), 0.6);
}

// Hangs a row of half discs below `y`. `r` must be above zero, or the loops would not advance.
// Only whole scallops are drawn, so a remainder narrower than 2r stays bare at the right end.
void scallopEdge(cairo_t* cr, double x0, double x1, double y, double r, Rgb c, double alpha) {
    cairo_new_path(cr);
    // From 0 to 100 with r 10, centres fall at 10, 30, 50, 70 and 90. The 0.01 keeps the last one
    // when repeated adding leaves x slightly too large.
    for (double x = x0 + r; x <= x1 - r + 0.01; x += 2 * r) {
        cairo_new_sub_path(cr);
        // Going backwards from pi to 0 passes through the downward direction, so the bulge is
        // below the line; cairo_arc would take the upper half.
        cairo_arc_negative(cr, x, y, r, kPi, 0);
    }
    setColor(cr, c, alpha);
    cairo_fill(cr);
    // The dots need their own pass, because the scallops are gathered into one path and filled
    // together in another colour.
    for (double x = x0 + r; x <= x1 - r + 0.01; x += 2 * r) {
        cairo_arc(cr, x, y + r * 0.45, r * 0.22, 0, 2 * kPi);
        setColor(cr, darker(c, 0.12), alpha);
        cairo_fill(cr);
    }
}

}  // namespace art
