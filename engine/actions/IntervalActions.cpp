/*
 * Each timed action reads the node's current state in startWithTarget and then, in update, sets
 * the value for progress t computed from that start. Nothing is added up from step to step, so
 * rounding does not build up and a big step lands in the same place as many small ones.
 */
#include "actions/IntervalActions.h"

#include <cmath>

#include "scene/Node.h"

namespace eng {

MoveTo* MoveTo::create(float d, Vec2 to) { return autoreleased(new MoveTo(d, to)); }
void MoveTo::startWithTarget(Node* t) {
    IntervalAction::startWithTarget(t);
    from_ = t->getPosition();
    delta_ = to_ - from_;
}
void MoveTo::update(float t) {
    if (target_) target_->setPosition(from_ + delta_ * t);
}

MoveBy* MoveBy::create(float d, Vec2 delta) { return autoreleased(new MoveBy(d, delta)); }
void MoveBy::startWithTarget(Node* t) {
    IntervalAction::startWithTarget(t);
    from_ = t->getPosition();
}
// Writes an absolute position, so two moves running on one node do not add up: the later write
// wins.
void MoveBy::update(float t) {
    if (target_) target_->setPosition(from_ + delta_ * t);
}

ScaleTo* ScaleTo::create(float d, float sx, float sy) { return autoreleased(new ScaleTo(d, sx, sy)); }
void ScaleTo::startWithTarget(Node* t) {
    IntervalAction::startWithTarget(t);
    fromX_ = t->getScaleX();
    fromY_ = t->getScaleY();
}
void ScaleTo::update(float t) {
    if (target_) target_->setScale(fromX_ + (toX_ - fromX_) * t, fromY_ + (toY_ - fromY_) * t);
}

RotateTo* RotateTo::create(float d, float deg) { return autoreleased(new RotateTo(d, deg)); }
void RotateTo::startWithTarget(Node* t) {
    IntervalAction::startWithTarget(t);
    // Turn the short way round.
    from_ = std::fmod(t->getRotation(), 360.0f);
    // From 350 to 10 the raw difference is -340, which becomes +20, so the node ends at 370, the
    // same angle as 10.
    delta_ = std::fmod(to_ - from_, 360.0f);
    if (delta_ > 180) delta_ -= 360;
    if (delta_ < -180) delta_ += 360;
}
void RotateTo::update(float t) {
    if (target_) target_->setRotation(from_ + delta_ * t);
}

RotateBy* RotateBy::create(float d, float deg) { return autoreleased(new RotateBy(d, deg)); }
void RotateBy::startWithTarget(Node* t) {
    IntervalAction::startWithTarget(t);
    from_ = t->getRotation();
}
void RotateBy::update(float t) {
    if (target_) target_->setRotation(from_ + delta_ * t);
}

JumpBy* JumpBy::create(float d, Vec2 delta, float h, int j) { return autoreleased(new JumpBy(d, delta, h, j)); }
void JumpBy::startWithTarget(Node* t) {
    IntervalAction::startWithTarget(t);
    from_ = t->getPosition();
}
void JumpBy::update(float t) {
    if (!target_) return;
    float frac = std::fmod(t * float(jumps_), 1.0f);
    // Lands on the straight path at the end, also when easing pushes t past 1.
    if (t >= 1.0f) frac = 0;
    // A parabola that is 0 at both ends of a hop and height_ in its middle; with 2 jumps the first
    // peak comes at t = 0.25.
    float y = height_ * 4 * frac * (1 - frac);
    target_->setPosition(from_.x + delta_.x * t, from_.y + delta_.y * t + y);
}

FadeTo* FadeTo::create(float d, uint8_t o) { return autoreleased(new FadeTo(d, o)); }
void FadeTo::startWithTarget(Node* t) {
    IntervalAction::startWithTarget(t);
    from_ = t->getOpacity();
}
void FadeTo::update(float t) {
    // Computed in float and rounded to the nearest step: halfway from 255 to 0 is 127.5, which
    // gives 128.
    if (target_) target_->setOpacity(uint8_t(std::lround(float(from_) + (float(to_) - float(from_)) * t)));
}

DelayTime* DelayTime::create(float d) { return autoreleased(new DelayTime(d)); }

}  // namespace eng
