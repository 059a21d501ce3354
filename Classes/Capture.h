// Draws the running scene into a render texture of `size` and saves it upright into the
// writable directory. The main menu's share, the dress-up room's paint button and the design
// canvas's share all write "Image_Save.png" this way.
#pragma once
#include <string>

#include "base/Geometry.h"

bool captureRunningScene(eng::Size size, const std::string& fileName, bool withAlpha);
