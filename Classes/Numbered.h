// A numbered picture's name: the pattern's "%d" replaced by n ("crown_ipad (%d).png", 3 gives
// "crown_ipad (3).png"). The shelves, the worn layers and the canvas strips name their
// pictures this way.
#pragma once
#include <string>

std::string numbered(const char* pattern, int n);
