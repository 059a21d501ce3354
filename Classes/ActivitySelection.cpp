/*
 * Builds a paged menu of five cards for one of three brides, driven by two tables: a screen row
 * says what differs per bride, a card row pairs a picture pattern with the callback that opens its
 * scene. init() creates the cards, then hands their menus and the two arrows to the pager. From
 * then on touches go to the pager, while a tapped card runs its callback through its own menu.
 */
#include "ActivitySelection.h"

#include <cstdio>

#include "DesignSpace.h"
#include "SceneTable.h"
#include "SharedState.h"
#include "audio/AudioEngine.h"
#include "demoClass.h"

using namespace eng;

const ActivitySelection::Screen ActivitySelection::kScreens[3] = {
    // class             bride  analytics screen             ad     pages at (396, 510)
    {"girl1_selection", 1, "Brindelle_girl1_selection", false, 2},
    {"girl2_selection", 2, "Brindelle_girl2_selection", true, 0},
    {"girl3_selection", 3, "Brindelle_girl3_selection", false, 0},
};

// Row order is page order: page p uses row p - 1. Each picture is a printf format that takes one
// int, the bride.
const ActivitySelection::Card ActivitySelection::kCards[kPages] = {
    {"bath%d.png", &ActivitySelection::bathcategory},
    {"makeover%d.png", &ActivitySelection::mekeovercategory},
    {"hairspa%d.png", &ActivitySelection::hairspacategory},
    {"makeup%d.png", &ActivitySelection::makeupcategory},
    {"dressup%d.png", &ActivitySelection::dressupcategory},
};

namespace {
// Every screen builds its bath card here, whatever its show point for page 1.
const Vec2 kFirstCardAt{396, 510};
const Vec2 kNextAtBuild{666, 30};
const Vec2 kNextAt{666, 45};
const Vec2 kPreviousAt{90, 45};
constexpr int kArrowZ = 10;
}  // namespace

// char_color_check is set here, before a card can be tapped, because BathView reads it while
// building to pick the body and eyes.
bool ActivitySelection::init() {
    setKeypadEnabled(true);
    if (screen.fullScreenAd) demoClass::ShowFullScreenAd();
    initFrame(screen.analytics);
    char_color_check = screen.bride;
    resetCarryOverState();
    audio()->stopAllEffects();

    addRow({"characterselectionbg.png", kWindowCentre});
    addCards();
    addRow({"changepanel.png", {float(designspace::kWidth) / 2, 65}});
    next = addRow({"next.png", kNextAtBuild, kArrowZ});
    previous = addRow({"pre.png", kParkedPoint, kArrowZ});
    pager.setArrows(next, design(kNextAt), previous, design(kPreviousAt));
    for (int p = 1; p <= kPages; ++p) pager.add(p, cardMenus[p - 1], showPoint(p));

    addHomeAndSoundButtons(0);
    applySoundSetting();
    return true;
}

// Must run before init() fills the pager, which takes the menus stored here. For bride 2, page 1
// loads "bath2.png".
void ActivitySelection::addCards() {
    for (int p = 1; p <= kPages; ++p) {
        const Card& c = kCards[p - 1];
        char picture[32];
        std::snprintf(picture, sizeof picture, c.picture, screen.bride);
        const Button b = addButton(picture, p == 1 ? kFirstCardAt : kParkedPoint, 0, p == 1 ? Fit::mean() : Fit::axes(),
                                   [this, cb = c.callback](MenuItem*) { (this->*cb)(); });
        cards[p - 1] = b.item;
        cardMenus[p - 1] = b.menu;
    }
}

// With pagesAtBuildPoint 2, pages 1 and 2 show at (396, 510) and page 3 at the window centre; with
// 0 every page is centred.
Vec2 ActivitySelection::showPoint(int p) const {
    if (p <= screen.pagesAtBuildPoint) return design(kFirstCardAt.x, kFirstCardAt.y);
    return windowCentre();
}

// Moves the menu without telling the pager, so pageOnShow() keeps its value.
void ActivitySelection::char_display(int p) {
    if (p < 1 || p > kPages) return;
    cardMenus[p - 1]->setPosition(showPoint(p));
}

// ---- the cards -------------------------------------------------------------------------------

void ActivitySelection::bathcategory() { scenetable::open("BathView"); }
void ActivitySelection::mekeovercategory() { scenetable::open("facial_spa"); }
void ActivitySelection::hairspacategory() { scenetable::open("new_hair_sallon"); }
void ActivitySelection::makeupcategory() { scenetable::open("weddingmakeup"); }
void ActivitySelection::dressupcategory() { scenetable::open("dressup_girl1"); }

// ---- touches ---------------------------------------------------------------------------------

void ActivitySelection::touchBegan(Vec2 p) { pager.turn(p); }
