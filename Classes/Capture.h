// Draws the running scene into a render texture of `size` and saves it upright into the
// writable directory. The main menu's share, the dress-up room's paint button and the design
// canvas's share all write kSavedPicture this way; the canvas paints on it and the share sheet
// hands it on.
#pragma once
#include <string>

#include "base/Geometry.h"

namespace eng { class Node; }

// The one saved picture of the game, in the writable directory.
inline constexpr const char* kSavedPicture = "Image_Save.png";

bool captureRunningScene(eng::Size size, const std::string& fileName, bool withAlpha);
// The same for one node and its children, drawn with the node's own transform only (its
// parents' scale and position are left out).
bool captureNode(eng::Node* node, eng::Size size, const std::string& fileName, bool withAlpha);
