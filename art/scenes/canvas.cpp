// The design canvas: the plain paper behind the painting, the tool panel and strip backing,
// the five category buttons, twelve brush stamps, the colour pencils and the two sets of
// clip-art stickers.
//
// Brush stamps are white so the canvas's tint gives them the chosen colour; they are stamped
// about one point apart, so their alpha is soft. "pencil-icon01.png" is the tinted body of a
// pencil (light neutral) and "pencil-icon02.png" lies over it with the wood, the outline and
// the shine, leaving the body clear so the tint shows through.
#include <cmath>
#include <string>

#include "kit/Asset.h"
#include "kit/Draw.h"

namespace {

using namespace art;

// Drawing starts from half of this, c = 32. The widest stamp is the soft dot of radius 30, which
// leaves a clear margin of 2 all round; a wider one would be cut off square at the picture's edge.
constexpr int kBrushSize = 64;
// All the pencil strip's items share this size: both pencil layers, the eraser and the rainbow
// pencil. Their shapes are centred on x = 28.
constexpr int kPencilW = 56, kPencilH = 92;
constexpr int kClipSize = 92;
constexpr int kCategorySize = 84;

// ---- background -------------------------------------------------------------------------

void drawPaper(cairo_t* cr) {
    // The background is registered below as 768 x 1024, while this code draws to kScreenW and
    // kScreenH, so the two must agree for the frame to sit evenly.
    cairo_rectangle(cr, 0, 0, kScreenW, kScreenH);
    fillLinear(cr, 0, 0, 0, kScreenH, pal::ivory, pal::cream);
    // faint ruled lines, like a sketch pad
    for (double y = 60; y < kScreenH; y += 48) {
        // Each move starts a separate piece of one path, so the single stroke after the loop
        // paints all the ruled lines together.
        cairo_move_to(cr, 40, y);
        cairo_line_to(cr, kScreenW - 40, y);
    }
    setColor(cr, pal::lilac, 0.25);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // a soft pastel frame
    roundedRect(cr, 14, 14, kScreenW - 28, kScreenH - 28, 30);
    setColor(cr, pal::pink, 0.55);
    // Stroked 10 wide on a path inset by 14, the pink band covers 9 to 19 from the edge. The lilac
    // line covers 24.5 to 27.5, which leaves 5.5 of bare paper between them.
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    roundedRect(cr, 26, 26, kScreenW - 52, kScreenH - 52, 24);
    setColor(cr, pal::lilac, 0.5);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    const Pt hearts[] = {{70, 80}, {700, 90}, {60, 760}, {712, 740}};
    for (Pt p : hearts) drawHeart(cr, p.x, p.y, 30, pal::pink, false);
    sparkle(cr, 110, 120, 22, pal::goldPale);
    sparkle(cr, 660, 140, 18, pal::goldPale);
}

// ---- panels -----------------------------------------------------------------------------

void drawMainPanel(cairo_t* cr, double w, double h) {
    // The shadow goes first so that the panel covers most of it. At a height of 112 the panel ends
    // at y = 104 and the shadow's rectangle at 106, so the shadow shows below.
    softShadowRect(cr, 8, 10, w - 16, h - 16, 26, 8, 0.2, 3);
    glossyPanel(cr, 6, 6, w - 12, h - 14, 28, pal::pink);
    scallopEdge(cr, 30, w - 30, 10, 7, pal::white, 0.7);
}

void drawStripBacking(cairo_t* cr, double w, double h) {
    roundedRect(cr, 4, 6, w - 8, h - 12, 24);
    // The gradient runs over the same span as the rectangle, y = 6 to h - 6, so both end colours
    // are reached exactly at its edges.
    fillLinear(cr, 0, 6, 0, h - 6, pal::lavender, pal::violet, true);
    strokeOutline(cr, 3, pal::plum, 0.6);
    roundedRect(cr, 14, 14, w - 28, h - 28, 18);
    setColor(cr, pal::white, 0.25);
    cairo_set_line_width(cr, 2);
    const double dash[] = {8, 6};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    // The dash pattern belongs to the cairo context and outlives the stroke. This function has no
    // save and restore, so it is cleared by hand or later strokes on the same context would be
    // dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
}

// ---- category bar: colours, brushes, stickers 1, stickers 2, clear ------------------------

void glyphPalette(cairo_t* cr, double cx, double cy, double s) {
    // Besides the translation, the save and restore pair confines the even-odd fill rule set
    // below, so it does not leak into later drawing.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    ellipsePath(cr, 0, 0, s * 0.42, s * 0.34);
    // Without a new sub-path, cairo_arc_negative would first draw a line from the path's current
    // point to the start of the circle.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, s * 0.2, s * 0.14, s * 0.08, 2 * M_PI, 0);
    // The thumb hole lies inside the ellipse, so its points are enclosed twice. Even-odd treats an
    // even count as outside, and the button's colour shows through.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillColor(cr, pal::white);
    const Rgb dots[] = {pal::pinkHot, pal::gold, pal::sky, pal::leaf};
    // Centres are fractions of s, in step with dots[]. With s = 58.8 the first paint dot lands at
    // about (-12.9, -5.9) from the glyph's centre.
    const Pt at[] = {{-0.22, -0.1}, {-0.02, -0.2}, {0.2, -0.12}, {-0.16, 0.13}};
    for (int i = 0; i < 4; ++i) {
        cairo_arc(cr, at[i].x * s, at[i].y * s, s * 0.075, 0, 2 * M_PI);
        fillColor(cr, dots[i]);
    }
    cairo_restore(cr);
}

void glyphBrush(cairo_t* cr, double cx, double cy, double s) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The brush is built upright with its tip downwards. Cairo's y axis points down, so this
    // positive angle turns it 45 degrees clockwise and the tip ends at the lower left.
    cairo_rotate(cr, M_PI / 4);
    roundedRect(cr, -s * 0.06, -s * 0.45, s * 0.12, s * 0.5, s * 0.05);
    fillColor(cr, pal::white);
    // The metal collar starts at 0.02 s, while the handle reaches 0.05 s, so it covers the
    // handle's rounded end. The bristles then begin where the collar stops, at 0.11 s.
    cairo_rectangle(cr, -s * 0.08, 0.02 * s, s * 0.16, s * 0.09);
    fillColor(cr, pal::silver);
    cairo_move_to(cr, -s * 0.09, s * 0.11);
    cairo_curve_to(cr, -s * 0.12, s * 0.3, -s * 0.02, s * 0.42, 0, s * 0.46);
    cairo_curve_to(cr, s * 0.02, s * 0.42, s * 0.12, s * 0.3, s * 0.09, s * 0.11);
    cairo_close_path(cr);
    fillColor(cr, pal::goldPale);
    cairo_restore(cr);
}

