#pragma once

#include <vector>

#include "engine/action/Action.h"

/// One named animation of an older-format layout: an action for each node it moves.
///
/// It has no state of its own. All animations of a node use the same action tag, so playing one stops the others on
/// the nodes they share, and each of them counts as playing while any does.
class DQJsonAnimation {
public:
    explicit DQJsonAnimation(bool loop) : loop_(loop) {}

    /// Adds a node's action, whose last key frame lies `seconds` after the start.
    void addNodeAction(engine::Node* node, engine::Action* action, float seconds);

    /// With `stopAll` each node first stops all its actions, and not only the one with the same tag.
    void playAnimation(bool stopAll) const;
    void stopAnimation() const;
    bool isAnimationPlaying() const;

    /// In seconds, for one pass.
    float getDuration() const { return duration_; }
    bool isLoop() const { return loop_; }

private:
    struct Part {
        engine::Ref<engine::Node> node;
        engine::Ref<engine::Action> action;
    };

    std::vector<Part> parts_;
    float duration_ = 0;
    bool loop_;
};
