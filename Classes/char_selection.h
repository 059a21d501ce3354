// Character selection: one bride at a time on the stage, paged with the next and previous
// arrows, her name under her. Tapping the bride on show chooses her and opens her activity
// selection. Building the screen starts a new makeover (the carry-over reset) and asks the host
// for its promotion button and a full-screen ad.
//
// Paging: a Pager whose pages are the brides with their names; bride 1 shows only the next
// arrow, bride 2 both, bride 3 only the previous arrow; an arrow that does not apply is parked
// off-screen, so it cannot be hit.
#pragma once
#include "Pager.h"
#include "SelectionScreen.h"

class char_selection : public SelectionScreen {
public:
    static char_selection* create() { return createLayer<char_selection>(); }
    static eng::Scene* scene() { return sceneWith<char_selection>(); }
    bool init() override;
    const char* className() const override { return "char_selection"; }

    static constexpr int kBrides = 3;

    // Bride i at (396, 510) and her name at (361, 125), the other names parked; i outside
    // 1..3 changes nothing.
    void char_display(int i);

    void touchBegan(eng::Vec2 p) override;
    void touchEnded(eng::Vec2 p) override;
    // To the main menu.
    void keyBackClicked() override;

    // ---- what tests look at ---------------------------------------------------------------
    int brideOnShow() const { return pager.page(); }
    eng::Sprite* bride(int i) const { return brides[i - 1]; }
    eng::Sprite* name(int i) const { return names[i - 1]; }
    eng::Sprite* nextArrow() const { return next; }
    eng::Sprite* previousArrow() const { return previous; }

private:
    void choose(int bride);

    Pager pager{Pager::Park};
    eng::Sprite* brides[kBrides] = {};
    eng::Sprite* names[kBrides] = {};
    eng::Sprite* next = nullptr;
    eng::Sprite* previous = nullptr;
};