void glyphClear(cairo_t* cr, double cx, double cy, double s) {
    // a fresh sheet with a sparkle: "start again"
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.12);
    roundedRect(cr, -s * 0.26, -s * 0.32, s * 0.52, s * 0.64, s * 0.06);
    fillColor(cr, pal::white);
    cairo_move_to(cr, s * 0.08, -s * 0.32);
    cairo_line_to(cr, s * 0.26, -s * 0.14);
    cairo_line_to(cr, s * 0.08, -s * 0.14);
    cairo_close_path(cr);
    fillColor(cr, pal::silver);
    cairo_restore(cr);
    // Drawn after the restore, so its position is measured from the button in plain coordinates,
    // not along the tilted sheet.
    sparkle(cr, cx + s * 0.22, cy + s * 0.2, s * 0.3, pal::goldPale);
}

// d must be 1 to 5. The colour is looked up as bases[d - 1] before the switch runs, so the default
// case, which serves button 5, does not make other numbers valid.
void drawCategoryButton(cairo_t* cr, int d) {
    // For the 84-wide picture this gives a centre of 42, a button radius of 37 and a glyph size of
    // 58.8.
    const double c = kCategorySize / 2.0, r = c - 5, s = kCategorySize * 0.7;
    const Rgb bases[] = {pal::pinkHot, pal::lavender, pal::rose, pal::sky, pal::mint};
    glossyButton(cr, c, c, r, bases[d - 1]);
    switch (d) {
        case 1: glyphPalette(cr, c, c, s); break;
        case 2: glyphBrush(cr, c, c, s); break;
        case 3:
            drawHeart(cr, c - s * 0.12, c + s * 0.04, s * 0.46, pal::white, false);
            drawStar(cr, c + s * 0.18, c - s * 0.14, s * 0.18, pal::goldPale, false);
            break;
        case 4:
            drawFlower(cr, c - s * 0.08, c + s * 0.02, s * 0.26, 5, pal::white, pal::gold);
            drawHeart(cr, c + s * 0.22, c - s * 0.2, s * 0.2, pal::pinkPale, false);
            break;
        default: glyphClear(cr, c, c, s); break;
    }
}

// ---- brush stamps (white; the canvas tints them) ------------------------------------------

void softDot(cairo_t* cr, double cx, double cy, double r, double hardness) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
    // The stamp is fully opaque out to hardness * r and then fades evenly to nothing at r. The
    // airbrush, with r = 21 and hardness 0.3, is solid only to 6.3; the thick marker, with 15 and
    // 0.8, is solid to 12.
    cairo_pattern_add_color_stop_rgba(p, hardness, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    // The context holds its own reference to the pattern after cairo_set_source, so this only
    // gives up the one created here; leaving it out would leak a pattern per dot.
    cairo_pattern_destroy(p);
}

