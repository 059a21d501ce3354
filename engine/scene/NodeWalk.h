// Walking the scene graph in the order it is drawn: a node's children with a negative z, then
// the node, then its other children, each group by z and then by the order they were added.
// Hidden nodes are walked too (a hidden node keeps its place and its box); callers that care
// ask isEffectivelyVisible(). The scene dump, the headless host's `tapnode` and the tests' node
// lookup all use this walk, so a picture shown by two nodes resolves to the same one everywhere.
#pragma once
#include <functional>
#include <string>

#include "base/Geometry.h"

namespace eng {

class Node;

// fn(node, world transform of the node), in drawing order.
void walkInDrawOrder(Node* root, const std::function<void(Node*, const Affine&)>& fn);

// The node showing `picture` that a person sees on top: the last drawn one that is shown
// (visible up the tree, opacity above 0) and, with a window, lies at least partly inside it.
// With shownOnly false a node nobody sees is the answer when no shown one is (the last drawn).
Node* topmostShowing(Node* root, const std::string& picture, const Rect* window = nullptr,
                     bool shownOnly = true);

// A node's box in the root's (world) space.
Rect worldBox(Node* n, const Affine& world);

}  // namespace eng
