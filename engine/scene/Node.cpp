/*
 * Keeps a tree of retained nodes and carries entering, leaving, cleanup and drawing down through
 * it. Adding a child to a running node enters the child's subtree; detaching runs exit and cleanup
 * while the child is still linked, then drops the parent's reference. Actions and timers are held
 * by the Director's managers under the node's pointer and are paused or resumed as running_
 * changes. Child order is settled late: changes set a dirty flag, and drawing or sortedChildren()
 * does the sort.
 */
#include "scene/Node.h"

#include "base/Assert.h"

#include <algorithm>
#include <cmath>

#include "actions/Action.h"
#include "base/Log.h"
#include "actions/ActionManager.h"
#include "director/Director.h"
#include "director/Scheduler.h"

namespace eng {

namespace {
// One counter serves all nodes, so no two siblings share an arrival number and the sort needs no
// further tie-break.
uint64_t g_arrival = 0;

ActionManager& actions() { return *Director::getInstance()->getActionManager(); }
Scheduler& scheduler() { return *Director::getInstance()->getScheduler(); }

// Runs fn on a retained snapshot of the children, so fn may change the tree.
template <class Fn>
void forEachChild(const std::vector<Node*>& children, Fn fn) {
    std::vector<RefPtr<Node>> snapshot(children.begin(), children.end());
    for (auto& c : snapshot) fn(c.get());
}
}  // namespace

Node::Node() = default;

Node::~Node() {
    // Nothing may name this node after it is gone.
    if (Director::exists()) {
        actions().removeAll(this);
        scheduler().unscheduleAll(this);
    }
    // A child may outlive its parent through another reference, so its back pointer is cleared
    // before the release. No onExit() or cleanup() is sent from here.
    for (Node* c : children_) {
        c->parent_ = nullptr;
        c->release();
    }
}

Node* Node::create() { return autoreleased(new Node()); }

// ---- tree ---------------------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->z_ : 0, child ? child->tag_ : -1); }
void Node::addChild(Node* child, int z) { addChild(child, z, child ? child->tag_ : -1); }

void Node::addChild(Node* child, int z, int tag) {
    if (!child || child == this) return;
    if (!ENG_EXPECT(!child->parent_, "Node: child already has a parent; ignored")) return;
    insertChild(child, z, tag);
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int z, int tag) {
    child->retain();
    child->parent_ = this;
    child->z_ = z;
    child->tag_ = tag;
    child->arrival_ = ++g_arrival;
    children_.push_back(child);
    orderDirty_ = true;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    // Holds the child alive to the end, since onExit() or cleanup() may run code that drops the
    // other references.
    RefPtr<Node> keep(child);
    if (running_) child->onExit();
    if (cleanup) child->cleanup();
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;  // onExit removed it already
    children_.erase(it);
    child->parent_ = nullptr;
    child->release();
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    forEachChild(children_, [&](Node* c) { removeChild(c, cleanup); });
}

void Node::reorderChild(Node* child, int z) {
    if (!child || child->parent_ != this) return;
    child->z_ = z;
    // A fresh arrival number puts the child last among siblings of equal z, even when z has not
    // changed.
    child->arrival_ = ++g_arrival;
    orderDirty_ = true;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

void Node::sortChildren() {
    if (!orderDirty_) return;
    std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
    });
    orderDirty_ = false;
}

std::vector<Node*> Node::sortedChildren() const {
    const_cast<Node*>(this)->sortChildren();
    // Hands out a copy, so later sorting of the tree does not disturb the caller's list; its
    // pointers are not retained.
    return children_;
}

// ---- geometry -----------------------------------------------------------------------------

Affine Node::nodeToParentTransform() const {
    const float rad = rotation_ * float(M_PI) / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    Affine t;
    // Clockwise rotation in a y-up space.
    t.a = c * scaleX_;
    t.b = -s * scaleX_;
    t.c = s * scaleY_;
    t.d = c * scaleY_;
    // The anchor is a fraction of the content size, and the translation is chosen so that this
    // point lands on the position. Size 100x50, anchor (0.5, 0.5), position (200, 100), scale 2
    // and no rotation give tx = 200 - 2*50 = 100 and ty = 100 - 2*25 = 50.
    const Vec2 ap{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    Vec2 pos = position_;
    // Adding the anchor offset cancels the subtraction below at scale 1 without rotation, so the
    // origin sits at the position.
    if (ignoreAnchor_) pos = pos + ap;
    t.tx = pos.x - (t.a * ap.x + t.c * ap.y);
    t.ty = pos.y - (t.b * ap.x + t.d * ap.y);
    return t;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

bool Node::isEffectivelyVisible() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

// ---- actions ------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (action) actions().add(action, this, !running_);
    return action;
}
void Node::stopAction(Action* action) { actions().remove(action); }
void Node::stopActionByTag(int tag) { actions().removeByTag(this, tag); }
void Node::stopAllActions() { actions().removeAll(this); }
int Node::numberOfRunningActions() const { return actions().count(this); }

// ---- timers -------------------------------------------------------------------------------

void Node::schedule(const std::string& key, TimerFn fn, float interval, int repeat, float delay) {
    scheduler().schedule(this, key, std::move(fn), interval, repeat, delay, !running_);
}
void Node::scheduleOnce(const std::string& key, TimerFn fn, float delay) {
    schedule(key, std::move(fn), 0, 0, delay);
}
void Node::unschedule(const std::string& key) { scheduler().unschedule(this, key); }
void Node::unscheduleAll() { scheduler().unscheduleAll(this); }
bool Node::isScheduled(const std::string& key) const { return scheduler().isScheduled(this, key); }
void Node::scheduleUpdate() {
    // Takes the key "update", so scheduling that key again replaces this timer. The captured
    // pointer relies on the destructor dropping the node's timers.
    schedule("update", [this](float dt) { update(dt); });
}

// ---- lifecycle ----------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the children are entered: a child added here by one of their callbacks is entered
    // by addChild() itself and is not in the snapshot.
    running_ = true;
    scheduler().setPaused(this, false);
    actions().setPaused(this, false);
    forEachChild(children_, [](Node* c) {
        c->onEnter();
        c->onEnterTransitionDidFinish();
    });
}

void Node::onExit() {
    running_ = false;
    scheduler().setPaused(this, true);
    actions().setPaused(this, true);
    forEachChild(children_, [](Node* c) { c->onExit(); });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    forEachChild(children_, [](Node* c) { c->cleanup(); });
}

// ---- drawing ------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const Affine& parentWorld) {
    if (!visible_) return;
    const Affine world = parentWorld * nodeToParentTransform();
    sortChildren();
    size_t i = 0;
    // Children with z below 0 are drawn behind the node, the rest over it; i carries on between
    // the loops. With z of -1, 0 and 2 the order is -1, the node, 0, 2.
    for (; i < children_.size() && children_[i]->z_ < 0; ++i) children_[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, world);
}

}  // namespace eng