void drawBrush(cairo_t* cr, int d) {
    const double c = kBrushSize / 2.0;
    // The seed string depends on d alone. Only the spray can and the crayon draw numbers from this
    // generator.
    Rng rng("Main_Brush_" + std::to_string(d));
    // The star, heart, nib, flower and twinkle fill without choosing a colour and rely on this
    // white. The soft dots, spray and crayon set their own source.
    cairo_set_source_rgb(cr, 1, 1, 1);
    switch (d) {
        case 1: softDot(cr, c, c, 5, 0.7); break;                  // fine liner
        case 2: softDot(cr, c, c, 9, 0.75); break;                 // marker
        case 3: softDot(cr, c, c, 15, 0.8); break;                 // thick marker
        case 4: softDot(cr, c, c, 21, 0.3); break;                 // soft airbrush
        case 5: softDot(cr, c, c, 30, 0.45); break;                // big soft brush
        case 6: starPath(cr, c, c, 17, 7.5, 5, -90); cairo_fill(cr); break;
        case 7: heartPath(cr, c, c + 1, 30); cairo_fill(cr); break;
        case 8:  // flat calligraphy nib
            cairo_save(cr);
            cairo_translate(cr, c, c);
            // The nib is an ellipse 32 long and 8 thick, turned 45 degrees anticlockwise. Dragged
            // along the rising diagonal it leaves a thin line, and across it a broad one.
            cairo_rotate(cr, -M_PI / 4);
            ellipsePath(cr, 0, 0, 16, 4);
            cairo_fill(cr);
            cairo_restore(cr);
            break;
        case 9:  // spray can speckles
            for (int i = 0; i < 70; ++i) {
                // The square root spreads the specks evenly over the disc's area: a draw of 0.25
                // gives a radius of 12, so a quarter of them fall within half the radius. Without
                // it they would crowd the centre.
                double a = rng.range(0, 2 * M_PI), rr = 24 * std::sqrt(rng.next());
                cairo_arc(cr, c + rr * std::cos(a), c + rr * std::sin(a), rng.range(0.8, 1.8),
                          0, 2 * M_PI);
                // Every speck has its own alpha, so each one is filled separately. Angle,
                // distance, size and alpha come from one stream in turn, and an extra draw would
                // shift all the specks after it.
                cairo_set_source_rgba(cr, 1, 1, 1, rng.range(0.5, 1));
                cairo_fill(cr);
            }
            break;
        case 10: {  // five-petal flower
            for (int i = 0; i < 5; ++i) {
                // Subtracting a quarter turn points the first petal up, and the others follow
                // every 72 degrees. Petal centres are about 10.6 apart with radius 7, so
                // neighbours overlap.
                double a = i * 2 * M_PI / 5 - M_PI / 2;
                cairo_arc(cr, c + 9 * std::cos(a), c + 9 * std::sin(a), 7, 0, 2 * M_PI);
                cairo_fill(cr);
            }
            // The petals stop 2 short of the centre (9 - 7), and this disc closes the gap.
            cairo_arc(cr, c, c, 6, 0, 2 * M_PI);
            cairo_fill(cr);
            break;
        }
        case 11:  // crayon: a grainy disc
            for (int i = 0; i < 160; ++i) {
                double a = rng.range(0, 2 * M_PI), rr = 11 * std::sqrt(rng.next());
                // The grain is a square whose top left corner, not its centre, sits at the random
                // point, so the disc reaches slightly further to the right and downwards.
                cairo_rectangle(cr, c + rr * std::cos(a), c + rr * std::sin(a), 1.6, 1.6);
                cairo_set_source_rgba(cr, 1, 1, 1, rng.range(0.35, 0.9));
                cairo_fill(cr);
            }
            break;
        default:  // twinkle
            // Four tips lie 24 from the centre, and the curves between them pinch in to within a
            // few units of it, which gives the thin rays. Brush 12 lands here through the default
            // case.
            cairo_move_to(cr, c, c - 24);
            cairo_curve_to(cr, c + 3, c - 4, c + 4, c - 3, c + 24, c);
            cairo_curve_to(cr, c + 4, c + 3, c + 3, c + 4, c, c + 24);
            cairo_curve_to(cr, c - 3, c + 4, c - 4, c + 3, c - 24, c);
            cairo_curve_to(cr, c - 4, c - 3, c - 3, c - 4, c, c - 24);
            cairo_fill(cr);
            break;
    }
}

// ---- colour pencils -----------------------------------------------------------------------

// Pencil geometry, tip up: lead, wooden cone, painted body, cap.
constexpr double kPx0 = 13, kPx1 = 43, kTipY = 4, kLeadY = 18, kConeY = 36, kBodyBot = 86;

// The three pencil path helpers only add to the current path and neither clear nor paint it.
// Callers depend on this to combine the shapes in one fill or one outline.
void pencilBodyPath(cairo_t* cr) {
    cairo_move_to(cr, kPx0, kConeY);
    cairo_line_to(cr, kPx1, kConeY);
    cairo_line_to(cr, kPx1, kBodyBot - 6);
    // Both control points sit at kBodyBot, but a curve does not touch its control points: the
    // rounded end gets three quarters of the way from 80 to 86 and bottoms out at 84.5.
    cairo_curve_to(cr, kPx1, kBodyBot, kPx0, kBodyBot, kPx0, kBodyBot - 6);
    cairo_close_path(cr);
}

void leadPath(cairo_t* cr) {
    // The half width of the cone at the height of kLeadY, by similar triangles: 15 * 14 / 32 =
    // 6.56. The lead's sides therefore lie exactly on the cone's sides, and this holds if the
    // constants change.
    const double mid = (kPx0 + kPx1) / 2, half = (kPx1 - kPx0) / 2 * (kLeadY - kTipY) /
                                                 (kConeY - kTipY);
    cairo_move_to(cr, mid, kTipY);
    cairo_line_to(cr, mid + half, kLeadY);
    cairo_line_to(cr, mid - half, kLeadY);
    cairo_close_path(cr);
}

