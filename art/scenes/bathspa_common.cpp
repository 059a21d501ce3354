/*
 * Paints the pieces that the bath and the facial spa share: foam, drops, petals, chrome bars and
 * the bare head under the bride's hair and clothes. foamHeap picks random places and sizes for the
 * balls, sorts them and hands them to foamBalls, which paints them; drawBareHead stacks the back
 * hair, shoulders, drawNeck and the face features from back to front. What the functions share is
 * the state of the cairo context. petal and foamBalls restore it, waterDrop and chromeStroke leave
 * their colour and line width set, and spaSkinClip leaves a clip in force on purpose.
 */
#include "scenes/bathspa_common.h"

#include <algorithm>
#include <vector>

namespace art::bathspa {

// Foam is white with the faintest sky-blue shade at the rim of each bubble.
constexpr Rgb kFoamShade = hex(0xe6f0fb), kFoamEdge = hex(0xa9bfd8);

// Balls and radii run in parallel and need at least n entries each.
void foamBalls(cairo_t* cr, const Pt* balls, const double* radii, int n, double alpha) {
    // Outline pass first, fill pass over it: the outline only shows around the heap's edge.
    cairo_save(cr);
    for (int i = 0; i < n; ++i) {
        // Without a new sub-path, cairo_arc would draw a straight line from the end of one circle
        // to the start of the next.
        cairo_new_sub_path(cr);
        cairo_arc(cr, balls[i].x, balls[i].y, radii[i], 0, 2 * kPi);
    }
    // A cool pale edge: a warm one turns beige wherever the foam is only half raised over hair.
    setColor(cr, kFoamEdge, 0.7 * alpha);
    // The line straddles each circle, so after the fill pass covers its inner half about 1.5 units
    // remain outside.
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i < n; ++i) {
        const Pt& b = balls[i];
        double r = radii[i];
        cairo_arc(cr, b.x, b.y, r, 0, 2 * kPi);
        // The small inner circle is the highlight, up and left of the middle. It lies wholly
        // inside the ball: its offset is about 0.53 r and its radius 0.1 r.
        cairo_pattern_t* p =
            cairo_pattern_create_radial(b.x - r * 0.35, b.y - r * 0.4, r * 0.1, b.x, b.y, r);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
        // White at both 0 and 0.75 keeps the shade to the outer quarter of the gradient.
        cairo_pattern_add_color_stop_rgba(p, 0.75, 1, 1, 1, alpha);
        const Rgb edge = kFoamShade;
        cairo_pattern_add_color_stop_rgba(p, 1, edge.r, edge.g, edge.b, alpha);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        // The context holds its own reference to its source, so the local one can be dropped here.
        cairo_pattern_destroy(p);
    }
    // Tiny shine dots on some balls.
    for (int i = 0; i < n; i += 3) {
        cairo_arc(cr, balls[i].x - radii[i] * 0.38, balls[i].y - radii[i] * 0.4, radii[i] * 0.18, 0,
                  2 * kPi);
        setColor(cr, pal::white, 0.9 * alpha);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void foamHeap(cairo_t* cr, double cx, double cy, double rx, double ry, double r0, double r1,
              int n, Rng& rng, double alpha) {
    std::vector<Pt> pts;
    std::vector<double> rs;
    for (int i = 0; i < n; ++i) {
        // The order of the draws (angle, distance, radius) is part of the picture: swapping them
        // changes every heap made from a given seed. The square root keeps balls from crowding the
        // middle; a draw of 0.25 gives half the way out.
        double a = rng.range(0, 2 * kPi), d = std::sqrt(rng.next());
        double r = rng.range(r0, r1);
        // Centres are pulled in by 0.6 of the ball's radius, so a ball may bulge over the ellipse
        // by 0.4 of it. With rx = 24 and r = 10 the centre stays within 18 and the ball reaches
        // 28.
        pts.push_back({cx + std::cos(a) * d * (rx - r * 0.6), cy + std::sin(a) * d * (ry - r * 0.6)});
        rs.push_back(r);
    }
    // Draw the lower balls last so the heap reads as piled up from the bottom.
    std::vector<int> order(n);
    // Indices are sorted instead of the points, so that each point keeps its own radius.
    for (int i = 0; i < n; ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](int a, int b) { return pts[a].y < pts[b].y; });
    std::vector<Pt> sp;
    std::vector<double> sr;
    for (int i : order) {
        sp.push_back(pts[i]);
        sr.push_back(rs[i]);
    }
    foamBalls(cr, sp.data(), sr.data(), n, alpha);
}

void waterDrop(cairo_t* cr, double cx, double cy, double h, double alpha) {
    // The bottom of the circle lands on the drop's lower end: for cy = 10 and h = 40, r is 13.6,
    // by is 16.4 and the lowest point is 30.
    double r = h * 0.34, by = cy + h * 0.5 - r;  // the round bottom
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - h * 0.5);
    cairo_curve_to(cr, cx + r * 0.4, by - r * 1.2, cx + r, by - r * 0.6, cx + r, by);
    cairo_arc(cr, cx, by, r, 0, kPi);
    cairo_curve_to(cr, cx - r, by - r * 0.6, cx - r * 0.4, by - r * 1.2, cx, cy - h * 0.5);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(cx - r, 0, cx + r, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.78, 0.93, 1.0, 0.85 * alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.6, 0.55, 0.82, 0.97, 0.8 * alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.35, 0.66, 0.9, 0.9 * alpha);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    setColor(cr, hex(0x3d83b8), 0.7 * alpha);
    // Drops under 20 high would get a hairline, so the width stops at 1.
    cairo_set_line_width(cr, std::max(1.0, h * 0.05));
    cairo_stroke(cr);
    ellipsePath(cr, cx - r * 0.35, by - r * 0.25, r * 0.22, r * 0.35);
    setColor(cr, pal::white, 0.9 * alpha);
    cairo_fill(cr);
}

