// The bride in the bath: her body (per bride: face shape, skin, hair), her eyes (per bride), the
// brows and lips shared by all three, the terry headband that keeps her hair off her face, the
// shampoo lather on her head and the lather bubbles and water drops that the tools raise and wipe.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "scenes/bathspa_common.h"

namespace art::bathspa {
namespace {

const char* kGroup = "bath";

constexpr Rgb kBathBrow = hex(0x6b4032);
constexpr Rgb kBathLips = hex(0xe56f8e);

// Everything below the front edge of the tub's opening is hidden by the tub wall.
void clipAboveRim(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 768, 0);
    cairo_line_to(cr, 768, Y(420));
    cairo_line_to(cr, 384 + 330, Y(420));
    cairo_save(cr);
    cairo_translate(cr, 384, Y(420));
    cairo_scale(cr, 330, 44);
    cairo_arc(cr, 0, 0, 1, 0, kPi);
    cairo_restore(cr);
    cairo_line_to(cr, 0, Y(420));
    cairo_close_path(cr);
    cairo_clip(cr);
}

// The band follows the crown of the head from temple to temple.
constexpr double kBandCy = 640, kBandRx = 120, kBandRy = 158;
constexpr double kBandFrom = 196, kBandTo = 344;  // cairo degrees, 270 is the top

// The shelf above her head holds the bowl and the brush: hair that rose above it (Ruby's
// curls, Margaret's bun) would look as if they rest on it. In the bath every bride's hair is
// pinned down under a wide dome whose top stays clear of the shelf's underside.
constexpr double kHairTop = 800;
void clipHairUnderShelf(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, kBathCx, Y(kHairTop - 250));
    cairo_scale(cr, 270, 250);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_rectangle(cr, 0, Y(kHairTop - 250), 768, 1024);
    cairo_clip(cr);
}

