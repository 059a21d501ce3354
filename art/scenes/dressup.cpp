// The dress-up room: the boutique, the three full-length brides, their face layers (tinted
// with the makeup carried over from the makeup table), every wear layer and its thumbnail,
// the vertical shelf and its buttons.
//
// Wear layers placed at the window centre are full 768 x 1024 overlays; the earrings and
// crown (placed at (384, 536) and (381, 532)) are screen-sized too, drawn where they sit.
// Face layers the game tints are light neutral.
#include <cmath>
#include <functional>
#include <string>

#include "kit/Asset.h"
#include "scenes/dressup_wear.h"

namespace {

using namespace art;
using namespace art::dress;

// Joins prefix, number and suffix with no zero padding: num("wedding_full_hair", 7, "_ipad.png")
// gives "wedding_full_hair7_ipad.png". The to_string in the middle is what makes this string
// concatenation; two bare C strings could not be added.
std::string num(const char* pre, int n, const char* post) {
    return pre + std::to_string(n) + post;
}

// ---- the room ------------------------------------------------------------------------------

void drawRoom(cairo_t* cr) {
    // The room is painted back to front, and later shapes cover the loose ends of earlier ones, so
    // the order of the blocks matters.
    cairo_rectangle(cr, 0, 0, kScreenW, kScreenH);
    fillLinear(cr, 0, 0, 0, kScreenH, pal::lilacPale, pal::pinkPale);
    // Stripes start at 20, 100, and so on up to 740. The last would end at 770, so the edge of the
    // 768-wide image trims it.
    for (int i = 0; i < 10; ++i) {  // wallpaper stripes
        cairo_rectangle(cr, i * 80 + 20, 0, 30, 760);
        setColor(cr, pal::white, 0.35);
        cairo_fill(cr);
    }
    // s points outward from the room, so x - s * d lies d pixels inward on either side. With s =
    // -1 the top edge runs from 0 to 150; with s = 1 it runs from kScreenW to kScreenW - 150. One
    // path therefore serves both mirrored curtains.
    for (int s : {-1, 1}) {  // curtains
        double x = s < 0 ? 0 : kScreenW;
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + s * -150, 0);
        cairo_curve_to(cr, x - s * 90, 260, x - s * 120, 480, x - s * 40, 700);
        cairo_line_to(cr, x, 760);
        cairo_close_path(cr);
        fillLinear(cr, x, 0, x - s * 150, 0, pal::pink, pal::pinkPale, true);
        strokeOutline(cr, 3, pal::outlineSoft, 0.6);
    }
    // The gold band goes on after the curtains because it hides their straight top edge at y = 0.
    cairo_rectangle(cr, 0, 0, kScreenW, 40);
    fillLinear(cr, 0, 0, 0, 40, pal::goldPale, pal::gold);
    scallopEdge(cr, 0, kScreenW, 40, 12, pal::gold);
    cairo_rectangle(cr, 0, 760, kScreenW, kScreenH - 760);  // floor
    fillLinear(cr, 0, 760, 0, kScreenH, pal::cream, hex(0xecd7c4));
    // The rug spans y 948 to 1032, so its front edge runs 8 pixels past the bottom of the
    // 1024-high image.
    ellipsePath(cr, 376, 990, 230, 42);  // round pedestal rug
    fillRadial(cr, 376, 990, 230, pal::white, pal::pink, true, 1, 1);
    strokeOutline(cr, 3, pal::outlineSoft);
    scallopEdge(cr, 160, 592, 1012, 6, pal::white, 0.6);
    sparkle(cr, 120, 120, 30, pal::white);
    sparkle(cr, 640, 200, 24, pal::white);
}

// Uses the same canonLook(b) that eyeWhites receives for this bride, which keeps the separate eye
// layer in step with the painted body.
void drawFullBride(cairo_t* cr, int b) { drawFullBody(cr, canonLook(b)); }

// ---- face layers -----------------------------------------------------------------------------

constexpr Rgb kNeutral = pal::greyLight;

// Draws in full-screen coordinates, so the caller has to shift the small image with placeAt first.
// Eye position and size come from the shared layout; only the tilt and the outline colour depend
// on the look.
void eyeWhites(cairo_t* cr, const BrideLook& look) {
    FaceFrame f = fullFrame();
    FaceLayout l = sharedLayout(f);
    for (bool left : {true, false}) {
        Pt c = left ? l.eyeL : l.eyeR;
        eyePath(cr, c, l.eyeSize, look.eyeTilt, left);
        fillLinear(cr, 0, c.y - 5, 0, c.y + 5, hex(0xf1ecf4), pal::eyeWhite, true);
        strokeOutline(cr, 0.8, darker(look.skinShade, 0.4), 0.6);
    }
}

