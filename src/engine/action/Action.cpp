/*
 * Keeps the start count and the clock that actions share.
 */
#include "engine/action/Action.h"

#include <algorithm>

namespace engine {

void Action::start(Node* target) {
    target_ = target;
    stopped_ = false;
    ++run_;
}

void TimedAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
    done_ = false;
}

double TimedAction::advance(double dt) {
    elapsed_ += dt;
    const double left = elapsed_ - duration_;
    // With a length of 1, going from 0.9 by 0.3 finishes and hands back 0.2. A length of 0
    // finishes here too, before any division.
    done_ = left >= -kTimeTolerance;
    update(done_ ? 1 : static_cast<float>(elapsed_ / duration_));
    return std::max(left, 0.0);
}

}  // namespace engine
