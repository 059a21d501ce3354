/*
 * Draws a cartoon bride's head as cairo shapes, proportioned by a BrideLook and placed by a
 * FaceFrame, whose cx and cy give the centre and u the unit of length. faceLayout turns the two
 * into positions and sizes, and the feature drawers work from such a centre point and size.
 * drawHead gives the full order: back hair, shoulders, neck and face, features, front hair. Later
 * shapes cover earlier ones, so the order of calls is the depth order. Between calls the functions
 * share only the cairo context, including its current path, which facePath, eyePath and lipsPath
 * append to without clearing it first.
 */
#include "kit/Bride.h"

#include <cmath>
#include <vector>

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
double rad(double deg) { return deg * kPi / 180.0; }

// A closed smooth curve through the points (Catmull-Rom as cubic Béziers).
void smoothClosed(cairo_t* cr, const std::vector<Pt>& p) {
    // The list must not be empty, as p[0] is read at once. The path is opened with a new sub-path
    // rather than a new path, so whatever the caller still has pending would be filled along with
    // it.
    size_t n = p.size();
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p[0].x, p[0].y);
    for (size_t i = 0; i < n; ++i) {
        // Neighbours wrap round the ends, which is what closes the curve without a corner. Adding
        // n before subtracting 1 keeps the unsigned index from wrapping below zero: with 13 points
        // and i = 0, p0 is point 12.
        Pt p0 = p[(i + n - 1) % n], p1 = p[i], p2 = p[(i + 1) % n], p3 = p[(i + 2) % n];
        // The tangent at a point is parallel to the line between its two neighbours, and a sixth
        // of that line is the Bézier handle. The curve therefore passes through the listed points
        // themselves.
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6,
                       p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
    cairo_close_path(cr);
}

// Right half of a face outline (x, y as fractions of half width and half height), top to chin.
std::vector<Pt> halfOutline(FaceShape s) {
    // The first point lies on the centre line and the last one just beside it, so the mirrored
    // copy adds a second chin point and the chin comes out blunt instead of pointed. An unknown
    // shape falls back to the oval.
    switch (s) {
    case FaceShape::Heart:
        return {{0, -1}, {0.62, -0.9}, {0.97, -0.45}, {1.03, 0.02}, {0.86, 0.45}, {0.5, 0.82},
                {0.14, 0.99}};
    case FaceShape::Round:
        return {{0, -1}, {0.66, -0.88}, {0.98, -0.42}, {1.04, 0.12}, {0.92, 0.55}, {0.6, 0.88},
                {0.2, 1.0}};
    case FaceShape::Oval:
    default:
        return {{0, -1}, {0.62, -0.9}, {0.95, -0.45}, {1.0, 0.08}, {0.86, 0.52}, {0.52, 0.86},
                {0.16, 1.0}};
    }
}

// Half the face's width and height before the outline's own fractions apply. With u = 1 and both
// look factors 1 they are 100 and 125, and nearly all face measures below are fractions of these
// two.
double halfW(const BrideLook& l, const FaceFrame& f) { return 100 * f.u * l.width; }
double halfH(const BrideLook& l, const FaceFrame& f) { return 125 * f.u * l.height; }


}  // namespace

const BrideLook& brideLook(int number) {
    // The initialisers are positional, so their order must match the fields of BrideLook. The
    // table is static, so the returned reference stays valid after the call.
    static const BrideLook looks[3] = {
        // Stella: fair, oval face, golden waves, sky-blue eyes, a dusting of freckles.
        {1, "Stella", pal::skinFair, pal::skinFairShade, pal::hairBlonde, pal::hairBlondeShade,
         pal::eyeBlue, pal::lipsPink, hex(0xb8894a), hex(0xff9fb0), FaceShape::Oval, 0.96, 1.0,
         1.0, 1.0, 4, 0.95, 1.0, 1.0, true, HairStyle::LongWaves},
        // Ruby: warm skin, heart-shaped face, auburn curls piled up, green eyes.
        {2, "Ruby", pal::skinWarm, pal::skinWarmShade, pal::hairAuburn, pal::hairAuburnShade,
         pal::eyeGreen, pal::lipsRose, hex(0x7a3020), hex(0xf58a8a), FaceShape::Heart, 1.0,
         0.98, 1.06, 0.98, 8, 1.0, 1.25, 0.9, false, HairStyle::CurlyUpdo},
        // Margaret: deep skin, round face, dark hair in a sleek bun, warm brown eyes.
        {3, "Margaret", pal::skinDeep, pal::skinDeepShade, pal::hairBrunette,
         pal::hairBrunetteShade, pal::eyeBrown, pal::lipsBerry, hex(0x2a1610), hex(0xd4646a),
         FaceShape::Round, 1.04, 0.96, 1.1, 1.04, 0, 1.2, 0.85, 1.1, false, HairStyle::SleekBun},
    };
    // Numbers run from 1 to 3. Anything else, such as 0 or 4, gives the first look instead of
    // reading outside the table.
    return looks[(number >= 1 && number <= 3) ? number - 1 : 0];
}

