// The makeup table: the vanity, the three half-length brides, the face layers the makeup
// tints, the hair and jewellery worn at the table, the shared shelf thumbnails of hair,
// crowns, earrings and necklaces (also used by the dress-up room), and the category buttons.
//
// Tinted layers (lips, glitter, liner, shadow, lashes, iris colour, brows, blush) are light
// neutral so the game's colour shows; they are drawn where they sit on the face.
#include <cmath>
#include <functional>
#include <string>

#include "kit/Asset.h"
#include "scenes/dressup_wear.h"
#include "scenes/makeup_tools.h"

namespace {

using namespace art;
using namespace art::dress;

// Builds a numbered picture name: num("makeup_hair_ipad (", 7, ").png") gives "makeup_hair_ipad
// (7).png", space and brackets included.
std::string num(const char* pre, int n, const char* post) {
    return pre + std::to_string(n) + post;
}

constexpr Rgb kNeutral = pal::greyLight;

// ---- room and brides ----------------------------------------------------------------------

void drawVanity(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kScreenW, kScreenH);
    fillLinear(cr, 0, 0, 0, kScreenH, pal::pinkPale, pal::lilacPale);
    // the round mirror behind the bride, framed with bulbs
    ellipsePath(cr, 384, 470, 360, 420);
    // The trailing true keeps the ellipse as the current path, so both strokes below trace the
    // same outline: a wide gold band, then a thin dark line along its middle.
    fillRadial(cr, 384, 420, 420, pal::white, hex(0xe8f4fb), true);
    strokeOutline(cr, 18, pal::gold, 1, true);
    strokeOutline(cr, 4, pal::goldDeep);
    for (int i = 0; i < 14; ++i) {
        // The angles run from 1.05 pi to 1.95 pi in 13 equal steps. With y pointing down these
        // sines are negative, so the 14 bulbs follow the upper half of the frame; the first lands
        // near (28, 404). The radii 360 and 420 must match the mirror ellipse or the bulbs leave
        // the frame.
        double a = M_PI * (1.05 + i * 0.9 / 13);
        double x = 384 + 360 * std::cos(a), y = 470 + 420 * std::sin(a);
        glow(cr, x, y, 26, pal::goldPale, 0.7);
        cairo_arc(cr, x, y, 11, 0, 2 * M_PI);
        fillRadial(cr, x - 3, y - 3, 11, pal::white, pal::goldPale, true);
        strokeOutline(cr, 2, pal::goldDeep);
    }
    for (double x : {160.0, 600.0}) sparkle(cr, x, 200, 40, pal::white);
    // The mirror ends at 470 + 420 = 890 and half its 18 px frame brings that to 899, so the table
    // starts just under it without cutting it.
    cairo_rectangle(cr, 0, 900, kScreenW, 124);  // table top
    fillLinear(cr, 0, 900, 0, kScreenH, pal::pink, pal::rose);
}

void drawHalfBride(cairo_t* cr, int b) {
    // Shifts the origin so that code working in screen coordinates lands in a picture whose centre
    // stands at design (379, 512). It has to come before any drawing.
    placeAt(cr, 379, 512, 768, 1024);
    BrideLook look = canonLook(b);
    FaceFrame f = halfFrame();
    drawShoulders(cr, look, f);
    drawFace(cr, look, f, true);
    FaceLayout l = sharedLayout(f);
    // Nose and freckles are painted into the body because they differ by bride; eyes, brows, lips
    // and blush are separate pictures laid over it.
    drawNose(cr, l.nose, l.noseSize, look.skinShade);
    if (look.freckles) drawFreckles(cr, l, look.skinShade);
}

