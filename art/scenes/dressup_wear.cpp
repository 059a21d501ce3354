/*
 * Paints the dress-up items with cairo in two framings, a face close-up and a full-length figure,
 * and also paints the figure itself and the round shelf thumbnails. An item number is turned by
 * remainders and divisions into a shape, colours and trimmings, so a look is computed rather than
 * stored. The worn versions take their position from a face frame, or from fixed coordinates
 * around the body's centre line, and pass it to the drawing code. Every bride is reduced to the
 * same proportions first, so one placement fits all of them. Hair alone is cut by a body mask,
 * because its back part has to seem to lie behind the bride. Numbers of zero or less draw nothing
 * for crowns, earrings, necklaces, veils, bouquets and bracelets, while hair and dress numbers
 * wrap round.
 */
#include "scenes/dressup_wear.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace art::dress {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBodyX = 376;  // centre line of the full-length bride

// Metals and gem colours shared by the jewellery families.
constexpr Rgb kGold = pal::gold, kSilver = pal::silver;
// The 8 in gem() is the length of this table, so the two must change together.
const Rgb kGems[] = {pal::pinkHot, pal::sky, hex(0x9be3c4), pal::lavender, hex(0xff6f91),
                     pal::aqua, pal::gold, hex(0xc39bff)};
// Needs n of zero or more, since a negative remainder would index before the table. Callers add
// offsets such as n + 3 or n + 5, so an earring and a crown with the same number get different
// stones.
Rgb gem(int n) { return kGems[n % 8]; }
// The metal changes every second number: 0 and 1 are gold, 2 and 3 silver, 4 and 5 gold again.
Rgb metal(int n) { return (n / 2) % 2 ? kSilver : kGold; }

// A shape drawn through a transform mapping box (x, y, bw, bh) into (0, 0, w, h).
void fitBox(cairo_t* cr, double w, double h, double x, double y, double bw, double bh) {
    // The smaller ratio keeps the proportions and makes the whole box fit. A 200 by 400 box in a
    // 100 by 100 target gives min(0.5, 0.25) = 0.25, so it is drawn 50 wide and 100 high, centred.
    // Cairo applies the last transform first: the box centre goes to the origin, is scaled, then
    // moves to the middle of the target. The transform stays on the context, so the caller must
    // save and restore around it.
    double s = std::min(w / bw, h / bh);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, s, s);
    cairo_translate(cr, -(x + bw / 2), -(y + bh / 2));
}

}  // namespace

// ---- framings ---------------------------------------------------------------------------------

FaceFrame halfFrame() {
    FaceFrame f{379, 0, 1.8};
    // The frame is placed by its eyes, not its centre. The offset is 0.06 of the 125-unit face
    // height, here 0.06 * 125 * 1.8 = 13.5, so the centre ends up 13.5 above the wanted row.
    f.cy = screenY(582) - 0.06 * 125 * f.u;  // eyes on the eye layers' row
    return f;
}

// Same construction as halfFrame() at a quarter of its scale (0.45 against 1.8), so the eye offset
// shrinks to 3.375. cx equals kBodyX, which keeps the head over the body's centre line.
FaceFrame fullFrame() {
    FaceFrame f{376, 0, 0.45};
    f.cy = screenY(836) - 0.06 * 125 * f.u;
    return f;
}

// Keeps a bride's own colours and other traits but sets her proportions to 1 and gives her the
// first bride's eye tilt. A new proportion field that moves or resizes features has to be reset
// here too, or items placed by sharedLayout() will stop fitting some brides.
BrideLook canonLook(int bride) {
    BrideLook l = brideLook(bride);
    const BrideLook& ref = brideLook(1);
    l.width = l.height = l.eyeSize = l.eyeSpacing = l.lipFull = l.browArch = l.noseSize = 1;
    l.eyeTilt = ref.eyeTilt;
    return l;
}

// The first bride can stand for all of them here because canonLook() has levelled the values that
// differ in shape.
FaceLayout sharedLayout(const FaceFrame& f) { return faceLayout(canonLook(1), f); }

// ---- full-length body -------------------------------------------------------------------------

namespace {

// Draws an arm from a to c as one thick stroke and ends it with a round hand. Both curve controls
// are b, so the line bends towards the elbow point without touching it. w0 is the arm's width and
// w1 the hand's radius.
void limb(cairo_t* cr, Pt a, Pt b, Pt c, double w0, double w1, Rgb skin, Rgb shade) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, a.x, a.y);
    cairo_curve_to(cr, b.x, b.y, b.x, b.y, c.x, c.y);
    setColor(cr, darker(shade, 0.3), 0.7);
    cairo_set_line_width(cr, w0 + 2);
    cairo_stroke_preserve(cr);
    setColor(cr, skin);
    cairo_set_line_width(cr, w0);
    cairo_stroke(cr);
    // Centred 0.6 of its radius below the wrist so that it overlaps the arm's end and covers the
    // dark rim there. With w1 = 10 and c.y = 560 the centre is at 566.
    cairo_arc(cr, c.x, c.y + w1 * 0.6, w1, 0, 2 * kPi);  // hand
    fillColor(cr, skin, true);
    strokeOutline(cr, 1, darker(shade, 0.3), 0.7);
}

