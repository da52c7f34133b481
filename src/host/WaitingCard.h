#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Node;
}

/// What the player sees in place of a rewarded video: a present that wiggles while a row of hearts fills up.
///
/// The frame loop is stopped meanwhile, so the card runs no actions: the host draws it for a given moment.
class WaitingCard {
public:
    WaitingCard();

    /// Draws a whole frame of the card as it looks `seconds` into a wait of `duration`.
    void draw(double seconds, double duration);

private:
    engine::Ref<engine::Node> root_;
    engine::Node* present_;
    engine::Node* sparkles_;
    std::vector<engine::Node*> hearts_;
};
