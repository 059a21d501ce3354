// The hair salon booted headless, with one-finger gestures in design points and the shelf's
// pages reached through the arrows as a player would.
#pragma once
#include "GameTest.h"
#include "new_hair_sallon.h"

class SalonTest : public testsupport::GameTest {
protected:
    using S = new_hair_sallon;
    S* salon = nullptr;

    void openSalon(int w = 768, int h = 1024) {
        boot(w, h);
        open("new_hair_sallon");
        // The cast gives null when a layer of another class is running.
        salon = dynamic_cast<S*>(runningLayer());
        ASSERT_NE(salon, nullptr);
    }
    // The first touch argument is the phase: 0 down, 1 move, 2 up. The frame after it lets the
    // salon handle the event before the test looks.
    void down(float x, float y) { touch(0, 0, x, y); frames(1); }
    void move(float x, float y) { touch(1, 0, x, y); frames(1); }
    void up(float x, float y) { touch(2, 0, x, y); frames(1); }
    void down(eng::Vec2 p) { down(p.x, p.y); }
    void move(eng::Vec2 p) { move(p.x, p.y); }
    void up(eng::Vec2 p) { up(p.x, p.y); }
    static eng::Vec2 mid(eng::Node* n) { return centreOf(n); }
    void tapItem(S::Item i) { tapNode(salon->item[i]); }
    void rightArrow(int times = 1) {
        for (int k = 0; k < times; ++k) tapNode(salon->rightArrow);
    }
    std::string pictureOf(int section) const { return salon->section[section]->pictureFile(); }
    static bool parkedAway(eng::Node* n) {
        const eng::Vec2 p = n->getPosition();
        // One coordinate beyond 1500 is enough, well outside the 768 x 1024 design: (2000, 100)
        // counts as parked, (1500, 1500) does not.
        return p.x > 1500 || p.y > 1500;
    }
};
