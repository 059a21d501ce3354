// A tool chosen on a shelf lies where its scene put it, most often on the very shelf item it
// was chosen from, whose menu would take any touch that begins there. The grip goes before
// every menu: a touch that begins on a chosen tool is the tool's, and the scene gets it (its
// moves and its end too) exactly as it gets any other touch, through its own touch handlers.
// Which points are on a chosen tool, the scene says (`onTool`, in the scene's points). While
// the scene's own touches are off the grip takes nothing either.
#pragma once
#include <functional>
#include <vector>

#include "scene/Layer.h"

class GameLayer;

class ToolGrip : public eng::Layer {
public:
    using OnTool = std::function<bool(eng::Vec2)>;
    static ToolGrip* create(GameLayer* scene, OnTool onTool);

    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch* touch) override;
    // Whether the grip holds a touch and none of these is one of its own.
    bool drivesOtherThan(const eng::TouchSet& touches) const;

private:
    ToolGrip(GameLayer* scene, OnTool onTool);
    void release(eng::Touch* touch);
    GameLayer* scene_;  // the grip's parent: it lives no longer than the scene
    OnTool onTool_;
    std::vector<eng::Touch*> held_;  // the touches it took, until each one ends
};