FaceLayout faceLayout(const BrideLook& look, const FaceFrame& f) {
    // With u = 1 and all look factors 1, w is 100 and h is 125: the eyes sit 42 to either side and
    // 7.5 below the centre, 50 wide, and the lips 78.75 below it, 46 wide. Y grows downward, so a
    // positive offset is lower on the face.
    double w = halfW(look, f), h = halfH(look, f);
    FaceLayout l{};
    l.halfWidth = w;
    l.foreheadY = f.cy - h;
    l.chinY = f.cy + h;
    double ey = f.cy + 0.06 * h, ex = 0.42 * w * look.eyeSpacing;
    l.eyeL = {f.cx - ex, ey};
    l.eyeR = {f.cx + ex, ey};
    l.eyeSize = 0.5 * w * look.eyeSize;
    // The brows are sized and placed from the eyes, so changing the look's eye size or spacing
    // moves them along. They sit 0.02 w further out than the eyes and 0.3 h above them.
    l.browSize = l.eyeSize * 1.1;
    l.browL = {l.eyeL.x - 0.02 * w, ey - 0.3 * h};
    l.browR = {l.eyeR.x + 0.02 * w, ey - 0.3 * h};
    l.nose = {f.cx, f.cy + 0.38 * h};
    l.noseSize = 0.2 * w * look.noseSize;
    l.lips = {f.cx, f.cy + 0.63 * h};
    l.lipsSize = 0.46 * w;
    l.blushSize = 0.34 * w;
    l.blushL = {f.cx - 0.6 * w, f.cy + 0.4 * h};
    l.blushR = {f.cx + 0.6 * w, f.cy + 0.4 * h};
    l.earL = {f.cx - 0.97 * w, f.cy + 0.12 * h};
    l.earR = {f.cx + 0.97 * w, f.cy + 0.12 * h};
    return l;
}

// ---- face ---------------------------------------------------------------------------------------

void facePath(cairo_t* cr, const BrideLook& look, const FaceFrame& f) {
    double w = halfW(look, f), h = halfH(look, f);
    std::vector<Pt> half = halfOutline(look.shape), pts;
    // The right half goes in from forehead to chin, so the mirrored half has to run back from chin
    // to forehead to keep the points in order round the face.
    for (Pt p : half) pts.push_back({f.cx + p.x * w, f.cy + p.y * h});
    // Left half, chin back to the top, mirrored (skipping the shared centre points).
    for (size_t i = half.size() - 1; i >= 1; --i)
        if (half[i].x != 0) pts.push_back({f.cx - half[i].x * w, f.cy + half[i].y * h});
    // A seven-point half outline gives 13 points here, as the top centre point is used once.
    smoothClosed(cr, pts);
}

void drawFace(cairo_t* cr, const BrideLook& look, const FaceFrame& f, bool neck) {
    double w = halfW(look, f), h = halfH(look, f), u = f.u;
    FaceLayout l = faceLayout(look, f);
    if (neck) {
        const double nw = 0.42 * w;
        // The neck path is needed twice, once to paint it and once to clip the chin shadow. It
        // begins with a new path, so the second use does not depend on what the outline stroke
        // left behind.
        auto neckPath = [&] {
            cairo_new_path(cr);
            cairo_move_to(cr, f.cx - nw, f.cy + 0.4 * h);
            cairo_curve_to(cr, f.cx - nw, f.cy + 1.3 * h, f.cx - nw * 1.1, f.cy + 1.45 * h,
                           f.cx - nw * 1.4, f.cy + 1.6 * h);
            cairo_line_to(cr, f.cx + nw * 1.4, f.cy + 1.6 * h);
            cairo_curve_to(cr, f.cx + nw * 1.1, f.cy + 1.45 * h, f.cx + nw, f.cy + 1.3 * h,
                           f.cx + nw, f.cy + 0.4 * h);
            cairo_close_path(cr);
        };
        neckPath();
        fillLinear(cr, f.cx - nw, 0, f.cx + nw, 0, look.skinShade, look.skin, true);
        strokeOutline(cr, 2.2 * u, darker(look.skinShade, 0.3), 0.6);
        // Shadow under the chin, on the neck only: the ellipse is wider than the neck, and
        // past its edges it would lie on the hair.
        cairo_save(cr);
        // The neck is 0.42 w to each side at the top while the shadow reaches 0.5 w, so the clip
        // trims it. The save and restore around it are what lift the clip again before the ears
        // are drawn.
        neckPath();
        cairo_clip(cr);
        ellipsePath(cr, f.cx, l.chinY + 0.05 * h, 0.5 * w, 0.16 * h);
        setColor(cr, look.skinShade, 0.8);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // The ears come before the face because they reach inward to 0.83 w, and the face has to cover
    // that inner part.
    for (Pt e : {l.earL, l.earR}) {
        ellipsePath(cr, e.x, e.y, 0.14 * w, 0.2 * h);
        fillColor(cr, look.skin, true);
        strokeOutline(cr, 2.2 * u, darker(look.skinShade, 0.3), 0.7);
        // The inner ear is shifted 0.03 w toward the middle of the face, so the sign depends on
        // which side of cx the ear lies.
        ellipsePath(cr, e.x + (e.x < f.cx ? 0.03 : -0.03) * w, e.y, 0.06 * w, 0.1 * h);
        setColor(cr, look.skinShade, 0.7);
        cairo_fill(cr);
    }
    // facePath only appends, and relies on the fill of the last ear having emptied the current
    // path.
    facePath(cr, look, f);
    // The inner circle sits up and to the left of the centre, which puts the light there, and the
    // skin darkens toward the outer circle.
    cairo_pattern_t* p = cairo_pattern_create_radial(f.cx - 0.15 * w, f.cy - 0.2 * h, 0.1 * w,
                                                     f.cx, f.cy + 0.1 * h, 1.25 * h);
    Rgb hi = lighter(look.skin, 0.25);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.7, look.skin.r, look.skin.g, look.skin.b);
    cairo_pattern_add_color_stop_rgb(p, 1, look.skinShade.r, look.skinShade.g, look.skinShade.b);
    cairo_set_source(cr, p);
    // The fill preserves the path because the outline below strokes the same shape.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this one can be released as soon as
    // the painting is done.
    cairo_pattern_destroy(p);
    strokeOutline(cr, 2.6 * u, darker(look.skinShade, 0.35), 0.75);
}

