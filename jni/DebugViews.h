// JSON views of the running game for tools: the scene graph, and the shared state with the
// settings, the host calls, the audio calls and the log.
#pragma once
#include <string>
#include <vector>

#include "base/Geometry.h"

namespace debugviews {
std::string sceneJson();
std::string stateJson();
// The pictures of the texture cache that something holds (what the running scene has loaded,
// not what the prefetcher keeps ahead for the next one), sorted.
std::string loadedPicturesJson();
// The checks behind brindelle_debug_check.
bool check(const std::string& what, const std::string& value);
struct DrawnPicture {
    std::string picture;
    eng::Vec2 centre;  // design points
};
// Every drawn node that shows a picture and lies at least partly on screen, in drawing order.
std::vector<DrawnPicture> drawnPictures();
// Centre of the topmost drawn, on-screen node showing that picture.
bool findPicture(const std::string& picture, float& x, float& y);
}  // namespace debugviews