// Only builds the path; filling and outlining are left to the caller. It runs down the left side
// and back up the right with mirrored offsets, so an edit on one side needs the same edit on the
// other. The waist is 36 from the centre at y = 420 and the hips 54 at y = 500, which the dress
// outlines have to cover.
void bodyShape(cairo_t* cr) {
    const double x = kBodyX;
    cairo_move_to(cr, x - 22, 262);
    cairo_curve_to(cr, x - 40, 272, x - 72, 272, x - 80, 292);
    cairo_curve_to(cr, x - 70, 340, x - 40, 380, x - 36, 420);
    cairo_curve_to(cr, x - 46, 450, x - 56, 470, x - 54, 500);
    cairo_line_to(cr, x + 54, 500);
    cairo_curve_to(cr, x + 56, 470, x + 46, 450, x + 36, 420);
    cairo_curve_to(cr, x + 40, 380, x + 70, 340, x + 80, 292);
    cairo_curve_to(cr, x + 72, 272, x + 40, 272, x + 22, 262);
    cairo_close_path(cr);
}

// Where the arms end, in full-length canvas coordinates. The bouquet is anchored to kHandL and
// follows it, but the bracelet has its own numbers near kHandR and must be moved by hand if that
// arm changes.
const Pt kHandL{228, 560}, kHandR{521, 548};

}  // namespace

// Paints from back to front: arms and legs first, then the torso, which hides the shoulder joints
// and the tops of the legs, then the face. The nose and freckles use the shared layout, so they
// sit in the same place for every bride.
void drawFullBody(cairo_t* cr, const BrideLook& look) {
    FaceFrame f = fullFrame();
    limb(cr, {kBodyX - 70, 292}, {kBodyX - 112, 420}, kHandL, 17, 10, look.skin,
         look.skinShade);
    limb(cr, {kBodyX + 70, 292}, {kBodyX + 116, 410}, kHandR, 17, 10, look.skin,
         look.skinShade);
    for (int s : {-1, 1}) {  // legs and feet under the skirt
        // The legs stand 33 to either side of the centre, and the feet are centred at y = 998.
        // drawShoes() repeats both numbers, so they have to stay equal for the shoes to cover the
        // feet.
        roundedRect(cr, kBodyX + s * 33 - 12, 500, 24, 490, 12);
        fillColor(cr, look.skin);
        ellipsePath(cr, kBodyX + s * 33, 998, 15, 9);
        fillColor(cr, look.skin, true);
        strokeOutline(cr, 1, darker(look.skinShade, 0.3), 0.6);
    }
    bodyShape(cr);
    fillLinear(cr, 0, 262, 0, 500, look.skin, look.skinShade, true);
    strokeOutline(cr, 1.4, darker(look.skinShade, 0.35), 0.75);
    drawFace(cr, look, f, true);
    FaceLayout l = sharedLayout(f);
    drawNose(cr, l.nose, l.noseSize, look.skinShade);
    if (look.freckles) drawFreckles(cr, l, look.skinShade);
}

// Returns a new 768 by 1024 surface that the caller must destroy. Only its alpha matters. Each
// call draws three whole figures, so it is costly to use for every frame.
cairo_surface_t* sharedBodyMask(bool full) {
    // The intersection of the three silhouettes: each bride's body is drawn on its own
    // surface and the masks are multiplied together.
    cairo_surface_t* mask = nullptr;
    FaceFrame f = full ? fullFrame() : halfFrame();
    for (int b = 1; b <= 3; ++b) {
        BrideLook look = canonLook(b);
        cairo_surface_t* one = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 768, 1024);
        cairo_t* cr = cairo_create(one);
        if (full) drawFullBody(cr, look);
        else drawShoulders(cr, look, f);
        drawFace(cr, look, f, true);
        cairo_destroy(cr);
        if (!mask) {
            // The first bride's surface becomes the mask itself and is therefore not destroyed
            // here; the later ones are freed once they have been combined into it.
            mask = one;
            continue;
        }
        cr = cairo_create(mask);
        // DEST_IN multiplies the mask's alpha by the new silhouette's. A pixel covered by two
        // brides but not the third goes 1 * 1 * 0 = 0 and stays uncut, so hair is removed only
        // where each bride has body to show and no gap opens beside a slimmer one.
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
        cairo_set_source_surface(cr, one, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_destroy(one);
    }
    return mask;
}

// ---- hairstyles -------------------------------------------------------------------------------

