// A paged shelf: pages 1..n of nodes with one page on show, and a forward and a back arrow; the
// forward arrow is put away on the last page and the back arrow on the first.
//
// Put away means one of two things, chosen per shelf:
//   Park  the node moves off-screen (GameLayer::kParkedPoint), out of the finger's reach; shown
//         it goes back to the point it was added with (a menu is also disabled, and enabled
//         again when shown);
//   Hide  the node is only made invisible (a menu is also disabled); its box stays where it is,
//         so an arrow put away this way still turns the page when touched.
//
//   Pager pager(Pager::Park);
//   pager.setArrows(next, design(350, 40), previous, design(90, 40));
//   pager.add(1, bride1, design(396, 510));  ...
//   touchBegan: if (pager.turn(p)) return;
// The pager starts on page 1 and places nothing itself until it turns: a scene builds its first
// page as the game lays it out.
#pragma once
#include <vector>

#include "base/Geometry.h"
#include "base/Ref.h"
#include "scene/Node.h"

class Pager {
public:
    enum Hiding { Park, Hide };

    explicit Pager(Hiding hiding = Park) : hiding_(hiding) {}

    // Arrow points are in the layer's points (used with Park).
    void setArrows(eng::Node* forward, eng::Vec2 forwardAt, eng::Node* back, eng::Vec2 backAt);
    // A node of page p (1-based), shown at `at` in the layer's points (used with Park).
    void add(int page, eng::Node* node, eng::Vec2 at);

    int page() const { return page_; }
    int pageCount() const { return int(pages_.size()); }

    // Page p alone on show and the arrows as its ends say; any other p changes nothing. A pager
    // with no pages counts as one empty page: page 1 puts both arrows away.
    void showPage(int p);
    // Every page's nodes put away (a shelf emptied while a mode is open); the arrows and the
    // page number stay as they are.
    void hideAll();
    // A touch on the forward arrow's box, else on the back arrow's, turns one page; true when
    // an arrow was hit (even at an end, where the page stays). The arrows follow the ends,
    // except one the scene put away with showArrow (while a tool is out): it stays away until
    // a turn leaves the end it leads back to (the back arrow on leaving the first page, the
    // forward arrow on leaving the last). showPage follows the ends whatever was put away.
    bool turn(eng::Vec2 touch);
    void forward();
    void back();
    // One arrow shown or put away by the scene, whatever the page.
    void showArrow(eng::Node* arrow, bool shown);
    void showForwardArrow(bool shown) { showArrow(forward_.node.get(), shown); }
    void showBackArrow(bool shown) { showArrow(back_.node.get(), shown); }

private:
    // Held, so a node the scene takes out of its tree is never touched after it is freed.
    struct Placed {
        eng::RefPtr<eng::Node> node;
        eng::Vec2 at;
    };
    void show(const Placed& p, bool shown) const;
    void showNodesOf(int p);
    void showArrows(bool leftLast, bool leftFirst);

    Hiding hiding_;
    int page_ = 1;
    bool forwardAway_ = false, backAway_ = false;  // put away by the scene
    Placed forward_, back_;
    std::vector<std::vector<Placed>> pages_;
};