void drawShoulders(cairo_t* cr, const BrideLook& look, const FaceFrame& f) {
    double w = halfW(look, f), h = halfH(look, f), u = f.u;
    // The shoulders start at 1.45 h, above the neck's lower end at 1.6 h, and 0.6 w to each side
    // against the neck's 0.588 w. The neck, painted later by drawHead, covers the join, so these
    // figures have to change together with those in drawFace.
    double top = f.cy + 1.45 * h;
    cairo_new_path(cr);
    cairo_move_to(cr, f.cx - 0.6 * w, top);
    cairo_curve_to(cr, f.cx - 1.3 * w, top + 0.05 * h, f.cx - 1.9 * w, top + 0.15 * h,
                   f.cx - 2.05 * w, top + 0.6 * h);
    cairo_line_to(cr, f.cx - 2.15 * w, top + 2.2 * h);
    cairo_line_to(cr, f.cx + 2.15 * w, top + 2.2 * h);
    cairo_line_to(cr, f.cx + 2.05 * w, top + 0.6 * h);
    cairo_curve_to(cr, f.cx + 1.9 * w, top + 0.15 * h, f.cx + 1.3 * w, top + 0.05 * h,
                   f.cx + 0.6 * w, top);
    cairo_close_path(cr);
    fillLinear(cr, 0, top, 0, top + 2 * h, look.skin, look.skinShade, true);
    strokeOutline(cr, 2.6 * u, darker(look.skinShade, 0.35), 0.75);
    // Collarbones.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The sign s mirrors the x offsets, so both collarbones come from one set of numbers.
    for (int s : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, f.cx + s * 0.18 * w, top + 0.32 * h);
        cairo_curve_to(cr, f.cx + s * 0.6 * w, top + 0.2 * h, f.cx + s * 1.0 * w, top + 0.28 * h,
                       f.cx + s * 1.25 * w, top + 0.22 * h);
        setColor(cr, look.skinShade, 0.8);
        cairo_set_line_width(cr, 2.5 * u);
        cairo_stroke(cr);
    }
}

// ---- eyes ---------------------------------------------------------------------------------------

void eyePath(cairo_t* cr, Pt c, double size, double tiltDeg, bool left, double open) {
    // Half the eye's height follows open, with a floor of 0.05 so that the shape does not collapse
    // to a line at zero. A size of 50 gives 18 when fully open and 0.9 at the floor.
    double hw = size / 2, hh = size * 0.36 * std::max(0.05, open);
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    // A positive tilt raises the outer corner of both eyes. The right eye turns the opposite way
    // and is then mirrored, so one set of points, with the outer corner at -hw, serves both.
    cairo_rotate(cr, rad(tiltDeg) * (left ? 1 : -1));
    if (!left) cairo_scale(cr, -1, 1);
    // Outer corner on the left for the viewer's left eye: the upper lid arches higher inside.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -hw, hh * 0.1);
    cairo_curve_to(cr, -hw * 0.7, -hh * 1.25, hw * 0.55, -hh * 1.35, hw, -hh * 0.05);
    cairo_curve_to(cr, hw * 0.6, hh * 1.05, -hw * 0.55, hh * 1.05, -hw, hh * 0.1);
    cairo_close_path(cr);
    // Restoring drops the move, turn and mirroring but not the path, which cairo keeps apart from
    // the saved state. The caller can go on to fill, clip or stroke the eye in its own
    // coordinates.
    cairo_restore(cr);
}

void drawIris(cairo_t* cr, Pt c, double size, Rgb iris, double tiltDeg, bool left) {
    // The iris is not fitted to the lids here, which is why drawEye clips before calling. For a
    // size of 50 it reaches 16 above the eye's centre, while an eye half open reaches only about
    // 9.
    double r = size * 0.3;
    Pt ic{c.x, c.y - size * 0.02};
    cairo_arc(cr, ic.x, ic.y, r, 0, 2 * kPi);
    // The light inner circle lies a little below the middle, so the iris glows at the bottom and
    // darkens toward its rim.
    cairo_pattern_t* p = cairo_pattern_create_radial(ic.x, ic.y + r * 0.3, r * 0.1, ic.x, ic.y, r);
    Rgb a = lighter(iris, 0.35), b = darker(iris, 0.35);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 0.75, iris.r, iris.g, iris.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_arc(cr, ic.x, ic.y, r * 0.48, 0, 2 * kPi);
    setColor(cr, pal::pupil);
    cairo_fill(cr);
    // The large highlight sits up and to the left and the small one down and to the right in both
    // eyes. They are not mirrored, so the light seems to come from one side.
    cairo_arc(cr, ic.x - r * 0.35, ic.y - r * 0.38, r * 0.26, 0, 2 * kPi);
    setColor(cr, pal::white, 0.95);
    cairo_fill(cr);
    cairo_arc(cr, ic.x + r * 0.35, ic.y + r * 0.3, r * 0.12, 0, 2 * kPi);
    setColor(cr, pal::white, 0.8);
    cairo_fill(cr);
    (void)tiltDeg;
    (void)left;
}

