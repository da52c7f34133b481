// Playing copies of the layout's timeline.

#include "layout/DQActionTimeline.h"
#include "layout/DQLayerJson2x.h"

using namespace engine;

// Runs clones of timeline_, which is itself just queried, copied or asked to stop node actions. A
// play takes a clone from copyTimeline, may cut it down to one named range, and ends in
// runTimeline, which attaches it to the target or else to the layout and starts it. The cutting
// has to come before runTimeline, since that starts the clone. Without a timeline the clone is
// null, and runTimeline reports that and returns null.
DQActionTimeline* DQLayerJson2x::playAllAnimation(bool stopOthers, bool loop, Node* target,
                                                  const TimelineCallback& onStart) {
    return runTimeline(copyTimeline(stopOthers), std::nullopt, loop, target, onStart);
}

DQActionTimeline* DQLayerJson2x::playAnimation(std::string_view name, bool stopOthers, bool loop, Node* target,
                                               const TimelineCallback& onStart) {
    if (name.empty()) return playAllAnimation(stopOthers, loop, target, onStart);
    return runTimeline(copyTimeline(stopOthers), name, loop, target, onStart);
}

DQActionTimeline* DQLayerJson2x::playAnimationOnly(std::string_view name, bool stopOthers, bool loop, Node* target,
                                                   const TimelineCallback& onStart) {
    return playAnimationFramesOnly(name, stopOthers, loop, target, onStart, false);
}

DQActionTimeline* DQLayerJson2x::playAnimationFramesOnly(std::string_view name, bool stopOthers, bool loop,
                                                         Node* target, const TimelineCallback& onStart) {
    return playAnimationFramesOnly(name, stopOthers, loop, target, onStart, true);
}

DQActionTimeline* DQLayerJson2x::playAnimationFramesOnly(std::string_view name, bool stopOthers, bool loop,
                                                         Node* target, const TimelineCallback& onStart, bool trim) {
    DQActionTimeline* copy = copyTimeline(stopOthers);
    if (copy) copy->removeOtherAnimationTimeline(name, trim);
    return runTimeline(copy, name, loop, target, onStart);
}

DQActionTimeline* DQLayerJson2x::playAnimationRelative(Node* target, std::optional<std::string_view> name,
                                                       bool stopOthers, bool loop, const TimelineCallback& onStart) {
    if (!target) return nullptr;

    // Passes false because stopOthers concerns the target here, not the layout's copies. The
    // target's actions are stopped before runTimeline, or the new copy would be stopped with them,
    // and they are left alone if there is no timeline.
    DQActionTimeline* copy = copyTimeline(false);
    if (copy) {
        if (stopOthers) target->stopAllActions();
        if (name) copy->removeOtherAnimationTimeline(*name, true);
        copy->setPositionFrameRelative(target);
    }
    return runTimeline(copy, name, loop, target, onStart);
}

// Several copies can run under the one tag and a lookup yields one of them, hence the loop.
void DQLayerJson2x::stopAllAnimation() {
    while (Action* copy = getActionByTag(kTimelineTag)) stopAction(copy);
}

float DQLayerJson2x::getAnimationDuration(std::string_view name) const {
    return timeline_ ? timeline_->getAnimationDuration(name) : 0;
}

DQActionTimeline* DQLayerJson2x::copyTimeline(bool stopOthers) {
    if (!timeline_) return nullptr;

    // Stopping comes before the clone is run, as the clone carries the tag that stopAllAnimation
    // looks for.
    if (stopOthers) {
        stopAllAnimation();
        timeline_->stopAllNodeAction(this);
    }
    DQActionTimeline* copy = timeline_->clone();
    copy->setTag(kTimelineTag);
    return copy;
}

DQActionTimeline* DQLayerJson2x::runTimeline(DQActionTimeline* copy, std::optional<std::string_view> name, bool loop,
                                             Node* target, const TimelineCallback& onStart) {
    // An unknown name is reported, yet the copy still runs and playNamed gets that name. Just a
    // missing copy ends the play. If no name was asked for, the report says "timeline".
    if (!copy || (name && !copy->findRange(*name))) {
        reportMissingName(name.value_or("timeline"));
    }
    if (!copy) return nullptr;

    copy->setAnimationTarget(target);
    (target ? target : this)->runAction(copy);
    // Called when the copy is attached but before its range is chosen, so the callback can still
    // set the copy up before playNamed or playAll.
    if (onStart) onStart(copy);
    if (name) {
        copy->playNamed(*name, loop);
    } else {
        copy->playAll(loop);
    }
    return copy;
}
