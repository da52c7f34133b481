/*
 * Plays clips on numbered tracks, fades from one to the next and tells a listener about it.
 * advance moves every clock, then poses the skeleton and only then reports, so that listeners find
 * the new pose. play and a queued playback that falls due both go through takeOver. A listener may
 * call back into the animator, so the code checks after a notice whether the track still plays the
 * same thing.
 */
#include "engine/skeleton/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/Pose.h"

namespace engine::skeleton {

Playback* Animator::play(int track, const Clip& clip, bool loop) {
    if (track < 0) return nullptr;

    Playback* playback = make<Playback>(clip, track, loop);
    tracks_[track].queue.clear();
    takeOver(tracks_[track], playback, 0);
    return playback;
}

Playback* Animator::enqueue(int track, const Clip& clip, bool loop, float delay) {
    if (!current(track)) return play(track, clip, loop);

    std::vector<Ref<Playback>>& queue = tracks_[track].queue;
    const Playback& ahead = queue.empty() ? *current(track) : *queue.back();
    const float length = ahead.clip().duration;
    // A wrapping clip of 2 seconds that stands at 5 ends its pass at 2 * (2 + 1) = 6.
    const float endOfPass = ahead.wraps() ? length * (std::floor(ahead.time() / length) + 1) : length;

    Playback* playback = make<Playback>(clip, track, loop);
    // A positive delay counts from the start of the playback ahead. Otherwise the fade is to
    // finish with the pass: an end at 6, a mix of 0.5 and a delay of 0 give 5.5.
    playback->queuedUntil_ = delay > 0 ? delay : endOfPass - mix(ahead.clip(), clip) + delay;
    // A moment already past would count as lateness and skip the start of the new clip.
    playback->queuedUntil_ = std::max(playback->queuedUntil_, ahead.time());
    queue.emplace_back(playback);
    return playback;
}

void Animator::stop(int track) {
    const auto found = tracks_.find(track);
    if (found == tracks_.end()) return;

    // The track is emptied before the notice, so a listener finds it free. Its entry stays in
    // tracks_, which stopAll is looping over.
    const Ref<Playback> stopped = std::exchange(found->second, {}).current;
    if (stopped && stopped->started_) notify(Notice::Kind::End, *stopped);
}

void Animator::stopAll() {
    for (const auto& [index, track] : tracks_) stop(index);
}

Playback* Animator::current(int track) const {
    const auto found = tracks_.find(track);
    return found == tracks_.end() ? nullptr : found->second.current.get();
}

float Animator::mix(const Clip& from, const Clip& to) const {
    // Clips are matched by address, and a mix from A to B says nothing about B to A.
    const auto found = mixes_.find({&from, &to});
    return found == mixes_.end() ? 0 : found->second;
}

void Animator::advance(float seconds) {
    for (auto& [index, track] : tracks_) {
        if (!track.current) continue;
        track.current->advance(seconds);
        if (track.fading) track.fading->advance(seconds);
        // The absolute value lets a fade go forward even when the clip runs backwards.
        track.mixTime += std::abs(seconds * track.current->timeScale());
    }
    applyTracks();
    for (auto& [index, track] : tracks_) report(track);
}

void Animator::takeOver(Track& track, Playback* next, double headStart) {
    // These references keep both playbacks alive while the listener runs, even if it replaces
    // them.
    const Ref<Playback> previous = std::exchange(track.current, next);
    const Ref<Playback> keep = next;
    // Lateness carries over: a playback due at 5.5 and reached at 5.6 starts at 0.1, as does its
    // fade.
    next->time_ += headStart;
    track.mixDuration = previous ? mix(previous->clip(), next->clip()) : 0;
    track.mixTime = static_cast<float>(headStart);
    track.fading = track.mixDuration > 0 ? previous.get() : nullptr;
    // At once, so that a skeleton shown in this frame is not drawn in the pose it had before.
    applyTracks();

    // A playback that an End listener replaces never started, and so never ends: the listener cannot recurse for ever.
    if (previous && previous->started_) notify(Notice::Kind::End, *previous);
    if (track.current.get() != next) return;
    next->started_ = true;
    notify(Notice::Kind::Start, *next);
}

void Animator::report(Track& track) {
    const Ref<Playback> playback = track.current;
    if (!playback) return;

    // Each notice may replace the playback, and what is left of its report is then dropped.
    const auto stillPlaying = [&] { return track.current.get() == playback.get(); };
    const Playback::Report passed = playback->takeReport();
    for (const Event* event : passed.events) {
        if (stillPlaying()) notify(Notice::Kind::Event, *playback, event);
    }
    if (passed.completed && stillPlaying()) notify(Notice::Kind::Complete, *playback);
    if (stillPlaying()) moveOn(track);
}

/// Gives the track to the next in its queue when that is due, or frees it when its clip is over.
void Animator::moveOn(Track& track) {
    const Playback& playback = *track.current;
    if (track.queue.empty()) {
        // A finished clip keeps its track until its own fade-in is over.
        if (!playback.loops() && playback.hasCompleted() && !track.fading) stop(playback.track());
    } else if (const double late = playback.time_ - track.queue.front()->queuedUntil_; late >= 0) {
        const Ref<Playback> next = track.queue.front();
        track.queue.erase(track.queue.begin());
        takeOver(track, next.get(), late);
    }
}

void Animator::applyTracks() {
    for (auto& [index, track] : tracks_) {
        if (!track.current) continue;
        // Clearing the fade here also keeps a mix duration of 0 out of the division below.
        if (track.mixTime >= track.mixDuration) track.fading = nullptr;
        if (track.fading) track.fading->apply(pose_, 1);
        // The old clip is applied in full and the new one over it by its share: 0.1 into a mix of
        // 0.4 weighs 0.25.
        track.current->apply(pose_, track.fading ? track.mixTime / track.mixDuration : 1);
    }
    pose_.updateWorld();
}

void Animator::notify(Notice::Kind kind, Playback& playback, const Event* event) const {
    if (listener_) listener_({kind, playback, event});
}

}  // namespace engine::skeleton