// A single iris image serves all the brides, so the eye shape it is cut to takes its tilt from
// look 1 rather than from a parameter.
void irisLayer(cairo_t* cr) {
    FaceFrame f = fullFrame();
    FaceLayout l = sharedLayout(f);
    for (bool left : {true, false}) {
        Pt c = left ? l.eyeL : l.eyeR;
        // Cairo clips can only shrink. Without the save and restore around each eye, the second
        // eye would be clipped to its overlap with the first and vanish.
        cairo_save(cr);
        eyePath(cr, c, l.eyeSize, canonLook(1).eyeTilt, left);
        cairo_clip(cr);
        drawIris(cr, c, l.eyeSize, hex(0xd8d8dc), 0, left);
        cairo_restore(cr);
    }
}

// The last argument tells drawBrow which side it is drawing; swapping the flags would turn the
// brows the wrong way round.
void browLayer(cairo_t* cr) {
    FaceLayout l = sharedLayout(fullFrame());
    drawBrow(cr, l.browL, l.browSize, kNeutral, true);
    drawBrow(cr, l.browR, l.browSize, kNeutral, false);
}

// Takes its anchor and size from the same layout as lipsHighlight and glitterLips, so the three
// lip images line up when stacked on the face.
void lipsLayer(cairo_t* cr) {
    FaceLayout l = sharedLayout(fullFrame());
    drawLips(cr, l.lips, l.lipsSize, pal::white);
}

// The offsets are fractions of the lip size, so the gleam follows the lips if the layout changes.
// It sits slightly left of and below the lip centre.
void lipsHighlight(cairo_t* cr) {
    FaceLayout l = sharedLayout(fullFrame());
    ellipsePath(cr, l.lips.x - l.lipsSize * 0.1, l.lips.y + l.lipsSize * 0.12, l.lipsSize * 0.14,
                l.lipsSize * 0.045);
    fillColor(cr, pal::white, false, 0.8);
}

void glitterLips(cairo_t* cr) {
    FaceLayout l = sharedLayout(fullFrame());
    drawLips(cr, l.lips, l.lipsSize, kNeutral);
    // The seed is a fixed string, so the speck pattern does not change from one run to the next.
    // Changing the text rearranges the glitter.
    Rng rng("full glitter");
    // Specks scatter up to 13 pixels sideways and 5 or 6 vertically in a plain rectangle. The clip
    // to the lip outline removes those that fall on the skin.
    cairo_save(cr);
    lipsPath(cr, l.lips, l.lipsSize, 1);
    cairo_clip(cr);
    for (int i = 0; i < 30; ++i) {
        // 6.3 is just over a full turn (about 6.283), so the arc closes without a gap.
        cairo_arc(cr, l.lips.x + rng.range(-13, 13), l.lips.y + rng.range(-5, 6), 0.7, 0, 6.3);
        fillColor(cr, pal::white);
    }
    cairo_restore(cr);
}

// The liner is made with the lash routine: slightly enlarged eyes (1.04) and a final factor of
// 0.5, against the 1.3 that lashLayer passes. A change to drawLashes alters both layers.
void linerLayer(cairo_t* cr) {
    FaceLayout l = sharedLayout(fullFrame());
    for (bool left : {true, false})
        drawLashes(cr, left ? l.eyeL : l.eyeR, l.eyeSize * 1.04, canonLook(1).eyeTilt, left, 1,
                   0.5, pal::white);
}

void lashLayer(cairo_t* cr) {
    FaceLayout l = sharedLayout(fullFrame());
    for (bool left : {true, false})
        drawLashes(cr, left ? l.eyeL : l.eyeR, l.eyeSize, canonLook(1).eyeTilt, left, 1, 1.3,
                   pal::white);
}

void shadowLayer(cairo_t* cr) {
    FaceLayout l = sharedLayout(fullFrame());
    for (bool left : {true, false}) drawLidShadow(cr, left ? l.eyeL : l.eyeR, l.eyeSize, left, 0.62, pal::white);
}

