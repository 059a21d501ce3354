// The shell: the splash screen and its play button, the main menu's background, play button
// and settings column, the activity frame's back ("menu.png") and next ("level_next.png")
// buttons, and the two invisible drop zones "Icon.png" and "Icon-72.png".
//
// Placement: splash play button at design (398, 177); main menu play button at (94, 55); the
// settings button at (70, 785) shown at 0.7 scale, its three items fanning out below it; the
// frame buttons at (80, 940) and (700, 940).
#include <cmath>
#include <string>

#include "kit/Asset.h"
#include "kit/Bride.h"
#include "kit/Draw.h"
#include "kit/Text.h"

namespace {

using namespace art;

constexpr double kPi = 3.14159265358979323846;
// Cairo takes angles in radians, and because y grows downwards they turn clockwise on screen: 0
// points right and 90 points down.
double rad(double deg) { return deg * kPi / 180.0; }
// Both the canvas size in addShellAssets and the geometry in drawPanelButton come from this
// number, so the disc keeps fitting its picture when it changes.
constexpr int kPanelButton = 120;  // shown at 0.7: 84 points, a comfortable finger target
constexpr int kFrameButton = 110;

void sky(cairo_t* cr, Rgb top, Rgb bottom) {
    cairo_rectangle(cr, 0, 0, kScreenW, kScreenH);
    fillLinear(cr, 0, 0, 0, kScreenH, top, bottom);
}

// Builds one puff from five circles given in units of s as x offset, y offset and radius. For
// cloud(cr, 130, 190, 70) the first circle lies at 130 - 63 = 67 and 190 + 7 = 197, with radius
// 31.5.
void cloud(cairo_t* cr, double cx, double cy, double s) {
    static const double bumps[][3] = {{-0.9, 0.1, 0.45}, {-0.35, -0.25, 0.6}, {0.3, -0.3, 0.55},
                                      {0.85, 0.05, 0.45}, {0, 0.15, 0.6}};
    // Without a new sub-path per circle, cairo would join the end of one arc to the start of the
    // next with a straight line.
    for (const auto& b : bumps) cairo_new_sub_path(cr), cairo_arc(cr, cx + b[0] * s, cy + b[1] * s, b[2] * s, 0, 2 * kPi);
    setColor(cr, pal::white, 0.85);
    // One fill covers the whole union, so the 0.85 opacity does not build up where circles
    // overlap.
    cairo_fill(cr);
}

// Starting with the first, every third piece is a sparkle and the others are hearts: a count of 40
// gives 14 sparkles and 26 hearts. Only hearts draw a colour from the generator, so changing that
// rule also shifts the pieces that follow.
void confettiHearts(cairo_t* cr, const std::string& seed, int count, double y0, double y1) {
    Rng rng(seed);
    static const Rgb cols[] = {pal::pink, pal::pinkHot, pal::lilac, pal::gold, pal::white};
    for (int i = 0; i < count; ++i) {
        double x = rng.range(10, 758), y = rng.range(y0, y1), s = rng.range(14, 30);
        if (i % 3 == 0) sparkle(cr, x, y, s, pal::white, 0.9);
        else drawHeart(cr, x, y, s, cols[rng.nextU() % 5], false);
    }
}

void rings(cairo_t* cr, double cx, double cy, double r) {
    // The right ring is painted second and therefore covers the left one where they cross.
    for (int s : {-1, 1}) {
        cairo_new_path(cr);
        cairo_arc(cr, cx + s * r * 0.45, cy, r, 0, 2 * kPi);
        cairo_set_line_width(cr, r * 0.28);
        setColor(cr, pal::goldDeep);
        // Keeps the circle for the narrower gold stroke, which leaves a dark edge of (0.28 - 0.18)
        // / 2 = 0.05 r on both sides of the band.
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, r * 0.18);
        setColor(cr, pal::gold);
        cairo_stroke(cr);
        cairo_new_path(cr);
        // A short highlight on the upper left of the band, since 200 to 260 degrees lies between
        // left and straight up.
        cairo_arc(cr, cx + s * r * 0.45, cy, r, rad(200), rad(260));
        cairo_set_line_width(cr, r * 0.07);
        setColor(cr, pal::goldPale);
        cairo_stroke(cr);
    }
    // The left band's outer edge is 1.14 r above its centre, so a gem centred at 1.12 r sits right
    // on it.
    drawGem(cr, cx - r * 0.45, cy - r * 1.12, r * 0.35, pal::aqua);
}