// Bodice of dress 1 at the table: a sweetheart neckline across the chest.
void drawHalfDress(cairo_t* cr) {
    FaceFrame f = halfFrame();
    // 125 * u is half the kit's face height, so the neckline follows the size of the framing's
    // head: 1.45 half-faces below the face centre, plus a fixed 100 px.
    double top = f.cy + 125 * f.u * 1.45 + 100, x = f.cx;
    cairo_move_to(cr, x - 380, top + 40);
    cairo_curve_to(cr, x - 250, top - 10, x - 90, top - 30, x, top + 40);
    cairo_curve_to(cr, x + 90, top - 30, x + 250, top - 10, x + 380, top + 40);
    cairo_line_to(cr, x + 400, kScreenH);
    cairo_line_to(cr, x - 400, kScreenH);
    cairo_close_path(cr);
    fillLinear(cr, 0, top, 0, kScreenH, pal::white, pal::pearl, true);
    strokeOutline(cr, 4, pal::outlineSoft);
    scallopEdge(cr, x - 330, x - 30, top + 10, 9, pal::white, 0.9);
    scallopEdge(cr, x + 30, x + 330, top + 10, 9, pal::white, 0.9);
    // The middle pearl (i = 3) sits at top + 80 and the outer two at top + 92, so the row arches
    // gently upwards.
    for (int i = 0; i < 7; ++i) drawPearl(cr, x - 60 + i * 20, top + 80 + std::abs(i - 3) * 4, 6);
}

// The vanity's shelf along the bottom edge, under the category buttons and the swatches: a
// pearl lip at the top and a lilac front with gold beading. Its top stays below the arrows.
void drawShelf(cairo_t* cr) {
    // The shelf picture is 180 high and centred at design y 45, so it reaches up to 135. A top at
    // 128 leaves 7 px for the shadow and the outline; raising it further would crop them.
    const double top = screenY(128), lip = screenY(112);
    softShadowRect(cr, 0, top, 768, 24, 0, 10, 0.2, -6);
    // Running from -10 to 780 puts both side strokes outside the picture, which covers -7 to 773,
    // so the shelf seems to continue past the window.
    cairo_rectangle(cr, -10, top, 790, lip - top);
    fillLinear(cr, 0, top, 0, lip, pal::white, pal::pearl, true);
    strokeOutline(cr, 3, pal::outline, 0.7);
    cairo_rectangle(cr, -10, lip, 790, kScreenH - lip + 10);
    fillLinear(cr, 0, lip, 0, kScreenH, mix(pal::lilac, pal::pinkPale, 0.4), mix(pal::lilac, pal::violet, 0.35), true);
    strokeOutline(cr, 3, pal::outline, 0.7);
    scallopEdge(cr, 0, 768, lip, 8, pal::white, 0.85);
    // Starting half a step in gives 16 pearls, from x 24 to 744, with equal margins at both ends.
    for (double x = 24; x < 768; x += 48) drawPearl(cr, x, screenY(10), 5);
}

// ---- face layers ---------------------------------------------------------------------------

FaceLayout layout() { return sharedLayout(halfFrame()); }
// Bride 1 can stand for all three here, since canonLook gives them the same eye proportions.
double tilt() { return canonLook(1).eyeTilt; }

// Uses the same centre, size and tilt as irisHalf, so the clipped iris meets the edge of the
// white. Change them together.
void eyeWhitesHalf(cairo_t* cr) {
    FaceLayout l = layout();
    for (bool left : {true, false}) {
        Pt c = left ? l.eyeL : l.eyeR;
        eyePath(cr, c, l.eyeSize, tilt(), left);
        fillLinear(cr, 0, c.y - 20, 0, c.y + 20, hex(0xf1ecf4), pal::eyeWhite, true);
        strokeOutline(cr, 2, darker(pal::skinFairShade, 0.4), 0.5);
    }
}

void irisHalf(cairo_t* cr, Rgb colour) {
    FaceLayout l = layout();
    for (bool left : {true, false}) {
        Pt c = left ? l.eyeL : l.eyeR;
        // The save and restore must stay inside the loop: clips in cairo only ever shrink, so the
        // second eye would be cut by the first eye's opening and its iris would vanish.
        cairo_save(cr);
        eyePath(cr, c, l.eyeSize, tilt(), left);
        cairo_clip(cr);
        drawIris(cr, c, l.eyeSize, colour, 0, left);
        cairo_restore(cr);
    }
}