namespace {

struct HairDef {
    HairStyle style;
    Rgb colour, shade;
    int trim;  // 0 none, 1 pearl pins, 2 flower, 3 ribbon bow
};

HairDef hairDef(int n) {
    static const HairStyle styles[] = {HairStyle::LongWaves, HairStyle::CurlyUpdo,
                                       HairStyle::SleekBun,  HairStyle::Bob,
                                       HairStyle::LongStraight, HairStyle::Ponytail};
    static const Rgb colours[][2] = {
        {pal::hairBlonde, pal::hairBlondeShade}, {pal::hairAuburn, pal::hairAuburnShade},
        {pal::hairBrunette, pal::hairBrunetteShade}, {hex(0xfff0c8), hex(0xe0c98e)},
        {hex(0x2b2230), hex(0x140f18)}, {hex(0xf7a8c8), hex(0xd47aa0)},
        {hex(0xc9a6f0), hex(0x9a74c8)}, {hex(0x9a5a3a), hex(0x6a3a22)}};
    // Maps number 1 to index 0 and wraps after 26, so 27 gives the first hairstyle again. Adding
    // 26 before the remainder keeps 0 valid: it becomes 25, the last one.
    int i = (n - 1 + 26) % 26;
    HairDef d;
    d.style = styles[i % 6];
    // Integer division comes first, so i / 6 * 2 is twice the number of completed rounds of six
    // styles. For n = 2, i is 1: CurlyUpdo, colour pair 1 (auburn) and trim 1, the pearl pins.
    int c = (i + i / 6 * 2) % 8;
    d.colour = colours[c][0];
    d.shade = colours[c][1];
    d.trim = (i / 6 + i) % 4;
    return d;
}

void hairTrim(cairo_t* cr, const HairDef& d, const FaceFrame& f) {
    double u = f.u;
    // Up and to the right of the face centre. This and the sizes of the ornaments scale with u, so
    // one description serves the close-up, the full figure and the thumbnail.
    Pt at{f.cx + 70 * u, f.cy - 120 * u};
    switch (d.trim) {
        case 1:
            for (int i = 0; i < 3; ++i) drawPearl(cr, at.x + i * 14 * u, at.y + i * 10 * u, 7 * u);
            break;
        case 2:
            drawFlower(cr, at.x + 8 * u, at.y + 6 * u, 22 * u, 5, pal::white, pal::gold);
            drawLeaf(cr, at.x + 30 * u, at.y + 20 * u, 20 * u, 30);
            break;
        case 3: {
            // Two mirrored loops meet at the anchor. The round knot is drawn after them to cover
            // the point where they join.
            for (int s : {-1, 1}) {
                cairo_move_to(cr, at.x, at.y);
                cairo_curve_to(cr, at.x + s * 20 * u, at.y - 22 * u, at.x + s * 34 * u,
                               at.y - 4 * u, at.x + s * 28 * u, at.y + 8 * u);
                cairo_close_path(cr);
                fillColor(cr, pal::pink, true);
                strokeOutline(cr, 1.6 * u);
            }
            cairo_arc(cr, at.x, at.y, 6 * u, 0, 2 * kPi);
            fillColor(cr, pal::pinkHot);
            break;
        }
        default: break;
    }
}

}  // namespace

void drawHairWorn(cairo_t* cr, int n, bool full) {
    HairDef d = hairDef(n);
    FaceFrame f = full ? fullFrame() : halfFrame();
    // Back hair falls behind the head and shoulders; the game draws the hair layer above the
    // bride, so the body is cut out of it.
    cairo_surface_t* mask = sharedBodyMask(full);
    // The erasing has to happen inside a group. On the context itself DEST_OUT would also remove
    // whatever had been painted there before the hair.
    cairo_push_group(cr);
    drawHairMass(cr, d.style, d.colour, d.shade, f, HairLayer::Back);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_mask_surface(cr, mask, 0, 0);
    // Popping the group also restores the state saved by the push, so the paint below uses the
    // earlier operator and not DEST_OUT.
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_surface_destroy(mask);
    // Drawn after the cut and never masked, because this part is meant to lie over the face.
    drawHairMass(cr, d.style, d.colour, d.shade, f, HairLayer::Front);
    hairTrim(cr, d, f);
}

// Needs no body mask: the face is painted here between the back and front hair and covers the back
// hair by itself. The frame is scaled to the card, and the circular clip keeps long hair from
// spilling out of it.
void drawHairThumb(cairo_t* cr, int n, double w, double h) {
    HairDef d = hairDef(n);
    thumbCard(cr, w, h);
    FaceFrame f{w / 2, h * 0.5, std::min(w, h) / 330};
    BrideLook look = canonLook(1);
    cairo_save(cr);
    cairo_arc(cr, w / 2, h / 2, std::min(w, h) / 2 - 2, 0, 2 * kPi);
    cairo_clip(cr);
    drawHairMass(cr, d.style, d.colour, d.shade, f, HairLayer::Back);
    drawFace(cr, look, f, true);
    FaceLayout l = faceLayout(look, f);
    drawLashes(cr, l.eyeL, l.eyeSize, 0, true, 0.1);
    drawLashes(cr, l.eyeR, l.eyeSize, 0, false, 0.1);
    drawLips(cr, l.lips, l.lipsSize, look.lips);
    drawHairMass(cr, d.style, d.colour, d.shade, f, HairLayer::Front);
    hairTrim(cr, d, f);
    cairo_restore(cr);
}

// ---- crowns -----------------------------------------------------------------------------------