void drawLashes(cairo_t* cr, Pt c, double size, double tiltDeg, bool left, double open,
                double length, Rgb colour) {
    // These are the same half sizes and the same transform as in eyePath, so the lashes sit on the
    // lid. A change to the shape or tilt has to be made in both places.
    double hw = size / 2, hh = size * 0.36 * std::max(0.05, open);
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_rotate(cr, rad(tiltDeg) * (left ? 1 : -1));
    if (!left) cairo_scale(cr, -1, 1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, colour);
    // drawEye tests the same 0.2 before painting the white and the iris. If the two limits
    // differed, an eye could get a closed lid over a visible iris, or an open lid line over bare
    // skin.
    if (open > 0.2) {
        // The upper lid line, thick at the outer corner.
        cairo_new_path(cr);
        cairo_move_to(cr, -hw * 1.05, hh * 0.05);
        cairo_curve_to(cr, -hw * 0.7, -hh * 1.3, hw * 0.55, -hh * 1.4, hw * 1.0, -hh * 0.05);
        cairo_set_line_width(cr, size * 0.07);
        cairo_stroke(cr);
        // Three flicks at the outer corner.
        for (int i = 0; i < 3; ++i) {
            // t runs 0, 0.5, 1 and moves the root from the outer corner inward and up along the
            // lid, at -hw, -0.86 hw and -0.72 hw. The height is a share of hh, so the roots come
            // down with the lid as the eye closes.
            double t = i / 2.0;
            double bx = -hw * (1.0 - 0.28 * t), by = -hh * (0.2 + 0.65 * t);
            cairo_new_path(cr);
            cairo_move_to(cr, bx, by);
            // The length factor scales the flick but not its root, so longer lashes stay attached
            // to the lid. Toward the nose the flicks lean out a little less and rise a little
            // more.
            cairo_curve_to(cr, bx - size * 0.12 * length, by - size * 0.06 * length,
                           bx - size * 0.16 * length, by - size * 0.12 * length,
                           bx - size * (0.2 - 0.04 * t) * length, by - size * (0.2 + 0.04 * t) * length);
            cairo_set_line_width(cr, size * 0.045);
            cairo_stroke(cr);
        }
    } else {
        // Closed: a happy downward arc with lashes below.
        cairo_new_path(cr);
        cairo_move_to(cr, -hw, 0);
        // The closed lid is drawn from size alone and ignores open. Its control points lie 0.16 of
        // the size down, which makes the arc sag by 0.12.
        cairo_curve_to(cr, -hw * 0.5, size * 0.16, hw * 0.5, size * 0.16, hw, 0);
        cairo_set_line_width(cr, size * 0.07);
        cairo_stroke(cr);
        for (int i = 0; i < 3; ++i) {
            // The three roots step inward and downward, at 0.85, 0.55 and 0.25 of hw, to follow
            // the sagging arc. The lashes point down and outward.
            double x = -hw * (0.85 - 0.3 * i), y = size * (0.06 + 0.03 * i);
            cairo_new_path(cr);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x - size * 0.08 * length, y + size * 0.1 * length);
            cairo_set_line_width(cr, size * 0.04);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

void drawEye(cairo_t* cr, Pt c, double size, const BrideLook& look, double open, bool left) {
    if (open > 0.2) {
        // The eye shape is built three times, since clipping and filling use up the path: for the
        // white and its clip, shifted for the lid shadow, and for the outline.
        eyePath(cr, c, size, look.eyeTilt, left, open);
        fillLinear(cr, 0, c.y - size * 0.3, 0, c.y + size * 0.3, hex(0xf1ecf4), pal::eyeWhite, true);
        cairo_save(cr);
        // The clip takes the path that the fill kept, and holds the iris and the lid shadow inside
        // the eye.
        cairo_clip(cr);
        drawIris(cr, c, size, look.iris, look.eyeTilt, left);
        // Shadow of the upper lid.
        eyePath(cr, {c.x, c.y - size * 0.26}, size * 1.05, look.eyeTilt, left, open);
        setColor(cr, look.skinShade, 0.35);
        cairo_fill(cr);
        // The clip has to go before the outline is stroked, or the outer half of the line would be
        // cut away.
        cairo_restore(cr);
        // Lower lash line, soft.
        eyePath(cr, c, size, look.eyeTilt, left, open);
        strokeOutline(cr, size * 0.025, darker(look.skinShade, 0.4), 0.5);
    }
    // The lashes come last so that the lid line covers the outline along the upper edge. They are
    // also drawn when the eye is shut, and then make up the whole eye.
    drawLashes(cr, c, size, look.eyeTilt, left, open);
}

// ---- brows, nose, lips, blush ----------------------------------------------------------------

void drawBrow(cairo_t* cr, Pt c, double size, Rgb colour, bool left, double arch) {
    double hw = size / 2, d = left ? 1 : -1;  // d: from the outer end toward the nose
    cairo_new_path(cr);
    cairo_move_to(cr, c.x - d * hw, c.y + size * 0.08);
    // The arch factor moves the control points of both edges and leaves the ends in place. At a
    // size of 55 and an arch of 1 the upper handles lie 7.7 and 8.8 above the centre.
    cairo_curve_to(cr, c.x - d * hw * 0.5, c.y - size * 0.14 * arch, c.x + d * hw * 0.3,
                   c.y - size * 0.16 * arch, c.x + d * hw, c.y - size * 0.02);
    cairo_curve_to(cr, c.x + d * hw * 0.95, c.y + size * 0.08, c.x + d * hw * 0.3,
                   c.y - size * 0.06 * arch, c.x - d * hw * 0.5, c.y - size * 0.04 * arch);
    cairo_close_path(cr);
    setColor(cr, colour, 0.95);
    cairo_set_line_width(cr, size * 0.03);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Stroking the same shape with round joins before filling it softens the pointed ends.
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

void drawNose(cairo_t* cr, Pt c, double size, Rgb shade) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    // Only the underside of the nose is drawn, as an open curve sagging below c, with a pale spot
    // above it for the shine.
    cairo_move_to(cr, c.x - size * 0.35, c.y + size * 0.1);
    cairo_curve_to(cr, c.x - size * 0.1, c.y + size * 0.35, c.x + size * 0.1, c.y + size * 0.35,
                   c.x + size * 0.35, c.y + size * 0.1);
    setColor(cr, darker(shade, 0.15), 0.8);
    cairo_set_line_width(cr, size * 0.12);
    cairo_stroke(cr);
    ellipsePath(cr, c.x - size * 0.05, c.y - size * 0.1, size * 0.12, size * 0.08);
    setColor(cr, pal::white, 0.4);
    cairo_fill(cr);
}

void lipsPath(cairo_t* cr, Pt c, double size, double full) {
    // Fullness changes the height of the lips but not their width. At a size of 46 and a fullness
    // of 1 the upper lip peaks 9.2 above the centre line, dips to 6.44 in the middle, and the
    // lower lip hangs about 10.8 below.
    double hw = size / 2, up = size * 0.2 * full, lo = size * 0.26 * full;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, c.x - hw, c.y);
    cairo_curve_to(cr, c.x - hw * 0.6, c.y - up * 0.6, c.x - hw * 0.35, c.y - up * 1.15,
                   c.x - hw * 0.15, c.y - up);
    cairo_curve_to(cr, c.x - hw * 0.05, c.y - up * 0.95, c.x, c.y - up * 0.75, c.x, c.y - up * 0.7);
    cairo_curve_to(cr, c.x, c.y - up * 0.75, c.x + hw * 0.05, c.y - up * 0.95, c.x + hw * 0.15,
                   c.y - up);
    cairo_curve_to(cr, c.x + hw * 0.35, c.y - up * 1.15, c.x + hw * 0.6, c.y - up * 0.6, c.x + hw,
                   c.y);
    cairo_curve_to(cr, c.x + hw * 0.6, c.y + lo * 1.2, c.x - hw * 0.6, c.y + lo * 1.2, c.x - hw, c.y);
    cairo_close_path(cr);
}

void drawLips(cairo_t* cr, Pt c, double size, Rgb colour, double full, double smile) {
    lipsPath(cr, c, size, full);
    fillLinear(cr, 0, c.y - size * 0.2, 0, c.y + size * 0.3, darker(colour, 0.05),
               lighter(colour, 0.15), true);
    strokeOutline(cr, size * 0.03, darker(colour, 0.35), 0.7);
    // Mouth line with a slight smile.
    double hw = size / 2;
    // The mouth line is a path of its own and must not join the lip shape.
    cairo_new_path(cr);
    cairo_move_to(cr, c.x - hw * 0.95, c.y - size * 0.02 * smile);
    // The smile factor raises the corners and lowers the middle together. Zero gives a straight
    // line and a negative value turns the mouth down.
    cairo_curve_to(cr, c.x - hw * 0.4, c.y + size * 0.07 * smile, c.x + hw * 0.4,
                   c.y + size * 0.07 * smile, c.x + hw * 0.95, c.y - size * 0.02 * smile);
    strokeOutline(cr, size * 0.035, darker(colour, 0.45), 0.85);
    // Gloss on the lower lip.
    ellipsePath(cr, c.x - hw * 0.15, c.y + size * 0.14 * full, hw * 0.25, size * 0.04);
    setColor(cr, pal::white, 0.55);
    cairo_fill(cr);
}

void drawBlush(cairo_t* cr, Pt c, double size, Rgb colour, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    // Squashing the context makes the round glow an ellipse: a size of 34 gives one reaching 17 to
    // each side and about 11 up and down.
    cairo_scale(cr, 1, 0.65);
    glow(cr, 0, 0, size / 2, colour, alpha);
    cairo_restore(cr);
}

void drawLidShadow(cairo_t* cr, Pt c, double eyeSize, bool left, double reach, Rgb colour, double shift) {
    cairo_save(cr);
    // A positive shift moves the patch outward for both eyes, as a share of the eye's size. For an
    // eye of 50, a shift of 0.1 and a reach of 0.6, the centre lies 5 outward and 15 up, and the
    // patch extends 30 sideways and 13.5 up and down.
    cairo_translate(cr, c.x + (left ? -shift : shift) * eyeSize, c.y - eyeSize * 0.3);
    cairo_scale(cr, 1, 0.45);
    const double r = eyeSize * reach;
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, r);
    cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 0.6, colour.r, colour.g, colour.b, 0.9);
    // The colour stays the same while the alpha falls to zero, so the edge fades without changing
    // its tint.
    cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void drawFreckles(cairo_t* cr, const FaceLayout& l, Rgb shade) {
    static const Pt dots[] = {{-0.3, -0.1}, {-0.1, 0.05}, {0.12, -0.12}, {0.28, 0.06},
                              {-0.2, 0.2}, {0.2, 0.22}};
    // The dots are offsets in units of the blush size, raised by a quarter of it above the blush
    // centre. Both cheeks get the same pattern, repeated rather than mirrored.
    for (Pt side : {l.blushL, l.blushR})
        for (Pt d : dots) {
            cairo_arc(cr, side.x + d.x * l.blushSize, side.y - 0.25 * l.blushSize + d.y * l.blushSize,
                      l.blushSize * 0.035, 0, 2 * kPi);
            setColor(cr, darker(shade, 0.1), 0.6);
            cairo_fill(cr);
        }
}