// Reuses the lash drawing as a liner: the last figure drops to 0.45, against 1.35 in lashesHalf,
// and the eye is taken 4% larger.
void eyelineHalf(cairo_t* cr) {
    FaceLayout l = layout();
    for (bool left : {true, false})
        drawLashes(cr, left ? l.eyeL : l.eyeR, l.eyeSize * 1.04, tilt(), left, 1, 0.45,
                   hex(0xc9c9cf));
}

void lashesHalf(cairo_t* cr) {
    FaceLayout l = layout();
    for (bool left : {true, false})
        drawLashes(cr, left ? l.eyeL : l.eyeR, l.eyeSize, tilt(), left, 1, 1.35, pal::white);
}

// The variant indexes a table of four, so it must be 0 to 3; the registration passes the picture
// number less one. Variant 3 gives a spread of 0.8 and a last argument of 0.15.
void shadowHalf(cairo_t* cr, int variant) {
    FaceLayout l = layout();
    const double spread[] = {0.62, 0.7, 0.55, 0.8};
    for (bool left : {true, false})
        drawLidShadow(cr, left ? l.eyeL : l.eyeR, l.eyeSize, left, spread[variant], pal::white, 0.05 * variant);
}

void browsHalf(cairo_t* cr) {
    FaceLayout l = layout();
    drawBrow(cr, l.browL, l.browSize, kNeutral, true);
    drawBrow(cr, l.browR, l.browSize, kNeutral, false);
}

void lipsHalf(cairo_t* cr) {
    FaceLayout l = layout();
    drawLips(cr, l.lips, l.lipsSize, pal::white);
}

// Two highlights, a large one low on the left and a small one high on the right. Offsets and radii
// are fractions of the lip size, so they move and scale with the lips.
void lipsGlossHalf(cairo_t* cr) {
    FaceLayout l = layout();
    ellipsePath(cr, l.lips.x - l.lipsSize * 0.12, l.lips.y + l.lipsSize * 0.13, l.lipsSize * 0.15,
                l.lipsSize * 0.045);
    fillColor(cr, pal::white, false, 0.75);
    ellipsePath(cr, l.lips.x + l.lipsSize * 0.18, l.lips.y - l.lipsSize * 0.1, l.lipsSize * 0.06,
                l.lipsSize * 0.02);
    fillColor(cr, pal::white, false, 0.6);
}

void glitterHalf(cairo_t* cr) {
    FaceLayout l = layout();
    // The base is grey rather than white so that the white grains still stand out once the layer
    // is tinted.
    drawLips(cr, l.lips, l.lipsSize, kNeutral);
    Rng rng("half glitter");
    cairo_save(cr);
    // Grains are scattered over a rectangle around the mouth; this clip trims those that fall
    // outside the lips.
    lipsPath(cr, l.lips, l.lipsSize, 1);
    cairo_clip(cr);
    for (int i = 0; i < 120; ++i) {
        cairo_arc(cr, l.lips.x + rng.range(-0.5, 0.5) * l.lipsSize,
                  l.lips.y + rng.range(-0.22, 0.28) * l.lipsSize, rng.range(0.8, 2.2), 0, 2 * M_PI);
        fillColor(cr, pal::white, false, rng.range(0.6, 1));
    }
    // The clip is dropped before the sparkle, whose rays may reach past the lip edge.
    cairo_restore(cr);
    sparkle(cr, l.lips.x + l.lipsSize * 0.3, l.lips.y - l.lipsSize * 0.1, 18, pal::white);
}

