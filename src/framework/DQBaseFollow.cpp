// A node's place as other nodes see it, and following another node.

#include "bridge/DQUtils.h"
#include "engine/action/Scheduler.h"
#include "engine/scene/Director.h"
#include "framework/DQBase.h"

using namespace engine;

namespace {

// World space here is the space outside the topmost parent, so a node without a parent already has
// its position in it.
Vec2 worldPosition(const Node* node) {
    const Node* parent = node->getParent();
    return parent ? parent->toWorldSpace(node->getPosition()) : node->getPosition();
}

// What a child of `space` needs to look as `node` does. No space is the world.

Vec2 positionIn(Node* node, const Node* space) {
    return space ? space->toNodeSpace(worldPosition(node)) : worldPosition(node);
}

Vec2 scaleIn(Node* node, Node* space) {
    const Vec2 scale = DQUtils::getNodeToWorldScale(node);
    const Vec2 unit = space ? DQUtils::getNodeToWorldScale(space) : Vec2{1, 1};
    // Dividing takes out what the space adds by itself: a node with world scale 3 needs scale 1.5
    // inside a space with world scale 2.
    return {scale.x / unit.x, scale.y / unit.y};
}

Vec2 rotationIn(Node* node, Node* space) {
    // The same idea with a difference: 90 degrees in the world is 60 inside a space that is itself
    // turned by 30.
    return DQUtils::getNodeToWorldRotationXY(node) - (space ? DQUtils::getNodeToWorldRotationXY(space) : Vec2());
}

}  // namespace

Vec2 DQBase::getPositionWorld() const { return worldPosition(node_); }

void DQBase::setPositionWorld(Vec2 position) {
    // A node without a parent is left where it is.
    if (const Node* parent = node_->getParent()) node_->setPosition(parent->toNodeSpace(position));
}

void DQBase::setPositionFromNode(Node* other) {
    if (other->getParent()) setPositionWorld(worldPosition(other));
}

Vec2 DQBase::getPositionInNode(Node* other) const { return positionIn(node_, other); }
Vec2 DQBase::getScaleInNode(Node* other) const { return scaleIn(node_, other); }
Vec2 DQBase::getRotationInNodeXY(Node* other) const { return rotationIn(node_, other); }

// The reverse of the three above: the other node is measured in this node's parent, so the results
// fit this node's own setters.
Vec2 DQBase::getPositionFromNode(Node* other) const { return positionIn(other, node_->getParent()); }
Vec2 DQBase::getScaleFromNode(Node* other) const { return scaleIn(other, node_->getParent()); }
Vec2 DQBase::getRotationFromNodeXY(Node* other) const { return rotationIn(other, node_->getParent()); }

void DQBase::followNode(Node* leader, Vec2 offset, bool followScale, bool followRotation) {
    Scheduler& scheduler = Director::instance().scheduler();
    if (!leader) {
        scheduler.unscheduleUpdate(this);
    } else if (!following_.leader) {
        // Scheduled when there was no leader before. Changing from one leader to another keeps the
        // running update and swaps the data below.
        scheduler.scheduleUpdate(this, [this](float) { keepUpWithLeader(); });
    }
    // Stored last, because the test above still needs the previous leader.
    following_ = {leader, offset, followScale, followRotation};
}

void DQBase::keepUpWithLeader() {
    Node* leader = following_.leader;
    // While either node is off the stage the follower stays put; the update remains scheduled and
    // resumes once both run.
    if (!node_->isRunning() || !leader->isRunning()) return;

    // The offset is added after the conversion, so it counts in the units of this node's parent,
    // not in world units.
    const Vec2 position = getPositionFromNode(leader) + following_.offset;
    // Each setter below runs when its value differs, so a follower at rest is not touched.
    if (position != node_->getPosition()) node_->setPosition(position);

    if (following_.scale) {
        const Vec2 scale = getScaleFromNode(leader);
        if (scale != Vec2{node_->getScaleX(), node_->getScaleY()}) node_->setScale(scale.x, scale.y);
    }
    if (following_.rotation) {
        const Vec2 rotation = getRotationFromNodeXY(leader);
        if (rotation != Vec2{node_->getRotationSkewX(), node_->getRotationSkewY()}) {
            node_->setRotationSkew(rotation.x, rotation.y);
        }
    }
}
