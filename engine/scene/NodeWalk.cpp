/*
 * Visits a scene subtree in the same order as Node::visit(), handing over each node with its world
 * transform, and uses that walk to find the last drawn node that shows a given picture.
 */
#include "scene/NodeWalk.h"

#include "scene/Node.h"

namespace eng {

namespace {
void walk(Node* n, const Affine& parentWorld, const std::function<void(Node*, const Affine&)>& fn) {
    const Affine world = parentWorld * n->nodeToParentTransform();
    const std::vector<Node*> children = n->sortedChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getZOrder() < 0; ++i) walk(children[i], world, fn);
    fn(n, world);
    for (; i < children.size(); ++i) walk(children[i], world, fn);
}
}  // namespace

void walkInDrawOrder(Node* root, const std::function<void(Node*, const Affine&)>& fn) {
    // The walk starts from identity, so for a root that has a parent the results are in that
    // parent's space.
    if (root) walk(root, Affine::identity(), fn);
}

Rect worldBox(Node* n, const Affine& world) {
    const Size cs = n->getContentSize();
    return world.applyRect(Rect(0, 0, cs.width, cs.height));
}

Node* topmostShowing(Node* root, const std::string& picture, const Rect* window, bool shownOnly) {
    if (picture.empty()) return nullptr;  // not every node that shows no picture
    Node *shown = nullptr, *any = nullptr;
    walkInDrawOrder(root, [&](Node* n, const Affine& world) {
        if (n->pictureFile() != picture) return;
        // A menu item shows its pictures through child sprites: the item stands for them.
        if (n->getParent() && n->getParent()->pictureFile() == picture) return;
        any = n;
        if (!n->isEffectivelyVisible() || n->getOpacity() == 0) return;
        if (window && !worldBox(n, world).intersectsRect(*window)) return;
        // There is no early exit: later hits are drawn on top, so each overwrites the one before.
        shown = n;
    });
    return shown || shownOnly ? shown : any;
}

}  // namespace eng