void blushHalf(cairo_t* cr) {
    FaceLayout l = layout();
    drawBlush(cr, l.blushL, l.blushSize * 1.25, pal::white, 0.75);
    drawBlush(cr, l.blushR, l.blushSize * 1.25, pal::white, 0.75);
}

// ---- shared thumbnails ----------------------------------------------------------------------

void earringThumb(cairo_t* cr, int n, double w, double h) {
    thumbCard(cr, w, h);
    if (n == 0) return noneSign(cr, w / 2, h / 2, w * 0.3);
    // The scale follows the card width: 100 / 48 is about 2.08, roughly 83 px of earring at 40 px
    // per unit.
    drawEarring(cr, n, w / 2, h * 0.3, w / 48);
}

void necklaceThumb(cairo_t* cr, int n, double w, double h) {
    thumbCard(cr, w, h);
    // Number 70 is a second "nothing" item besides 0 and has its own picture in the registration.
    if (n == 0 || n == 70) return noneSign(cr, w / 2, h / 2, std::min(w, h) * 0.3);
    drawNecklace(cr, n, w / 2, h * 0.26, w * 0.33, h * 0.3, w / 95);
}

void crownThumb(cairo_t* cr, int n, double w, double h) {
    thumbCard(cr, w, h);
    if (n == 0) return noneSign(cr, w / 2, h / 2, std::min(w, h) * 0.3);
    // On the 130 x 110 card the crown is about 101 wide with its base at y 79, leaving room above
    // for the points.
    drawCrown(cr, n, w / 2, h * 0.72, w * 0.78);
}

// The makeup shelf's pages put the hair and necklace rows at y 35, the lower third of their
// pictures below the window, and the sixth earring at x 720, against its right edge: their
// cards are drawn smaller, the rows' at the top of their pictures, to sit whole inside the
// window there. The dress-up room shows the same pictures in its column.
struct OnShelf {
    // The scale acts about the picture's centre; the lift then moves the card up by that many
    // unscaled picture pixels.
    double scale, lift;
};
// A hair card becomes 130 * 0.726 = 94 px, centred at 65 - 17 = 48, so it spans about 1 to 95.
// With the row centred at y 35 only the top 100 px show, so it fits. An earring card is 87 wide
// and, centred at x 720, ends at 763.5, inside 768.
constexpr OnShelf kHairRow{0.726, 17}, kNecklaceRow{0.74, 14}, kEarringRow{0.87, 0};

std::function<void(cairo_t*)> onShelf(double w, double h, OnShelf at, void (*thumb)(cairo_t*, int, double, double),
                                      int n) {
    // Captures by value because the drawing runs after onShelf has returned.
    return [=](cairo_t* cr) {
        // Cairo applies the latest transform to points first: the box centre goes to the origin,
        // is scaled there, then moves to the lifted centre.
        cairo_translate(cr, w / 2, h / 2 - at.lift);
        cairo_scale(cr, at.scale, at.scale);
        cairo_translate(cr, -w / 2, -h / 2);
        thumb(cr, n, w, h);
    };
}

// ---- category buttons ------------------------------------------------------------------------

constexpr int kBtn = 124;

void badge(cairo_t* cr, Rgb base, const std::function<void(cairo_t*, double)>& icon) {
    glossyButton(cr, kBtn / 2.0, kBtn / 2.0, kBtn / 2.0 - 6, base);
    cairo_save(cr);
    // The circle has radius 62 - 14 = 48 and the icon box is 96 square from (14, 14), so the
    // circle just touches its sides and the icon's corners are cut off.
    cairo_arc(cr, kBtn / 2.0, kBtn / 2.0, kBtn / 2.0 - 14, 0, 2 * M_PI);
    cairo_clip(cr);
    cairo_translate(cr, 14, 14);
    icon(cr, kBtn - 28);
    cairo_restore(cr);
}

