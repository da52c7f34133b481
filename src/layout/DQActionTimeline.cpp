/*
 * Connects a timeline to the nodes of a layout and edits its keys. start() binds the tracks,
 * either all to the animation target or each to the descendant whose action tag it carries. The
 * position edits that go by a track's node therefore need a start() before them, while the others
 * work on the keys alone.
 */
#include "layout/DQActionTimeline.h"

#include "engine/action/KeyFrames.h"
#include "layout/DQLayerJson.h"

using namespace engine;

namespace {

std::vector<PositionKeyFrame*> positionKeysOf(const KeyTrack& track) {
    std::vector<PositionKeyFrame*> found;
    for (KeyFrame* key : track.getKeys()) {
        if (auto* position = dynamic_cast<PositionKeyFrame*>(key)) found.push_back(position);
    }
    return found;
}

// The offset is added to the present values, so repeated calls add up: a key at 10 shifted twice
// by 5 ends at 20.
void shift(const KeyTrack& track, Vec2 offset) {
    for (PositionKeyFrame* key : positionKeysOf(track)) key->setValue(key->getValue() + offset);
}

}  // namespace

DQActionTimeline* DQActionTimeline::clone() const {
    auto* copy = make<DQActionTimeline>();
    copyContentsTo(*copy);
    return copy;
}

void DQActionTimeline::start(Node* target) {
    Timeline::start(target);
    // With no target this binds null, which clears the nodes of an earlier start before the walk
    // below binds anew.
    for (KeyTrack* track : getTracks()) track->bind(animationTarget_);
    boundNodes_.clear();
    if (animationTarget_) return;

    // The walk skips the target node itself and does not enter nested layouts, so their nodes are
    // not bound here.
    foreachNodeDescendant(target, [this](Node* node) {
        const std::vector<KeyTrack*> tracks = getTracksOf(node);
        for (KeyTrack* track : tracks) track->bind(node);
        if (!tracks.empty()) boundNodes_.emplace_back(node);
    });
}

// A timeline paused before its end frame is not done, so one that is held at frame 0 is not taken
// for finished.
bool DQActionTimeline::isDone() const { return !isPlaying() && getCurrentFrame() >= getEndFrame(); }

void DQActionTimeline::gotoFrame(Node* node) {
    start(node);
    gotoFrameAndPause(0);
}

void DQActionTimeline::stopAllNodeAction(Node* node) const {
    // Nodes are matched by tag and not by binding, so this also works on a tree the timeline was
    // never started on.
    foreachNodeDescendant(node, [this](Node* descendant) {
        if (!getTracksOf(descendant).empty()) descendant->stopAllActions();
    });
}

std::vector<KeyTrack*> DQActionTimeline::getTracksOf(Node* node) const {
    const auto* base = dynamic_cast<DQBase*>(node);
    // A DQBase carries its tag in a field of its own, other nodes in their user number. In both, 0
    // means not animated.
    const int actionTag = base ? base->getAnimationActionTag() : node->getUserNumber();
    return actionTag == 0 ? std::vector<KeyTrack*>{} : getTracks(actionTag);
}

float DQActionTimeline::getAnimationDuration(std::string_view name) const {
    if (name.empty()) return getDuration();
    const Range* range = findRange(name);
    return range ? getSeconds(*range) : 0;
}

void DQActionTimeline::removeOtherAnimationTimeline(std::string_view name, bool trim) {
    const Range* range = findRange(name);
    if (!range) return;

    removeTracksWhere([range](const KeyTrack& track) {
        const auto& keys = track.getKeys();
        // For a range of 10 to 20, keys at 0 and 9 drop the track. Keys at 5 and 25 keep it, since
        // the animation passes through the range between them. A track without keys stays.
        return !keys.empty() &&
               (keys.back()->getFrameIndex() < range->start || keys.front()->getFrameIndex() > range->end);
    });
    if (!trim) return;
    for (KeyTrack* track : getTracks()) track->trim(range->start, range->end);
}

void DQActionTimeline::setPositionFrameRelative(const Node* node) { setPositionFrameOffset(node->getPosition()); }

void DQActionTimeline::setPositionFrameOffset(Vec2 offset) {
    for (const KeyTrack* track : getTracks()) shift(*track, offset);
}

void DQActionTimeline::setPositionFrameOffset(std::string_view nodeName, Vec2 offset) {
    for (const KeyTrack* track : getTracks()) {
        if (track->getNode() && track->getNode()->getName() == nodeName) shift(*track, offset);
    }
}

void DQActionTimeline::setFirstKeyframePosition() {
    for (const KeyTrack* track : getTracks()) {
        const auto keys = positionKeysOf(*track);
        if (!keys.empty() && track->getNode()) keys.front()->setValue(track->getNode()->getPosition());
    }
}

void DQActionTimeline::setLastKeyframePosition(Vec2 position) {
    for (const KeyTrack* track : getTracks()) {
        const auto keys = positionKeysOf(*track);
        if (!keys.empty()) keys.back()->setValue(position);
    }
}

void DQActionTimeline::setKeyframePosition(int index, Vec2 position) {
    for (const KeyTrack* track : getTracks()) {
        const auto keys = positionKeysOf(*track);
        // A track with too few position keys is left as it is.
        if (index >= 0 && index < std::ssize(keys)) keys[index]->setValue(position);
    }
}