// The patches are 1.2 times the layout's blush size, so the window given to this layer in
// addDressupAssets has to leave room for them.
void blushLayer(cairo_t* cr) {
    FaceLayout l = sharedLayout(fullFrame());
    drawBlush(cr, l.blushL, l.blushSize * 1.2, pal::white, 0.7);
    drawBlush(cr, l.blushR, l.blushSize * 1.2, pal::white, 0.7);
}

// ---- shelf and buttons ------------------------------------------------------------------------

void drawShelf(cairo_t* cr, double w, double h) {
    softShadowRect(cr, 6, 8, w - 12, h - 14, 36, 8, 0.25, 4);
    roundedRect(cr, 6, 6, w - 12, h - 12, 40);
    fillLinear(cr, 6, 0, w - 6, 0, pal::pinkPale, pal::lilacPale, true);
    strokeOutline(cr, 4, pal::outlineSoft);
    // The inner trim line sits 10 pixels inside the panel edge, with the corner radius cut from 40
    // to 32 so that the curves stay roughly parallel.
    roundedRect(cr, 16, 16, w - 32, h - 32, 32);
    setColor(cr, pal::pink, 0.7);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // For the 860-high shelf the sparkles fall at y = 80, 230, 380, 530 and 680. The next, 830,
    // fails the test against 820, which keeps the rounded bottom clear.
    for (double y = 80; y < h - 40; y += 150) sparkle(cr, w - 26, y, 16, pal::white);
}

// The corner radius is half the panel height, which gives a pill shape. The glyph is drawn
// pointing right and then turned: y grows downward in cairo, so a positive quarter turn points it
// down and a negative one up.
void drawArrowButton(cairo_t* cr, double w, double h, bool down) {
    glossyPanel(cr, 4, 4, w - 8, h - 10, (h - 10) / 2, pal::pinkHot);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2 - 2);
    cairo_rotate(cr, down ? 1.5707963 : -1.5707963);
    arrowGlyph(cr, 0, 0, h * 0.55, true);
    cairo_restore(cr);
}

void drawCloseButton(cairo_t* cr, double s) {
    glossyButton(cr, s / 2, s / 2, s / 2 - 5, pal::rose);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // k flips the vertical direction, giving the two diagonals. Each move_to starts a new subpath,
    // so the single stroke below draws both arms and their crossing is not painted twice.
    for (int k : {-1, 1}) {
        cairo_move_to(cr, s / 2 - s * 0.17, s / 2 - k * s * 0.17);
        cairo_line_to(cr, s / 2 + s * 0.17, s / 2 + k * s * 0.17);
    }
    setColor(cr, pal::white);
    cairo_set_line_width(cr, s * 0.1);
    cairo_stroke(cr);
}

void drawPaintButton(cairo_t* cr, double s) {
    glossyButton(cr, s / 2, s / 2, s / 2 - 6, pal::lavender);
    double c = s / 2;
    ellipsePath(cr, c - 4, c + 4, s * 0.3, s * 0.23);
    fillColor(cr, pal::ivory, true);
    strokeOutline(cr, 2);
    // The loop below runs to a literal 5, so it has to change together with this list.
    const Rgb dots[] = {pal::pinkHot, pal::gold, pal::sky, pal::leaf, pal::violet};
    for (int i = 0; i < 5; ++i) {
        // Angles run from 3.4 to 5.6 radians, where the sine is negative. With y growing downward,
        // that puts the dots along the upper part of the palette.
        double a = 3.4 + i * 0.55;
        cairo_arc(cr, c - 4 + std::cos(a) * s * 0.2, c + 4 + std::sin(a) * s * 0.14, s * 0.045, 0, 6.3);
        fillColor(cr, dots[i]);
    }
    // The brush is drawn upright around a local origin, then tilted 0.7 radians clockwise so that
    // its handle leans to the upper right. The handle ends at s * 0.06, exactly where the bristles
    // begin, so those two values must move together.
    cairo_save(cr);
    cairo_translate(cr, c + s * 0.16, c - s * 0.08);
    cairo_rotate(cr, 0.7);
    roundedRect(cr, -s * 0.03, -s * 0.28, s * 0.06, s * 0.34, 3);
    fillColor(cr, pal::wood, true);
    strokeOutline(cr, 1.5);
    cairo_move_to(cr, -s * 0.04, s * 0.06);
    cairo_curve_to(cr, -s * 0.05, s * 0.16, 0, s * 0.2, 0, s * 0.22);
    cairo_curve_to(cr, 0, s * 0.2, s * 0.05, s * 0.16, s * 0.04, s * 0.06);
    fillColor(cr, pal::pinkHot, true);
    strokeOutline(cr, 1.5);
    cairo_restore(cr);
}