void drawCrown(cairo_t* cr, int n, double cx, double baseY, double width) {
    // Zero or less means that nothing is worn. The later drawing code relies on this too, since
    // gem() cannot take negative numbers.
    if (n <= 0) return;
    // Sizes below are written for a crown 200 units wide and multiplied by s. One 100 wide has s =
    // 0.5, so its 70-unit peaks come out 35 high.
    const double s = width / 200, hw = width / 2;
    Rgb m = metal(n), g = gem(n);
    int type = n % 4;
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (type == 0) {  // flower wreath
        for (int i = 0; i < 9; ++i) {
            // Nine leaves run from edge to edge, and t * kPi makes the sine zero at both ends and
            // 1 in the middle, so the wreath rises by 18 units there. The seven blooms below use
            // slot centres instead and are drawn on top of the leaves.
            double t = i / 8.0, x = cx - hw + t * width, y = baseY - std::sin(t * kPi) * 18 * s;
            drawLeaf(cr, x - 8 * s, y + 4 * s, 22 * s, -30 + t * 60);
        }
        for (int i = 0; i < 7; ++i) {
            double t = (i + 0.5) / 7, x = cx - hw + t * width, y = baseY - std::sin(t * kPi) * 18 * s;
            if (i % 2) drawRose(cr, x, y, 15 * s, lighter(g, 0.35));
            else drawFlower(cr, x, y, 15 * s, 5, pal::white, pal::gold);
        }
        cairo_restore(cr);
        return;
    }
    // The count has to stay odd. Peaks sit at odd steps, so only an odd count puts one exactly in
    // the middle, at i == peaks, where the larger gem goes.
    int peaks = type == 1 ? 5 : type == 2 ? 3 : 7;
    double tall = type == 2 ? 70 : type == 1 ? 52 : 38;
    cairo_move_to(cr, cx - hw, baseY);
    for (int i = 0; i <= 2 * peaks; ++i) {
        double t = i / (2.0 * peaks), x = cx - hw + t * width;
        double arch = std::sin(t * kPi);
        // Odd steps are peaks and even steps the dips between them. The arch raises the middle:
        // with five peaks and tall = 52, the outer one (t = 0.1, arch 0.31) is about 36 high and
        // the middle one the full 52. The gem loop repeats this formula, so both must change
        // together.
        double y = baseY - (i % 2 ? tall * (0.55 + 0.45 * arch) : 12 * arch + 6) * s;
        cairo_line_to(cr, x, y);
    }
    cairo_curve_to(cr, cx + hw * 0.5, baseY + 10 * s, cx - hw * 0.5, baseY + 10 * s, cx - hw,
                   baseY);
    cairo_close_path(cr);
    fillLinear(cr, 0, baseY - tall * s, 0, baseY + 8 * s, lighter(m, 0.5), darker(m, 0.12), true);
    strokeOutline(cr, 2.2 * s, darker(m, 0.45), 0.9);
    // band of pearls and the gems at the peaks
    for (int i = 0; i < 9; ++i) {
        double t = (i + 0.5) / 9;
        drawPearl(cr, cx - hw + t * width, baseY + 1 * s - std::sin(t * kPi) * 2 * s, 5 * s);
    }
    for (int i = 1; i < 2 * peaks; i += 2) {
        double t = i / (2.0 * peaks), arch = std::sin(t * kPi);
        double y = baseY - tall * (0.55 + 0.45 * arch) * s;
        drawGem(cr, cx - hw + t * width, y + 4 * s, (i == peaks ? 11 : 7) * s, g);
    }
    drawGem(cr, cx, baseY - 20 * s, 13 * s, g);
    sparkle(cr, cx + hw * 0.6, baseY - tall * s, 18 * s);
    cairo_restore(cr);
}

void drawCrownWorn(cairo_t* cr, int n, bool full) {
    FaceFrame f = full ? fullFrame() : halfFrame();
    FaceLayout l = sharedLayout(f);
    // The base sits 28 face units above the forehead point and the crown is 170 units wide, which
    // is 306 in the close-up and 76.5 on the full figure.
    drawCrown(cr, n, f.cx, l.foreheadY - 28 * f.u, 170 * f.u);
}

// ---- earrings ---------------------------------------------------------------------------------

void drawEarring(cairo_t* cr, int n, double x, double y, double s) {
    if (n <= 0) return;
    Rgb m = metal(n), g = gem(n + 3);
    int type = n % 5;
    cairo_save(cr);
    cairo_arc(cr, x, y, 4 * s, 0, 2 * kPi);  // the stud at the lobe
    fillColor(cr, m, true);
    strokeOutline(cr, 1 * s, darker(m, 0.4));
    switch (type) {
        case 0: drawGem(cr, x, y + 2 * s, 8 * s, g); break;
        case 1:
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y + 14 * s);
            setColor(cr, m);
            cairo_set_line_width(cr, 1.6 * s);
            cairo_stroke(cr);
            drawPearl(cr, x, y + 20 * s, 7 * s);
            break;
        case 2:
            // The centre is 14 below the lobe and the radius 13, so the hoop's top passes just
            // under the stud. The wide dark stroke below the narrower metal one gives it an edge.
            cairo_arc(cr, x, y + 14 * s, 13 * s, 0, 2 * kPi);
            setColor(cr, darker(m, 0.3));
            cairo_set_line_width(cr, 4.5 * s);
            cairo_stroke_preserve(cr);
            setColor(cr, m);
            cairo_set_line_width(cr, 3 * s);
            cairo_stroke(cr);
            break;
        case 3:
            for (int i = -1; i <= 1; ++i) {
                cairo_move_to(cr, x, y);
                // The comparison counts as 0 or 1 and lengthens only the middle chain: 24 against
                // 16 at the sides, with the gems 4 further down at 28 and 20.
                cairo_line_to(cr, x + i * 8 * s, y + (16 + (i == 0) * 8) * s);
                setColor(cr, m);
                cairo_set_line_width(cr, 1.4 * s);
                cairo_stroke(cr);
                drawGem(cr, x + i * 8 * s, y + (20 + (i == 0) * 8) * s, 5 * s, g);
            }
            break;
        default:
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x, y + 10 * s);
            setColor(cr, m);
            cairo_set_line_width(cr, 1.6 * s);
            cairo_stroke(cr);
            drawHeart(cr, x, y + 19 * s, 18 * s, g);
            break;
    }
    cairo_restore(cr);
}

void drawEarringsWorn(cairo_t* cr, int n, bool full) {
    FaceFrame f = full ? fullFrame() : halfFrame();
    FaceLayout l = sharedLayout(f);
    // The lobe is taken as 0.16 of the 125-unit face height below the ear point: 36 in the
    // close-up and 9 on the full figure.
    double lobe = 0.16 * 125 * f.u, s = f.u * 1.1;
    drawEarring(cr, n, l.earL.x, l.earL.y + lobe, s);
    drawEarring(cr, n, l.earR.x, l.earR.y + lobe, s);
}

// ---- necklaces --------------------------------------------------------------------------------