void conePath(cairo_t* cr) {
    const double mid = (kPx0 + kPx1) / 2;
    cairo_move_to(cr, mid, kTipY);
    cairo_line_to(cr, kPx1, kConeY);
    cairo_line_to(cr, kPx0, kConeY);
    cairo_close_path(cr);
}

// The cone is left transparent here because its wood must not take the tint; the overlay supplies
// it. Both layers use the same coordinates and must stay the same size to line up.
void drawPencilTinted(cairo_t* cr) {
    pencilBodyPath(cr);
    fillLinear(cr, kPx0, 0, kPx1, 0, pal::white, pal::greyLight);
    leadPath(cr);
    fillColor(cr, pal::greyLight);
}

void drawPencilOverlay(cairo_t* cr) {
    // wood cone with its scalloped sharpened edge, lead left clear
    conePath(cr);
    leadPath(cr);
    // The lead lies inside the cone, so even-odd counts it twice and leaves it unpainted, letting
    // the tinted lead of the layer below show.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillColor(cr, pal::cream);
    // No save and restore surrounds this, so the usual rule is put back for the fills that follow.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (int i = 0; i < 3; ++i) {
        double x = kPx0 + 5 + i * 10;
        // Half circles at x = 18, 28 and 38 with radius 5 span the body from 13 to 43 exactly.
        // Each ends where the next starts, so the lines cairo adds between arcs have no length and
        // the three fill as one scalloped strip.
        cairo_arc(cr, x, kConeY, 5, M_PI, 2 * M_PI);
    }
    fillColor(cr, pal::wood, false, 0.5);
    // shine and the grooves of a hexagonal pencil
    cairo_rectangle(cr, kPx0 + 5, kConeY + 4, 4, kBodyBot - kConeY - 14);
    fillColor(cr, pal::white, false, 0.7);
    // At x = 23 and 33 the grooves split the 30-wide body into three equal faces.
    for (double x : {kPx0 + 10.0, kPx1 - 10.0}) {
        cairo_move_to(cr, x, kConeY + 2);
        cairo_line_to(cr, x, kBodyBot - 4);
    }
    setColor(cr, pal::outline, 0.18);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // outline around everything
    pencilBodyPath(cr);
    conePath(cr);
    strokeOutline(cr, 2.5, pal::outline, 0.8);
}

// The ring round a strip's chosen swatch or brush, drawn over the item and inside the gap to its
// neighbours: white with a pink edge, so it reads on every pencil and on the panel.
void drawChosenRing(cairo_t* cr, double w, double h) {
    roundedRect(cr, 4, 4, w - 8, h - 8, 12);
    // The pink is stroked 7 wide and keeps the path for the white on top at 3.5, which leaves a
    // pink edge of 1.75 on both sides. The outer edge stays 0.5 inside the picture, so the ring is
    // not cropped.
    strokeOutline(cr, 7, pal::pinkHot, 1, true);
    strokeOutline(cr, 3.5, pal::white);
}

void drawEraser(cairo_t* cr) {
    roundedRect(cr, 10, 22, 36, 64, 8);
    fillLinear(cr, 10, 0, 46, 0, pal::pink, pal::pinkHot, true);
    strokeOutline(cr, 2.5);
    // The sleeve spans y = 8 to 32 and the rubber starts at 22, so painting the sleeve second
    // hides the rubber's rounded top.
    roundedRect(cr, 10, 8, 36, 24, 7);
    fillLinear(cr, 10, 0, 46, 0, pal::white, pal::pinkPale, true);
    strokeOutline(cr, 2.5);
    cairo_rectangle(cr, 15, 40, 5, 38);
    fillColor(cr, pal::white, false, 0.55);
    sparkle(cr, 40, 12, 14, pal::white);
}

void drawRainbowPencil(cairo_t* cr) {
    const Rgb bands[] = {hex(0xff6b6b), hex(0xffb347), hex(0xffe066), hex(0x8fd694),
                         hex(0x74b9ff), hex(0xb08de0)};
    cairo_save(cr);
    pencilBodyPath(cr);
    // A clip can only be narrowed, never widened, except by restoring the saved state. The body
    // and the lead therefore each get their own save, clip and restore.
    cairo_clip(cr);
    const double bw = (kPx1 - kPx0) / 6;
    for (int i = 0; i < 6; ++i) {
        // Each band is 5 wide plus an extra 0.5 that the next one paints over, so no hairline
        // shows at the seams. The clip trims the last band.
        cairo_rectangle(cr, kPx0 + i * bw, kConeY, bw + 0.5, kBodyBot - kConeY);
        fillColor(cr, bands[i]);
    }
    cairo_restore(cr);
    conePath(cr);
    fillColor(cr, pal::cream);
    cairo_save(cr);
    leadPath(cr);
    cairo_clip(cr);
    for (int i = 0; i < 6; ++i) {
        // The lead uses the same band positions as the body. It is only about 13 wide, from x =
        // 21.4 to 34.6, so the first and last colours do not appear in it.
        cairo_rectangle(cr, kPx0 + i * bw, 0, bw + 0.5, kLeadY + 1);
        fillColor(cr, bands[i]);
    }
    cairo_restore(cr);
    pencilBodyPath(cr);
    conePath(cr);
    strokeOutline(cr, 2.5);
    sparkle(cr, 44, 12, 14, pal::goldPale);
}

