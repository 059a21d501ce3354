// Draws the running scene into a render texture of `size` and saves it upright into the
// writable directory. The main menu's share, the dress-up room's paint button and the design
// canvas's share all write "Image_Save.png" this way.
#pragma once
#include <string>

#include "base/Geometry.h"

namespace eng { class Node; }

bool captureRunningScene(eng::Size size, const std::string& fileName, bool withAlpha);
// The same for one node and its children, drawn with the node's own transform only (its
// parents' scale and position are left out).
bool captureNode(eng::Node* node, eng::Size size, const std::string& fileName, bool withAlpha);
