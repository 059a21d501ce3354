// Node: the element of the scene graph. A node has a transform (position, anchor point,
// scale x/y, rotation in degrees clockwise), visibility, opacity 0..255 and a colour tint,
// a z-order (ties keep insertion order), a tag, children it retains, and the actions and
// timers that run on it while it is part of the running scene.
//
// Lifecycle: addChild() to a running parent calls onEnter() (timers and actions resume);
// removeChild() calls onExit() and, with cleanup, stops every action and timer of the subtree.
// A node destroyed while actions or timers still name it unregisters them first, so a timer
// whose node is gone can never fire.
//
// Does not: draw anything itself (Sprite does), cascade opacity to children, own input.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "base/Ref.h"

namespace eng {

class Action;
class Renderer;

class Node : public Ref {
public:
    static Node* create();

    // ---- transform -----------------------------------------------------------------------
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Vec2 getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(Size s) { contentSize_ = s; }
    Size getContentSize() const { return contentSize_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }
    // Layers and scenes keep their origin at their position whatever their anchor; the anchor
    // is then only the centre of scaling and rotation.
    void setIgnoreAnchorPointForPosition(bool v) { ignoreAnchor_ = v; }

    // ---- appearance ------------------------------------------------------------------------
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(Color3B c) { color_ = c; }
    Color3B getColor() const { return color_; }

    // ---- tree ----------------------------------------------------------------------------
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    void removeChild(Node* child, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void reorderChild(Node* child, int z);
    Node* getChildByTag(int tag) const;
    // In insertion order until the next draw or sortedChildren(), which sort them in place.
    const std::vector<Node*>& getChildren() const { return children_; }
    // Children in drawing order: z ascending, ties in order of arrival.
    std::vector<Node*> sortedChildren() const;
    Node* getParent() const { return parent_; }
    int getZOrder() const { return z_; }
    void setTag(int t) { tag_ = t; }
    int getTag() const { return tag_; }

    // ---- geometry ------------------------------------------------------------------------
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
    Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
    // Axis-aligned box of the content rect in the parent's space. Hidden nodes keep theirs.
    Rect boundingBox() const;
    // Visible and every ancestor visible.
    bool isEffectivelyVisible() const;

    // ---- actions ---------------------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    int numberOfRunningActions() const;

    // ---- timers ----------------------------------------------------------------------------
    // Interval 0 fires every frame. `repeat` extra firings after the first (-1 for ever).
    // Scheduling a key that is already scheduled renews it with the new interval.
    using TimerFn = std::function<void(float dt)>;
    void schedule(const std::string& key, TimerFn fn, float interval = 0, int repeat = -1,
                  float delay = 0);
    void scheduleOnce(const std::string& key, TimerFn fn, float delay);
    void unschedule(const std::string& key);
    void unscheduleAll();
    bool isScheduled(const std::string& key) const;
    // update(dt) every frame.
    void scheduleUpdate();
    virtual void update(float dt) {}

    // ---- lifecycle --------------------------------------------------------------------------
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish() {}
    virtual void onExit();
    // Stops every action and timer of this node and its subtree.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // ---- drawing ----------------------------------------------------------------------------
    virtual void visit(Renderer& renderer, const Affine& parentWorld);
    virtual void draw(Renderer& renderer, const Affine& world) {}

    // ---- what the headless host's scene dump shows ----------------------------------------------
    virtual const char* engineClass() const { return "Node"; }
    // The game's class name for game layers ("" for engine nodes).
    virtual std::string gameClass() const { return ""; }
    // The picture file shown, if any.
    virtual std::string pictureFile() const { return ""; }

protected:
    Node();
    ~Node() override;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    bool visible_ = true, ignoreAnchor_ = false;
    uint8_t opacity_ = 255;
    Color3B color_;

private:
    void insertChild(Node* child, int z, int tag);
    void detachChild(Node* child, bool cleanup);
    void sortChildren();  // z ascending, ties by arrival; only when something changed

    Node* parent_ = nullptr;
    std::vector<Node*> children_;  // each retained
    int z_ = 0, tag_ = -1;
    uint64_t arrival_ = 0;
    bool running_ = false;
    bool orderDirty_ = false;
};

}  // namespace eng
