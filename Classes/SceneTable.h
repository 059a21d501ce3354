// Every scene of the game by its class name. Navigation, the hosts' "--scene" option and the
// tests all open scenes through this one table.
//
// The table also holds the road of play (splash, menu, selections, bath, spa, salon, makeup,
// dress-up, canvas), and only the table: each scene names the art groups of its pictures and
// the scene that follows it, which the next buttons open and whose pictures are decoded ahead
// while the scene runs.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng { class Scene; }

namespace scenetable {

using Factory = eng::Scene* (*)();

struct Entry {
    const char* className;
    Factory factory;
    std::vector<std::string> pictures;  // the art manifest's groups of its pictures
    const char* next;                   // the scene that follows it on the road of play ("" none)
    bool showsBride = false;            // dresses the chosen bride in her own pictures
};

const std::vector<Entry>& entries();
// The scene made by that class's factory, or null (an unknown class, logged).
eng::Scene* make(const std::string& className);
// Replaces the running scene with a new one of that class; false (and the scene stays) if none.
// A scene the gate holds back counts as opened: the host opens it again once it may.
bool open(const std::string& className);
// The scene after that class's on the road of play ("" for none, or for a class not listed).
const char* nextOf(const std::string& className);
// A host that brings pictures in while the game runs (the browser streams them) is asked
// before a scene is built whether its pictures are here; false holds the scene back, and the
// running one goes on. Without a gate every scene opens at once.
using Gate = std::function<bool(const Entry&)>;
void setGate(Gate gate);

}  // namespace scenetable