// All offsets are multiples of size, so the ornaments keep their place beside the word at any
// scale. At size 120 around (384, 230) the rings land at (630, 164) and the sparkle at (156, 182).
void logo(cairo_t* cr, double cx, double cy, double size) {
    TextStyle st;
    st.top = pal::pinkHot;
    st.bottom = pal::raspberry;
    st.rimWidth = 0.16;
    drawFancyText(cr, Font::Script, "Brindelle", size, cx, cy, st);
    rings(cr, cx + size * 2.05, cy - size * 0.55, size * 0.22);
    sparkle(cr, cx - size * 1.9, cy - size * 0.4, size * 0.4);
}

// A bride's portrait inside a heart-shaped locket.
void heartLocket(cairo_t* cr, int n, double cx, double cy, double size) {
    softShadowEllipse(cr, cx, cy + size * 0.12, size * 0.55, size * 0.5, 0.3);
    heartPath(cr, cx, cy, size);
    fillLinear(cr, 0, cy - size / 2, 0, cy + size / 2, pal::goldPale, pal::goldDeep);
    double in = size * 0.86;
    cairo_save(cr);
    heartPath(cr, cx, cy + size * 0.02, in);
    // Limits the portrait to the inner heart, and keeps that heart as the path for the background
    // fill on the next line.
    cairo_clip_preserve(cr);
    fillLinear(cr, 0, cy - in / 2, 0, cy + in / 2, pal::pinkPale, pal::lilac);
    const BrideLook& look = brideLook(n);
    // The portrait shrinks with the locket: size 320 gives a factor of about 0.62, size 150 about
    // 0.29.
    FaceFrame f{cx, cy + size * 0.02, size / 520};
    // The portrait is layered from back to front: rear hair, shoulders, face, features, then the
    // hair that falls over the face.
    drawHairMass(cr, look.style, look.hair, look.hairShade, f, HairLayer::Back);
    drawShoulders(cr, look, f);
    drawFace(cr, look, f);
    drawFeatures(cr, look, f);
    drawHairMass(cr, look.style, look.hair, look.hairShade, f, HairLayer::Front);
    // Ends the clip before the outlines; inside it the outer half of the inner heart's stroke
    // would be cut away.
    cairo_restore(cr);
    heartPath(cr, cx, cy + size * 0.02, in);
    strokeOutline(cr, size * 0.015, pal::bronze, 0.7);
    heartPath(cr, cx, cy, size);
    strokeOutline(cr, size * 0.02, pal::bronze, 0.9);
}

// ---- splash -----------------------------------------------------------------------------------

void drawSplash(cairo_t* cr) {
    sky(cr, hex(0xffd9ea), hex(0xe6d4ff));
    glow(cr, 384, 430, 460, pal::white, 0.8);
    cloud(cr, 130, 190, 70);
    cloud(cr, 640, 130, 60);
    cloud(cr, 600, 620, 50);
    // Rays behind the lockets.
    for (int i = 0; i < 18; ++i) {
        // Rays start 20 degrees apart and are 0.16 radians, about 9 degrees, wide. They fan out
        // from the centre of the middle locket, and at 700 long they end beyond the farthest
        // canvas corner, about 646 away.
        double a = i * kPi / 9;
        cairo_new_path(cr);
        cairo_move_to(cr, 384, 520);
        cairo_line_to(cr, 384 + 700 * std::cos(a - 0.08), 520 + 700 * std::sin(a - 0.08));
        cairo_line_to(cr, 384 + 700 * std::cos(a + 0.08), 520 + 700 * std::sin(a + 0.08));
        cairo_close_path(cr);
        setColor(cr, pal::white, 0.22);
        cairo_fill(cr);
    }
    confettiHearts(cr, "splash", 40, 20, 1000);
    logo(cr, 384, 230, 120);
    heartLocket(cr, 2, 200, 560, 250);
    heartLocket(cr, 3, 568, 560, 250);
    // The larger middle locket comes last so that it overlaps its two neighbours.
    heartLocket(cr, 1, 384, 520, 320);
    // Flower garland under the lockets.
    cairo_new_path(cr);
    cairo_move_to(cr, 40, 720);
    cairo_curve_to(cr, 250, 800, 520, 800, 728, 720);
    strokeOutline(cr, 6, pal::leaf);
    for (int i = 0; i <= 12; ++i) {
        // The height repeats the stem's curve: 80 * 4 * 0.75 = 240 equals the Bezier's 3 * 80, so
        // t = 0.5 gives 780 in both. Changing the control points above means changing this formula
        // too.
        double t = i / 12.0, x = 40 + 688 * t, y = 720 + 80 * 4 * t * (1 - t) * 0.75;
        if (i % 2) drawRose(cr, x, y, 18, pal::pink);
        else drawFlower(cr, x, y, 20, 5, pal::white, pal::gold, i * 13);
    }
}

