// The activity selection screen of one bride: one activity card at a time (bath, facial spa,
// hair salon, makeup, dress-up, the order of the activity chain), paged with the next and
// previous arrows on the panel at the bottom; tapping the card opens that activity. The three
// brides' screens (girl1_selection, girl2_selection, girl3_selection) are this one design and
// differ only by the row of kScreens below.
//
// The cards are menu items, each alone in a menu, so a tap on the card on show reaches its
// callback through the menu; the arrows are sprites that the layer's Pager hit-tests.
#pragma once
#include "Pager.h"
#include "SelectionScreen.h"

class ActivitySelection : public SelectionScreen {
public:
    static constexpr int kPages = 5;

    // What sets one bride's screen apart from the others.
    struct Screen {
        const char* className;
        int bride;                  // written to char_color_check at build
        const char* analytics;
        bool fullScreenAd;          // asked for right after the back key is enabled
        int pagesAtBuildPoint;      // pages 1..n show at (396, 510), the rest at the window centre
    };
    static const Screen kScreens[3];

    bool init() override;
    const char* className() const override { return screen.className; }

    // Moves the card of that page to its show point; any other page changes nothing.
    void char_display(int page);

    // The card callbacks, one per page.
    void bathcategory();
    void mekeovercategory();
    void hairspacategory();
    void makeupcategory();
    void dressupcategory();

    void touchBegan(eng::Vec2 p) override;

    // ---- what tests look at ---------------------------------------------------------------
    int pageOnShow() const { return pager.page(); }
    eng::MenuItemSprite* card(int p) const { return cards[p - 1]; }
    eng::Menu* cardMenu(int p) const { return cardMenus[p - 1]; }
    eng::Sprite* nextArrow() const { return next; }
    eng::Sprite* previousArrow() const { return previous; }

protected:
    explicit ActivitySelection(const Screen& s) : screen(s) {}

private:
    struct Card {
        const char* picture;  // "%d" is the bride
        void (ActivitySelection::*callback)();
    };
    static const Card kCards[kPages];

    void addCards();
    eng::Vec2 showPoint(int p) const;

    const Screen& screen;
    Pager pager{Pager::Park};
    eng::MenuItemSprite* cards[kPages] = {};
    eng::Menu* cardMenus[kPages] = {};
    eng::Sprite* next = nullptr;
    eng::Sprite* previous = nullptr;
};