// ---- clip art -----------------------------------------------------------------------------

void butterfly(cairo_t* cr, double c, Rgb wing) {
    // In the clip-art helpers c is the centre for both x and y, since the pictures are square (92,
    // so c = 46). Multiplying x offsets by side mirrors a shape from one set of numbers.
    for (int side : {-1, 1}) {
        ellipsePath(cr, c + side * 17, c - 10, 17, 20);
        fillLinear(cr, c, c - 30, c, c + 10, lighter(wing, 0.4), wing, true);
        strokeOutline(cr, 2.5);
        ellipsePath(cr, c + side * 13, c + 14, 12, 13);
        fillColor(cr, lighter(wing, 0.2), true);
        strokeOutline(cr, 2.5);
        cairo_arc(cr, c + side * 18, c - 12, 5, 0, 2 * M_PI);
        fillColor(cr, pal::white, false, 0.8);
    }
    // The inner edges of the upper wings meet at x = c, so the body is painted after the wings to
    // cover the join.
    ellipsePath(cr, c, c, 4.5, 24);
    fillColor(cr, pal::plum);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, c, c - 22);
        cairo_curve_to(cr, c + side * 4, c - 32, c + side * 10, c - 36, c + side * 14, c - 36);
    }
    strokeOutline(cr, 2, pal::plum);
}

void bow(cairo_t* cr, double c, Rgb col) {
    for (int side : {-1, 1}) {
        cairo_move_to(cr, c, c);
        cairo_curve_to(cr, c + side * 20, c - 34, c + side * 44, c - 22, c + side * 38, c);
        cairo_curve_to(cr, c + side * 44, c + 22, c + side * 20, c + 30, c, c);
        fillLinear(cr, c, c - 30, c, c + 30, lighter(col, 0.45), col, true);
        strokeOutline(cr, 2.5);
        // Each tail starts 2 past the centre on the opposite side, so the two cross there; the
        // knot is painted last to hide the crossing.
        cairo_move_to(cr, c - side * 2, c + 4);
        cairo_line_to(cr, c + side * 14, c + 40);
        cairo_line_to(cr, c + side * 24, c + 32);
        cairo_close_path(cr);
        fillColor(cr, col, true);
        strokeOutline(cr, 2.5);
    }
    ellipsePath(cr, c, c, 9, 11);
    fillColor(cr, lighter(col, 0.25), true);
    strokeOutline(cr, 2.5);
}

void rainbow(cairo_t* cr, double c) {
    const Rgb bands[] = {hex(0xff8a8a), hex(0xffc27a), hex(0xfff08a), hex(0x9be3a0),
                         hex(0x8fc9f2), hex(0xc7a8f0)};
    for (int i = 0; i < 6; ++i) {
        // Radii step down by 5, from 40 to 15, while the stroke is 5.5 wide, so neighbouring bands
        // overlap by 0.5 and leave no gaps.
        cairo_arc(cr, c, c + 14, 40 - i * 5, M_PI, 2 * M_PI);
        setColor(cr, bands[i]);
        cairo_set_line_width(cr, 5.5);
        cairo_stroke(cr);
    }
    for (int side : {-1, 1}) {
        for (int k = 0; k < 3; ++k) {
            cairo_arc(cr, c + side * (24 + k * 8), c + 18 - (k == 1 ? 6 : 0), 9, 0, 2 * M_PI);
            fillColor(cr, pal::white);
        }
    }
}

void balloon(cairo_t* cr, double c, Rgb col) {
    // The string starts at c + 20 and the balloon reaches down to c + 21, so drawing the string
    // first tucks its end underneath.
    cairo_move_to(cr, c, c + 20);
    cairo_curve_to(cr, c - 6, c + 30, c + 8, c + 36, c, c + 44);
    setColor(cr, pal::outlineSoft);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    ellipsePath(cr, c, c - 8, 24, 29);
    fillRadial(cr, c - 8, c - 18, 34, lighter(col, 0.5), col, true);
    strokeOutline(cr, 2.5);
    cairo_move_to(cr, c - 5, c + 24);
    cairo_line_to(cr, c + 5, c + 24);
    cairo_line_to(cr, c, c + 19);
    cairo_close_path(cr);
    fillColor(cr, col);
    ellipsePath(cr, c - 10, c - 20, 5, 8);
    fillColor(cr, pal::white, false, 0.7);
}

