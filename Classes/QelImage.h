// One line for the commonest build step: a sprite from a picture, placed and added.
#pragma once
#include <string>

#include "scene/Node.h"
#include "scene/Sprite.h"

class QelImage {
public:
    // The sprite shows `file` at (x, y) in the parent's points, as the parent's child.
    static eng::Sprite* imageAdd(eng::Node* parent, const std::string& file, float x, float y);
};
