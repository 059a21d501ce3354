/*
 * Draws the makeup tools as stacks of separate pictures, so that the coloured parts can be tinted
 * apart from cases and handles. One table lists each tool's canvas size and its layers from bottom
 * to top, and both outputs read it. Exporting writes each layer as its own picture in neutral
 * paint; the swatch drawing stacks a tool's layers on one canvas in a given colour. Layers of a
 * tool share one coordinate system, so parts that touch repeat each other's numbers and have to be
 * changed together.
 */
#include "scenes/makeup_tools.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "kit/Draw.h"

namespace art::dress {

namespace {

constexpr Rgb kPaint = pal::greyLight;  // pigment layers, for the game's tint
constexpr Rgb kCase = pal::silver;
constexpr Rgb kLine = pal::outline;

using LayerFn = void (*)(cairo_t*, Rgb);

// pigment matters just for swatches: it selects the caller's colour over the neutral one. Layers
// marked false ignore their colour argument, so a new layer that uses it must be marked true.
struct Layer {
    const char* name;
    LayerFn draw;
    bool pigment;
};

// w and h are the canvas of every layer of the tool, which is what keeps the exported pictures
// aligned when stacked.
struct Tool {
    const char* id;
    int w, h;
    std::vector<Layer> layers;  // bottom to top as the game stacks them
};

// Fills and outlines the path the caller has just built, then leaves none. x0 and x1 should be the
// sides of that path, as the light runs from left to right between them: the mascara tube spans 22
// to 22 + 34 = 56.
void shaded(cairo_t* cr, double x0, double x1, Rgb c) {
    fillLinear(cr, x0, 0, x1, 0, lighter(c, 0.5), c, true);
    strokeOutline(cr, 2.5, kLine, 0.85);
}

// ---- blush compact (130 x 130) ----
void blushCase(cairo_t* cr, Rgb) {
    cairo_arc(cr, 65, 70, 54, 0, 2 * M_PI);
    fillLinear(cr, 0, 16, 0, 124, pal::white, kCase, true);
    strokeOutline(cr, 3, kLine, 0.85);
}
// Shares its centre with the case; radius 42 inside 54 leaves a rim of 12.
void blushPowder(cairo_t* cr, Rgb paint) {
    cairo_arc(cr, 65, 70, 42, 0, 2 * M_PI);
    fillRadial(cr, 55, 58, 48, lighter(paint, 0.6), paint, true);
    strokeOutline(cr, 2, kLine, 0.5);
    for (int i = 0; i < 3; ++i) {  // pressed-powder pattern
        cairo_arc(cr, 65, 70, 12 + i * 10, M_PI * 1.1, M_PI * 1.6);
        setColor(cr, pal::white, 0.45);
        cairo_set_line_width(cr, 2);
        // Stroking inside the loop ends each arc's path; otherwise cairo would join it to the next
        // arc with a straight line.
        cairo_stroke(cr);
    }
}
void blushBrush(cairo_t* cr, Rgb) {
    cairo_save(cr);
    // The origin is where bristles meet handle, with the bristles towards negative y. After the
    // turn their tip, 36 away, lands near (62, 67), close to the middle of the powder, and the
    // handle points to the lower right.
    cairo_translate(cr, 88, 92);
    cairo_rotate(cr, -0.8);
    roundedRect(cr, -5, 0, 10, 38, 5);
    fillColor(cr, pal::wood, true);
    strokeOutline(cr, 2, kLine, 0.85);
    cairo_move_to(cr, -8, 2);
    cairo_curve_to(cr, -14, -20, -6, -34, 0, -36);
    cairo_curve_to(cr, 6, -34, 14, -20, 8, 2);
    cairo_close_path(cr);
    fillLinear(cr, 0, -36, 0, 2, pal::ivory, pal::cream, true);
    strokeOutline(cr, 2, kLine, 0.85);
    cairo_restore(cr);
}
void blushShine(cairo_t* cr, Rgb) {
    cairo_arc(cr, 65, 70, 54, M_PI * 1.1, M_PI * 1.55);
    setColor(cr, pal::white, 0.9);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    sparkle(cr, 30, 30, 20, pal::white);
}

// ---- pencils, drawn on the diagonal (140 x 140) ----
void pencilFrame(cairo_t* cr) {
    // Puts the origin at the canvas centre with the point of the pencil towards negative y; the
    // turn sends (0, -56) to about (110, 30), the upper right. The change stays in force, so
    // callers wrap it in save and restore.
    cairo_translate(cr, 70, 70);
    cairo_rotate(cr, M_PI / 4);
}
// Serves both the eyebrow pencil and the eyeliner. The barrel starts at y = -18 with half width
// 11, and both tips begin at that same height.
void pencilBody(cairo_t* cr, Rgb paint) {
    cairo_save(cr);
    pencilFrame(cr);
    roundedRect(cr, -11, -18, 22, 76, 6);
    shaded(cr, -11, 11, paint);
    cairo_rectangle(cr, -6, -14, 4, 66);
    fillColor(cr, pal::white, false, 0.5);
    cairo_restore(cr);
}
void pencilTip(cairo_t* cr, Rgb paint) {
    cairo_save(cr);
    pencilFrame(cr);
    cairo_move_to(cr, -11, -18);
    cairo_line_to(cr, 0, -56);
    cairo_line_to(cr, 11, -18);
    cairo_close_path(cr);
    fillColor(cr, pal::cream, true);
    strokeOutline(cr, 2.5, kLine, 0.85);
    // The coloured point lies on the cone's edges: at y = -42 the cone is 11 * 14 / 38, about 4,
    // wide on each side.
    cairo_move_to(cr, -4, -42);
    cairo_line_to(cr, 0, -56);
    cairo_line_to(cr, 4, -42);
    cairo_close_path(cr);
    fillColor(cr, paint, true);
    strokeOutline(cr, 1.5, kLine, 0.7);
    // Part of the tip layer, which lies above the barrel, so it can cover the barrel's rounded end
    // at y = 58.
    cairo_rectangle(cr, -11, 50, 22, 10);  // the metal end
    fillLinear(cr, -11, 0, 11, 0, pal::white, kCase, true);
    strokeOutline(cr, 2, kLine, 0.85);
    cairo_restore(cr);
}
void linerBand(cairo_t* cr, Rgb) {
    cairo_save(cr);
    pencilFrame(cr);
    cairo_rectangle(cr, -12, 8, 24, 10);
    fillLinear(cr, -12, 0, 12, 0, pal::goldPale, pal::gold, true);
    strokeOutline(cr, 2, kLine, 0.85);
    cairo_restore(cr);
}
void linerTip(cairo_t* cr, Rgb paint) {
    cairo_save(cr);
    pencilFrame(cr);
    cairo_move_to(cr, -9, -18);
    cairo_curve_to(cr, -8, -36, -2, -50, 0, -58);
    cairo_curve_to(cr, 2, -50, 8, -36, 9, -18);
    cairo_close_path(cr);
    fillColor(cr, paint, true);
    strokeOutline(cr, 2, kLine, 0.85);
    cairo_restore(cr);
}

// ---- contact lens case (130 x 130) ----
void lensCase(cairo_t* cr, Rgb) {
    roundedRect(cr, 10, 36, 110, 60, 28);
    fillLinear(cr, 0, 36, 0, 96, pal::white, kCase, true);
    strokeOutline(cr, 3, kLine, 0.85);
    for (double x : {38.0, 92.0}) {
        cairo_arc(cr, x, 66, 24, 0, 2 * M_PI);
        fillColor(cr, pal::snow, true);
        strokeOutline(cr, 2, kLine, 0.7);
    }
}
// The centres 38 and 92 repeat the wells of lensCase; radius 16 in a well of 24 leaves 8 all
// round.
void lensEyes(cairo_t* cr, Rgb paint) {
    for (double x : {38.0, 92.0}) {
        cairo_arc(cr, x, 66, 16, 0, 2 * M_PI);
        fillRadial(cr, x, 70, 16, lighter(paint, 0.5), paint, true);
        strokeOutline(cr, 1.5, kLine, 0.6);
        cairo_arc(cr, x, 66, 6, 0, 2 * M_PI);
        fillColor(cr, pal::pupil);
        cairo_arc(cr, x - 5, 61, 3.5, 0, 2 * M_PI);
        fillColor(cr, pal::white);
    }
}

// ---- mascara (110 x 140) ----
void mascaraTube(cairo_t* cr, Rgb paint) {
    roundedRect(cr, 22, 50, 34, 82, 12);
    shaded(cr, 22, 56, paint);
    cairo_rectangle(cr, 28, 56, 5, 70);
    fillColor(cr, pal::white, false, 0.5);
}
void mascaraWand(cairo_t* cr, Rgb) {
    cairo_save(cr);
    cairo_translate(cr, 70, 70);
    cairo_rotate(cr, 0.35);
    roundedRect(cr, -13, 10, 26, 56, 8);  // cap
    fillLinear(cr, -13, 0, 13, 0, pal::white, kCase, true);
    strokeOutline(cr, 2.5, kLine, 0.85);
    cairo_rectangle(cr, -2, -40, 4, 52);
    fillColor(cr, kCase, true);
    strokeOutline(cr, 1.5, kLine, 0.7);
    roundedRect(cr, -8, -64, 16, 28, 7);
    fillColor(cr, pal::pupil, true);
    // The bristle lines reach 11 to each side of a head only 8 wide, so 3 show beyond it. Each
    // move_to starts a new piece, which lets a single stroke draw all seven.
    for (int i = 0; i < 7; ++i) {
        cairo_move_to(cr, -11, -61 + i * 4);
        cairo_line_to(cr, 11, -61 + i * 4);
    }
    setColor(cr, pal::pupil);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// ---- eyeshadow palette (140 x 140) ----
void shadowLid(cairo_t* cr, Rgb) {
    roundedRect(cr, 14, 8, 112, 58, 12);
    fillLinear(cr, 0, 8, 0, 66, pal::white, kCase, true);
    strokeOutline(cr, 3, kLine, 0.85);
    roundedRect(cr, 24, 16, 92, 42, 8);  // mirror
    fillLinear(cr, 24, 16, 116, 58, hex(0xeaf6ff), pal::sky, true);
    strokeOutline(cr, 1.5, kLine, 0.5);
    cairo_move_to(cr, 40, 50);
    cairo_line_to(cr, 60, 22);
    setColor(cr, pal::white, 0.8);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}
// Starts at y = 62 while the lid ends at 66; the overlap of 4 hides the seam.
void shadowBase(cairo_t* cr, Rgb) {
    roundedRect(cr, 10, 62, 120, 66, 14);
    fillLinear(cr, 0, 62, 0, 128, pal::white, kCase, true);
    strokeOutline(cr, 3, kLine, 0.85);
}
void shadowPowder(cairo_t* cr, Rgb paint) {
    for (int i = 0; i < 2; ++i) {
        roundedRect(cr, 22 + i * 50, 72, 44, 44, 10);
        fillRadial(cr, 36 + i * 50, 84, 40, lighter(paint, 0.55), paint, true);
        strokeOutline(cr, 2, kLine, 0.55);
    }
}
void shadowStick(cairo_t* cr, Rgb) {
    cairo_save(cr);
    cairo_translate(cr, 104, 100);
    cairo_rotate(cr, -0.9);
    roundedRect(cr, -3.5, -4, 7, 44, 3.5);
    fillColor(cr, pal::pinkHot, true);
    strokeOutline(cr, 2, kLine, 0.85);
    cairo_restore(cr);
}
// Repeats the placement and turn of shadowStick, because the sponge takes the pigment and the
// stick keeps its pink. It reaches down to y = 2 and so covers the stick's end at -4.
void shadowSponge(cairo_t* cr, Rgb paint) {
    cairo_save(cr);
    cairo_translate(cr, 104, 100);
    cairo_rotate(cr, -0.9);
    ellipsePath(cr, 0, -12, 8, 14);
    fillColor(cr, paint, true);
    strokeOutline(cr, 2, kLine, 0.85);
    cairo_restore(cr);
}

// ---- lipstick (90 x 140) ----
void lipCase(cairo_t* cr, Rgb) {
    roundedRect(cr, 20, 72, 50, 62, 8);
    fillLinear(cr, 20, 0, 70, 0, pal::goldPale, pal::goldDeep, true);
    strokeOutline(cr, 2.5, kLine, 0.85);
    cairo_rectangle(cr, 24, 60, 42, 16);
    fillLinear(cr, 24, 0, 66, 0, pal::white, kCase, true);
    strokeOutline(cr, 2, kLine, 0.85);
    cairo_rectangle(cr, 28, 80, 5, 48);
    fillColor(cr, pal::white, false, 0.5);
}
// Only builds the path, so that it can serve as a fill and as a clip.
void bulletPath(cairo_t* cr) {
    cairo_move_to(cr, 29, 62);
    cairo_line_to(cr, 29, 28);
    cairo_curve_to(cr, 29, 16, 50, 6, 61, 10);
    cairo_line_to(cr, 61, 62);
    cairo_close_path(cr);
}
void lipBullet(cairo_t* cr, Rgb paint) {
    bulletPath(cr);
    shaded(cr, 29, 61, paint);
    cairo_rectangle(cr, 34, 26, 5, 32);
    fillColor(cr, pal::white, false, 0.55);
}
void lipBulletStar(cairo_t* cr, Rgb paint) {
    lipBullet(cr, paint);
    cairo_save(cr);
    // lipBullet has used up its path, so it is built again here as a clip that trims stars at the
    // slanted top. The sparkle at x = 66 lies beyond the bullet's edge at 61 and has to wait for
    // the restore.
    bulletPath(cr);
    cairo_clip(cr);
    const double at[][2] = {{40, 22}, {52, 36}, {38, 48}, {55, 54}, {46, 16}};
    for (auto& p : at) drawStar(cr, p[0], p[1], 4.5, pal::white, false);
    cairo_restore(cr);
    sparkle(cr, 66, 12, 18, pal::white);
}

// Built on the first call and kept until the program ends, so pointers into it stay valid. Order
// within a tool is drawing order.
const std::vector<Tool>& tools() {
    static const std::vector<Tool> list = {
        {"blush", 130, 130,
         {{"blush_btn_gray.png", blushCase, false}, {"blush_btn_gray2.png", blushPowder, true},
          {"blush_brush.png", blushBrush, false}, {"blush_btn_gray3.png", blushShine, false}}},
        {"eyebrow", 140, 140,
         {{"eyebrow_bottom.png", pencilBody, true}, {"eyebrow_top.png", pencilTip, true}}},
        {"eyes", 130, 130,
         {{"eyeball_box.png", lensCase, false}, {"eyeball_btn.png", lensEyes, true}}},
        {"eyelash", 110, 140,
         {{"eyelash_stick.png", mascaraTube, true}, {"eyelash_brush.png", mascaraWand, false}}},
        {"eyeliner", 140, 140,
         {{"eyeliner_bottm.png", pencilBody, true}, {"eyeliner_middle.png", linerBand, false},
          {"eyeliner_top.png", linerTip, true}}},
        {"eyeshadow", 140, 140,
         {{"eyeshade_back.png", shadowLid, false}, {"eyeshade_box.png", shadowBase, false},
          {"eyeshade_frnt.png", shadowPowder, true},
          {"eyeshade_brush_stick.png", shadowStick, false},
          {"eyeshade_brush_grey.png", shadowSponge, true}}},
        {"lipstick", 90, 140,
         {{"lipsstick_bottom.png", lipCase, false}, {"lipsstik_top.png", lipBullet, true}}},
        {"glitter", 90, 140, {{"lipsstik_top_star.png", lipBulletStar, true}}},
    };
    return list;
}

const Tool* findTool(const char* id) {
    for (const Tool& t : tools())
        if (std::strcmp(t.id, id) == 0) return &t;
    return nullptr;
}

}  // namespace

// An unknown id gives 100 x 100, which keeps callers that divide by the size away from zero.
void toolSize(const char* tool, double& w, double& h) {
    const Tool* t = findTool(tool);
    w = t ? t->w : 100;
    h = t ? t->h : 100;
}

void drawToolSwatch(cairo_t* cr, const char* tool, Rgb paint) {
    const Tool* t = findTool(tool);
    if (!t) return;
    // The glitter entry holds just the starred bullet, so the lipstick's case is drawn under it
    // here; both use a 90 x 140 canvas and line up.
    if (std::strcmp(tool, "glitter") == 0) lipCase(cr, paint);
    for (const Layer& l : t->layers) l.draw(cr, l.pigment ? paint : kPaint);
}

void addToolAssets(AssetList& out) {
    for (const Tool& t : tools())
        for (const Layer& l : t.layers) {
            // The painter keeps a copy of the function pointer, not a reference to the loop's
            // layer. All layers get the neutral paint, whatever their pigment flag.
            LayerFn fn = l.draw;
            out.push_back({l.name, t.w, t.h, "makeup", [fn](cairo_t* cr) { fn(cr, kPaint); }});
        }
}

}  // namespace art::dress