// A tool's layered picture shown whole in a button, in its swatch colours.
void toolIcon(cairo_t* cr, double s, const char* tool, Rgb colour) {
    double w = 0, h = 0;
    toolSize(tool, w, h);
    cairo_save(cr);
    // The smaller ratio fits both sides and 0.95 leaves a margin. A 200 x 100 tool in a 96 box
    // gets k = 0.456, is drawn 91.2 x 45.6 and is centred by offsets of 2.4 and 25.2. Both sizes
    // must be above zero.
    double k = std::min(s / w, s / h) * 0.95;
    cairo_translate(cr, (s - w * k) / 2, (s - h * k) / 2);
    cairo_scale(cr, k, k);
    drawToolSwatch(cr, tool, colour);
    cairo_restore(cr);
}

void addCategoryButtons(AssetList& out) {
    auto btn = [&](const char* name, Rgb base, std::function<void(cairo_t*, double)> icon) {
        // The stored drawing copies the colour and the icon, since it outlives this lambda's
        // arguments; the list itself is only used by reference while the function runs.
        out.push_back({name, kBtn, kBtn, "makeup", [base, icon](cairo_t* cr) { badge(cr, base, icon); }});
    };
    auto tool = [](const char* t, Rgb c) {
        // Only the pointer to the tool name is kept, so pass string literals, which last for the
        // whole program, and not the text of a temporary string.
        return [t, c](cairo_t* cr, double s) { toolIcon(cr, s, t, c); };
    };
    btn("makeup_blush_btn.png", pal::pink, tool("blush", hex(0xff9fb0)));
    btn("btn_earring.png", pal::mint, [](cairo_t* cr, double s) { earringThumb(cr, 1, s, s); });
    btn("makeup_eyebrow_btn.png", pal::peach, tool("eyebrow", hex(0x9c661f)));
    btn("eyeball_box_btn.png", pal::sky, tool("eyes", hex(0x649ec8)));
    btn("btn_hair.png", pal::pinkHot, [](cairo_t* cr, double s) { drawHairThumb(cr, 1, s, s); });
    btn("makeup_eyelash_btn.png", pal::lilac, tool("eyelash", hex(0x4d4d4d)));
    btn("makeup_eyeliner_btn.png", pal::lavender, tool("eyeliner", hex(0x3d59ab)));
    btn("makeup_eyeshade_btn.png", pal::violet, tool("eyeshadow", hex(0xdda0dd)));
    btn("makeup_lipsstick_btn.png", pal::rose, tool("lipstick", hex(0xee3a8c)));
    btn("btn_nacklaces.png", pal::sky, [](cairo_t* cr, double s) { necklaceThumb(cr, 1, s, s); });
    btn("star_lipsstick_btn.png", pal::pinkHot, tool("glitter", hex(0xff69b4)));
}

// ---- registration ---------------------------------------------------------------------------

