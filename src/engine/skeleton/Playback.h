#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/skeleton/Clip.h"

namespace engine::skeleton {

class Playback;

/// Something that happened on a track.
struct Notice {
    enum class Kind {
        Start,     ///< The playback took over its track.
        End,       ///< It left its track: finished, replaced or stopped.
        Complete,  ///< It reached the clip's end; a looping one does so on every pass.
        Event,     ///< It passed a keyed event.
    };

    Kind kind;
    Playback& playback;
    const Event* event = nullptr;  ///< For `Kind::Event`.
};

using NoticeListener = std::function<void(const Notice&)>;

/// One playing of a clip on a track. A pointer to it is good until it ends; hold a `Ref` to keep it longer.
class Playback : public Object {
public:
    Playback(const Clip& clip, int track, bool loops) : clip_(clip), track_(track), loops_(loops) {}

    const Clip& clip() const { return clip_; }
    int track() const { return track_; }
    bool loops() const { return loops_; }

    /// Seconds played, counted on over the passes of a loop.
    float time() const { return static_cast<float>(time_); }
    /// Jumps to a time; events on the way are not sent.
    void seek(float seconds) { time_ = reportedTime_ = seconds; }
    /// Whether the clip's length has been played at least once.
    bool hasCompleted() const { return time_ >= clip_.duration; }

    /// Multiplies the speed of this playback alone: 0 pauses it, below 0 runs it backwards.
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    /// Hears the notices of this playback alone.
    void setListener(NoticeListener listener) { listener_ = std::move(listener); }
    const NoticeListener& listener() const { return listener_; }

private:
    friend class Animator;

    /// What was passed since the last report.
    struct Report {
        std::vector<const Event*> events;
        bool completed = false;
    };

    bool wraps() const { return loops_ && clip_.duration > 0; }
    void advance(double seconds);
    void apply(Pose& pose, float weight) const;
    Report takeReport();
    std::vector<const Event*> passedEvents() const;

    const Clip& clip_;
    int track_;
    bool loops_;
    float timeScale_ = 1;
    double time_ = 0;  // A float would lose whole frames after some hours of looping.
    double reportedTime_ = 0;
    bool reported_ = false;
    bool started_ = false;
    float queuedUntil_ = 0;  // While queued: the time of the playback ahead at which this one takes over.
    NoticeListener listener_;
};

}  // namespace engine::skeleton
