/*
 * Lays menu items out in one row and moves that row as a whole, by its centre, between a start and
 * an end position. A touch is claimed on landing, shifts the row step by step while it moves, and
 * on lifting either snaps the row to an end or lets it glide. Timed moves share one tag, so a new
 * move or a drag first stops the one in progress.
 */
#include "QelScroll.h"

#include <cmath>

#include "DesignSpace.h"
#include "SharedState.h"
#include "actions/EaseBackOut.h"
#include "actions/IntervalActions.h"
#include "director/Director.h"
#include "input/Touch.h"

using namespace eng;

namespace {
// The tag of the row's page, reset and glide moves.
constexpr int kRowMoveTag = 0x5C0;
}  // namespace

QelScroll* QelScroll::create(const std::vector<MenuItem*>& items, int padding, Vec2 position, int direction) {
    auto* layer = new QelScroll();
    if (!layer->init(items, padding, position, direction)) {
        layer->release();
        return nullptr;
    }
    return autoreleased(layer);
}

bool QelScroll::init(const std::vector<MenuItem*>& items, int padding, Vec2 position, int direction) {
    lastPoint_ = {0, 0};
    padding_ = float(padding);
    position_ = position;
    direction_ = direction == kVertical ? kVertical : kHorizontal;
    scrollingOff_ = false;

    const Size win = Director::getInstance()->getWinSize();
    std::vector<MenuItem*> list;
    for (MenuItem* item : items) {
        if (!item) continue;
        // Overwritten for each item, so the last one sets the size used for the extent and the
        // band; items of mixed sizes would make both inexact.
        itemWidth_ = win.width / float(designspace::kWidth) * item->getContentSize().width;
        itemHeight_ = win.height * (1.0f / float(designspace::kHeight)) * item->getContentSize().height;
        list.push_back(item);
    }
    itemAlong_ = isHorizontal() ? itemWidth_ : itemHeight_;
    itemAcross_ = isHorizontal() ? itemHeight_ : itemWidth_;
    count_ = float(list.size());
    row_ = QelScrollingMenu::createWithArray(list);

    // Five items of 100 with padding 20 give (500 + 100) / 2 = 300. In a window of 480 the centre
    // then travels from 300 at the start down to 180 at the end.
    halfExtent_ = (count_ * itemAlong_ + padding_ * count_) * 0.5f;
    if (isHorizontal()) row_->alignItemsHorizontallyWithPadding(padding_);
    else layOutColumn();
    row_->setPosition(rowAt(startPosition()));
    addChild(row_);

    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kHandlerPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

// A vertical row: the first item on top, centred on the menu's origin, neighbours padding apart.
void QelScroll::layOutColumn() {
    // Starts at minus one padding because n items have n - 1 gaps. Two items of 50 with padding 10
    // give 110, and their centres land at 30 and -30.
    float height = -padding_;
    for (Node* c : row_->getChildren()) height += c->getContentSize().height * c->getScaleY() + padding_;
    float y = height / 2;
    for (Node* c : row_->getChildren()) {
        const float h = c->getContentSize().height * c->getScaleY();
        c->setPosition(0, y - h / 2);
        y -= h + padding_;
    }
}

float QelScroll::windowAlong() const {
    const Size win = Director::getInstance()->getWinSize();
    return isHorizontal() ? win.width : win.height;
}

float QelScroll::endPosition() const {
    // A row that fits the window stays at its start: paging would only flip it between ends.
    if (2 * halfExtent_ <= windowAlong()) return startPosition();
    return windowAlong() - halfExtent_;
}

float QelScroll::rowPosition() const { return along(row_->getPosition()); }

Vec2 QelScroll::rowAt(float a) const { return isHorizontal() ? Vec2{a, position_.y} : Vec2{position_.x, a}; }

bool QelScroll::inBand(Vec2 p) const { return across(p) > bandLow() && across(p) < bandHigh(); }

void QelScroll::moveRow(Vec2 to, float duration, bool eased) {
    row_->stopActionByTag(kRowMoveTag);
    IntervalAction* move = MoveTo::create(duration, to);
    if (eased) move = EaseBackOut::create(move);
    // Set after the easing wrapper is made, because the outer action is the one that runs and must
    // be found by the tag.
    move->setTag(kRowMoveTag);
    row_->runAction(move);
}

void QelScroll::moveToNextPage() { moveRow(rowAt(endPosition()), kPageTime, false); }
void QelScroll::moveToPreviousPage() { moveRow(rowAt(startPosition()), kPageTime, false); }
void QelScroll::resetPosition() { moveRow(rowAt(startPosition()), kResetTime, false); }

void QelScroll::applyHidden(bool hidden) { row_->setVisible(!hidden); }

// Leaves finger_ alone: a drag under way stops moving the row, and its lift still clears the
// finger and corrects the ends.
void QelScroll::touchOff(bool off) {
    if (off) row_->forgetPress();
    row_->setTouchEnabled(!off);
    touchOff_ = off;
}

void QelScroll::offScrolling(bool off) { scrollingOff_ = off; }

// ---- touches ------------------------------------------------------------------------------------

bool QelScroll::touchBegan(Touch* touch) {
    const Vec2 p = convertToNodeSpace(touch->getLocation());
    scroolTuch = 0;
    if (finger_ >= 0) return true;  // another finger is dragging the row
    if (inBand(p)) {
        inside_ = true;
        finger_ = touch->getId();
    }
    // Skipped when another finger is dragging, since overwriting the point would make the row
    // jump.
    lastPoint_ = p;
    return true;
}

void QelScroll::touchMoved(Touch* touch) {
    if (touch->getId() != finger_ || touchOff_ || scrollingOff_) return;
    const Vec2 p = convertToNodeSpace(touch->getLocation());
    // Points against the finger's motion: going from 200 to 185 gives 15, which is why the glide
    // subtracts it.
    delta_ = lastPoint_ - p;
    // Outside the band the row rests and the last point stays where the finger left it.
    if (!inBand(p)) return;
    row_->stopActionByTag(kRowMoveTag);
    // Moves by the distance since the last point inside the band, so a finger that left and came
    // back pulls the row by the whole gap.
    row_->setPosition(rowAt(rowPosition() + along(p) - along(lastPoint_)));
    lastPoint_ = p;
}

void QelScroll::touchEnded(Touch* touch) { finishTouch(touch, true); }
void QelScroll::touchCancelled(Touch* touch) { finishTouch(touch, false); }

void QelScroll::finishTouch(Touch* touch, bool mayGlide) {
    if (finger_ >= 0 && touch->getId() != finger_) return;  // the row is its dragging finger's
    // Released before the scrolling check, so a lift frees the row for the next finger even while
    // scrolling is off.
    finger_ = -1;
    const Vec2 p = convertToNodeSpace(touch->getLocation());
    if (!scrollingOff_) {
        const float at = rowPosition();
        // The start is the larger coordinate, so beyond it means greater here and less at the end.
        if (at > startPosition()) {
            moveToPreviousPage();  // dragged past its start
        } else if (at < endPosition()) {
            moveToNextPage();  // dragged past its end
        } else if (mayGlide && inBand(p) && std::fabs(along(delta_)) > kGlideStep) {
            // A last step of 15 carries the row 45 points further in the direction of the drag.
            moveRow(rowAt(at - kGlideFactor * along(delta_)), kGlideTime, true);
        }
    }
    // Cleared so that a later tap without movement does not glide on an old step.
    delta_ = {0, 0};
    inside_ = false;
}
