// A menu that activates an item only on a clean tap: a finger that moved at any time between
// down and up (however little) activates nothing, so dragging a shelf never fires the item the
// drag started on. The tapped point is published in getposX / getposY, in the points of the
// menu's parent, before the item's callback runs (a sticker starts there).
//
// "Moved" is the shared flag scroolTuch: 0 when a finger goes down (the paged scroll view
// around the menu clears it too), 1 after any move and after a tap was taken. Another finger
// landing anywhere clears the shared flag as well, so the menu also remembers whether its own
// press moved: a drag stays a drag whatever other fingers do meanwhile.
#pragma once
#include <vector>

#include "scene/Menu.h"

class QelScrollingMenu : public eng::Menu {
public:
    static QelScrollingMenu* createWithArray(const std::vector<eng::MenuItem*>& items);

    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    // Like a lift, but nothing is activated.
    void touchCancelled(eng::Touch* touch) override;

    // Drops a press in progress (its touches are about to be switched off, and a menu that still
    // believed a finger on it would never take another).
    void forgetPress();

    // Where the last touch began, last moved and ended, along x, in the parent's points.
    float beginX() const { return beginX_; }
    float lastMovedX() const { return lastMovedX_; }
    float endX() const { return endX_; }

    const char* engineClass() const override { return "QelScrollingMenu"; }

protected:
    QelScrollingMenu() = default;

private:
    eng::Vec2 inParent(eng::Touch* touch) const;
    float beginX_ = 0, lastMovedX_ = 0, endX_ = 0;
    bool pressMoved_ = false;  // the finger on an item has moved since it went down
};
