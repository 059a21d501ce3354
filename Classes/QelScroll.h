// A paged scroll view: a layer holding one row of menu items (a shelf) that the finger drags
// along the row. When the finger lifts, a row dragged past either end snaps back to that end in
// 0.1 s; otherwise a quick last step (more than 10 points) lets it glide on three times that
// step in 0.2 s with a back-out ease. A glide may overshoot an end; the next lift corrects it.
//
// Touches: the layer is a targeted handler at priority -150, ahead of every menu, that never
// swallows, so the row (a QelScrollingMenu, a menu at -128) still gets the same touch and fires
// an item on a clean tap. Only touches that begin inside the row's band (strictly between its
// lower and upper edge) drag it, and only while the finger stays in the band. One finger drags
// at a time, the first to land in the band: another landing meanwhile neither takes the row
// over nor makes it jump by the distance between the two, and its lift is not the row's lift.
// With no finger dragging, any lift corrects a row left beyond an end.
//
// Geometry, along the row: half extent = (count * item size + padding * count) / 2, where the
// item size is the last item's content size in window points. The start position puts the
// row's centre at the half extent (first item at the window's start edge); the end position at
// window size - half extent (last item at the far edge). A row no longer than the window has
// nowhere to page to: its end position is its start position.
//
// Does not: page in steps, show a scroll bar, or take two fingers as one drag.
#pragma once
#include <vector>

#include "QelScrollingMenu.h"
#include "scene/Layer.h"

class QelScroll : public eng::Layer {
public:
    enum SlideDirection1 { kVertical = 0, kHorizontal = 1 };
    static constexpr int kHandlerPriority = -150;
    // A last step longer than this glides on.
    static constexpr float kGlideStep = 10;
    static constexpr float kGlideFactor = 3, kGlideTime = 0.2f, kPageTime = 0.1f, kResetTime = 0.001f;

    // The items in a row, `padding` points apart; position.y is the row's height on the screen
    // (position.x for a vertical row).
    static QelScroll* create(const std::vector<eng::MenuItem*>& items, int padding, eng::Vec2 position,
                             int direction);

    void moveToNextPage();      // to the end position in 0.1 s
    void moveToPreviousPage();  // to the start position in 0.1 s
    void resetPosition();       // to the start position at once
    void applyHidden(bool hidden);
    void touchOff(bool off);
    void offScrolling(bool off);
    int fetchCount() const { return int(count_); }

    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    // Like a lift (the ends still snap back), but without a glide.
    void touchCancelled(eng::Touch* touch) override;

    // ---- what the canvas and tests look at -------------------------------------------------
    QelScrollingMenu* row() const { return row_; }
    float halfExtent() const { return halfExtent_; }
    float startPosition() const { return halfExtent_; }
    float endPosition() const;
    // The row's position along its own axis.
    float rowPosition() const;
    // Strictly inside the band across the row.
    bool inBand(eng::Vec2 p) const;
    float bandLow() const { return across(position_) - itemAcross_ / 2; }
    float bandHigh() const { return across(position_) + itemAcross_ / 2; }
    eng::Vec2 lastPoint() const { return lastPoint_; }
    eng::Vec2 delta() const { return delta_; }
    bool isInside() const { return inside_; }
    bool isTouchOff() const { return touchOff_; }
    bool isScrollingOff() const { return scrollingOff_; }
    bool isHorizontal() const { return direction_ == kHorizontal; }
    // The finger dragging the row while its touches are on, -1 for none.
    int draggingFinger() const { return touchOff_ ? -1 : finger_; }

    const char* engineClass() const override { return "QelScroll"; }

protected:
    QelScroll() = default;

private:
    bool init(const std::vector<eng::MenuItem*>& items, int padding, eng::Vec2 position, int direction);
    void layOutColumn();
    float along(eng::Vec2 p) const { return isHorizontal() ? p.x : p.y; }
    float across(eng::Vec2 p) const { return isHorizontal() ? p.y : p.x; }
    float windowAlong() const;
    // The row's place with `a` along the row.
    eng::Vec2 rowAt(float a) const;
    // Every move of the row first stops the one running, so a glide never outlives a reset.
    void moveRow(eng::Vec2 to, float duration, bool eased);
    void finishTouch(eng::Touch* touch, bool mayGlide);

    QelScrollingMenu* row_ = nullptr;
    eng::Vec2 position_;
    int direction_ = kHorizontal;
    float padding_ = 0;
    float itemWidth_ = 0, itemHeight_ = 0;  // the last item's, in window points
    float itemAlong_ = 0, itemAcross_ = 0;
    float count_ = 0;
    float halfExtent_ = 0;
    eng::Vec2 lastPoint_, delta_;
    bool touchOff_ = false, inside_ = false, scrollingOff_ = false;
    int finger_ = -1;  // the finger dragging the row, -1 while none is
};
