// The salon bride's hair: eight sections per head (three front locks and a back curtain on
// each side), each in five styles at three lengths, the two crown pieces, the braids and the
// cut-off snippet. Every picture is drawn where the salon puts it, so any mix of sections,
// styles and lengths stacks into one head of hair. All hair is drawn in light greys: the game
// tints every hair sprite (brown to begin with, then the player's dye), so the tint alone
// decides the colour.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kit/Asset.h"
#include "scenes/salon_art.h"

namespace art::salon {
namespace {

enum Style { kNatural = 0, kCurly = 1, kStraight = 2, kBigRoller = 3, kSmallRoller = 4 };

// One control point of a lock edge: its screen x at design height y.
struct Key {
    double y, x;
};

// A lock of the right side (the viewer's left) in design points; the left side is its mirror
// image about the face's centre line.
struct LockDef {
    double yTop;                // where the lock starts (it fades in under the piece above)
    double yEnd[4];             // where it ends at length level 1, 2, 3 (index 0 unused)
    std::vector<Key> outer;     // the edge away from the face, keys from the top down
    std::vector<Key> inner;     // the edge towards the face
    double fade;                // height of the fade-in at the top
};

const LockDef kLock1{848, {0, 680, 625, 570},
                     {{848, 284}, {810, 236}, {760, 200}, {700, 182}, {640, 176}, {580, 178},
                      {520, 184}},
                     {{848, 348}, {810, 300}, {760, 276}, {700, 265}, {640, 259}, {580, 253},
                      {520, 248}},
                     40};
const LockDef kLock2{775, {0, 555, 500, 440},
                     {{775, 200}, {700, 172}, {640, 162}, {560, 158}, {500, 162}, {440, 170},
                      {380, 178}},
                     {{775, 262}, {700, 258}, {640, 262}, {560, 266}, {500, 268}, {440, 262},
                      {380, 255}},
                     35};
const LockDef kLock3{650, {0, 500, 390, 270},
                     {{650, 178}, {560, 150}, {480, 140}, {400, 142}, {330, 150}, {270, 162},
                      {220, 172}},
                     {{650, 250}, {560, 264}, {480, 282}, {400, 298}, {330, 302}, {270, 292},
                      {220, 280}},
                     30};
const LockDef kLockBack{720, {0, 450, 300, 170},
                        {{720, 205}, {600, 152}, {450, 128}, {300, 124}, {170, 134},
                         {120, 140}},
                        {{720, 335}, {600, 350}, {450, 356}, {300, 352}, {170, 330},
                         {120, 320}},
                        40};

// x of an edge at design height y: Catmull-Rom through the keys, straight beyond the ends.
double edgeAt(const std::vector<Key>& k, double y) {
    const size_t n = k.size();
    if (y >= k[0].y) return k[0].x + (k[0].y - y) * (k[1].x - k[0].x) / (k[0].y - k[1].y);
    if (y <= k[n - 1].y) {
        const Key &a = k[n - 2], &b = k[n - 1];
        return b.x + (b.y - y) * (b.x - a.x) / (a.y - b.y);
    }
    size_t i = 0;
    while (i + 1 < n && k[i + 1].y > y) ++i;
    const double t = (k[i].y - y) / (k[i].y - k[i + 1].y);
    const double x0 = k[i ? i - 1 : 0].x, x1 = k[i].x, x2 = k[i + 1].x;
    const double x3 = k[std::min(i + 2, n - 1)].x;
    const double t2 = t * t, t3 = t2 * t;
    return 0.5 * (2 * x1 + (-x0 + x2) * t + (2 * x0 - 5 * x1 + 4 * x2 - x3) * t2 +
                  (-x0 + 3 * x1 - 3 * x2 + x3) * t3);
}

// How a style changes a lock: wider or slimmer, wavier, shorter (curls spring up), which tip.
struct StyleShape {
    double widen;      // added to the half width once below the top
    double waveAmp;    // sideways swing of the lock's middle line
    double wavePeriod;
    double bumpAmp;    // scallops along the edges (curls)
    double bumpPeriod;
    double lift;       // how much higher the end is than the natural end
    double tipLen;     // height of the tapered or rounded tip
};

StyleShape shapeOf(Style s) {
    switch (s) {
        case kCurly: return {9, 3, 60, 7, 30, 14, 26};  // bumps match the twists
        case kStraight: return {-5, 0, 1, 0, 1, -10, 6};
        case kBigRoller: return {8, 13, 120, 0, 1, 8, 34};
        case kSmallRoller: return {13, 0, 1, 5, 17, 24, 20};
        case kNatural: default: return {0, 4, 95, 0, 1, 0, 48};
    }
}

// The sampled lock: for each design height its two edges.
struct Row {
    double y;      // design
    double left;   // screen x of the outer edge
    double right;  // screen x of the inner edge
    double mid() const { return (left + right) / 2; }
    double half() const { return (right - left) / 2; }
};

std::vector<Row> sampleLock(const LockDef& d, Style s, int length) {
    const StyleShape sh = shapeOf(s);
    const double yEnd = d.yEnd[length] + sh.lift;
    std::vector<Row> rows;
    for (double y = d.yTop;; y -= 3) {
        if (y < yEnd) y = yEnd;
        const double ramp = std::clamp((d.yTop - y) / 70, 0.0, 1.0);
        double o = edgeAt(d.outer, y), i = edgeAt(d.inner, y);
        double c = (o + i) / 2, hw = (i - o) / 2 + sh.widen * ramp;
        // The top narrows into the piece above, so whatever style that piece has, the fading
        // top never shows beside it as a pale band.
        const double top = std::clamp((d.yTop - y) / (2 * d.fade), 0.0, 1.0);
        hw *= 0.5 + 0.5 * top;
        c += sh.waveAmp * std::sin(2 * M_PI * (d.yTop - y) / sh.wavePeriod) * ramp;
        const double u = std::clamp((y - yEnd) / sh.tipLen, 0.0, 1.0);
        if (s == kNatural) {
            hw *= 0.08 + 0.92 * std::sqrt(u);
            c += (1 - u) * (1 - u) * 9;  // the tip turns in towards the face
        } else if (s == kStraight) {
            hw *= 0.9 + 0.1 * u;
        } else {
            hw *= std::sqrt(std::max(0.0, 1 - (1 - u) * (1 - u))) * 0.85 + 0.15;
        }
        const double bump = sh.bumpAmp * std::fabs(std::sin(M_PI * (d.yTop - y) / sh.bumpPeriod)) *
                            ramp * (0.4 + 0.6 * u);
        rows.push_back({y, c - hw - bump, c + hw + bump});
        if (y <= yEnd) break;
    }
    return rows;
}

void lockPath(cairo_t* cr, const std::vector<Row>& rows, Style s) {
    cairo_new_path(cr);
    for (const Row& r : rows) cairo_line_to(cr, r.left, screenY(r.y));
    const Row& e = rows.back();
    if (s == kStraight) {  // a blunt cut with a few fine notches
        const int notches = 5;
        for (int k = 1; k < notches * 2; ++k) {
            const double x = e.left + (e.right - e.left) * k / (notches * 2.0);
            cairo_line_to(cr, x, screenY(e.y) + (k % 2 ? 4 : 0));
        }
    }
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) cairo_line_to(cr, it->right, screenY(it->y));
    cairo_close_path(cr);
}

// A line that follows the lock at fraction f of its half width (-1 outer edge, +1 inner edge).
void strand(cairo_t* cr, const std::vector<Row>& rows, double f, double from, double to) {
    const size_t a = static_cast<size_t>(from * (rows.size() - 1));
    const size_t b = static_cast<size_t>(to * (rows.size() - 1));
    cairo_new_path(cr);
    for (size_t k = a; k <= b; ++k) {
        const Row& r = rows[k];
        cairo_line_to(cr, r.mid() + f * r.half(), screenY(r.y));
    }
}

void strokeNeutral(cairo_t* cr, Rgb c, double width, double alpha) {
    setColor(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A small round curl: a light ball with a "c" of shade, the texture of tight roller curls.
void tinyCurl(cairo_t* cr, double x, double y, double r, double turn) {
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.35, y - r * 0.35, r * 0.1, x, y, r);
    cairo_pattern_add_color_stop_rgb(g, 0, hairLight.r, hairLight.g, hairLight.b);
    cairo_pattern_add_color_stop_rgb(g, 1, hairShade.r, hairShade.g, hairShade.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r * 0.62, turn, turn + 4.4);
    strokeNeutral(cr, hairLine, 1.6, 0.75);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    strokeNeutral(cr, hairOutline, 1.2, 0.5);
}

void lockTexture(cairo_t* cr, const std::vector<Row>& rows, Style s) {
    switch (s) {
        case kNatural:
            for (double f : {-0.6, -0.15, 0.35, 0.7}) {
                strand(cr, rows, f, 0.05, 0.9);
                strokeNeutral(cr, hairLine, 1.8, 0.55);
            }
            strand(cr, rows, 0.1, 0.18, 0.6);
            strokeNeutral(cr, hairLight, 6, 0.8);
            break;
        case kStraight: {
            for (double f : {-0.75, -0.45, -0.15, 0.15, 0.45, 0.75}) {
                strand(cr, rows, f, 0.04, 1.0);
                strokeNeutral(cr, hairLine, 1.3, 0.45);
            }
            // the glossy bands of freshly straightened hair, at the same heights on every
            // section so they run on from one to the next; soft-edged, so where two sections overlap
            // they read as one sheen and not as a pale stripe
            for (double yb : {700.0, 480.0}) {
                cairo_pattern_t* g = cairo_pattern_create_linear(0, screenY(yb + 22), 0, screenY(yb - 22));
                cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0);
                cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 0.32);
                cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
                cairo_set_source(cr, g);
                cairo_rectangle(cr, 0, screenY(yb + 22), 768, 44);
                cairo_fill(cr);
                cairo_pattern_destroy(g);
            }
            break;
        }
        case kCurly: {
            // ringlets: twisting arcs down the lock, each with a light top
            for (size_t k = 4; k + 3 < rows.size(); k += 10) {
                const Row& a = rows[k];
                const Row& b = rows[std::min(k + 9, rows.size() - 1)];
                // the shaded underside of each twist
                cairo_new_path(cr);
                cairo_move_to(cr, a.left, screenY(a.y));
                cairo_curve_to(cr, a.mid(), screenY(a.y) + 4, b.mid() + b.half() * 0.4,
                               screenY(b.y) - 6, b.right, screenY(b.y));
                cairo_curve_to(cr, b.mid() + b.half() * 0.3, screenY(b.y) + 6, a.mid(),
                               screenY(a.y) + 14, a.left, screenY(a.y) + 8);
                cairo_close_path(cr);
                setColor(cr, hairShade, 0.7);
                cairo_fill(cr);
                cairo_new_path(cr);
                cairo_move_to(cr, a.left, screenY(a.y));
                cairo_curve_to(cr, a.mid(), screenY(a.y) + 4, b.mid() + b.half() * 0.4,
                               screenY(b.y) - 6, b.right, screenY(b.y));
                strokeNeutral(cr, hairLine, 2.0, 0.75);
                cairo_new_path(cr);
                cairo_move_to(cr, a.left + a.half() * 0.5, screenY(a.y) - 6);
                cairo_curve_to(cr, a.mid(), screenY(a.y) - 5, b.mid(), screenY(b.y) - 16,
                               b.right - b.half() * 0.4, screenY(b.y) - 14);
                strokeNeutral(cr, hairLight, 4, 0.85);
            }
            break;
        }
        case kBigRoller: {
            for (double f : {-0.55, 0.0, 0.5}) {
                strand(cr, rows, f, 0.04, 0.85);
                strokeNeutral(cr, hairLine, 2.0, 0.55);
            }
            strand(cr, rows, -0.25, 0.1, 0.75);
            strokeNeutral(cr, hairLight, 7, 0.75);
            break;
        }
        case kSmallRoller: {
            int row = 0;
            for (size_t k = 8; k < rows.size(); k += 5, ++row) {
                const Row& r = rows[k];
                const double step = 15;
                const double start = r.left + (row % 2 ? step / 2 : 2);
                for (double x = start; x < r.right; x += step)
                    tinyCurl(cr, x, screenY(r.y), 8.5, 0.6 * (row % 3) + x * 0.05);
            }
            break;
        }
    }
}