void drawBathBody(cairo_t* cr, int bride) {
    BrideLook look = fittedLook(bride);
    FaceFrame f = bathFrame();
    cairo_save(cr);
    clipAboveRim(cr);
    clipHairUnderShelf(cr);
    drawBareHead(cr, look, f, {kBathCx, 66, Y(592), 40, 0.5, Y(kBathNoseY), 20});
    drawHairMass(cr, look.style, look.hair, look.hairShade, f, HairLayer::Front);
    // Wet skin: a soft sheen on the shoulders.
    for (int s : {-1, 1}) {
        ellipsePath(cr, kBathCx + s * 150, Y(432), 36, 8);
        setColor(cr, pal::white, 0.35);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void drawBathEyes(cairo_t* cr, int bride) {
    BrideLook look = fittedLook(bride);
    double size = kBathEyeSize * look.eyeSize;
    drawEye(cr, {kBathCx - kBathEyeDx, Y(kBathEyeY)}, size, look, 1, true);
    drawEye(cr, {kBathCx + kBathEyeDx, Y(kBathEyeY)}, size, look, 1, false);
}

void drawBathBrows(cairo_t* cr) {
    drawBrow(cr, {kBathCx - kBathBrowDx, Y(kBathBrowY)}, kBathBrowSize, kBathBrow, true, 1.0);
    drawBrow(cr, {kBathCx + kBathBrowDx, Y(kBathBrowY)}, kBathBrowSize, kBathBrow, false, 1.0);
}

void drawBathLips(cairo_t* cr) { drawLips(cr, {kBathCx, Y(kBathLipsY)}, kBathLipsSize, kBathLips, 1, 1.2); }


Pt bandPoint(double deg, double grow = 0) {
    return {kBathCx + (kBandRx + grow) * std::cos(rad(deg)),
            Y(kBandCy) + (kBandRy + grow) * std::sin(rad(deg))};
}

void bandArc(cairo_t* cr, double grow) {
    cairo_save(cr);
    cairo_translate(cr, kBathCx, Y(kBandCy));
    cairo_scale(cr, kBandRx + grow, kBandRy + grow);
    cairo_arc(cr, 0, 0, 1, rad(kBandFrom), rad(kBandTo));
    cairo_restore(cr);
}

void drawHeadband(cairo_t* cr) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    bandArc(cr, 0);
    setColor(cr, pal::outline, 0.7);
    cairo_set_line_width(cr, 30);
    cairo_stroke(cr);
    cairo_new_path(cr);
    bandArc(cr, 0);
    setColor(cr, mix(pal::pink, pal::pinkPale, 0.45));
    cairo_set_line_width(cr, 26);
    cairo_stroke(cr);
    // Terry loops and a light edge.
    Rng rng(std::string("bath_hair0"));
    for (double a = kBandFrom + 3; a < kBandTo - 2; a += 3.2) {
        for (double g : {-7.0, 1.0, 8.0}) {
            Pt p = bandPoint(a + rng.range(-1, 1), g);
            cairo_arc(cr, p.x, p.y, 3.2, 0, 2 * kPi);
            setColor(cr, rng.next() < 0.5 ? pal::white : pal::pinkPale, 0.55);
            cairo_fill(cr);
        }
    }
    cairo_new_path(cr);
    bandArc(cr, 9);
    setColor(cr, pal::white, 0.6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // A bow on the top right.
    Pt b = bandPoint(298, 4);
    cairo_save(cr);
    cairo_translate(cr, b.x, b.y);
    cairo_rotate(cr, rad(24));
    for (int s : {-1, 1}) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, s * 20, -24, s * 40, -16, s * 38, 0);
        cairo_curve_to(cr, s * 40, 16, s * 20, 22, 0, 0);
        cairo_close_path(cr);
        fillLinear(cr, 0, -20, 0, 20, pal::pinkHot, pal::rose, true);
        strokeOutline(cr, 2.5, pal::outline, 0.8);
        cairo_new_path(cr);
        cairo_move_to(cr, s * 6, -2);
        cairo_curve_to(cr, s * 16, -12, s * 26, -10, s * 30, -4);
        setColor(cr, pal::white, 0.6);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    cairo_arc(cr, 0, 0, 9, 0, 2 * kPi);
    fillRadial(cr, -3, -3, 11, pal::pink, pal::rose, true);
    strokeOutline(cr, 2.5, pal::outline, 0.8);
    cairo_restore(cr);
}

// The shampoo lather grows over the crown: frame k of 10 shows the first balls of a fixed heap
// that spreads from the top of the head outwards.
void drawLather(cairo_t* cr, int frame) {
    struct Ball { Pt p; double r, order; };
    Rng rng(std::string("shampoo_ani"));
    std::vector<Ball> balls;
    for (int i = 0; i < 90; ++i) {
        double a = rng.range(214, 326);
        double g = rng.range(-14, 26);
        double r = rng.range(11, 20);
        balls.push_back({bandPoint(a, g), r, std::abs(a - 275) + rng.range(0, 12)});
    }
    std::sort(balls.begin(), balls.end(), [](const Ball& a, const Ball& b) { return a.order < b.order; });
    size_t n = std::min(balls.size(), static_cast<size_t>(6 + frame * 9));
    std::vector<Ball> shown(balls.begin(), balls.begin() + n);
    std::sort(shown.begin(), shown.end(), [](const Ball& a, const Ball& b) { return a.p.y < b.p.y; });
    std::vector<Pt> pts;
    std::vector<double> rs;
    double grow = 0.75 + 0.025 * frame;
    for (const Ball& b : shown) {
        pts.push_back(b.p);
        rs.push_back(b.r * grow);
    }
    foamBalls(cr, pts.data(), rs.data(), static_cast<int>(pts.size()));
    Rng br(0xb0b + frame);
    for (int i = 0; i < frame; ++i) {
        Pt p = bandPoint(br.range(230, 320), br.range(30, 50));
        drawBubble(cr, p.x, p.y, br.range(5, 10), 0.95);
    }
}

void drawLatherBubble(cairo_t* cr) {
    static const Pt balls[] = {{-18, 6}, {14, 8}, {-2, -8}, {22, -6}, {-24, -8}, {2, 14}, {-8, 2}};
    static const double radii[] = {14, 15, 16, 11, 10, 12, 13};
    foamBalls(cr, balls, radii, 7);
    drawBubble(cr, 28, -22, 6, 0.95);
    drawBubble(cr, -30, -24, 4, 0.95);
}

void addBathBride(AssetList& out) {
    const char* bodies[] = {"body_ipad.png", "bath_character1.png", "bath_character3.png"};
    const char* eyes[] = {"bath_eye_0.png", "bath_eye_2.png", "bath_eye_3.png"};
    for (int b = 1; b <= 3; ++b) {
        addPlaced(out, kGroup, bodies[b - 1], 520, 600, 370, 568, 1, [b](cairo_t* cr) { drawBathBody(cr, b); });
        addPlaced(out, kGroup, eyes[b - 1], 240, 100, 363, 661, 1, [b](cairo_t* cr) { drawBathEyes(cr, b); });
    }
    addPlaced(out, kGroup, "bath_eyebrow_ipad.png", 200, 44, 364, 686, 1, drawBathBrows);
    addPlaced(out, kGroup, "bath_lips_ipad.png", 90, 48, 363, 546, 1, drawBathLips);
    addPlaced(out, kGroup, "bath_hair0_ipad.png", 320, 760, 386, 447, 1, drawHeadband);
    for (int k = 1; k <= 10; ++k)
        addPlaced(out, kGroup, "shampoo_ani" + std::to_string(k) + "_ipad.png", 340, 170, 416, 795, 1,
                  [k](cairo_t* cr) { drawLather(cr, k); });
    addCentred(out, kGroup, "shampoo_bubble_ipad.png", 80, 70, drawLatherBubble);
    addCentred(out, kGroup, "drop.png", 20, 28, [](cairo_t* cr) { waterDrop(cr, 0, 0, 26); });
}

Registrar reg(addBathBride);

}  // namespace
}  // namespace art::bathspa