// A category button: a glossy round badge around a family's own thumbnail drawing.
void categoryButton(cairo_t* cr, double s, Rgb base, const std::function<void(cairo_t*, double)>& icon) {
    glossyButton(cr, s / 2, s / 2, s / 2 - 6, base);
    cairo_save(cr);
    // The clip radius and the inner square match: for s = 124 the radius is 48 and the icon gets a
    // 96-pixel square starting at 14. The square's corners lie outside the circle, so icons should
    // keep their subject near the middle.
    cairo_arc(cr, s / 2, s / 2, s / 2 - 14, 0, 6.3);
    cairo_clip(cr);
    double inner = s - 28;
    cairo_translate(cr, 14, 14);
    icon(cr, inner);
    cairo_restore(cr);
}

// Screen boxes around each full-length wear item, for its thumbnail.
constexpr double kDressBox[] = {160, 270, 432, 740};
// Each box is x, y, width, height with y measured down from the top of the screen. This one
// reaches y = 1030, slightly past the screen bottom.
constexpr double kVeilBox[] = {140, 110, 472, 920};
constexpr double kShoeBox[] = {316, 978, 120, 44};
constexpr double kBouquetBox[] = {178, 505, 100, 110};
// Its centre is (519, 535), the same point at which the worn bracelet image is placed in
// addDressupAssets. Moving the bracelet means changing both.
constexpr double kBraceletBox[] = {500, 518, 38, 34};

// f draws the item at its full-screen position, and the box selects the part of the screen to
// show. The array length is lost in the pointer, so box must have four entries.
void wearThumb(cairo_t* cr, double w, double h, const double* box, void (*f)(cairo_t*, int),
               int n) {
    thumbOf(cr, w, h, box[0], box[1], box[2], box[3], f, n);
}

constexpr int kBtn = 124;
constexpr int kThumb = 130;

void addButtons(AssetList& out) {
    // The stored painter copies base and fn because it can run after addButtons has returned, when
    // references to these parameters would be dangling.
    auto icon = [&](const char* name, Rgb base, std::function<void(cairo_t*, double)> fn) {
        out.push_back({name, kBtn, kBtn, "dressup",
                       [base, fn](cairo_t* cr) { categoryButton(cr, kBtn, base, fn); }});
    };
    // Lays the thumbnail out at kThumb and scales it to the space offered: 96 / 130, or about
    // 0.74, inside a category button. Keeping only the box pointer is sound because the boxes are
    // namespace constants that live as long as the program.
    auto wear = [](const double* box, void (*f)(cairo_t*, int), int n) {
        return [box, f, n](cairo_t* cr, double s) {
            cairo_save(cr);
            cairo_scale(cr, s / kThumb, s / kThumb);
            wearThumb(cr, kThumb, kThumb, box, f, n);
            cairo_restore(cr);
        };
    };
    icon("btn_bracelate.png", pal::pink, wear(kBraceletBox, drawBracelet, 6));
    icon("btn_dress.png", pal::lavender, wear(kDressBox, drawDress, 1));
    icon("btn_dressup_btn_hair.png", pal::pinkHot, [](cairo_t* cr, double s) { drawHairThumb(cr, 2, s, s); });
    // Necklace, earring and crown routines take a position and size directly, so these icons skip
    // the screen boxes and place the item as fractions of s on a card they draw first.
    icon("btn_dressup_nackless.png", pal::sky, [](cairo_t* cr, double s) {
        thumbCard(cr, s, s);
        drawNecklace(cr, 1, s / 2, s * 0.28, s * 0.34, s * 0.28, s / 90);
    });
    icon("btn_dressup_earring.png", pal::mint, [](cairo_t* cr, double s) {
        thumbCard(cr, s, s);
        drawEarring(cr, 1, s * 0.5, s * 0.3, s / 45);
    });
    icon("btn_crown.png", pal::gold, [](cairo_t* cr, double s) {
        thumbCard(cr, s, s);
        drawCrown(cr, 1, s / 2, s * 0.68, s * 0.8);
    });
    icon("btn_flwr.png", pal::rose, wear(kBouquetBox, drawBouquet, 1));
    icon("btn_dressup_valies.png", pal::lilac, wear(kVeilBox, drawVeil, 3));
    icon("btn_shoes.png", pal::coral, wear(kShoeBox, drawShoes, 1));
}