void drawNecklace(cairo_t* cr, int n, double cx, double topY, double halfW, double drop,
                  double s) {
    if (n <= 0) return;
    Rgb m = metal(n + 1), g = gem(n + 5);
    int type = n % 4;
    // A point on the hanging curve, with t running from 0 at the left end to 1 at the right. Both
    // ends stay at topY and the middle falls by drop + extra, so extra deepens a second strand
    // without moving its ends.
    auto at = [&](double t, double extra) {
        return Pt{cx - halfW + 2 * halfW * t, topY + (drop + extra) * std::sin(t * kPi)};
    };
    cairo_save(cr);
    if (type == 0 || type == 3) {  // pearl strands
        int strands = type == 3 ? 2 : 1;
        for (int k = 0; k < strands; ++k)
            for (int i = 0; i <= 18; ++i)
                drawPearl(cr, at(i / 18.0, k * drop * 0.35).x, at(i / 18.0, k * drop * 0.35).y,
                          (type == 3 ? 3.2 : 4) * s);
        // The second strand hangs 1.35 times as deep as the first, so the gem is placed just below
        // that lower one.
        if (type == 3) drawGem(cr, cx, topY + drop * 1.35 + 8 * s, 9 * s, g);
    } else {
        cairo_move_to(cr, at(0, 0).x, at(0, 0).y);
        for (int i = 1; i <= 24; ++i) cairo_line_to(cr, at(i / 24.0, 0).x, at(i / 24.0, 0).y);
        setColor(cr, darker(m, 0.35));
        cairo_set_line_width(cr, (type == 2 ? 6 : 2.6) * s);
        cairo_stroke_preserve(cr);
        setColor(cr, m);
        cairo_set_line_width(cr, (type == 2 ? 4 : 1.6) * s);
        cairo_stroke(cr);
        if (type == 1) {
            cairo_move_to(cr, cx, topY + drop);
            cairo_line_to(cr, cx, topY + drop + 8 * s);
            setColor(cr, m);
            cairo_set_line_width(cr, 1.6 * s);
            cairo_stroke(cr);
            // Reached only when n % 4 is 1, so the heart appears for numbers such as 9 and 21,
            // while 1 and 5 get a gem.
            if (n % 3 == 0) drawHeart(cr, cx, topY + drop + 18 * s, 22 * s, g);
            else drawGem(cr, cx, topY + drop + 17 * s, 11 * s, g);
        } else {
            for (int i = 1; i < 8; ++i)
                drawGem(cr, at(i / 8.0, 0).x, at(i / 8.0, 0).y, (i == 4 ? 8 : 4.5) * s, g);
        }
    }
    cairo_restore(cr);
}

void drawNecklaceWorn(cairo_t* cr, int n, bool full) {
    FaceFrame f = full ? fullFrame() : halfFrame();
    // The face's height and width in canvas units. The necklace is placed from the face frame
    // alone: in the close-up it starts 310.5 below the face centre and hangs 94.5 deep.
    double h = 125 * f.u, w = 100 * f.u;
    drawNecklace(cr, n, f.cx, f.cy + 1.38 * h, 0.62 * w, 0.42 * h, f.u * 1.6);
}

// ---- dresses ----------------------------------------------------------------------------------

namespace {

struct DressDef {
    int cut;  // 0 ball gown, 1 mermaid, 2 A-line, 3 empire, 4 princess with puff sleeves
    Rgb colour;
    int trim;  // 0 lace hem, 1 sparkles, 2 sash bow, 3 rosettes, 4 pearls
};

DressDef dressDef(int n) {
    static const Rgb colours[] = {pal::white, pal::ivory, hex(0xffe4ee), pal::goldPale,
                                  pal::lilacPale};
    // Wraps after 25 as the hair does after 26, so n = 0 gives the last dress.
    int i = (n - 1 + 25) % 25;
    // Dividing by 5 shifts colour and trim on each round, so the five dresses of one cut all
    // differ in both. For n = 8, i is 7: cut 2, colour (7 + 1) % 5 = 3 (pale gold) and trim (1 +
    // 14) % 5 = 0, the lace hem.
    return {i % 5, colours[(i + i / 5) % 5], (i / 5 + i * 2) % 5};
}

void skirtPath(cairo_t* cr, int cut, double x) {
    // The empire cut has its waist at 330, the others at 420. bodicePath() and drawDress() hold
    // the same choice, and all three have to agree or the bodice, skirt and sash come apart.
    double waist = cut == 3 ? 330 : 420, hemY = 968;
    switch (cut) {
        case 1:  // mermaid: fitted to the knee, then a flare
            cairo_move_to(cr, x - 40, waist);
            cairo_curve_to(cr, x - 62, 520, x - 44, 740, x - 56, 800);
            cairo_curve_to(cr, x - 120, 880, x - 170, 960, x - 180, hemY);
            cairo_curve_to(cr, x - 60, hemY + 14, x + 60, hemY + 14, x + 180, hemY);
            cairo_curve_to(cr, x + 170, 960, x + 120, 880, x + 56, 800);
            cairo_curve_to(cr, x + 44, 740, x + 62, 520, x + 40, waist);
            break;
        case 2:
        case 3: {
            double hw = cut == 2 ? 160 : 140;
            cairo_move_to(cr, x - (cut == 3 ? 58 : 40), waist);
            cairo_curve_to(cr, x - 60, 620, x - hw, 860, x - hw, hemY);
            cairo_curve_to(cr, x - 50, hemY + 14, x + 50, hemY + 14, x + hw, hemY);
            cairo_curve_to(cr, x + hw, 860, x + 60, 620, x + (cut == 3 ? 58 : 40), waist);
            break;
        }
        default: {  // ball gowns
            double hw = cut == 4 ? 195 : 210;
            cairo_move_to(cr, x - 40, waist);
            cairo_curve_to(cr, x - 80, 520, x - hw, 740, x - hw, hemY);
            cairo_curve_to(cr, x - 70, hemY + 16, x + 70, hemY + 16, x + hw, hemY);
            cairo_curve_to(cr, x + hw, 740, x + 80, 520, x + 40, waist);
            break;
        }
    }
    cairo_close_path(cr);
}

// The lower edge meets the skirt at the waist, 38 from the centre or 58 for the empire cut. For
// the other cuts the skirt starts at 40, slightly wider, so no body shows at the seam.
void bodicePath(cairo_t* cr, int cut, double x) {
    double waist = cut == 3 ? 330 : 420;
    cairo_move_to(cr, x - 62, 305);
    cairo_curve_to(cr, x - 40, 290, x - 12, 296, x, 312);  // sweetheart neckline
    cairo_curve_to(cr, x + 12, 296, x + 40, 290, x + 62, 305);
    cairo_curve_to(cr, x + 58, 350, x + 38, 380, x + (cut == 3 ? 58 : 38), waist);
    cairo_line_to(cr, x - (cut == 3 ? 58 : 38), waist);
    cairo_curve_to(cr, x - 38, 380, x - 58, 350, x - 62, 305);
    cairo_close_path(cr);
}

}  // namespace