void petal(cairo_t* cr, double cx, double cy, double len, double deg, Rgb c) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rad(deg));
    double w = len * 0.8;
    cairo_new_path(cr);
    cairo_move_to(cr, 0, len * 0.5);
    cairo_curve_to(cr, -w * 0.7, len * 0.2, -w * 0.65, -len * 0.45, -w * 0.15, -len * 0.5);
    // The two top lobes meet in a shallow notch that dips to about -0.41 len between ends at -0.5
    // len; the petal's point is at +0.5 len, downwards before the turn.
    cairo_curve_to(cr, -w * 0.05, -len * 0.38, w * 0.05, -len * 0.38, w * 0.15, -len * 0.5);
    cairo_curve_to(cr, w * 0.65, -len * 0.45, w * 0.7, len * 0.2, 0, len * 0.5);
    cairo_close_path(cr);
    fillRadial(cr, 0, -len * 0.15, len * 0.6, lighter(c, 0.35), darker(c, 0.12), true);
    strokeOutline(cr, std::max(1.0, len * 0.05), darker(c, 0.4), 0.7);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, len * 0.4);
    cairo_curve_to(cr, -w * 0.05, len * 0.1, w * 0.05, -len * 0.1, 0, -len * 0.3);
    setColor(cr, darker(c, 0.25), 0.45);
    cairo_set_line_width(cr, std::max(0.8, len * 0.04));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawNeck(cairo_t* cr, const BrideLook& look, const FaceFrame& f) {
    // These are the frame's face units scaled by the look. With u = 1.16 and height 1, h is 145,
    // and the neck runs from 58 to 232 below the face centre.
    double w = 100 * f.u * look.width, h = 125 * f.u * look.height, nw = 0.42 * w;
    auto neckPath = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, f.cx - nw, f.cy + 0.4 * h);
        cairo_curve_to(cr, f.cx - nw, f.cy + 1.3 * h, f.cx - nw * 1.1, f.cy + 1.45 * h, f.cx - nw * 1.4,
                       f.cy + 1.6 * h);
        cairo_line_to(cr, f.cx + nw * 1.4, f.cy + 1.6 * h);
        cairo_curve_to(cr, f.cx + nw * 1.1, f.cy + 1.45 * h, f.cx + nw, f.cy + 1.3 * h, f.cx + nw,
                       f.cy + 0.4 * h);
        cairo_close_path(cr);
    };
    neckPath();
    fillLinear(cr, f.cx - nw, 0, f.cx + nw, 0, look.skinShade, look.skin, true);
    strokeOutline(cr, 2.2 * f.u, darker(look.skinShade, 0.3), 0.6);
    cairo_save(cr);
    // The fill and outline have used up the path, so it is built again as the clip that keeps the
    // chin shadow on the neck.
    neckPath();
    cairo_clip(cr);
    ellipsePath(cr, f.cx, f.cy + 1.05 * h, 0.5 * w, 0.16 * h);
    setColor(cr, look.skinShade, 0.8);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The clip stays in force after the return, so the caller must wrap this call and its drawing in
// cairo_save and cairo_restore.
void spaSkinClip(cairo_t* cr) {
    // The intersection of the three brides' outlines, pulled in a little from the edge.
    for (int b = 1; b <= 3; ++b) {
        BrideLook l = fittedLook(b);
        l.width *= 0.97;
        l.height *= 0.985;
        cairo_new_path(cr);
        facePath(cr, l, spaFrame());
        // Each cairo_clip intersects with the clip already set, which is how three passes leave
        // the area common to all three faces.
        cairo_clip(cr);
    }
}

// Uses up the current path and leaves the round cap set. A bar of w = 24 gets strokes 29, 24 and 6
// wide, which leaves a dark rim of 2.5 on each side.
void chromeStroke(cairo_t* cr, double w) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, pal::outline, 0.8);
    cairo_set_line_width(cr, w + 5);
    cairo_stroke_preserve(cr);
    setColor(cr, pal::silver);
    cairo_set_line_width(cr, w);
    cairo_stroke_preserve(cr);
    setColor(cr, pal::white, 0.85);
    cairo_set_line_width(cr, w * 0.25);
    cairo_stroke(cr);
}

void drawBareHead(cairo_t* cr, const BrideLook& look, const FaceFrame& f, const BareHeadMarks& m) {
    drawHairMass(cr, look.style, look.hair, look.hairShade, f, HairLayer::Back);
    drawShoulders(cr, look, f);
    drawNeck(cr, look, f);
    // The last argument turns off the face's own neck, since drawNeck has just painted one.
    drawFace(cr, look, f, false);
    FaceLayout l = faceLayout(look, f);
    // The blush is moved before the freckles are drawn, because drawFreckles takes this same
    // layout.
    l.blushL = {m.cx - m.blushDx, m.blushY};
    l.blushR = {m.cx + m.blushDx, m.blushY};
    l.blushSize = m.blushSize;
    drawBlush(cr, l.blushL, l.blushSize, look.blush, m.blushAlpha);
    drawBlush(cr, l.blushR, l.blushSize, look.blush, m.blushAlpha);
    if (look.freckles) drawFreckles(cr, l, look.skinShade);
    drawNose(cr, {m.cx, m.noseY}, m.noseSize * look.noseSize, look.skinShade);
}

}  // namespace art::bathspa