void drawBigPlay(cairo_t* cr, double w, double h) {
    // The margin of 10 leaves room for the glow, whose radius r + 10 just touches the edge: on a
    // 200 canvas r is 90.
    double r = std::min(w, h) / 2 - 10;
    glow(cr, w / 2, h / 2, r + 10, pal::white, 0.7);
    glossyButton(cr, w / 2, h / 2, r, pal::pinkHot);
    playGlyph(cr, w / 2 + r * 0.1, h / 2, r * 0.9);
    sparkle(cr, w / 2 + r * 0.7, h / 2 - r * 0.7, r * 0.45);
}

// ---- main menu ---------------------------------------------------------------------------------

void drawMainBg(cairo_t* cr) {
    sky(cr, hex(0xbfe4ff), hex(0xffe0ef));
    glow(cr, 500, 300, 380, pal::white, 0.8);
    cloud(cr, 560, 120, 64);
    cloud(cr, 690, 260, 44);
    cloud(cr, 300, 90, 48);
    // Rolling garden hills.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 760);
    cairo_curve_to(cr, 200, 690, 420, 740, 768, 680);
    cairo_line_to(cr, 768, 1024);
    cairo_line_to(cr, 0, 1024);
    cairo_close_path(cr);
    fillLinear(cr, 0, 680, 0, 1024, hex(0xc8efc0), hex(0x8fd08a));
    // A white wedding gazebo with a pink dome.
    double gx = 470, base = 760;
    cairo_rectangle(cr, gx - 210, base - 20, 420, 30);
    fillLinear(cr, 0, base - 20, 0, base + 10, pal::white, pal::silver, true);
    strokeOutline(cr, 3, pal::outlineSoft);
    for (int i = 0; i < 5; ++i) {
        // Five columns at x 290 to 650, standing on the floor slab: each spans base - 340 to base
        // - 20, the slab's top.
        double x = gx - 180 + i * 90;
        cairo_rectangle(cr, x - 12, base - 340, 24, 320);
        fillLinear(cr, x - 12, 0, x + 12, 0, pal::white, pal::pearl, true);
        strokeOutline(cr, 2.5, pal::outlineSoft);
    }
    cairo_new_path(cr);
    // The dome starts 10 below the column tops and is painted after them, so it hides their upper
    // ends.
    cairo_move_to(cr, gx - 230, base - 330);
    cairo_curve_to(cr, gx - 200, base - 520, gx + 200, base - 520, gx + 230, base - 330);
    cairo_close_path(cr);
    fillLinear(cr, 0, base - 480, 0, base - 330, pal::pink, pal::pinkHot, true);
    strokeOutline(cr, 3.5, pal::raspberry, 0.8);
    scallopEdge(cr, gx - 230, gx + 230, base - 332, 14.4, pal::pinkHot);
    drawHeart(cr, gx, base - 500, 40, pal::gold);
    // Garlands across the columns.
    for (int i = 0; i < 4; ++i) {
        // One garland for each of the four gaps between columns. The curve's lowest point is at
        // base - 262.5, which is where the rose hangs.
        double x0 = gx - 180 + i * 90, x1 = x0 + 90;
        cairo_new_path(cr);
        cairo_move_to(cr, x0, base - 300);
        cairo_curve_to(cr, x0 + 20, base - 250, x1 - 20, base - 250, x1, base - 300);
        strokeOutline(cr, 4, pal::leaf);
        drawRose(cr, (x0 + x1) / 2, base - 263, 12, pal::pink);
    }
    // The three brides' lockets hang in the gazebo.
    heartLocket(cr, 1, gx - 130, base - 150, 150);
    heartLocket(cr, 2, gx + 5, base - 175, 160);
    heartLocket(cr, 3, gx + 140, base - 150, 150);
    // Rose bushes and a path.
    for (int i = 0; i < 9; ++i) {
        double x = 30 + i * 90.0, y = 900 + (i % 2) * 40;
        // The arc starts no new path, so it counts on the drawing before it having left none;
        // otherwise a line would join the two.
        cairo_arc(cr, x, y, 48, 0, 2 * kPi);
        fillRadial(cr, x - 10, y - 16, 60, hex(0x9fdc8f), hex(0x5fae5a));
        for (int k = 0; k < 3; ++k) drawRose(cr, x - 22 + k * 22, y - 14 + (k % 2) * 18, 11, k % 2 ? pal::pinkHot : pal::pink);
    }
    logo(cr, 470, 120, 96);
    // Painted last, so the confetti also falls over the gazebo and the lockets.
    confettiHearts(cr, "mainbg", 24, 140, 640);
}