void drawDress(cairo_t* cr, int n) {
    DressDef d = dressDef(n);
    const double x = kBodyX;
    Rgb shade = mix(d.colour, pal::lilac, 0.45);
    cairo_save(cr);
    skirtPath(cr, d.cut, x);
    fillLinear(cr, x - 200, 0, x + 200, 0, shade, d.colour, true);
    // This inner save limits the clip to the folds. They run down to y = 990, past the hem, and
    // would show outside the narrower skirts without it.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    for (int i = -3; i <= 3; ++i) {  // soft folds
        cairo_move_to(cr, x + i * 10, 440);
        cairo_curve_to(cr, x + i * 24, 700, x + i * 40, 860, x + i * 52, 990);
    }
    setColor(cr, shade, 0.5);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_restore(cr);
    strokeOutline(cr, 2.2, pal::outlineSoft);
    if (d.cut == 4) {  // puff sleeves
        // The sleeves come before the bodice, which then covers their inner edges: they begin 48
        // from the centre, while the bodice reaches 62.
        for (int s : {-1, 1}) {
            ellipsePath(cr, x + s * 72, 300, 24, 18);
            fillLinear(cr, 0, 282, 0, 318, pal::white, d.colour, true);
            strokeOutline(cr, 1.8, pal::outlineSoft);
        }
    }
    bodicePath(cr, d.cut, x);
    fillLinear(cr, 0, 300, 0, 420, pal::white, d.colour, true);
    strokeOutline(cr, 2, pal::outlineSoft);
    double waist = d.cut == 3 ? 330 : 420;
    switch (d.trim) {
        case 0: scallopEdge(cr, x - 170, x + 170, 968, 8, pal::white, 0.9); break;
        case 1: {
            // The seed is built from the dress number alone, so it is the same each time that
            // dress is drawn and differs from one dress to the next.
            Rng rng("dress" + std::to_string(n));
            for (int i = 0; i < 26; ++i)
                sparkle(cr, x + rng.range(-140, 140), rng.range(480, 940), rng.range(8, 16),
                        pal::goldPale);
            break;
        }
        case 2:
            cairo_rectangle(cr, x - 42, waist - 8, 84, 14);
            fillColor(cr, pal::pink, true);
            strokeOutline(cr, 1.5);
            drawHeart(cr, x, waist, 26, pal::pinkHot);
            break;
        case 3:
            for (int i = 0; i < 5; ++i)
                drawRose(cr, x - 150 + i * 75, 930 - (i % 2) * 30, 14, lighter(pal::pink, 0.3));
            break;
        default:
            for (int i = 0; i < 9; ++i) drawPearl(cr, x - 36 + i * 9, waist - 2, 4);
            break;
    }
    cairo_restore(cr);
}

// ---- veils -----------------------------------------------------------------------------------

