/*
 * Applies one state change whenever an action's update is called, whatever the progress; the
 * random wait instead settles its length before the base class starts it.
 */
#include "framework/DQActions.h"

#include "bridge/DQUtils.h"
#include "framework/DQBase.h"

using namespace engine;

namespace {

/// Random delays are whole multiples of one such step.
constexpr float kStepsPerSecond = 10000;

}  // namespace

void DQActionShow::update(float /*progress*/) { node_->setVisible(true); }

void DQActionHide::update(float /*progress*/) { node_->setVisible(false); }

void DQActionSetZOrder::update(float /*progress*/) { getTarget()->setLocalZOrder(z_); }

void DQActionSetEnabled::update(float /*progress*/) {
    if (DQBase* target = DQBase::convertToDQBase(getTarget())) target->setEnabled(enabled_, recursive_);
}

void DQActionSetUserTag::update(float /*progress*/) {
    if (DQBase* target = DQBase::convertToDQBase(getTarget())) target->setUserTag(userTag_);
}

void DQActionStopEffect::update(float /*progress*/) { DQUtils::stopEffect(effectId_); }

DQActionDelayTimeRandom::DQActionDelayTimeRandom(float minimum, float maximum)
    : TimedAction(0), minimum_(minimum), maximum_(maximum) {
    // Gives the action a length within its range even before the first start, which draws another.
    setDuration(getNewDuration());
}

float DQActionDelayTimeRandom::getNewDuration() const {
    // From 1 to 1.5 seconds there are 5000 steps; drawing 1234 gives 1.1234 seconds.
    const int steps = DQUtils::randomInt(static_cast<int>((maximum_ - minimum_) * kStepsPerSecond));
    return minimum_ + static_cast<float>(steps) / kStepsPerSecond;
}

void DQActionDelayTimeRandom::start(Node* target) {
    // Must precede the base's start, so that the run now beginning has the new length.
    setDuration(getNewDuration());
    TimedAction::start(target);
}