void drawMenuPlay(cairo_t* cr) {
    // The corner radius 41 is half the height of 82, which turns the ends into half circles.
    glossyPanel(cr, 8, 8, 154, 82, 41, pal::pinkHot);
    playGlyph(cr, 85, 48, 46);
    sparkle(cr, 140, 18, 20);
}

// ---- settings column ----------------------------------------------------------------------------

enum PanelKind { Settings, SoundOn, SoundOff, Share, Third };

void drawPanelButton(cairo_t* cr, PanelKind k) {
    // With the 120 canvas c is 60 and r is 52. The disc is centred 2 higher, leaving 6 free above
    // and 10 below.
    double c = kPanelButton / 2.0, r = c - 8;
    Rgb base = k == Settings ? pal::violet : k == Third ? pal::goldDeep : pal::pinkHot;
    glossyButton(cr, c, c - 2, r, base);
    double g = r * 1.05;
    // There is no default case, so a new kind needs a case here, or its button shows a pink disc
    // without a glyph.
    switch (k) {
    case Settings: gearGlyph(cr, c, c - 2, g); break;
    case SoundOn: speakerGlyph(cr, c, c - 2, g, true); break;
    case SoundOff: speakerGlyph(cr, c, c - 2, g, false); break;
    case Share: shareGlyph(cr, c, c - 2, g); break;
    case Third: drawStar(cr, c, c - 2, r * 0.55, pal::white); break;
    }
}

// ---- frame buttons -------------------------------------------------------------------------------

void drawFrameButton(cairo_t* cr, bool next) {
    // The 110 canvas gives c = 55 and r = 46, again raised by 2: 7 free above and 11 below.
    double c = kFrameButton / 2.0, r = c - 9;
    glossyButton(cr, c, c - 2, r, next ? hex(0x5ccf8a) : pal::pinkHot);
    if (next) arrowGlyph(cr, c + 2, c - 2, r * 1.1, true);
    else menuGlyph(cr, c, c - 2, r * 0.95);
    sparkle(cr, c + r * 0.72, c - r * 0.72, r * 0.4);
}

void drawNothing(cairo_t*) {}

// Lists name, width, height, group and draw callback for each picture. The draw functions use
// fixed coordinates, so the sizes here must agree with theirs.
void addShellAssets(AssetList& out) {
    out.push_back({"splash_pellorin_portarit.png", 768, 1024, "shell", drawSplash});
    // The callback receives only the cairo context, so a lambda supplies the extra arguments; the
    // 200 has to match the canvas size.
    out.push_back({"play_portrait.png", 200, 200, "shell", [](cairo_t* cr) { drawBigPlay(cr, 200, 200); }});
    out.push_back({"mainbg.png", 768, 1024, "shell", drawMainBg});
    out.push_back({"play.png", 170, 100, "shell", drawMenuPlay});
    out.push_back({"defaultbtn.png", kPanelButton, kPanelButton, "shell", [](cairo_t* cr) { drawPanelButton(cr, Settings); }});
    out.push_back({"innersoundon.png", kPanelButton, kPanelButton, "shell", [](cairo_t* cr) { drawPanelButton(cr, SoundOn); }});
    out.push_back({"innersoundoff.png", kPanelButton, kPanelButton, "shell", [](cairo_t* cr) { drawPanelButton(cr, SoundOff); }});
    out.push_back({"btn_Share.png", kPanelButton, kPanelButton, "shell", [](cairo_t* cr) { drawPanelButton(cr, Share); }});
    out.push_back({"Setting_5_1.png", kPanelButton, kPanelButton, "shell", [](cairo_t* cr) { drawPanelButton(cr, Third); }});
    out.push_back({"menu.png", kFrameButton, kFrameButton, "shell", [](cairo_t* cr) { drawFrameButton(cr, false); }});
    out.push_back({"level_next.png", kFrameButton, kFrameButton, "shell", [](cairo_t* cr) { drawFrameButton(cr, true); }});
    // Invisible drop zones: the scenes test tools against their boxes.
    out.push_back({"Icon.png", 57, 57, "shell", drawNothing});
    out.push_back({"Icon-72.png", 72, 72, "shell", drawNothing});
}

// Constructing this object at program start hands over the list function, which nothing else here
// calls.
Registrar reg(addShellAssets);

}  // namespace
