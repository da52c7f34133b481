/*
 * Works out the node's place, scale and angle while it still hangs under the old parent, since the
 * world values depend on that parent.
 */
#include "framework/Reparent.h"

#include "bridge/DQUtils.h"
#include "engine/scene/Node.h"

using namespace engine;

void reparentInPlace(Node* node, Node* newParent) {
    if (!node || !newParent) return;

    const Node* oldParent = node->getParent();
    const Vec2 position =
        oldParent ? newParent->toNodeSpace(oldParent->toWorldSpace(node->getPosition())) : node->getPosition();
    const Vec2 scale = DQUtils::getNodeToWorldScale(node);
    const float rotation = DQUtils::getNodeToWorldRotation(node) - DQUtils::getNodeToWorldRotation(newParent);

    // The old parent may own the last reference, and without this one the removal could destroy
    // the node.
    const Ref<Node> held = node;
    node->removeFromParent(false);
    node->setPosition(position);
    node->setScale(scale.x, scale.y);
    node->setRotation(rotation);
    newParent->addChild(node);
}