void drawFeatures(cairo_t* cr, const BrideLook& look, const FaceFrame& f, double eyesOpen) {
    // The layout is worked out again from look and frame, so the features fit a face drawn by
    // drawFace only if both calls get the same two values.
    FaceLayout l = faceLayout(look, f);
    // Blush and freckles go on first, as part of the skin, so that the eyes and the nose are not
    // tinted by them.
    drawBlush(cr, l.blushL, l.blushSize, look.blush);
    drawBlush(cr, l.blushR, l.blushSize, look.blush);
    if (look.freckles) drawFreckles(cr, l, look.skinShade);
    drawEye(cr, l.eyeL, l.eyeSize, look, eyesOpen, true);
    drawEye(cr, l.eyeR, l.eyeSize, look, eyesOpen, false);
    drawBrow(cr, l.browL, l.browSize, look.brow, true, look.browArch);
    drawBrow(cr, l.browR, l.browSize, look.brow, false, look.browArch);
    drawNose(cr, l.nose, l.noseSize, look.skinShade);
    drawLips(cr, l.lips, l.lipsSize, look.lips, look.lipFull);
}

// ---- hair ---------------------------------------------------------------------------------------

namespace {

// Paints the current path, which the caller must have closed. The fill keeps it for the outline,
// and y0 and y1 only set where the gradient runs from light to dark.
void hairFill(cairo_t* cr, Rgb colour, Rgb shade, double y0, double y1, double u) {
    fillLinear(cr, 0, y0, 0, y1, lighter(colour, 0.12), shade, true);
    strokeOutline(cr, 2.4 * u, darker(shade, 0.35), 0.8);
}

// Soft highlight and strand lines inside the hair shape just filled.
void strands(cairo_t* cr, Pt from, double spread, double len, int n, Rgb colour, Rgb shade,
             double u, double curl) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < n; ++i) {
        // t spreads the strands evenly from -1 to 1, so five of them get -1, -0.5, 0, 0.5 and 1. A
        // single strand gets 0, which avoids dividing by zero.
        double t = n > 1 ? (i / double(n - 1)) * 2 - 1 : 0;
        double x0 = from.x + t * spread * 0.35, x1 = from.x + t * spread;
        cairo_new_path(cr);
        cairo_move_to(cr, x0, from.y);
        // The strands fan out from 0.35 of the spread at the top to all of it at the bottom. A
        // curl other than zero pushes the two handles opposite ways and gives an S shape. Nothing
        // clips the lines, so the caller must choose a start and length that stay within the hair.
        cairo_curve_to(cr, x0 + t * spread * 0.5 + curl * u * 20, from.y + len * 0.35,
                       x1 - curl * u * 20, from.y + len * 0.7, x1, from.y + len);
        setColor(cr, i % 2 ? darker(shade, 0.1) : lighter(colour, 0.35), i % 2 ? 0.45 : 0.5);
        cairo_set_line_width(cr, (i % 2 ? 2.0 : 3.0) * u);
        cairo_stroke(cr);
    }
}