void addDressupAssets(AssetList& out) {
    const std::string g = "dressup";
    out.push_back({"Dressupbg.png", 768, 1024, g, drawRoom});
    // The file numbers run backwards: bride 1 is character4 and bride 3 is character2. The
    // eye-white names below count upwards, and both lists are indexed by b - 1, so reordering one
    // alone would pair a bride with another's eyes.
    const char* brides[] = {"wedding_full_character4_ipad.png", "wedding_full_character3_ipad.png",
                            "wedding_full_character2_ipad.png"};
    const char* whites[] = {"eye_back_full_ipad.png", "eye2_back_full_ipad.png",
                            "eye3_back_full_ipad.png"};
    for (int b = 1; b <= 3; ++b) {
        out.push_back({brides[b - 1], 768, 1024, g, [b](cairo_t* cr) { drawFullBride(cr, b); }});
        out.push_back({whites[b - 1], 90, 40, g, [b](cairo_t* cr) {
                           // placeAt takes the window centre with y measured up from the bottom,
                           // unlike the drawing coordinates. That is why the brows (852) have a
                           // larger y than the eyes (836) and the lips (792). Its size must equal
                           // the size in the asset entry.
                           placeAt(cr, 376, 836, 90, 40);
                           eyeWhites(cr, canonLook(b));
                       }});
    }
    // Uses one w and h for both the image size and the placeAt window, so the two cannot drift
    // apart. The [=] capture matters because the painter outlives this call's parameters.
    auto face = [&](const char* name, double x, double y, double w, double h, void (*fn)(cairo_t*)) {
        out.push_back({name, static_cast<int>(w), static_cast<int>(h), g, [=](cairo_t* cr) {
                           placeAt(cr, x, y, w, h);
                           fn(cr);
                       }});
    };
    // Same window, size and look as the eye whites made for bride 1 in the loop above, so the two
    // images come out alike.
    face("dressbackeye1.png", 376, 836, 90, 40, [](cairo_t* cr) { eyeWhites(cr, canonLook(1)); });
    face("eyeball_full0_grey_ipad.png", 376, 836, 90, 40, irisLayer);
    face("Wedding_makeup_full_eyebrow_ipad (1).png", 376, 852, 100, 40, browLayer);
    // This window is centred 2 pixels further right than the other two lip layers. The lips are
    // drawn in screen coordinates, so they land 2 pixels further left inside the image and still
    // line up when it is shown at x = 378.
    face("dressgraysimpple.png", 378, 792, 70, 50, lipsLayer);
    face("dresslips_white.png", 376, 792, 70, 50, lipsHighlight);
    face("Wedding_makeup_full_lips0_ipad.png", 376, 792, 70, 50, glitterLips);
    face("eyeliner (2).png", 375, 831, 100, 50, linerLayer);
    face("eyelash (2).png", 375, 833, 100, 50, lashLayer);
    face("newdresseyeshadow.png", 375, 835, 100, 50, shadowLayer);
    // Blush is placed at (375, 810) at the mean scale; at scale 1 on a 768 x 1024 window.
    face("Wedding_makeup_full_eyebrow_ipad (11).png", 375, 810, 120, 60, blushLayer);

    // For the shelf and the buttons the size is written twice, in the entry and in the draw call.
    // Both must change together or the drawing will be cropped or leave a margin.
    out.push_back({"scrollview.png", 150, 860, g, [](cairo_t* cr) { drawShelf(cr, 150, 860); }});
    out.push_back({"cancle_btn_ipad.png", 72, 72, g, [](cairo_t* cr) { drawCloseButton(cr, 72); }});
    out.push_back({"paint.png", 130, 130, g, [](cairo_t* cr) { drawPaintButton(cr, 130); }});
    out.push_back({"Dressup_down_btn.png", 110, 80, g,
                   [](cairo_t* cr) { drawArrowButton(cr, 110, 80, true); }});
    out.push_back({"Dressup_up_btn.png", 110, 80, g,
                   [](cairo_t* cr) { drawArrowButton(cr, 110, 80, false); }});
    addButtons(out);

    // Wear layers and their thumbnails.
    for (int n = 0; n <= 30; ++n) {
        // Bracelets are the one wear family stored as a small window instead of a full-screen
        // overlay. The y of 489 is counted from the bottom: 1024 - 489 = 535, the middle of
        // kBraceletBox.
        out.push_back({num("bracelate_ipad (", n, ").png"), 90, 90, g, [n](cairo_t* cr) {
                           placeAt(cr, 519, 489, 90, 90);
                           drawBracelet(cr, n);
                       }});
        out.push_back({num("wedding_side_bracelate_ipad (", n, ").png"), kThumb, kThumb, g,
                       [n](cairo_t* cr) { wearThumb(cr, kThumb, kThumb, kBraceletBox, drawBracelet, n); }});
    }
    // Dresses, hair and shoes are numbered from 1; the other wear families start at 0. The bounds
    // fix which file names exist, so they have to agree with the range each draw function handles.
    for (int n = 1; n <= 25; ++n) {
        out.push_back({num("wedding_full_dress_ipad (", n, ").png"), 768, 1024, g,
                       [n](cairo_t* cr) { drawDress(cr, n); }});
        out.push_back({num("wedding_side_dress_ipad (", n, ").png"), 120, 140, g,
                       [n](cairo_t* cr) { wearThumb(cr, 120, 140, kDressBox, drawDress, n); }});
    }
    // Hair, necklaces, earrings and crowns get only a worn layer here, with no wedding_side_
    // thumbnail beside it.
    for (int n = 1; n <= 26; ++n)
        out.push_back({num("wedding_full_hair", n, "_ipad.png"), 768, 1024, g,
                       [n](cairo_t* cr) { drawHairWorn(cr, n, true); }});
    for (int n = 0; n <= 21; ++n) {
        out.push_back({num("wedding_full_nacklaces", n, "_ipad.png"), 768, 1024, g,
                       [n](cairo_t* cr) { drawNecklaceWorn(cr, n, true); }});
        out.push_back({num("wedding_full_earring_ipad (", n, ").png"), 768, 1024, g,
                       [n](cairo_t* cr) {
                           // The image is screen-sized but centred at 536 rather than 512 from the
                           // bottom, so it sits 24 pixels high. placeAt draws the earrings 24
                           // pixels lower inside it, which brings them back to the ears.
                           placeAt(cr, 384, 536, 768, 1024);
                           drawEarringsWorn(cr, n, true);
                       }});
    }
    for (int n = 0; n <= 18; ++n)
        out.push_back({num("wedding_full_crown_ipad (", n, ").png"), 768, 1024, g,
                       [n](cairo_t* cr) {
                           // The same correction for the crown: a centre of (381, 532) is 3 pixels
                           // left and 20 pixels up from the screen centre, so the drawing moves 3
                           // right and 20 down inside the image.
                           placeAt(cr, 381, 532, 768, 1024);
                           drawCrownWorn(cr, n, true);
                       }});
    for (int n = 0; n <= 22; ++n) {
        out.push_back({num("wedding_full_flwr_ipad (", n, ").png"), 768, 1024, g,
                       [n](cairo_t* cr) { drawBouquet(cr, n); }});
        out.push_back({num("wedding_side_flower_ipad (", n, ").png"), kThumb, kThumb, g,
                       [n](cairo_t* cr) { wearThumb(cr, kThumb, kThumb, kBouquetBox, drawBouquet, n); }});
    }
    for (int n = 0; n <= 13; ++n) {
        out.push_back({num("wedding_full_veil_ipad (", n, ").png"), 768, 1024, g,
                       [n](cairo_t* cr) { drawVeil(cr, n); }});
        // Veil thumbnails are 130 x 150 and dress thumbnails 120 x 140; the remaining wear
        // thumbnails are kThumb squares.
        out.push_back({num("wedding_side_veil_ipad (", n, ").png"), kThumb, 150, g,
                       [n](cairo_t* cr) { wearThumb(cr, kThumb, 150, kVeilBox, drawVeil, n); }});
    }
    for (int n = 1; n <= 22; ++n) {
        out.push_back({num("wedding_full_shoes_ipad (", n, ").png"), 768, 1024, g,
                       [n](cairo_t* cr) { drawShoes(cr, n); }});
        out.push_back({num("wedding_side_shoes_ipad (", n, ").png"), kThumb, kThumb, g,
                       [n](cairo_t* cr) { wearThumb(cr, kThumb, kThumb, kShoeBox, drawShoes, n); }});
    }
}

// A namespace-scope object whose constructor receives the function during static initialisation.
// Nothing else in this file refers to addDressupAssets, so removing this line would drop the whole
// scene's art.
Registrar reg(addDressupAssets);

}  // namespace
