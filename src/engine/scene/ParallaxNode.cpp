/*
 * Before drawing, places each child that was added with a ratio, using the summed positions of the
 * node and its ancestors plus the shared visit offset; a position set by hand on such a child is
 * overwritten at the next visit.
 */
#include "engine/scene/ParallaxNode.h"

#include <algorithm>

namespace engine {

ParallaxNode* ParallaxNode::create() { return makeAndInit<ParallaxNode>(); }

void ParallaxNode::addChild(Node* child, int z, Vec2 ratio, Vec2 offset) {
    if (!child) return;
    Node::addChild(child, z);
    if (child->getParent() == this) placements_.push_back({child, ratio, offset});
}

void ParallaxNode::removeChild(Node* child, bool cleanUp) {
    // Goes first, as the entry is a bare pointer and the base may destroy the child.
    std::erase_if(placements_, [child](const Placement& placement) { return placement.child == child; });
    Node::removeChild(child, cleanUp);
}

void ParallaxNode::removeAllChildren(bool cleanUp) {
    placements_.clear();
    Node::removeAllChildren(cleanUp);
}

Vec2 ParallaxNode::absolutePosition() const {
    Vec2 sum = s_visitOffset;
    for (const Node* node = this; node; node = node->getParent()) sum += node->getPosition();
    return sum;
}

void ParallaxNode::visit(Renderer& renderer, const Affine& parentToTarget) {
    const Vec2 absolute = absolutePosition();
    // With the node at x -100, ratio 0.3 and offset 0 give 70, so the child shows at -30.
    for (const auto& [child, ratio, offset] : placements_) {
        // Back by the whole of the way the node went, then forward by the child's share of it.
        child->setPosition(offset.x + absolute.x * (ratio.x - 1), offset.y + absolute.y * (ratio.y - 1));
    }
    Node::visit(renderer, parentToTarget);
}

}  // namespace engine
