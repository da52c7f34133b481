#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {
class Node;
}

/// What the player sees in place of a rewarded video: a present that wiggles while a row of hearts fills up, and on
/// the floor the game's back button, which goes back without the gift.
///
/// The frame loop is stopped meanwhile, so the card runs no actions: the host draws it for a given moment.
class WaitingCard {
public:
    WaitingCard();

    /// Draws a whole frame of the card as it looks `seconds` into a wait of `duration`.
    void draw(double seconds, double duration);

    /// The button that goes back without the gift, and whether a world point lies on it.
    const engine::Node* getWayBack() const { return wayBack_; }
    bool isWayBack(engine::Vec2 worldPoint) const;

private:
    void addWayBack(engine::Node* content);

    engine::Ref<engine::Node> root_;
    engine::Node* present_;
    engine::Node* sparkles_;
    std::vector<engine::Node*> hearts_;
    engine::Node* wayBack_ = nullptr;
};