void curl(cairo_t* cr, double cx, double cy, double r, Rgb colour, Rgb shade, double u) {
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    fillRadial(cr, cx - r * 0.3, cy - r * 0.3, r * 1.2, lighter(colour, 0.3), shade, true);
    strokeOutline(cr, 2.0 * u, darker(shade, 0.35), 0.75);
    cairo_new_path(cr);
    // The inner line sweeps 270 degrees, from 200 round past 360 to 470, which leaves a gap at the
    // lower left and reads as a coil. The end angle is kept above the start because cairo_arc runs
    // through increasing angles.
    cairo_arc(cr, cx + r * 0.1, cy + r * 0.05, r * 0.55, rad(200), rad(470));
    setColor(cr, darker(shade, 0.15), 0.6);
    cairo_set_line_width(cr, 1.8 * u);
    cairo_stroke(cr);
}

void backLong(cairo_t* cr, Rgb colour, Rgb shade, const FaceFrame& f, bool wavy) {
    double u = f.u, cx = f.cx, cy = f.cy;
    double top = cy - 145 * u, bottom = cy + 330 * u;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, top);
    // The right side has to arrive at 140 u out and 40 u below the centre, where both the wavy and
    // the straight branch take over. The left side returns to the mirrored point before the
    // closing curve.
    cairo_curve_to(cr, cx + 120 * u, top, cx + 150 * u, cy - 60 * u, cx + 140 * u, cy + 40 * u);
    if (wavy) {
        // Four waves of 72 u lead from 40 u to 328 u below the centre, just short of the bottom at
        // 330 u. Their ends move out from 165 u to 183 u, so the hair widens on the way down.
        for (int i = 0; i < 4; ++i) {
            double y = cy + 40 * u + i * 72 * u;
            cairo_curve_to(cr, cx + 185 * u, y + 20 * u, cx + 120 * u, y + 45 * u,
                           cx + 165 * u + i * 6 * u, y + 72 * u);
        }
    } else {
        cairo_curve_to(cr, cx + 150 * u, cy + 150 * u, cx + 160 * u, cy + 250 * u, cx + 165 * u, bottom);
    }
    cairo_curve_to(cr, cx + 100 * u, bottom + 25 * u, cx - 100 * u, bottom + 25 * u, cx - 165 * u,
                   bottom);
    if (wavy) {
        // The outline now runs upward, so the waves are taken in reverse and their handles
        // swapped. With i = 0 the curve ends 40 u below the centre, where the last segment expects
        // it.
        for (int i = 3; i >= 0; --i) {
            double y = cy + 40 * u + i * 72 * u;
            cairo_curve_to(cr, cx - 120 * u, y + 45 * u, cx - 185 * u, y + 20 * u, cx - 140 * u - i * 6 * u,
                           y);
        }
    } else {
        cairo_curve_to(cr, cx - 160 * u, cy + 250 * u, cx - 150 * u, cy + 150 * u, cx - 140 * u,
                       cy + 40 * u);
    }
    cairo_curve_to(cr, cx - 150 * u, cy - 60 * u, cx - 120 * u, top, cx, top);
    cairo_close_path(cr);
    hairFill(cr, colour, shade, top, bottom, u);
    // The strands start 120 u to each side and run 300 u down, so they end above the lower edge.
    // On wavy hair the sign of s mirrors their bend, and 0 leaves them straight.
    for (int s : {-1, 1})
        strands(cr, {cx + s * 120 * u, cy}, 35 * u, 300 * u, 5, colour, shade, u, wavy ? s : 0);
}