void addMakeupAssets(AssetList& out) {
    const std::string g = "makeup";
    out.push_back({"Makeupbg.png", 768, 1024, g, drawVanity});
    out.push_back({"wedding_half_dress1_ipad.png", 768, 1024, g, drawHalfDress});
    out.push_back({"myshelf.png", 780, 180, g, [](cairo_t* cr) {
                       placeAt(cr, 383, 45, 780, 180);
                       drawShelf(cr);
                   }});
    for (int b = 1; b <= 3; ++b)
        out.push_back({num("Character", b, "_makeup.png"), 768, 1024, g,
                       [b](cairo_t* cr) { drawHalfBride(cr, b); }});

    auto face = [&](const std::string& name, double x, double y, double w, double h,
                    std::function<void(cairo_t*)> fn) {
        // The box is the centre and size of the picture in design coordinates. The layer still
        // draws in screen coordinates, so changing the box moves the crop, not the feature, and a
        // box too small cuts the layer.
        out.push_back({name, static_cast<int>(w), static_cast<int>(h), g, [=](cairo_t* cr) {
                           placeAt(cr, x, y, w, h);
                           fn(cr);
                       }});
    };
    face("makeup_eyebrow_ipad.png", 376, 673, 400, 200, browsHalf);
    // This iris carries its own blue; the next one is the same drawing in light grey for tinting,
    // in the same box so that the two are interchangeable.
    face("eyeball_half0_ipad.png", 378, 582, 400, 160, [](cairo_t* cr) { irisHalf(cr, pal::eyeBlue); });
    face("makeup_eyeball_ipad.png", 378, 582, 400, 160,
         [](cairo_t* cr) { irisHalf(cr, hex(0xe4e4e8)); });
    face("eyeline_ipad.png", 385, 569, 420, 200, eyelineHalf);
    for (int v = 1; v <= 4; ++v)
        face(num("eyeshade", v, "_ipad.png"), 380, 580, 420, 200,
             [v](cairo_t* cr) { shadowHalf(cr, v - 1); });
    face("new _halfeyelash4_ipad.png", 385, 584, 440, 200, lashesHalf);
    // The lips, their gloss and the glitter share one box so that they line up when stacked.
    face("lips_ipad.png", 379, 368, 260, 260, lipsHalf);
    face("lips_white.png", 379, 368, 260, 260, lipsGlossHalf);
    face("lips0_ipad.png", 379, 368, 260, 260, glitterHalf);
    face("glow0_ipad.png", 377, 463, 520, 240, blushHalf);
    // The eye whites sit under the iris pictures; the spa's close-up face shares this name.
    face("eye_back_ipad.png", 378, 582, 400, 160, eyeWhitesHalf);

    // Hair numbers start at 1, while the jewellery loops below start at 0 for the "nothing" item.
    for (int n = 1; n <= 26; ++n) {
        out.push_back({num("makeup_hair_ipad (", n, ").png"), 768, 1024, g, [n](cairo_t* cr) {
                           placeAt(cr, 378, 511, 768, 1024);
                           drawHairWorn(cr, n, false);
                       }});
        out.push_back({num("wedding_side_hair_ipad (", n, ").png"), 130, 130, g,
                       onShelf(130, 130, kHairRow, drawHairThumb, n)});
    }
    for (int n = 0; n <= 21; ++n) {
        // There is no placeAt for the worn jewellery: the picture is the size of the whole screen
        // and its coordinates are used as they stand.
        out.push_back({num("wedding_half_earring_ipad (", n, ").png"), 768, 1024, g,
                       [n](cairo_t* cr) { drawEarringsWorn(cr, n, false); }});
        out.push_back({num("wedding_half_nacklaces_ipad (", n, ").png"), 768, 1024, g,
                       [n](cairo_t* cr) { drawNecklaceWorn(cr, n, false); }});
        out.push_back({num("wedding_side_earring_ipad (", n, ").png"), 100, 120, g,
                       onShelf(100, 120, kEarringRow, earringThumb, n)});
        out.push_back({num("wedding_side_nacklaces_ipad (", n, ").png"), 130, 120, g,
                       onShelf(130, 120, kNecklaceRow, necklaceThumb, n)});
    }
    // This one bypasses onShelf, so its card fills the whole 150 x 150 picture.
    out.push_back({"wedding_side_nacklaces_ipad (70).png", 150, 150, g,
                   [](cairo_t* cr) { necklaceThumb(cr, 70, 150, 150); }});
    for (int n = 0; n <= 18; ++n) {
        out.push_back({num("wedding_half_crown", n, "_ipad.png"), 768, 1024, g,
                       [n](cairo_t* cr) { drawCrownWorn(cr, n, false); }});
        out.push_back({num("crown_ipad (", n, ").png"), 130, 110, g,
                       [n](cairo_t* cr) { crownThumb(cr, n, 130, 110); }});
    }
    addCategoryButtons(out);
    addToolAssets(out);
}

// A global object, so its constructor receives the function during static initialisation; nothing
// else in this file calls addMakeupAssets.
Registrar reg(addMakeupAssets);

}  // namespace
