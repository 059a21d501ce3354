// The colouring mode: three pages of swatches with their own arrows; the chosen swatch (the
// global `tag`, kept across visits) tints every zone a tap lands on. The close button ends it.
#include "SharedState.h"
#include "actions/CompositeActions.h"
#include "actions/IntervalActions.h"
#include "new_hair_sallon.h"

using namespace eng;

namespace {

using S = new_hair_sallon;

const Color3B kColours[S::kSwatches] = {
    {98, 68, 58},    {57, 32, 26},    {105, 44, 35},   {99, 72, 44},    {122, 86, 66},   {75, 75, 75},
    {142, 44, 13},   {227, 139, 104}, {227, 34, 34},   {225, 150, 36},  {153, 55, 80},   {221, 184, 100},
    {236, 212, 119}, {255, 255, 255}, {221, 184, 100}, {186, 153, 116}, {247, 236, 193}, {248, 158, 168},
    {216, 216, 216}, {64, 223, 159},  {218, 52, 135},  {168, 134, 221}, {255, 169, 194},
};


// A zone: the marker whose box a tap must hit, and the hair it tints (-1: none).
struct Zone {
    int section;
    S::MarkerPlace place;
    int companion, backLayer, braid;
};
const Zone kZones[S::kSections] = {
    {S::L1, {{433, 837}, 300}, S::LeftSide, -1, S::LeftSide},
    {S::L2, {{593, 635}}, -1, S::LeftSide, S::LeftSide},
    {S::L3, {{545, 312}}, -1, -1, S::LeftSide},
    {S::R1, {{248, 800}, 20}, S::RightSide, -1, S::RightSide},
    {S::R2, {{200, 579}}, -1, S::RightSide, S::RightSide},
    {S::R3, {{200, 325}}, -1, -1, S::RightSide},
    {S::RB, {{300, 386}, 0, true}, -1, -1, -1},
    {S::LB, {{465, 390}, 0, true}, -1, -1, -1},
};

}  // namespace

void new_hair_sallon::color_method() {
    method_hide_buttons();
    shelf.showBackArrow(false);
    parkLabel();
    colouringMode = 1;
    setEyesOpen(true);
    MarkerSet places;
    for (const Zone& z : kZones) places[z.section] = z.place;
    placeMarkers(places);
    closeButton->setPosition(design(662, 400));
    method_show_color();
}

// Page 1 with the forward arrow alone: the pager shows the arrows its ends call for.
void new_hair_sallon::method_show_color() { colours.showPage(1); }

void new_hair_sallon::method_hide_color() { colours.hideAll(); }

// Tested only when neither shelf arrow took the touch; the touch goes on either way. At an
// end the arrow is parked, so a touch there turns nothing.
bool new_hair_sallon::turnColourPage(Vec2 p) { return colours.turn(p); }

// The chosen swatch breathes; every other one is still at its build scale.
void new_hair_sallon::more_color(MenuItem* chosen) {
    tag = chosen->getTag();
    stopSwatchPulses();
    const float m = meanScale();
    pulseBetween(chosen, {m, m}, {1.2f * m, 1.2f * m}, 0.3f);
}

void new_hair_sallon::stopSwatchPulses() {
    for (MenuItemSprite* s : swatch) {
        stopPulse(s);
        s->setScale(sx, sy);
    }
}

// Overlapping zones are all tinted by one tap.
void new_hair_sallon::colourTap(Vec2 p) {
    if (tag < 1 || tag > kSwatches) return;
    const Color3B c = kColours[tag - 1];
    for (const Zone& z : kZones) {
        if (!hits(marker[z.section], p)) continue;
        section[z.section]->setColor(c);
        if (z.companion >= 0) companion[z.companion]->setColor(c);
        if (z.backLayer >= 0) backLayer[z.backLayer]->setColor(c);
        if (z.braid >= 0) braid[z.braid]->setColor(c);
    }
}