void backBob(cairo_t* cr, Rgb colour, Rgb shade, const FaceFrame& f) {
    double u = f.u, cx = f.cx, cy = f.cy;
    // The lower edge is 120 u below the frame's centre. The updos reuse this shape with a raised
    // and partly smaller frame to get a short back of the head.
    double top = cy - 145 * u, bottom = cy + 120 * u;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, top);
    cairo_curve_to(cr, cx + 135 * u, top, cx + 160 * u, cy - 30 * u, cx + 150 * u, bottom);
    cairo_curve_to(cr, cx + 120 * u, bottom + 18 * u, cx + 60 * u, bottom, cx, bottom - 10 * u);
    cairo_curve_to(cr, cx - 60 * u, bottom, cx - 120 * u, bottom + 18 * u, cx - 150 * u, bottom);
    cairo_curve_to(cr, cx - 160 * u, cy - 30 * u, cx - 135 * u, top, cx, top);
    cairo_close_path(cr);
    hairFill(cr, colour, shade, top, bottom, u);
}

void bun(cairo_t* cr, Rgb colour, Rgb shade, const FaceFrame& f, double x, double y, double r) {
    double u = f.u;
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    fillRadial(cr, x - r * 0.3, y - r * 0.3, r * 1.3, lighter(colour, 0.3), shade, true);
    strokeOutline(cr, 2.4 * u, darker(shade, 0.35), 0.8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The three lines lie at 0.35, 0.55 and 0.75 of the radius, each spanning 140 degrees and
    // turned 25 degrees further than the one before, which gives the bun its twist.
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r * (0.35 + 0.2 * i), rad(190 + 25 * i), rad(330 + 25 * i));
        setColor(cr, darker(shade, 0.1), 0.5);
        cairo_set_line_width(cr, 2 * u);
        cairo_stroke(cr);
    }
}

void cap(cairo_t* cr, Rgb colour, Rgb shade, const FaceFrame& f, double partX, double fringeDrop) {
    // The hair over the top of the head down to the hairline; the fringe edge dips by
    // fringeDrop toward the side away from the parting.
    double u = f.u, cx = f.cx, cy = f.cy;
    double top = cy - 150 * u;
    cairo_new_path(cr);
    // The temples lie 112 u out and the parting 105 u above the centre, below the top of a normal
    // face at 125 u, so the cap hides the upper edge of the forehead.
    cairo_move_to(cr, cx - 112 * u, cy + 20 * u);
    cairo_curve_to(cr, cx - 135 * u, cy - 80 * u, cx - 100 * u, top, cx, top);
    cairo_curve_to(cr, cx + 100 * u, top, cx + 135 * u, cy - 80 * u, cx + 112 * u, cy + 20 * u);
    // Fringe edge back from right temple to the parting, then to the left temple.
    cairo_curve_to(cr, cx + 100 * u, cy - 40 * u, cx + 70 * u, cy - 75 * u + fringeDrop * u,
                   cx + partX * u, cy - 105 * u);
    // With a parting of 35 and a drop of 18, the handle on the right lies 57 u above the centre
    // and those on the left 52 u and 42 u, so the fringe hangs lower on the left. A negative drop
    // lifts the hairline.
    cairo_curve_to(cr, cx + (partX - 40) * u, cy - 70 * u + fringeDrop * u, cx - 90 * u,
                   cy - 60 * u + fringeDrop * u, cx - 112 * u, cy + 20 * u);
    cairo_close_path(cr);
    hairFill(cr, colour, shade, top, cy, u);
    // Shine band.
    cairo_new_path(cr);
    // The new path before this keeps the arc from being joined to anything earlier by a straight
    // line.
    cairo_arc(cr, cx, cy - 40 * u, 88 * u, rad(215), rad(300));
    setColor(cr, lighter(colour, 0.55), 0.55);
    cairo_set_line_width(cr, 7 * u);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        cairo_new_path(cr);
        // All four strands leave one point above the parting. The factors -1.5, -0.5, 0.5 and 1.5
        // fan them out until they end 75 u and 25 u to either side of it.
        double x = cx + partX * u + (i - 1.5) * 22 * u;
        cairo_move_to(cr, cx + partX * u, top + 12 * u);
        cairo_curve_to(cr, x, top + 40 * u, x + (i - 1.5) * 15 * u, cy - 90 * u,
                       x + (i - 1.5) * 28 * u, cy - 60 * u + fringeDrop * u * 0.5);
        setColor(cr, darker(shade, 0.1), 0.4);
        cairo_set_line_width(cr, 2 * u);
        cairo_stroke(cr);
    }
}

}  // namespace

