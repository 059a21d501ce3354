// The native methods the host calls on the game.
#pragma once
#include <string>

// The host asks for part of the screen height for a banner: "n" keeps n + 1 percent (roughly).
void ScaleMyView(const std::string& n);
// The host's share sheet is done.
void saveShareCallback();