// The rolled end of big-roller waves: a barrel curl turned outwards.
void barrelCurl(cairo_t* cr, const std::vector<Row>& rows) {
    const Row& e = rows[rows.size() - std::min<size_t>(rows.size(), 6)];
    const double r = std::max(12.0, e.half() * 0.95);
    const double cx = e.mid() - e.half() * 0.25, cy = screenY(rows.back().y) - r * 0.2;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fillRadial(cr, cx - r * 0.3, cy - r * 0.4, r * 1.2, hairLight, hairShade, true);
    strokeNeutral(cr, hairOutline, 2.2, 0.85);
    cairo_new_path(cr);
    for (double t = 0; t < 3.4 * M_PI; t += 0.08) {
        const double rr = r * (0.85 - t / (3.4 * M_PI) * 0.7);
        cairo_line_to(cr, cx + rr * std::cos(t + 1.2), cy + rr * std::sin(t + 1.2));
    }
    strokeNeutral(cr, hairLine, 1.8, 0.7);
}

// Paints one lock: body with shading, texture, outline; the top fades in so it melts into the
// piece it grows from.
void drawLock(cairo_t* cr, const LockDef& d, Style s, int length) {
    const std::vector<Row> rows = sampleLock(d, s, length);
    cairo_push_group(cr);

    lockPath(cr, rows, s);
    const Row& m = rows[rows.size() / 3];
    cairo_pattern_t* g = cairo_pattern_create_linear(m.left, 0, m.right, 0);
    cairo_pattern_add_color_stop_rgb(g, 0.0, hairShade.r, hairShade.g, hairShade.b);
    cairo_pattern_add_color_stop_rgb(g, 0.3, hairLight.r, hairLight.g, hairLight.b);
    cairo_pattern_add_color_stop_rgb(g, 0.7, hairMid.r, hairMid.g, hairMid.b);
    cairo_pattern_add_color_stop_rgb(g, 1.0, hairShade.r, hairShade.g, hairShade.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);

    cairo_save(cr);
    cairo_clip_preserve(cr);
    // shadow under the piece above
    cairo_pattern_t* sh = cairo_pattern_create_linear(0, screenY(d.yTop), 0, screenY(d.yTop - 90));
    cairo_pattern_add_color_stop_rgba(sh, 0, hairDeep.r, hairDeep.g, hairDeep.b, 0.45);
    cairo_pattern_add_color_stop_rgba(sh, 1, hairDeep.r, hairDeep.g, hairDeep.b, 0);
    cairo_set_source(cr, sh);
    cairo_paint(cr);
    cairo_pattern_destroy(sh);
    lockTexture(cr, rows, s);
    cairo_restore(cr);

    lockPath(cr, rows, s);
    strokeNeutral(cr, hairOutline, 2.4, 0.85);
    if (s == kBigRoller) barrelCurl(cr, rows);

    cairo_pop_group_to_source(cr);
    cairo_pattern_t* mask =
        cairo_pattern_create_linear(0, screenY(d.yTop), 0, screenY(d.yTop - d.fade));
    cairo_pattern_add_color_stop_rgba(mask, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(mask, 1, 0, 0, 0, 1);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
}

// Draws in the right side's geometry; a left picture mirrors it about the face's centre line.
void mirrorForLeft(cairo_t* cr, bool left) {
    if (!left) return;
    cairo_translate(cr, 2 * kFaceX, 0);
    cairo_scale(cr, -1, 1);
}

struct SectionDef {
    const char* id;
    bool left;
    double x, y;  // where the salon centres the section's pictures
    int w, h;     // one size for all fifteen pictures, so the hit box never jumps
    const LockDef* lock;
    const char* pictures[5][3];  // [style][long, medium, short]
};

const SectionDef kSections[] = {
    {"R1", false, 208, 678, 290, 400, &kLock1,
     {{"hairstyle3_ipad.png", "hairstyle2_ipad.png", "hairstyle1_ipad.png"},
      {"curlyhair3_ipad.png", "curlyhair2_ipad.png", "curlyhair1_ipad.png"},
      {"statehair3_ipad.png", "statehair2_ipad.png", "statehair1_ipad.png"},
      {"bigrollhair3_ipad.png", "bigrollhair2_ipad.png", "bigrollhair1_ipad.png"},
      {"smallhair3_ipad.png", "smallhair2_ipad.png", "smallhair1_ipad.png"}}},
    {"R2", false, 224, 625, 190, 450, &kLock2,
     {{"hairstyle6_ipad.png", "hairstyle7_ipad.png", "hairstyle4_ipad.png"},
      {"curlyhair7_ipad.png", "curlyhair6_ipad.png", "curlyhair4_ipad.png"},
      {"statehair4_ipad.png", "stetehair6_ipad.png", "stetehair5_ipad.png"},
      {"bigrollhair6_ipad.png", "bigrollhair5_ipad.png", "bigrollhair4_ipad.png"},
      {"smallhair6_ipad.png", "smallhair5_ipad.png", "smallhair4_ipad.png"}}},
    {"R3", false, 211, 510, 230, 600, &kLock3,
     {{"hairstyle13_ipad.png", "hairstyle11_ipad.png", "hairstyle10_ipad.png"},
      {"curlyhair10_ipad.png", "curlyhair11_ipad.png", "curlyhair9_ipad.png"},
      {"stathair13_ipad.png", "stathair9_ipad.png", "stathair14_ipad.png"},
      {"bigrollhair10_ipad.png", "bigrollhair11_ipad.png", "bigrollhair9_ipad.png"},
      {"smallrollhair12_ipad.png", "smallrollhair11_ipad.png", "smallrollhair13_ipad.png"}}},
    {"RB", false, 266, 380, 340, 700, &kLockBack,
     {{"right_hairstyleback1_ipad.png", "right_hairstyleback2_ipad.png",
       "right_hairstyleback3_ipad.png"},
      {"right_curlyback1_ipad.png", "right_curlyback2_ipad.png", "right_curlyback3_ipad.png"},
      {"right_statback1_ipad.png", "right_statback2_ipad.png", "right_statback3_ipad.png"},
      {"right_bigrollback1_ipad.png", "right_bigrollback2_ipad.png",
       "right_bigrollback3_ipad.png"},
      {"right_smallrollback1_ipad.png", "right_smallrollback2_ipad.png",
       "right_smallrollback3_ipad.png"}}},
    {"L1", true, 484, 684, 270, 400, &kLock1,
     {{"left_hairstyle3_ipad.png", "left_hairstyle2_ipad.png", "left_hairstyle1_ipad.png"},
      {"left_curlyhair3_ipad.png", "left_curlyhair2_ipad.png", "left_curlyhair1_ipad.png"},
      {"left_stathair3_ipad.png", "left_stathair2_ipad.png", "left_stathair1_ipad.png"},
      {"left_bigrollhair3_ipad.png", "left_bigrollhair2_ipad.png", "left_bigrollhair1_ipad.png"},
      {"left_smallrollhair3_ipad.png", "left_smallrollhair2_ipad.png",
       "left_smallrollhair1_ipad.png"}}},
    {"L2", true, 540, 615, 190, 440, &kLock2,
     {{"left_hairstyle010_ipad.png", "left_hairstyle07_ipad.png", "left_hairstyle08_ipad.png"},
      {"left_curlyhair11_ipad.png", "left_curlyhair13_ipad.png", "left_curlyhair12_ipad.png"},
      {"left_statehair09_ipad.png", "left_statehair010_ipad.png", "left_statehair08_ipad.png"},
      {"left_bigrollhair13_ipad.png", "left_bigrollhair12_ipad.png",
       "left_bigrollhair11_ipad.png"},
      {"left_smallrollhair6_ipad.png", "left_smallrollhair5_ipad.png",
       "left_smallrollhair4_ipad.png"}}},
    {"L3", true, 540, 510, 220, 600, &kLock3,
     {{"left_hairstyle11_ipad.png", "left_hairstyle12_ipad.png", "left_hairstyle10_ipad.png"},
      {"left_curlyhair014_ipad.png", "left_curlyhair015_ipad.png", "left_curlyhair013_ipad.png"},
      {"left_statehair15_ipad.png", "left_statehair13_ipad.png", "left_statehair14_ipad.png"},
      {"left_bigrollhair15_ipad.png", "left_bigrollhair16_ipad.png",
       "left_bigrollhair14_ipad.png"},
      {"left_smallrollhair14_ipad.png", "left_smallrollhair13_ipad.png",
       "left_smallrollhair15_ipad.png"}}},
    {"LB", true, 494, 400, 340, 660, &kLockBack,
     {{"left_hairstyleback1_ipad.png", "left_hairstyleback2_ipad.png",
       "left_hairstyleback3_ipad.png"},
      {"left_curlyback1_ipad.png", "left_curlyback2_ipad.png", "left_curlyback3_ipad.png"},
      {"left_statback1_ipad.png", "left_statback2_ipad.png", "left_statback3_ipad.png"},
      {"left_bigrollback1_ipad.png", "left_bigrollback2_ipad.png", "left_bigrollback3_ipad.png"},
      {"left_smallrollback1_ipad.png", "left_smallrollback2_ipad.png",
       "left_smallrollback3_ipad.png"}}},
};

// ---- the crown ------------------------------------------------------------------------------
// The top of the head, split at the centre parting into the two companion pictures.
// tall enough that the skull stays covered when a braid pulls the crown 20 points down
constexpr double kDomeCy = 690, kDomeRx = 166, kDomeRy = 236;

// The crown outline in screen points: over the dome and back along the hairline.
std::vector<Pt> crownOutline(bool curly) {
    std::vector<Pt> pts;
    for (int k = 0; k <= 90; ++k) {
        const double a = M_PI * (1 - k / 90.0);
        double rx = kDomeRx, ry = kDomeRy;
        if (curly) {  // curls puff the outline into scallops
            const double b = 9 * std::fabs(std::sin(a * 11));
            rx += b + 6;
            ry += b + 6;
        }
        pts.push_back(screenPt(kFaceX + rx * std::cos(a), kDomeCy + ry * std::sin(a)));
    }
    // hairline from the bride's left temple back to her right one, parting dip in the middle
    const Key line[] = {{690, 538}, {735, 522}, {775, 494}, {800, 457}, {810, 417},
                        {800, kFaceX}, {810, 345}, {800, 305}, {775, 268}, {735, 240},
                        {690, 224}};
    for (const Key& k : line) pts.push_back(screenPt(k.x, k.y));
    return pts;
}

void drawCrown(cairo_t* cr, bool left, bool curly) {
    cairo_save(cr);
    // each half keeps a little of the other so the two meet without a seam
    cairo_rectangle(cr, left ? kFaceX - 3 : 0, 0, left ? 768 : kFaceX + 3, 1024);
    cairo_clip(cr);

    cairo_new_path(cr);
    for (const Pt& p : crownOutline(curly)) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
    const Pt top = screenPt(kFaceX, 880);
    cairo_pattern_t* g = cairo_pattern_create_radial(top.x, top.y + 20, 10, top.x, top.y + 60, 230);
    cairo_pattern_add_color_stop_rgb(g, 0, hairLight.r, hairLight.g, hairLight.b);
    cairo_pattern_add_color_stop_rgb(g, 0.6, hairMid.r, hairMid.g, hairMid.b);
    cairo_pattern_add_color_stop_rgb(g, 1, hairShade.r, hairShade.g, hairShade.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);

    cairo_save(cr);
    cairo_clip_preserve(cr);
    // strands sweep from the parting down to the temples
    for (int side = -1; side <= 1; side += 2) {
        for (int k = 0; k < 6; ++k) {
            const double t = k / 5.0;
            const Pt a = screenPt(kFaceX + side * 2, 900 - t * 90);
            const Pt b = screenPt(kFaceX + side * (150 - t * 40), 690 + t * 70);
            cairo_new_path(cr);
            cairo_move_to(cr, a.x, a.y);
            cairo_curve_to(cr, a.x + side * (60 + 40 * t), a.y - 10, b.x + side * 25, b.y - 80,
                           b.x, b.y);
            strokeNeutral(cr, curly ? hairShade : hairLine, 1.8, 0.5);
        }
        // the shine on the dome
        const Pt s0 = screenPt(kFaceX + side * 25, 872);
        const Pt s1 = screenPt(kFaceX + side * 120, 800);
        cairo_new_path(cr);
        cairo_move_to(cr, s0.x, s0.y);
        cairo_curve_to(cr, s0.x + side * 50, s0.y - 8, s1.x + side * 10, s1.y - 50, s1.x, s1.y);
        strokeNeutral(cr, pal::white, 9, curly ? 0.4 : 0.8);
    }
    if (curly) {
        Rng rng(left ? 17u : 23u);
        for (int k = 0; k < 26; ++k) {
            const double a = rng.range(0.08, 0.92) * M_PI, r = rng.range(0.25, 0.92);
            const double x = kFaceX + kDomeRx * r * std::cos(a) * 0.95;
            const double y = kDomeCy + 90 + (kDomeRy - 90) * r * std::sin(a);
            const Pt p = screenPt(x, y);
            tinyCurl(cr, p.x, p.y, rng.range(9, 13), rng.range(0, 6));
        }
    }
    // the centre parting
    cairo_new_path(cr);
    cairo_move_to(cr, kFaceX, screenY(803));
    cairo_line_to(cr, kFaceX, screenY(880));
    strokeNeutral(cr, hairDeep, 2.2, 0.6);
    cairo_restore(cr);

    cairo_new_path(cr);
    for (const Pt& p : crownOutline(curly)) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
    strokeNeutral(cr, hairOutline, 2.4, 0.85);
    cairo_restore(cr);
}

// ---- braids -----------------------------------------------------------------------------------
// Hair swept back smoothly from the crown behind the ear, the sides a braid leaves.
void sweptSide(cairo_t* cr) {
    const std::vector<Pt> p = {screenPt(250, 835), screenPt(215, 770), screenPt(205, 700),
                               screenPt(222, 625), screenPt(262, 585), screenPt(290, 600),
                               screenPt(268, 650), screenPt(262, 720), screenPt(285, 800),
                               screenPt(330, 850)};
    cairo_new_path(cr);
    smoothThrough(cr, p, true);
    fillLinear(cr, 205, 0, 300, 0, hairShade, hairLight, true);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    for (int k = 0; k < 4; ++k) {
        const Pt a = screenPt(315 - k * 18, 845 - k * 8);
        const Pt b = screenPt(268, 600);
        cairo_new_path(cr);
        cairo_move_to(cr, a.x, a.y);
        cairo_curve_to(cr, a.x - 70, a.y + 40, b.x - 40, b.y - 60, b.x, b.y);
        strokeNeutral(cr, hairLine, 1.6, 0.5);
    }
    cairo_restore(cr);
    strokeNeutral(cr, hairOutline, 2.4, 0.85);
}

// A band that ties the hair (light, so it takes the hair's tint and reads as a ribbon).
void tie(cairo_t* cr, double x, double y, double w) {
    const Pt p = screenPt(x, y);
    cairo_new_path(cr);
    roundedRect(cr, p.x - w / 2, p.y - 6, w, 12, 6);
    fillLinear(cr, 0, p.y - 6, 0, p.y + 6, pal::white, hairMid, true);
    strokeNeutral(cr, hairOutline, 2, 0.9);
}

// A three-strand plait from (x, yTop) down to yEnd, lobes alternating, with a tuft at the end.
void plait(cairo_t* cr, double x, double yTop, double yEnd, double w, double drift) {
    const double lobe = w * 0.62;
    int k = 0;
    double y = yTop;
    for (; y - lobe * 0.9 > yEnd + 20; y -= lobe * 0.75, ++k) {
        const double t = (yTop - y) / (yTop - yEnd);
        const double cx = x + drift * t + (k % 2 ? w * 0.18 : -w * 0.18);
        const double ww = w * (1 - 0.35 * t);
        const Pt c = screenPt(cx, y - lobe * 0.45);
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        cairo_rotate(cr, (k % 2 ? -1 : 1) * 0.5);
        cairo_new_path(cr);
        cairo_scale(cr, ww * 0.42, lobe * 0.6);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        fillRadial(cr, c.x - ww * 0.1, c.y - lobe * 0.2, ww * 0.6, hairLight, hairShade, true);
        strokeNeutral(cr, hairOutline, 2.2, 0.85);
        cairo_new_path(cr);
        cairo_move_to(cr, c.x + (k % 2 ? 1 : -1) * ww * 0.22, c.y - lobe * 0.3);
        cairo_line_to(cr, c.x - (k % 2 ? 1 : -1) * ww * 0.12, c.y + lobe * 0.3);
        strokeNeutral(cr, hairLine, 1.5, 0.6);
    }
    const double ex = x + drift;
    tie(cr, ex, y - 2, w * 0.45);
    // the tuft below the tie
    const std::vector<Pt> tuft = {screenPt(ex - w * 0.2, y - 8), screenPt(ex - w * 0.32, y - 40),
                                  screenPt(ex - w * 0.05, yEnd), screenPt(ex + w * 0.3, y - 38),
                                  screenPt(ex + w * 0.2, y - 8)};
    cairo_new_path(cr);
    smoothThrough(cr, tuft, true);
    fillLinear(cr, ex - w * 0.3, 0, ex + w * 0.3, 0, hairShade, hairLight, true);
    strokeNeutral(cr, hairOutline, 2.2, 0.85);
}

void drawBraid(cairo_t* cr, bool left, int kind) {  // kind: 1 long, 2 medium, 0 single
    mirrorForLeft(cr, left);
    if (kind == 0 && left) {  // the other side is swept back into the single braid
        sweptSide(cr);
        return;
    }
    const double yEnd = kind == 2 ? 380 : kind == 1 ? 250 : 190;
    const double w = kind == 0 ? 82 : 62;
    plait(cr, 262, 610, yEnd, w, -22);
    sweptSide(cr);
    tie(cr, 266, 600, w * 0.55);
}

// ---- the cut-off snippet ------------------------------------------------------------------------
void drawSnippet(cairo_t* cr) {
    const std::vector<Pt> p = {{8, 30}, {22, 10}, {44, 6}, {62, 16}, {52, 24}, {34, 20},
                               {20, 34}};
    cairo_new_path(cr);
    smoothThrough(cr, p, true);
    fillLinear(cr, 0, 0, 70, 40, hairLight, hairShade, true);
    strokeNeutral(cr, hairOutline, 1.8, 0.85);
    for (int k = 0; k < 3; ++k) {
        cairo_new_path(cr);
        cairo_move_to(cr, 16 + k * 4, 28 - k * 5);
        cairo_curve_to(cr, 26, 14 + k * 2, 40, 12 + k * 2, 56, 17);
        strokeNeutral(cr, hairLine, 1.2, 0.6);
    }
}

void addSalonHair(AssetList& out) {
    for (const SectionDef& s : kSections) {
        for (int style = 0; style < 5; ++style) {
            for (int col = 0; col < 3; ++col) {
                const int length = 3 - col;
                const SectionDef* sp = &s;
                out.push_back({s.pictures[style][col], s.w, s.h, "salon",
                               [sp, style, length](cairo_t* cr) {
                                   place(cr, sp->x, sp->y, sp->w, sp->h);
                                   mirrorForLeft(cr, sp->left);
                                   drawLock(cr, *sp->lock, static_cast<Style>(style), length);
                               }});
            }
        }
    }
    struct Crown {
        const char* name;
        bool left, curly;
        double x, y;
        int w, h;
    };
    static const Crown kCrowns[] = {
        {"up_right_back_hair.png", false, false, 290, 854, 210, 340},
        {"up_right_back_carlhair.png", false, true, 290, 854, 210, 340},
        {"up_left_back_hair.png", true, false, 446, 870, 244, 372},
        {"up_left_back_carlhair.png", true, true, 446, 870, 244, 372},
    };
    for (const Crown& c : kCrowns) {
        const Crown* cp = &c;
        out.push_back({c.name, c.w, c.h, "salon", [cp](cairo_t* cr) {
                           place(cr, cp->x, cp->y, cp->w, cp->h);
                           drawCrown(cr, cp->left, cp->curly);
                       }});
    }
    struct Braid {
        const char* name;
        bool left;
        int kind;
    };
    static const Braid kBraids[] = {
        {"choti_right_1.png", false, 1},   {"choti_right_2.png", false, 2},
        {"single_choti_right.png", false, 0}, {"choti_left1_ipad.png", true, 1},
        {"choti_left2_ipad.png", true, 2}, {"single_choti_left.png", true, 0},
    };
    for (const Braid& b : kBraids) {
        const Braid* bp = &b;
        // the braids sit at (240, 475) and (456, 482)
        const double x = b.left ? 456 : 240, y = b.left ? 482 : 475;
        const int w = b.left ? 360 : 230, h = 780;
        out.push_back({b.name, w, h, "salon", [bp, x, y, w, h](cairo_t* cr) {
                           place(cr, x, y, w, h);
                           drawBraid(cr, bp->left, bp->kind);
                       }});
    }
    out.push_back({"cuthair1_ipad.png", 70, 40, "salon", drawSnippet});
}

Registrar reg(addSalonHair);

}  // namespace
}  // namespace art::salon