void drawHairMass(cairo_t* cr, HairStyle style, Rgb colour, Rgb shade, const FaceFrame& f,
                  HairLayer layer) {
    // Hair is measured in u alone and ignores the look's width and height. A face made much wider
    // than usual would show past the hair at the temples.
    double u = f.u, cx = f.cx, cy = f.cy;
    // The pen width, line cap and colour set by the styles are undone at the end. A style not
    // listed in the switch draws nothing.
    cairo_save(cr);
    switch (style) {
    case HairStyle::LongWaves:
        if (layer == HairLayer::Back) backLong(cr, colour, shade, f, true);
        else cap(cr, colour, shade, f, 35, 18);
        break;
    case HairStyle::LongStraight:
        if (layer == HairLayer::Back) backLong(cr, colour, shade, f, false);
        else cap(cr, colour, shade, f, 0, 8);
        break;
    case HairStyle::Bob:
        if (layer == HairLayer::Back) backBob(cr, colour, shade, f);
        else cap(cr, colour, shade, f, -30, 35);
        break;
    case HairStyle::CurlyUpdo:
        if (layer == HairLayer::Back) {
            // Raising the frame by 40 u lifts the lower edge to 80 u below the centre, so the neck
            // stays free. The curls are then piled on top in array order, later ones overlapping
            // earlier ones.
            backBob(cr, colour, shade, {cx, cy - 40 * u, u});
            static const Pt curls[] = {{-70, -170}, {-20, -195}, {35, -190}, {80, -165},
                                       {0, -160},  {-45, -150}, {50, -150}};
            for (Pt p : curls) curl(cr, cx + p.x * u, cy + p.y * u, 34 * u, colour, shade, u);
        } else {
            cap(cr, colour, shade, f, 20, 0);
            for (int s : {-1, 1}) {  // ringlets by the ears
                for (int i = 0; i < 3; ++i)
                    curl(cr, cx + s * (118 + i * 3) * u, cy + (10 + i * 30) * u, (15 - i * 2) * u,
                         colour, shade, u);
            }
        }
        break;
    case HairStyle::SleekBun:
        if (layer == HairLayer::Back) {
            backBob(cr, colour, shade, {cx, cy - 45 * u, u * 0.95});
            // The bun belongs to the back layer, so the face and the cap painted later cover its
            // lower part and it seems to sit behind the crown of the head.
            bun(cr, colour, shade, f, cx + 70 * u, cy - 150 * u, 58 * u);
        } else {
            cap(cr, colour, shade, f, -45, -10);
        }
        break;
    case HairStyle::Ponytail:
        if (layer == HairLayer::Back) {
            // The tail is painted before the back of the head, which then covers its root.
            cairo_new_path(cr);
            cairo_move_to(cr, cx + 40 * u, cy - 150 * u);
            cairo_curve_to(cr, cx + 200 * u, cy - 200 * u, cx + 190 * u, cy + 50 * u, cx + 150 * u,
                           cy + 200 * u);
            cairo_curve_to(cr, cx + 130 * u, cy + 60 * u, cx + 120 * u, cy - 60 * u, cx + 20 * u,
                           cy - 110 * u);
            cairo_close_path(cr);
            hairFill(cr, colour, shade, cy - 150 * u, cy + 200 * u, u);
            backBob(cr, colour, shade, {cx, cy - 50 * u, u * 0.95});
        } else {
            cap(cr, colour, shade, f, 0, -5);
        }
        break;
    }
    cairo_restore(cr);
}

void drawHead(cairo_t* cr, const BrideLook& look, const FaceFrame& f, bool shoulders,
              double eyesOpen) {
    // The hair is split in two because it has to lie both behind the shoulders and over the
    // forehead. Both calls need the same style and frame, or the halves will not meet.
    drawHairMass(cr, look.style, look.hair, look.hairShade, f, HairLayer::Back);
    if (shoulders) drawShoulders(cr, look, f);
    // The neck is drawn even when the shoulders are left out, and comes after them so that it
    // overlaps their upper edge.
    drawFace(cr, look, f, true);
    drawFeatures(cr, look, f, eyesOpen);
    drawHairMass(cr, look.style, look.hair, look.hairShade, f, HairLayer::Front);
}

}  // namespace art
