/*
 * Keeps pairs of a node and its action and plays or stops them together, telling a running action
 * by its tag.
 */
#include "layout/DQJsonAnimation.h"

#include <algorithm>

#include "engine/scene/Node.h"

using namespace engine;

void DQJsonAnimation::addNodeAction(Node* node, Action* action, float seconds) {
    parts_.push_back({node, action});
    // The longest part counts: 0.5 and 1.2 seconds give 1.2.
    duration_ = std::max(duration_, seconds);
}

void DQJsonAnimation::playAnimation(bool stopAll) const {
    for (const auto& [node, action] : parts_) {
        if (stopAll) {
            node->stopAllActions();
        } else {
            // Clears the earlier run first, or a replay would move the node twice at once.
            node->stopActionByTag(action->getTag());
        }
        node->runAction(action);
    }
}

void DQJsonAnimation::stopAnimation() const {
    for (const auto& [node, action] : parts_) node->stopActionByTag(action->getTag());
}

bool DQJsonAnimation::isAnimationPlaying() const {
    return std::ranges::any_of(parts_,
                               [](const Part& part) { return part.node->getActionByTag(part.action->getTag()); });
}
