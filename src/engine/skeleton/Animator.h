#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/skeleton/Playback.h"

namespace engine::skeleton {

/// Plays clips on a pose. Each numbered track plays one clip at a time and has a queue; higher tracks are laid over
/// lower ones. A clip that does not loop leaves its track at its end, and the pose stays as it left it.
///
/// The listener may start and stop clips from inside any notice.
class Animator {
public:
    Animator(Pose& pose, NoticeListener listener) : pose_(pose), listener_(std::move(listener)) {}

    /// Replaces what the track plays and has queued, and poses the first frame at once. Null for a negative track.
    Playback* play(int track, const Clip& clip, bool loop);
    /// Plays a clip after those on the track; at once when there are none. A positive delay counts from the start of
    /// the clip ahead. Otherwise it counts from the moment at which the mix would end together with that clip.
    Playback* enqueue(int track, const Clip& clip, bool loop, float delay);
    void stop(int track);
    void stopAll();
    /// What the track plays now, or null.
    Playback* current(int track) const;

    /// How long `to` takes to blend in when it follows `from` on a track; 0 unless set.
    void setMix(const Clip& from, const Clip& to, float seconds) { mixes_[{&from, &to}] = seconds; }
    float mix(const Clip& from, const Clip& to) const;

    /// Moves time on (or back), poses the skeleton and then sends the notices.
    void advance(float seconds);

private:
    struct Track {
        Ref<Playback> current;
        std::vector<Ref<Playback>> queue;
        Ref<Playback> fading;  // The playback that `current` is blending in over.
        float mixTime = 0;
        float mixDuration = 0;
    };

    void takeOver(Track& track, Playback* next, double headStart);
    void report(Track& track);
    void moveOn(Track& track);
    void applyTracks();
    void notify(Notice::Kind kind, Playback& playback, const Event* event = nullptr) const;

    Pose& pose_;
    NoticeListener listener_;
    std::map<int, Track> tracks_;  // Never erased from, so listeners cannot pull a track from under a walk.
    std::map<std::pair<const Clip*, const Clip*>, float> mixes_;
};

}  // namespace engine::skeleton
