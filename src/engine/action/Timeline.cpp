/*
 * Moves a clock of fractional frames over a range, shows the tracks at its position and reports
 * the keys it reached. Jumps and runs both end in showAndNotify, which calls out to callbacks.
 * Since a callback may stop or replay the timeline, the private steps answer false then, and
 * advance leaves the new state alone.
 */
#include "engine/action/Timeline.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Takes a position that has all but reached a whole frame as that frame.
double snapped(double position) {
    // Rounds up only. A sum that rounding error left a hair below 30 counts as 30, so the last
    // frame is not put off by one more call.
    const double whole = std::ceil(position);
    return whole - position < kTimeTolerance * Timeline::kFramesPerSecond ? whole : position;
}

}  // namespace

float Timeline::getSeconds(Range range) const {
    return static_cast<float>((static_cast<double>(range.end) - range.start) / (kFramesPerSecond * speed_));
}

const Timeline::Range* Timeline::findRange(std::string_view name) const {
    const auto found = ranges_.find(name);
    return found == ranges_.end() ? nullptr : &found->second;
}

void Timeline::removeTracksWhere(const std::function<bool(const KeyTrack&)>& matches) {
    std::erase_if(tracks_, [&](const KeyTrack* track) { return matches(*track); });
}

std::vector<KeyTrack*> Timeline::getTracks(int actionTag) const {
    std::vector<KeyTrack*> found;
    for (KeyTrack* track : tracks_) {
        if (track->getActionTag() == actionTag) found.push_back(track);
    }
    return found;
}

Timeline* Timeline::clone() const {
    auto* copy = make<Timeline>();
    copyContentsTo(*copy);
    return copy;
}

void Timeline::copyContentsTo(Timeline& copy) const {
    copy.frameCount_ = frameCount_;
    copy.speed_ = speed_;
    copy.ranges_ = ranges_;
    for (const KeyTrack* track : tracks_) copy.addTrack(track->clone());
    std::ranges::stable_sort(copy.tracks_, {}, [](const KeyTrack* track) { return track->getActionTag(); });
}

void Timeline::play(Range range, bool loop) {
    // An end before the start is raised to it: 10 to 5 plays as frame 10 alone. State is set
    // before jumpTo, whose callbacks may already change it.
    range_ = {range.start, std::max(range.start, range.end)};
    loop_ = loop;
    playing_ = true;
    jumpTo(range_.start);
}

bool Timeline::playNamed(std::string_view rangeName, bool loop) {
    const Range* range = findRange(rangeName);
    if (range) play(*range, loop);
    return range != nullptr;
}

void Timeline::gotoFrameAndPause(int frame) {
    playing_ = false;
    jumpTo(frame);
}

void Timeline::emitFrameEvent(const std::string& event, Node* node) {
    // A copy, because the callback may replace itself.
    if (const auto callback = onFrameEvent_) callback(event, node);
}

double Timeline::advance(double dt) {
    if (!playing_) return 0;

    const Ref<Timeline> keepAlive(this);
    const double position = snapped(position_ + dt * kFramesPerSecond * speed_);
    if (position < range_.end) {
        runTo(position);
        return 0;
    }

    // At frame 29 of a range ending at 30, 0.05 s at speed 1 reaches 32, which leaves 2 frames, or
    // 2 / 60 s.
    const double framesLeft = position - range_.end;
    if (!runTo(range_.end) || !finishPass()) return 0;
    if (!loop_) return framesLeft / (kFramesPerSecond * speed_);

    // However long the frame was, a loop starts one new pass in it.
    const double length = static_cast<double>(range_.end) - range_.start;
    // With 65 frames left and a length of 30, the new pass runs 5 frames in. A length of 0 must
    // not reach fmod.
    if (jumpTo(range_.start) && length > 0) runTo(range_.start + std::fmod(framesLeft, length));
    return 0;
}

bool Timeline::jumpTo(int frame) {
    // Lets a showAndNotify or finishPass further up the stack see that a callback moved the clock.
    ++jumps_;
    position_ = frame;
    for (KeyTrack* track : tracks_) track->rewind();
    return showAndNotify(frame);
}

bool Timeline::runTo(double position) {
    // Taken before position_ changes. From 4.5 it is 5, from 5 it is 6, so no key is reported
    // twice.
    const double firstNewFrame = std::floor(position_) + 1;
    position_ = position;
    return showAndNotify(firstNewFrame);
}

bool Timeline::showAndNotify(double firstNewFrame) {
    struct Reached {
        Ref<KeyFrame> key;
        Node* node;
    };
    std::vector<Reached> reached;
    for (KeyTrack* track : tracks_) {
        track->show(position_);
        for (KeyFrame* key : track->getKeys()) {
            const int frame = key->getFrameIndex();
            if (frame >= firstNewFrame && frame <= position_) reached.push_back({key, track->getNode()});
        }
    }
    // Keys were gathered track by track; those on the same frame keep the order of their tracks.
    std::ranges::stable_sort(reached, {}, [](const Reached& entry) { return entry.key->getFrameIndex(); });

    const Ref<Timeline> keepAlive(this);
    const unsigned jumps = jumps_;
    for (const Reached& entry : reached) {
        entry.key->onReached(*this, entry.node, getCurrentFrame());
        if (isStopped() || jumps != jumps_) return false;
    }
    return true;
}

bool Timeline::finishPass() {
    // Set before the callback, so that a play from inside it is not undone.
    playing_ = loop_;
    const unsigned jumps = jumps_;
    if (const auto callback = onLastFrame_) callback();
    return !isStopped() && jumps == jumps_;
}

}  // namespace engine
