#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Moves each child by its own share of the way the node moves: a child of ratio (1, 1) goes along with it, one of
/// (0, 0) stays where it is, and a far background of a scrolling scene lies somewhere between.
///
///     auto* scenery = ParallaxNode::create();
///     scenery->addChild(hills, -1, {0.3f, 1}, {0, 120});
///     scenery->addChild(street, 0, {1, 1}, {});
class ParallaxNode : public Node {
public:
    static ParallaxNode* create();

    /// The child stands at `offset` while the node's absolute position is zero.
    void addChild(Node* child, int z, Vec2 ratio, Vec2 offset);
    using Node::addChild;
    void removeChild(Node* child, bool cleanUp = true) override;
    void removeAllChildren(bool cleanUp = true) override;

    /// Added by every parallax node to its absolute position. Zero, but while a node is photographed away from its
    /// place, where it brings the children back to where they are on the screen.
    static void setVisitOffset(Vec2 offset) { s_visitOffset = offset; }
    static Vec2 getVisitOffset() { return s_visitOffset; }

    void visit(Renderer& renderer, const Affine& parentToTarget) override;

private:
    struct Placement {
        Node* child;  ///< One of the children: the entry goes when it does.
        Vec2 ratio;
        Vec2 offset;
    };

    /// The sum of the positions of the node and its ancestors, and the visit offset.
    Vec2 absolutePosition() const;

    static inline Vec2 s_visitOffset;
    std::vector<Placement> placements_;
};

}  // namespace engine