void drawVeil(cairo_t* cr, int n) {
    if (n <= 0) return;
    static const Rgb tints[] = {pal::white, pal::ivory, hex(0xffeef4), pal::lilacPale};
    Rgb c = tints[n % 4];
    // Length, width and tint use different remainders, so they vary separately. For n = 5 the tint
    // is ivory, the hem is at 560 and the spread is 130.
    double bottom = n % 3 == 0 ? 1000 : n % 3 == 1 ? 720 : 560;  // cathedral, fingertip, elbow
    double spread = 130 + (n % 5) * 18;
    const double x = kBodyX, top = 120;
    cairo_move_to(cr, x - 40, top);
    cairo_curve_to(cr, x - 120, top + 60, x - spread, bottom - 200, x - spread - 20, bottom);
    cairo_curve_to(cr, x - spread * 0.4, bottom + 20, x + spread * 0.4, bottom + 20,
                   x + spread + 20, bottom);
    cairo_curve_to(cr, x + spread, bottom - 200, x + 120, top + 60, x + 40, top);
    cairo_close_path(cr);
    // The 0.72 opacity lets what is behind show through, and thumbOf() takes care to keep that on
    // the shelf.
    fillLinear(cr, 0, top, 0, bottom, c, lighter(c, 0.4), true, 0.72);
    strokeOutline(cr, 3, pal::lavender, 0.8);
    if (n % 2) {
        for (double t = 0.1; t < 1; t += 0.1)
            drawPearl(cr, x - spread - 20 + t * 2 * (spread + 20), bottom + 8 - 10 * std::sin(t * kPi), 3.5);
    } else {
        scallopEdge(cr, x - spread - 10, x + spread + 10, bottom + 4, 7, pal::white, 0.9);
    }
    for (int i = -2; i <= 2; ++i) {  // gentle folds
        cairo_move_to(cr, x + i * 10, top + 30);
        cairo_curve_to(cr, x + i * 30, top + 200, x + i * spread * 0.35, bottom - 150,
                       x + i * spread * 0.4, bottom);
    }
    setColor(cr, pal::lilac, 0.3);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// ---- shoes ------------------------------------------------------------------------------------

void drawShoes(cairo_t* cr, int n) {
    static const Rgb colours[] = {pal::white, pal::gold, pal::pink, pal::silver, pal::lilac,
                                  pal::ivory, pal::sky};
    // Seven colours and four types have no common factor, so the pairings repeat only after 28.
    // Number 1 is white with a pearl, number 3 pink with a gem.
    Rgb c = colours[(n - 1 + 7) % 7];
    int type = (n - 1) % 4;
    for (int s : {-1, 1}) {
        double x = kBodyX + s * 33, y = 998;
        cairo_save(cr);
        // Mirrored by s, so each heel points outwards. It is drawn before the upper, which hides
        // the joint.
        cairo_move_to(cr, x + s * 14, y - 8);  // the heel behind the foot
        cairo_line_to(cr, x + s * 20, y + 16);
        cairo_line_to(cr, x + s * 16, y + 16);
        cairo_line_to(cr, x + s * 8, y - 4);
        cairo_close_path(cr);
        fillColor(cr, darker(c, 0.15), true);
        strokeOutline(cr, 1.4, darker(c, 0.45));
        cairo_move_to(cr, x - 18, y - 4);
        cairo_curve_to(cr, x - 20, y + 14, x + 20, y + 14, x + 18, y - 4);
        cairo_curve_to(cr, x + 12, y - 12, x - 12, y - 12, x - 18, y - 4);
        fillLinear(cr, 0, y - 12, 0, y + 12, lighter(c, 0.5), c, true);
        strokeOutline(cr, 1.6, darker(c, 0.45));
        if (type == 1) {  // ankle strap
            cairo_move_to(cr, x - 13, y - 18);
            cairo_curve_to(cr, x - 6, y - 12, x + 6, y - 12, x + 13, y - 18);
            setColor(cr, darker(c, 0.2));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
        if (type == 2) drawGem(cr, x, y - 3, 6, gem(n));
        if (type == 3) {
            for (int k : {-1, 1}) {
                cairo_move_to(cr, x, y - 4);
                cairo_line_to(cr, x + k * 10, y - 11);
                cairo_line_to(cr, x + k * 10, y + 2);
                cairo_close_path(cr);
                fillColor(cr, pal::pinkHot, true);
                strokeOutline(cr, 1);
            }
        }
        if (type == 0) drawPearl(cr, x, y - 6, 3.5);
        cairo_restore(cr);
    }
}

// ---- bouquets ---------------------------------------------------------------------------------

void drawBouquet(cairo_t* cr, int n) {
    if (n <= 0) return;
    static const Rgb petals[] = {pal::white, pal::pink, hex(0xff7aa8), pal::peach, pal::lilac,
                                 pal::goldPale, hex(0xffb3c7)};
    // The second colour is three places further on in a table of seven, so it can never be the
    // same entry as the first. For n = 4 they are lilac and white.
    Rgb a = petals[n % 7], b = petals[(n + 3) % 7];
    const double x = kHandL.x, y = kHandL.y;
    int type = n % 4;
    cairo_save(cr);
    // The painting order builds the bunch from back to front: stems, ribbon, cascade, leaf ring,
    // then the blooms, which cover the inner ends of the leaves.
    for (int i = -2; i <= 2; ++i) {  // stems through the hand
        cairo_move_to(cr, x + i * 3, y);
        cairo_line_to(cr, x + i * 5, y + 50);
    }
    setColor(cr, pal::leaf);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    ellipsePath(cr, x, y + 10, 10, 6);
    fillColor(cr, pal::pink, true);
    strokeOutline(cr, 1.2);
    if (type == 3) {  // cascade
        for (int i = 0; i < 6; ++i) drawLeaf(cr, x + (i % 2 ? 8 : -8), y + 20 + i * 12, 18, 90 + (i % 2 ? -25 : 25));
        for (int i = 0; i < 5; ++i) drawRose(cr, x + (i % 2 ? 6 : -6), y + 20 + i * 14, 8, b);
    }
    for (int i = 0; i < 6; ++i) {
        double ang = i * kPi / 3;
        // The leaves sit every 60 degrees on an ellipse 30 wide and 22 high from its centre. The
        // angle goes to drawLeaf() in degrees, so each leaf turns with its place on the ring.
        drawLeaf(cr, x + std::cos(ang) * 30, y - 18 + std::sin(ang) * 22, 18, ang * 180 / kPi);
    }
    const Pt at[] = {{0, -22}, {-18, -12}, {18, -12}, {-10, -34}, {12, -34}, {0, -4},
                     {-22, -28}, {22, -28}};
    for (int i = 0; i < 8; ++i) {
        // Places 1, 4 and 7 take the second colour, which makes three of the eight blooms.
        Rgb col = i % 3 == 1 ? b : a;
        if (type == 1) drawFlower(cr, x + at[i].x, y + at[i].y, 11, 6, col, pal::gold, i * 20);
        else drawRose(cr, x + at[i].x, y + at[i].y, 11, col);
    }
    if (type == 2) for (int i = 0; i < 6; ++i) drawPearl(cr, x - 25 + i * 10, y - 44 + (i % 2) * 6, 2.5);
    cairo_restore(cr);
}

// ---- bracelets --------------------------------------------------------------------------------

void drawBracelet(cairo_t* cr, int n) {
    if (n <= 0) return;
    // Four kinds in turn; each set of four takes the next metal and gems, so no two of the 30
    // look alike on the shelf.
    const int type = n % 4, set = n / 4;
    Rgb m = set % 2 ? kGold : kSilver, g = gem(set * 3 + type);
    Rgb pearl = set == 0 ? pal::pearl : mix(pal::pearl, g, 0.3);
    // Just above the right hand's end at (521, 548). The rotation that follows tilts the band by
    // about 20 degrees to match the arm.
    const double x = 519, y = 535;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, -0.35);
    if (type == 0 || type == 3) {
        for (int i = 0; i < 9; ++i) {
            // Angles run from 0.1 to 0.9 of pi, where the sine is positive, which is downwards in
            // cairo. The beads therefore cover only the front of the wrist.
            double a = kPi * 0.1 + i * kPi * 0.8 / 8;
            double px = std::cos(a) * 12, py = std::sin(a) * 5;
            // Type 3 is all gems. A pearl bracelet gets gems at its odd places in every second
            // set: number 4 (set 1) has four among nine beads, number 8 (set 2) has none.
            const bool gemBead = type == 3 || (set % 2 == 1 && i % 2 == 1);
            if (gemBead) drawGem(cr, px, py, type == 3 ? 3.4 : 3.0, g);
            else drawPearl(cr, px, py, 3.2, pearl);
        }
    } else {
        ellipsePath(cr, 0, 0, 12.5, 5.5);
        setColor(cr, darker(m, 0.35));
        cairo_set_line_width(cr, type == 2 ? 6 : 4);
        cairo_stroke_preserve(cr);
        setColor(cr, m);
        cairo_set_line_width(cr, type == 2 ? 4 : 2.5);
        cairo_stroke(cr);
        if (type == 2) drawGem(cr, 0, 5, 4.5, g);
        else drawHeart(cr, 3, 11, 8, g);
    }
    cairo_restore(cr);
}

// ---- thumbnails -------------------------------------------------------------------------------

void thumbOf(cairo_t* cr, double w, double h, double x, double y, double bw, double bh,
             void (*worn)(cairo_t*, int), int n) {
    thumbCard(cr, w, h);
    if (n <= 0) {
        noneSign(cr, w / 2, h / 2, std::min(w, h) * 0.3);
        return;
    }
    // Drawn at a fifth of its size, the worn picture's own outline is thinner than a pixel:
    // the white and pale items (dresses, veils, pearls) would melt into the card. The shelf
    // copy gets a plum rim of its own, the same width whatever the item's size.
    cairo_push_group(cr);
    cairo_save(cr);
    fitBox(cr, w, h, x, y, bw, bh);
    worn(cr, n);
    // The scale must be undone before the rim is made, so that 1.6 is measured on the thumbnail
    // and not in the shrunken picture.
    cairo_restore(cr);
    cairo_pattern_t* item = cairo_pop_group(cr);
    cairo_push_group(cr);
    setColor(cr, pal::outlineSoft);
    constexpr double kRim = 1.6;
    for (int k = 0; k < 12; ++k) {
        const double a = k * kPi / 6;
        cairo_save(cr);
        cairo_translate(cr, kRim * std::cos(a), kRim * std::sin(a));
        // Paints the item's shape in the rim colour, moved 1.6 units in each of twelve directions
        // 30 degrees apart. Together the copies make a silhouette that is wider all round.
        cairo_mask(cr, item);
        cairo_restore(cr);
    }
    // The rim only round the item: a veil's see-through middle stays see-through.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    // One pass removes only as much as the item is opaque. Under a veil of 0.72 opacity 28% of the
    // rim colour would remain; after three passes it is 0.28 cubed, about 2%.
    for (int k = 0; k < 3; ++k) {
        cairo_set_source(cr, item);
        cairo_paint(cr);
    }
    // The rim goes down first and the item over it. The pattern is used for both and is released
    // only at the end.
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_set_source(cr, item);
    cairo_paint(cr);
    cairo_pattern_destroy(item);
}

void thumbCard(cairo_t* cr, double w, double h) {
    // The 3-unit margin leaves room for the outer half of the 2.5-wide outline.
    double r = std::min(w, h) / 2 - 3;
    cairo_arc(cr, w / 2, h / 2, r, 0, 2 * kPi);
    // Deep enough at the rim for the white dresses, veils, shoes and pearls to stand out.
    fillRadial(cr, w / 2, h / 2 - r * 0.3, r * 1.2, pal::pinkPale, pal::lilac, true, 0.95, 0.95);
    strokeOutline(cr, 2.5, pal::pink, 0.9);
}

void noneSign(cairo_t* cr, double cx, double cy, double r) {
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    // Starts a separate line, so no stroke joins the circle's end to the slash. The slash ends at
    // 0.7 * r both ways, about 0.99 r from the centre, and so just reaches the ring.
    cairo_move_to(cr, cx - r * 0.7, cy + r * 0.7);
    cairo_line_to(cr, cx + r * 0.7, cy - r * 0.7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, pal::rose);
    cairo_set_line_width(cr, r * 0.22);
    cairo_stroke(cr);
}

}  // namespace art::dress