void cupcake(cairo_t* cr, double c) {
    cairo_move_to(cr, c - 26, c + 4);
    cairo_line_to(cr, c + 26, c + 4);
    cairo_line_to(cr, c + 18, c + 38);
    cairo_line_to(cr, c - 18, c + 38);
    cairo_close_path(cr);
    fillColor(cr, pal::sky, true);
    strokeOutline(cr, 2.5);
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, c + i * 9, c + 6);
        // The pleats run from 9 apart at the top to 6.5 apart at the bottom, following the wrapper
        // as it narrows from 52 to 36 wide.
        cairo_line_to(cr, c + i * 6.5, c + 36);
    }
    setColor(cr, pal::white, 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_arc(cr, c - 14, c, 14, 0, 2 * M_PI);
    // The breaks keep cairo from linking one circle to the next with a straight line, which the
    // outline would show.
    cairo_new_sub_path(cr);
    cairo_arc(cr, c + 14, c, 14, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc(cr, c, c - 14, 18, 0, 2 * M_PI);
    fillColor(cr, pal::pinkPale, true);
    strokeOutline(cr, 2.5);
    cairo_arc(cr, c, c - 34, 6, 0, 2 * M_PI);
    fillColor(cr, pal::rose, true);
    strokeOutline(cr, 2);
    const Rgb sprinkles[] = {pal::gold, pal::mint, pal::lavender, pal::sky};
    for (int i = 0; i < 8; ++i) {
        // Eight steps of 0.8 radians end at 5.6, short of a full turn of 6.28, so the last
        // sprinkle does not land on the first.
        double a = i * 0.8;
        cairo_arc(cr, c + 16 * std::cos(a), c - 8 + 8 * std::sin(a), 2, 0, 2 * M_PI);
        fillColor(cr, sprinkles[i % 4]);
    }
}

void moon(cairo_t* cr, double c) {
    cairo_arc(cr, c, c, 32, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, c + 16, c - 10, 27, 2 * M_PI, 0);
    fillLinear(cr, c - 30, c - 30, c + 20, c + 30, pal::goldPale, pal::gold, true);
    strokeOutline(cr, 2.5);
    drawStar(cr, c + 22, c + 18, 9, pal::goldPale);
    sparkle(cr, c + 26, c - 28, 14, pal::white);
}

void weddingCake(cairo_t* cr, double c) {
    const double tiers[][3] = {{34, 16, 22}, {25, 14, 2}, {16, 12, -16}};  // half width, h, top
    for (auto& t : tiers) {
        roundedRect(cr, c - t[0], c + t[2], 2 * t[0], t[1] + 2, 4);
        fillLinear(cr, 0, c + t[2], 0, c + t[2] + t[1], pal::white, pal::pearl, true);
        strokeOutline(cr, 2.5);
        scallopEdge(cr, c - t[0] + 3, c + t[0] - 3, c + t[2] + 2, 3, pal::pink);
    }
    // The plate's top, c + 40, is the foot of the lowest tier: 22 + 16 + 2.
    cairo_rectangle(cr, c - 40, c + 40, 80, 4);
    fillColor(cr, pal::silver);
    drawHeart(cr, c, c - 26, 16, pal::pinkHot);
}

void rings(cairo_t* cr, double c) {
    for (int side : {-1, 1}) {
        cairo_arc(cr, c + side * 12, c + 8, 20, 0, 2 * M_PI);
        setColor(cr, side < 0 ? pal::gold : pal::silver);
        cairo_set_line_width(cr, 7);
        // The path is kept so that the thin dark line runs along the middle of the same band. The
        // silver ring is drawn second and lies over the gold one where they cross.
        cairo_stroke_preserve(cr);
        setColor(cr, pal::outline, 0.6);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    drawGem(cr, c - 12, c - 16, 10, pal::aqua);
    sparkle(cr, c + 24, c - 22, 16, pal::white);
}

void dove(cairo_t* cr, double c) {
    cairo_move_to(cr, c - 34, c + 6);
    cairo_curve_to(cr, c - 20, c + 24, c + 14, c + 26, c + 26, c + 4);
    cairo_curve_to(cr, c + 30, c - 4, c + 34, c - 10, c + 40, c - 10);
    cairo_curve_to(cr, c + 34, c - 18, c + 24, c - 20, c + 18, c - 10);
    cairo_curve_to(cr, c + 6, c + 4, c - 14, c + 2, c - 34, c + 6);
    fillColor(cr, pal::white, true);
    strokeOutline(cr, 2.5);
    // The wing's path is left open at its root. Filling closes it, but the outline does not, so
    // the wing runs into the body without a line between them.
    cairo_move_to(cr, c - 6, c + 2);
    cairo_curve_to(cr, c - 20, c - 18, c - 10, c - 36, c + 6, c - 40);
    cairo_curve_to(cr, c + 4, c - 24, c + 10, c - 10, c + 8, c + 2);
    fillColor(cr, pal::snow, true);
    strokeOutline(cr, 2.5);
    cairo_arc(cr, c + 24, c - 11, 2, 0, 2 * M_PI);
    fillColor(cr, pal::pupil);
    cairo_move_to(cr, c + 39, c - 11);
    cairo_line_to(cr, c + 45, c - 9);
    cairo_line_to(cr, c + 39, c - 7);
    fillColor(cr, pal::gold);
    drawLeaf(cr, c + 40, c - 4, 12, 40);
}

void bouquet(cairo_t* cr, double c) {
    cairo_move_to(cr, c - 10, c + 8);
    cairo_line_to(cr, c + 10, c + 8);
    cairo_line_to(cr, c + 4, c + 42);
    cairo_line_to(cr, c - 4, c + 42);
    cairo_close_path(cr);
    fillColor(cr, pal::leaf, true);
    strokeOutline(cr, 2);
    drawLeaf(cr, c - 22, c + 2, 16, 200);
    // An angle of -20 mirrors the other leaf's 200 about the vertical (180 + 20). Both leaves are
    // drawn before the roses so the flowers overlap them.
    drawLeaf(cr, c + 22, c + 2, 16, -20);
    const Pt at[] = {{-16, -6}, {16, -6}, {0, -18}, {0, 4}, {-10, -26}, {12, -26}};
    const Rgb cols[] = {pal::pink, pal::lilac, pal::white, pal::pinkHot, pal::peach, pal::pink};
    // Positions and colours are matched by index, and the order is also the paint order, so later
    // roses cover earlier ones.
    for (int i = 0; i < 6; ++i) drawRose(cr, c + at[i].x, c + at[i].y, 12, cols[i]);
    ellipsePath(cr, c, c + 16, 8, 5);  // ribbon round the stems
    fillColor(cr, pal::pinkPale, true);
    strokeOutline(cr, 2);
}

void bell(cairo_t* cr, double c) {
    cairo_move_to(cr, c - 30, c + 22);
    cairo_curve_to(cr, c - 22, c + 14, c - 24, c - 30, c, c - 30);
    cairo_curve_to(cr, c + 24, c - 30, c + 22, c + 14, c + 30, c + 22);
    cairo_close_path(cr);
    fillLinear(cr, c - 30, 0, c + 30, 0, pal::goldPale, pal::goldDeep, true);
    strokeOutline(cr, 2.5);
    cairo_arc(cr, c, c + 26, 6, 0, 2 * M_PI);
    fillColor(cr, pal::gold, true);
    strokeOutline(cr, 2);
    drawHeart(cr, c, c - 36, 16, pal::pinkHot);
    ellipsePath(cr, c - 12, c - 10, 4, 12);
    fillColor(cr, pal::white, false, 0.6);
}

void loveLetter(cairo_t* cr, double c) {
    roundedRect(cr, c - 34, c - 22, 68, 46, 6);
    fillColor(cr, pal::white, true);
    strokeOutline(cr, 2.5);
    // The flap is an open V and is only stroked; the heart painted afterwards seals its point at c
    // + 6.
    cairo_move_to(cr, c - 34, c - 20);
    cairo_line_to(cr, c, c + 6);
    cairo_line_to(cr, c + 34, c - 20);
    setColor(cr, pal::outline, 0.7);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    drawHeart(cr, c, c + 4, 22, pal::rose);
}

void tiara(cairo_t* cr, double c) {
    cairo_move_to(cr, c - 38, c + 18);
    cairo_line_to(cr, c - 30, c - 6);
    cairo_line_to(cr, c - 16, c + 6);
    cairo_line_to(cr, c, c - 24);
    cairo_line_to(cr, c + 16, c + 6);
    cairo_line_to(cr, c + 30, c - 6);
    cairo_line_to(cr, c + 38, c + 18);
    // The lower edge bows upwards: it starts and ends at c + 18 and rises to c + 12 in the middle.
    // The pearls below sit 2 above the three peaks, so moving a peak means moving its pearl.
    cairo_curve_to(cr, c + 10, c + 10, c - 10, c + 10, c - 38, c + 18);
    fillLinear(cr, 0, c - 24, 0, c + 18, pal::silver, pal::white, true);
    strokeOutline(cr, 2.5);
    drawGem(cr, c, c - 2, 8, pal::pinkHot);
    drawPearl(cr, c - 30, c - 8, 4);
    drawPearl(cr, c + 30, c - 8, 4);
    drawPearl(cr, c, c - 26, 4.5);
}

void swan(cairo_t* cr, double c) {
    cairo_move_to(cr, c - 36, c + 2);
    cairo_curve_to(cr, c - 30, c + 30, c + 24, c + 32, c + 34, c + 10);
    cairo_curve_to(cr, c + 16, c + 14, c + 6, c + 4, c + 6, c - 10);
    cairo_curve_to(cr, c + 6, c - 26, c + 18, c - 34, c + 10, c - 38);
    cairo_curve_to(cr, c - 2, c - 42, c - 10, c - 30, c - 6, c - 18);
    cairo_curve_to(cr, c - 2, c - 6, c - 10, c + 4, c - 36, c + 2);
    fillColor(cr, pal::white, true);
    strokeOutline(cr, 2.5);
    cairo_move_to(cr, c + 12, c - 36);
    cairo_line_to(cr, c + 22, c - 32);
    cairo_line_to(cr, c + 12, c - 30);
    fillColor(cr, pal::coral);
    cairo_arc(cr, c + 6, c - 34, 2, 0, 2 * M_PI);
    fillColor(cr, pal::pupil);
    for (int i = 0; i < 3; ++i) {
        // Each wave is 12 long and starts 12 after the one before, so the three join into a single
        // ripple.
        cairo_move_to(cr, c - 40 + i * 12, c + 38);
        cairo_curve_to(cr, c - 36 + i * 12, c + 34, c - 32 + i * 12, c + 42, c - 28 + i * 12,
                       c + 38);
    }
    setColor(cr, pal::sky);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void heartLock(cairo_t* cr, double c) {
    // Only the upper half circle is needed for the shackle. It comes before the heart so that the
    // heart is painted over its ends.
    cairo_arc(cr, c, c - 12, 16, M_PI, 2 * M_PI);
    setColor(cr, pal::silver);
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    strokeOutline(cr, 1.5);
    drawHeart(cr, c, c + 12, 56, pal::pinkHot);
    cairo_arc(cr, c, c + 6, 4.5, 0, 2 * M_PI);
    fillColor(cr, pal::plum);
    cairo_rectangle(cr, c - 2, c + 6, 4, 10);
    fillColor(cr, pal::plum);
}

// Category 1 selects the first set and any other value the second. In both, sticker 10 is handled
// by the default case, so a number outside 1 to 10 would quietly draw that sticker.
void drawClipArt(cairo_t* cr, int category, int d) {
    const double c = kClipSize / 2.0;
    if (category == 1) {
        switch (d) {
            case 1: drawHeart(cr, c, c + 2, 74, pal::pinkHot); sparkle(cr, c - 18, c - 14, 16); break;
            case 2: drawStar(cr, c, c + 3, 40, pal::gold); sparkle(cr, c + 26, c - 28, 14); break;
            case 3: rainbow(cr, c); break;
            case 4: butterfly(cr, c, pal::lavender); break;
            case 5: bow(cr, c, pal::pink); break;
            case 6: drawFlower(cr, c, c, 36, 6, pal::pink, pal::gold); break;
            case 7: cupcake(cr, c); break;
            case 8: balloon(cr, c, pal::sky); break;
            case 9: moon(cr, c); break;
            default: butterfly(cr, c, pal::mint); break;
        }
        return;
    }
    switch (d) {
        case 1: weddingCake(cr, c); break;
        case 2: rings(cr, c); break;
        case 3: dove(cr, c); break;
        case 4: bouquet(cr, c); break;
        case 5: bell(cr, c); break;
        case 6: loveLetter(cr, c); break;
        case 7: tiara(cr, c); break;
        case 8: swan(cr, c); break;
        case 9: heartLock(cr, c); break;
        default: drawRose(cr, c, c, 34, pal::rose); break;
    }
}

void addCanvasAssets(AssetList& out) {
    out.push_back({"Background_Drawing.png", 768, 1024, "canvas", drawPaper});
    // The size is given twice, once for the picture and once for the drawing call, and the two
    // must be changed together. The same goes for the strip backing and both rings.
    out.push_back({"Mainpanel.png", 640, 112, "canvas",
                   [](cairo_t* cr) { drawMainPanel(cr, 640, 112); }});
    out.push_back({"panel_down.png", 640, 100, "canvas",
                   [](cairo_t* cr) { drawStripBacking(cr, 640, 100); }});
    // The counter starts at 1 because it forms the file name and is also the number the drawing
    // function expects. The lambdas capture it by value, since a reference would dangle once the
    // loop ends.
    for (int d = 1; d <= 5; ++d)
        out.push_back({"Mainpanel_" + std::to_string(d) + "_paint.png", kCategorySize,
                       kCategorySize, "canvas", [d](cairo_t* cr) { drawCategoryButton(cr, d); }});
    for (int d = 1; d <= 12; ++d)
        out.push_back({"Main_Brush_" + std::to_string(d) + ".png", kBrushSize, kBrushSize,
                       "canvas", [d](cairo_t* cr) { drawBrush(cr, d); }});
    out.push_back({"pencil-icon01.png", kPencilW, kPencilH, "canvas", drawPencilTinted});
    out.push_back({"pencil-icon02.png", kPencilW, kPencilH, "canvas", drawPencilOverlay});
    out.push_back({"eraser.png", kPencilW, kPencilH, "canvas", drawEraser});
    out.push_back({"multicolor.png", kPencilW, kPencilH, "canvas", drawRainbowPencil});
    // The ring's picture is 10 larger than the item each way, which gives 5 on every side when the
    // two share a centre.
    out.push_back({"canvas_chosen_ring.png", kPencilW + 10, kPencilH + 10, "canvas",
                   [](cairo_t* cr) { drawChosenRing(cr, kPencilW + 10, kPencilH + 10); }});
    out.push_back({"canvas_chosen_brush_ring.png", kBrushSize + 10, kBrushSize + 10, "canvas",
                   [](cairo_t* cr) { drawChosenRing(cr, kBrushSize + 10, kBrushSize + 10); }});
    for (int cat = 1; cat <= 2; ++cat)
        for (int d = 1; d <= 10; ++d)
            out.push_back({"Category" + std::to_string(cat) + "_Clip_Art_" + std::to_string(d) +
                               ".png",
                           kClipSize, kClipSize, "canvas",
                           [cat, d](cairo_t* cr) { drawClipArt(cr, cat, d); }});
}

// Constructing this object hands addCanvasAssets to the Registrar. Nothing else here refers to the
// function, so without this line none of these pictures would be registered.
Registrar reg(addCanvasAssets);

}  // namespace
