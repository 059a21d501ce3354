// The root of what the director runs: a window-sized node whose origin stays at its position
// and that scales and rotates about its anchor point (the host's vertical shrink uses that).
#pragma once
#include "scene/Node.h"

namespace eng {

class Scene : public Node {
public:
    static Scene* create();
    const char* engineClass() const override { return "Scene"; }

protected:
    Scene();
};

}  // namespace eng
