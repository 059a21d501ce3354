// The facial spa close-up: the room, the bride's face (per bride), the eye layers, lips and brows
// shared by all three, the towel wrapped round her head, the shelf, the four cream masks and the
// four layers of dirt that the masks take away. All are drawn where the spa places them, so they
// stack exactly on the face.
#include <cmath>
#include <string>

#include "scenes/bathspa_common.h"

namespace art::bathspa {
namespace {

const char* kGroup = "spa";

constexpr Rgb kSpaLips = hex(0xe4728f);

// The eyeballs, the outline, the holes in the masks and their rims all take the eye centres from
// these two functions, so moving an eye moves every layer together.
Pt eyeL() { return {kSpaEyeLx, Y(kSpaEyeY)}; }
Pt eyeR() { return {kSpaEyeRx, Y(kSpaEyeY)}; }

// ---- room ----------------------------------------------------------------------------------------

void drawSpaRoom(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 768, 1024);
    fillLinear(cr, 0, 0, 0, 1024, mix(pal::lilacPale, pal::lilac, 0.25), pal::pinkPale);
    // Soft vertical wallpaper stripes with little hearts.
    for (double x = 0; x < 768; x += 64) {
        // Stripes 32 wide every 64 leave equal gaps between them.
        cairo_rectangle(cr, x, 0, 32, 1024);
        setColor(cr, pal::white, 0.22);
        cairo_fill(cr);
    }
    // Odd rows shift by 64, half the spacing of 128, for a staggered pattern: y = 40 gives row 0
    // and no shift, y = 136 gives row 1 and a shift.
    for (double y = 40; y < 1000; y += 96)
        for (double x = 48; x < 768; x += 128) drawHeart(cr, x + (int(y / 96) % 2) * 64, y, 14, pal::pink, false);
    // Candles and a plant in the two lower corners, bubbles in the air.
    for (int s : {0, 1}) {
        // The corners mirror each other, 68 from the left edge and 68 from the right.
        double x = s ? 700 : 68;
        for (int i = 0; i < 3; ++i) {
            // Heights come out as 46, 51 and 28. The tops are all level at Y(200), so the
            // difference shows at the lower ends.
            double cx = x - 26 + i * 26, h = 46 - i * 9 + (i == 1) * 14;
            roundedRect(cr, cx - 11, Y(200), 22, h, 5);
            fillLinear(cr, cx - 11, 0, cx + 11, 0, pal::ivory, pal::cream, true);
            strokeOutline(cr, 2, pal::outline, 0.6);
            ellipsePath(cr, cx, Y(200) - 10, 4, 8);
            fillRadial(cr, cx, Y(200) - 8, 9, pal::goldPale, pal::gold, true);
            strokeOutline(cr, 1, pal::goldDeep, 0.8);
            glow(cr, cx, Y(200) - 10, 22, pal::goldPale, 0.45);
        }
        // The leaves go first so that the pot drawn next covers where they start.
        for (int i = 0; i < 5; ++i)
            drawLeaf(cr, x, Y(320), 70, 200 + i * 35 - s * 10, i % 2 ? pal::leaf : darker(pal::leaf, 0.12));
        roundedRect(cr, x - 26, Y(320), 52, 46, 10);
        fillLinear(cr, x - 26, 0, x + 26, 0, pal::pink, pal::rose, true);
        strokeOutline(cr, 2.5, pal::outline, 0.7);
    }
    Rng rng(std::string("MakeoverBG"));
    for (int i = 0; i < 18; ++i) {
        // Half the bubbles go to the left strip and half, on average, to the right one, which
        // mirrors it (768 - 628 = 140). The middle stays free for the face.
        double x = rng.next() < 0.5 ? rng.range(20, 140) : rng.range(628, 748);
        drawBubble(cr, x, rng.range(80, 700), rng.range(6, 18), 0.8);
    }
}

// ---- the bride's face ----------------------------------------------------------------------------

void drawSpaBride(cairo_t* cr, int bride) {
    BrideLook look = fittedLook(bride);
    FaceFrame f = spaFrame();
    // The head has to come before the collar, which covers the lower neck and shoulders.
    drawBareHead(cr, look, f, {kSpaCx, 138, Y(400), 90, 0.45, Y(kSpaNoseY), 44});
    // A fluffy bathrobe collar round the neck.
    for (int s : {-1, 1}) {
        cairo_new_path(cr);
        // The sign s mirrors one shape into both halves of the collar, leaving an opening 120 wide
        // at the bottom. The outer edges are 840 apart, wider than the 768 canvas.
        cairo_move_to(cr, kSpaCx + s * 60, 1024);
        cairo_curve_to(cr, kSpaCx + s * 90, Y(90), kSpaCx + s * 120, Y(150), kSpaCx + s * 230, Y(170));
        cairo_line_to(cr, kSpaCx + s * 420, Y(150));
        cairo_line_to(cr, kSpaCx + s * 420, 1024);
        cairo_close_path(cr);
        fillLinear(cr, 0, Y(170), 0, 1024, pal::white, pal::lilacPale, true);
        strokeOutline(cr, 3, pal::outline, 0.6);
    }
}

// ---- eyes, lips, brows -----------------------------------------------------------------------

void drawEyeballs(cairo_t* cr) {
    // Drawn in light greys: the scene tints them a soft blue.
    for (bool left : {true, false}) {
        Pt c = left ? eyeL() : eyeR();
        // Clips can only shrink until a restore, so each eye needs its own pair. Without it the
        // second eye would be cut by the outline of the first and vanish.
        cairo_save(cr);
        eyePath(cr, c, kSpaEyeSize, kSpaEyeTilt, left);
        cairo_clip(cr);
        drawIris(cr, c, kSpaEyeSize, hex(0xa8a8b4), kSpaEyeTilt, left);
        // The same eye shape, slightly larger and moved up by 0.26 of its size, overlaps only the
        // upper part of the clipped eye and shades it like the shadow of the lid.
        eyePath(cr, {c.x, c.y - kSpaEyeSize * 0.26}, kSpaEyeSize * 1.05, kSpaEyeTilt, left);
        setColor(cr, hex(0x9a8a8a), 0.3);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void drawEyeOutline(cairo_t* cr) {
    for (bool left : {true, false}) {
        Pt c = left ? eyeL() : eyeR();
        eyePath(cr, c, kSpaEyeSize, kSpaEyeTilt, left);
        strokeOutline(cr, 2.5, hex(0x5a3a40), 0.6);
        drawLashes(cr, c, kSpaEyeSize, kSpaEyeTilt, left, 1, 1.15);
        // The crease of the lid.
        cairo_new_path(cr);
        // Mirrors the crease: on the left eye it runs from x - 34 to x + 38, on the other from x +
        // 34 to x - 38.
        double d = left ? 1 : -1;
        cairo_move_to(cr, c.x - d * 34, c.y - 28);
        cairo_curve_to(cr, c.x - d * 16, c.y - 48, c.x + d * 18, c.y - 48, c.x + d * 38, c.y - 31);
        setColor(cr, hex(0x8a5a5a), 0.45);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

void drawSpaLips(cairo_t* cr) { drawLips(cr, {kSpaLipsX, Y(kSpaLipsY)}, kSpaLipsSize, kSpaLips, 1, 1.2); }

void drawSpaBrows(cairo_t* cr) {
    // White: the scene tints the brows almost black.
    drawBrow(cr, {kSpaBrowLx, Y(kSpaBrowY)}, kSpaBrowSize, pal::white, true, 1.0);
    // Heights passed to Y count upwards, so subtracting 2 puts this brow slightly lower than the
    // other.
    drawBrow(cr, {kSpaBrowRx, Y(kSpaBrowY - 2)}, kSpaBrowSize, pal::white, false, 1.0);
}

// ---- head towel ----------------------------------------------------------------------------------

void turbanPath(cairo_t* cr) {
    // Only sets the path, replacing any earlier one; the caller fills or clips it. The first three
    // curves are the edge over the forehead, rising from height 590 at the temples to about 745 in
    // the middle, and the other three go round the top of the head.
    cairo_new_path(cr);
    cairo_move_to(cr, 118, Y(590));
    cairo_curve_to(cr, 150, Y(660), 210, Y(712), 300, Y(736));
    cairo_curve_to(cr, 350, Y(748), 410, Y(748), 460, Y(736));
    cairo_curve_to(cr, 550, Y(712), 610, Y(660), 640, Y(590));
    cairo_curve_to(cr, 700, Y(700), 690, Y(900), 560, Y(975));
    cairo_curve_to(cr, 460, Y(1030), 300, Y(1030), 200, Y(975));
    cairo_curve_to(cr, 70, Y(900), 60, Y(700), 118, Y(590));
    cairo_close_path(cr);
}

void drawHeadTowel(cairo_t* cr) {
    turbanPath(cr);
    fillRadial(cr, 330, Y(900), 380, pal::white, mix(pal::pinkPale, pal::pink, 0.35), true);
    strokeOutline(cr, 4, pal::outline, 0.75);
    cairo_save(cr);
    // The path has to be built again to serve as the clip, which keeps the folds and the fluff
    // inside the towel.
    turbanPath(cr);
    cairo_clip(cr);
    // The wrap's folds sweeping up to a twist on top.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Each fold is a dark line with a thinner white one 8 higher, which makes the ridge look
    // raised.
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, 110 + i * 30, Y(620 + i * 40));
        cairo_curve_to(cr, 260, Y(760 + i * 30), 480, Y(820 + i * 20), 650, Y(700 + i * 50));
        setColor(cr, darker(pal::pink, 0.15), 0.45);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, 116 + i * 30, Y(628 + i * 40));
        cairo_curve_to(cr, 262, Y(768 + i * 30), 480, Y(828 + i * 20), 648, Y(708 + i * 50));
        setColor(cr, pal::white, 0.6);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    Rng rng(std::string("towel"));
    for (int i = 0; i < 500; ++i) {
        // Y turns heights upside down, so Y(1030) is the smaller value and comes first in the
        // range. Dots that miss the towel are removed by the clip.
        cairo_arc(cr, rng.range(60, 700), rng.range(Y(1030), Y(580)), 2, 0, 2 * kPi);
        setColor(cr, pal::white, 0.35);
        cairo_fill(cr);
    }
    // From here on the drawing may cross the towel's outline; the restore also brings back the
    // earlier line cap.
    cairo_restore(cr);
    // The twist on top and a lilac trim along the forehead edge.
    ellipsePath(cr, 470, Y(930), 70, 50);
    fillRadial(cr, 450, Y(945), 80, pal::white, mix(pal::pinkPale, pal::pink, 0.4), true);
    strokeOutline(cr, 3.5, pal::outline, 0.7);
    cairo_new_path(cr);
    // The sweep from 200 to 480 degrees passes the full turn and covers 280 degrees, an almost
    // closed curl.
    cairo_arc(cr, 470, Y(930), 30, rad(200), rad(480));
    setColor(cr, darker(pal::pink, 0.2), 0.5);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // Follows the forehead edge of turbanPath with heights 6 to 10 greater, so the band lies just
    // inside the towel. The numbers are repeated, not shared: a change to that edge has to be made
    // here as well.
    cairo_move_to(cr, 124, Y(600));
    cairo_curve_to(cr, 156, Y(668), 214, Y(718), 300, Y(742));
    cairo_curve_to(cr, 350, Y(754), 410, Y(754), 460, Y(742));
    cairo_curve_to(cr, 546, Y(718), 604, Y(668), 634, Y(600));
    setColor(cr, pal::lilac);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    drawRose(cr, 560, Y(760), 20, pal::pinkHot);
    drawLeaf(cr, 540, Y(748), 24, 160, pal::leaf);
}

// ---- shelf ----------------------------------------------------------------------------------------

void drawSpaShelf(cairo_t* cr) {
    // A glossy pink counter along the bottom edge; the shelf items sit on it.
    softShadowRect(cr, 0, Y(126), 768, 30, 0, 10, 0.2, -6);
    // The strip is 24 high and so ends at Y(102), where the counter begins. It runs from -10 to
    // 780, beyond the picture's sides at -7 and 773, so the outline's vertical ends stay out of
    // view.
    cairo_rectangle(cr, -10, Y(126), 790, 24);
    fillLinear(cr, 0, Y(126), 0, Y(102), pal::white, pal::pearl, true);
    strokeOutline(cr, 3, pal::outline, 0.7);
    cairo_rectangle(cr, -10, Y(102), 790, 130);
    fillLinear(cr, 0, Y(102), 0, 1024, mix(pal::pink, pal::pinkPale, 0.3), mix(pal::pink, pal::rose, 0.3), true);
    strokeOutline(cr, 3, pal::outline, 0.7);
    scallopEdge(cr, 0, 768, Y(102), 8, pal::white, 0.85);
    // Four hearts at 96, 288, 480 and 672, evenly spaced and equally far from both edges.
    for (double x = 96; x < 768; x += 192) drawHeart(cr, x, Y(30), 18, pal::pinkPale, false);
}

// ---- masks and dirt -------------------------------------------------------------------------------

// The skin the layers cover: the face without the eyes and the mouth.
void skinWithHoles(cairo_t* cr, double eyeGrow, double mouthGrow) {
    // This clip and the one below intersect, leaving the skin minus the holes. Both stay active on
    // return, so the caller must save before the call and restore after it.
    spaSkinClip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, 768, 1024);
    // The grow factors scale the holes: at 1.35 an eye hole reaches 0.675 of the eye size to each
    // side and 0.405 up and down.
    for (Pt c : {eyeL(), eyeR()}) ellipsePath(cr, c.x, c.y, kSpaEyeSize * 0.5 * eyeGrow, kSpaEyeSize * 0.3 * eyeGrow);
    ellipsePath(cr, kSpaLipsX, Y(kSpaLipsY), kSpaLipsSize * 0.5 * mouthGrow, kSpaLipsSize * 0.22 * mouthGrow);
    // With even-odd, a point in the rectangle alone is counted once and kept, while a point also
    // inside an ellipse is counted twice and left out. This needs the rectangle and the ellipses
    // to be in one path.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    // The fill rule would otherwise stay even-odd for the caller's own fills, where overlapping
    // shapes would cancel out.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// The cream fades from light in the middle to base at the edge, and the rims and swirls are darker
// or lighter shades of the two. The fleck colour has no effect while flecks is 0.
struct MaskLook {
    Rgb base, light, fleck;
    int flecks;  // cucumber seeds, clay grains...
};

void drawMask(cairo_t* cr, const MaskLook& m, const std::string& seed) {
    cairo_save(cr);
    // The holes are larger than the eyes and mouth, so a bare margin stays around them. The rims
    // at the end repeat the factors 1.35 and 1.3 and must change with these.
    skinWithHoles(cr, 1.35, 1.3);
    cairo_rectangle(cr, 0, 0, 768, 1024);
    fillRadial(cr, 330, Y(560), 380, m.light, m.base);
    // Swirls of cream.
    Rng rng(seed);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 26; ++i) {
        double x = rng.range(170, 580), y = rng.range(Y(720), Y(220));
        double r = rng.range(14, 34);
        cairo_new_path(cr);
        // The start lies between 0 and 180 degrees and the end between 234 and 396, so the end is
        // always the larger and a swirl covers at least 54 degrees.
        cairo_arc(cr, x, y, r, rng.range(0, kPi), rng.range(kPi * 1.3, kPi * 2.2));
        setColor(cr, lighter(m.light, 0.5), 0.55);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        cairo_new_path(cr);
        // A darker partner, shifted by 2 and 3 and with angles of its own, so it shadows the light
        // swirl only in places.
        cairo_arc(cr, x + 2, y + 3, r, rng.range(0, kPi), rng.range(kPi * 1.3, kPi * 2.2));
        setColor(cr, darker(m.base, 0.12), 0.35);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    for (int i = 0; i < m.flecks; ++i) {
        ellipsePath(cr, rng.range(170, 580), rng.range(Y(720), Y(220)), 3.5, 2.2);
        setColor(cr, m.fleck, 0.8);
        cairo_fill(cr);
    }
    // Soft rim where the cream thins out at the edge of the face.
    cairo_restore(cr);
    // The holes are gone after the restore above; only the skin clip is set again, which trims the
    // part of the wide stroke that falls outside the face.
    cairo_save(cr);
    spaSkinClip(cr);
    // One outline serves for every bride, because a mask is drawn once and laid over all three
    // faces. The narrowing to 95 percent changes this local copy alone.
    BrideLook l = fittedLook(1);
    l.width *= 0.95;
    facePath(cr, l, spaFrame());
    setColor(cr, darker(m.base, 0.15), 0.5);
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_save(cr);
    for (Pt c : {eyeL(), eyeR()}) {
        ellipsePath(cr, c.x, c.y, kSpaEyeSize * 0.5 * 1.35, kSpaEyeSize * 0.3 * 1.35);
        setColor(cr, darker(m.base, 0.2), 0.6);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    ellipsePath(cr, kSpaLipsX, Y(kSpaLipsY), kSpaLipsSize * 0.5 * 1.3, kSpaLipsSize * 0.22 * 1.3);
    setColor(cr, darker(m.base, 0.2), 0.6);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Dirt 1: blackheads and dark spots, mostly on the nose, chin and forehead.
void drawDirt1(cairo_t* cr) {
    cairo_save(cr);
    skinWithHoles(cr, 1.1, 1.1);
    Rng rng(std::string("dirty_mask1"));
    // An ellipse to scatter spots in: centre, radii and number of spots. The centre's y is a
    // height for Y, so 680 is the forehead and 240 the chin.
    struct Zone { double x, y, rx, ry; int n; };
    const Zone zones[] = {{375, 430, 60, 50, 40}, {375, 240, 70, 25, 22}, {375, 680, 150, 35, 30},
                          {230, 360, 50, 50, 14}, {520, 360, 50, 50, 14}};
    for (const Zone& z : zones)
        for (int i = 0; i < z.n; ++i) {
            // The square root spreads the spots evenly over the area: a quarter of them fall
            // within half the radius, as a quarter of the area does. Without it they would crowd
            // at the centre.
            double a = rng.range(0, 2 * kPi), d = std::sqrt(rng.next());
            cairo_arc(cr, z.x + std::cos(a) * d * z.rx, Y(z.y) + std::sin(a) * d * z.ry, rng.range(1.5, 3.5), 0, 2 * kPi);
            setColor(cr, hex(0x3a2a22), rng.range(0.5, 0.85));
            cairo_fill(cr);
        }
    for (int i = 0; i < 9; ++i) {
        ellipsePath(cr, rng.range(200, 550), rng.range(Y(690), Y(250)), rng.range(12, 24), rng.range(8, 16));
        setColor(cr, hex(0x8a6a50), 0.25);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Dirt 2: a dull greyish film over the whole face (the scene shows it at 100 of 255).
void drawDirt2(cairo_t* cr) {
    cairo_save(cr);
    // The smallest holes of all the layers, so the film reaches closest to the eyes and lips.
    skinWithHoles(cr, 1.05, 1.05);
    cairo_rectangle(cr, 0, 0, 768, 1024);
    fillRadial(cr, 375, Y(470), 320, hex(0x9a9080), hex(0x6e6656), false, 0.75, 0.9);
    Rng rng(std::string("dirty_mask2"));
    // The blotches are filled one at a time, so they darken further where they overlap.
    for (int i = 0; i < 30; ++i) {
        ellipsePath(cr, rng.range(180, 570), rng.range(Y(720), Y(220)), rng.range(14, 40), rng.range(10, 26));
        setColor(cr, hex(0x5a5040), 0.35);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Dirt 3: oily red patches on the cheeks and nose with a greasy shine.
void drawDirt3(cairo_t* cr) {
    cairo_save(cr);
    skinWithHoles(cr, 1.1, 1.1);
    for (Pt c : {Pt{235, Y(390)}, Pt{515, Y(390)}, Pt{375, Y(440)}, Pt{375, Y(660)}}) {
        // An inner save for each patch stops the shifts and scalings from adding up, while the
        // clip from the outer save stays in force.
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        // Flattens the glow of radius 80 to a half height of 56. It follows the translate, so the
        // patch's centre is not scaled.
        cairo_scale(cr, 1, 0.7);
        glow(cr, 0, 0, 80, hex(0xe0505a), 0.5);
        cairo_restore(cr);
    }
    Rng rng(std::string("dirty_mask3"));
    for (int i = 0; i < 40; ++i) {
        // Picks one of the two cheeks, whose ranges lie 85 to 195 to either side of x = 375.
        double x = rng.next() < 0.5 ? rng.range(180, 290) : rng.range(460, 570);
        cairo_arc(cr, x, rng.range(Y(460), Y(330)), rng.range(2, 4.5), 0, 2 * kPi);
        setColor(cr, hex(0xd0404a), 0.6);
        cairo_fill(cr);
    }
    // Wide, flat white streaks for the shine, painted last so that they lie on top of the red.
    for (int i = 0; i < 12; ++i) {
        ellipsePath(cr, rng.range(220, 530), rng.range(Y(700), Y(300)), rng.range(6, 14), rng.range(2, 4));
        setColor(cr, pal::white, 0.55);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Dirt 4: smudges of mud and grime.
void drawDirt4(cairo_t* cr) {
    cairo_save(cr);
    skinWithHoles(cr, 1.1, 1.1);
    Rng rng(std::string("dirty_mask4"));
    for (int i = 0; i < 16; ++i) {
        double x = rng.range(190, 560), y = rng.range(Y(710), Y(230));
        // The blob takes its shape from the same generator, so its draws also affect the dots and
        // smudges that come after it.
        blobPath(cr, x, y, rng.range(16, 34), rng.range(12, 24), 8, 0.3, rng);
        fillRadial(cr, x, y, 34, hex(0x8a6242), hex(0x5e3e26), true, 0.75, 0.55);
        // Drops whatever path the blob has left, so that it is not joined to the first dot and
        // filled again.
        cairo_new_path(cr);
        for (int j = 0; j < 4; ++j) {
            cairo_arc(cr, x + rng.range(-40, 40), y + rng.range(-30, 30), rng.range(2, 5), 0, 2 * kPi);
            setColor(cr, hex(0x5e3e26), 0.7);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

void addSpaFace(AssetList& out) {
    addPlaced(out, kGroup, "MakeoverBG.png", 768, 1024, 384, 512, 1, drawSpaRoom);
    const char* brides[] = {"character.png", "Character2_makeover.png", "Character3_makeover.png"};
    // Brides are numbered from 1, hence b - 1 for the name. The lambda copies b, because the
    // callback can run after the loop has ended.
    for (int b = 1; b <= 3; ++b)
        addPlaced(out, kGroup, brides[b - 1], 768, 1024, 384, 512, 1, [b](cairo_t* cr) { drawSpaBride(cr, b); });
    // The numbers after the name are the picture's size and its centre, with y as a height: this
    // one covers x 166 to 566 and heights 467 to 587. Paint outside that area would be lost.
    addPlaced(out, kGroup, "eyeball_ipad.png", 400, 120, 366, 527, 1, drawEyeballs);
    addPlaced(out, kGroup, "makeoverlips.png", 170, 80, 375, 319, 1, drawSpaLips);
    // The scene never positions the eye outline, so its centre sits at the layer origin: the
    // picture reaches from there past the eyes.
    addPlaced(out, kGroup, "black_border_eye_ipad.png", 1140, 1180, 0, 0, 1, drawEyeOutline);
    addPlaced(out, kGroup, "towel.png", 768, 1024, 384, 512, 1, drawHeadTowel);
    addPlaced(out, kGroup, "makeover_eyebrow_new.png", 360, 70, 381, 598, 1, drawSpaBrows);
    addPlaced(out, kGroup, "makeovershelf.png", 780, 150, 383, 51, 1, drawSpaShelf);
    // The four dirt pictures share one size and centre, so they cover the same area of the face.
    addPlaced(out, kGroup, "dirty_mask1_ipad.png", 460, 600, 379, 490, 1, drawDirt1);
    addPlaced(out, kGroup, "dirty_mask2_ipad.png", 460, 600, 379, 490, 1, drawDirt2);
    addPlaced(out, kGroup, "dirty_mask3_ipad.png", 460, 600, 379, 490, 1, drawDirt3);
    addPlaced(out, kGroup, "dirty_mask4_ipad.png", 460, 600, 379, 490, 1, drawDirt4);
    struct NamedMask { const char* name; MaskLook look; };
    const NamedMask masks[] = {
        {"blue_mask.png", {hex(0x8fc9f2), hex(0xd8efff), hex(0x5a9ad0), 0}},
        {"pink_mask.png", {hex(0xf7b8a8), hex(0xffe2d8), hex(0xe89a88), 0}},
        {"red_mask.png", {hex(0xe8576a), hex(0xffb0b8), hex(0xb83048), 40}},
        {"green_mask.png", {hex(0x9fdc9a), hex(0xe0f8d8), hex(0x4f9a4a), 70}},
    };
    for (const NamedMask& m : masks) {
        // The look and the seed are copied into the lambda because the masks array is gone once
        // this function returns. Using the file name as the seed gives each mask its own swirls.
        MaskLook look = m.look;
        std::string seed = m.name;
        addPlaced(out, kGroup, m.name, 460, 600, 368, 497, 1, [look, seed](cairo_t* cr) { drawMask(cr, look, seed); });
    }
}

Registrar reg(addSpaFace);

}  // namespace
}  // namespace art::bathspa
