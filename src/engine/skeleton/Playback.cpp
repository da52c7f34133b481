/*
 * Keeps the running time of one playing and turns it into a pose and into a report of what was
 * passed. The time is not folded back when a loop comes round: advance lets it grow, and apply
 * folds it into the clip's length just for posing. takeReport compares it with the time of the
 * report before, so the difference tells both the passes completed and the events met.
 */
#include "engine/skeleton/Playback.h"

#include <algorithm>
#include <cmath>

namespace engine::skeleton {

void Playback::advance(double seconds) {
    time_ += seconds * timeScale_;
    if (!wraps()) time_ = std::max(time_, 0.0);
}

void Playback::apply(Pose& pose, float weight) const {
    const double length = clip_.duration;
    // Rounding down also serves negative times: at -0.5 in a looping clip of length 2 this gives
    // 1.5.
    const double inClip = wraps() ? time_ - length * std::floor(time_ / length) : std::min(time_, length);
    clip_.apply(pose, static_cast<float>(inClip), weight);
}

Playback::Report Playback::takeReport() {
    const double length = clip_.duration;
    const bool completed = wraps() ? std::floor(time_ / length) > std::floor(reportedTime_ / length)
                                   : hasCompleted() && (!reported_ || reportedTime_ < length);
    // Must come before reportedTime_ moves, as passedEvents measures from its old value.
    Report report{passedEvents(), completed};
    reportedTime_ = time_;
    reported_ = true;
    return report;
}

/// In the order in which they were passed. A step over several passes of a loop sends each key once.
std::vector<const Event*> Playback::passedEvents() const {
    const double length = clip_.duration;
    const double direction = time_ < reportedTime_ ? -1 : 1;
    const double travelled = (time_ - reportedTime_) * direction;

    std::vector<std::pair<double, const Event*>> passed;
    for (const Channel& channel : clip_.channels) {
        const auto* events = std::get_if<EventChannel>(&channel);
        if (!events) continue;
        for (const Key<Event>& key : events->keys) {
            // Only a loop that runs backwards can meet a key before the key's own time.
            double ago = (time_ - key.time) * direction;
            if (wraps() && (ago >= 0 || direction < 0)) ago -= length * std::floor(ago / length);
            // A key exactly at the last report's time has ago equal to travelled and was sent
            // then, so only a first report takes it. With length 2, going from 3.5 to 4.5, a key
            // at 0.2 folds from 4.3 to 0.3 ago, within the 1 travelled.
            if (ago >= 0 && (reported_ ? ago < travelled : ago <= travelled)) passed.emplace_back(ago, &key.value);
        }
    }
    std::ranges::stable_sort(passed, [](const auto& a, const auto& b) { return a.first > b.first; });

    std::vector<const Event*> inOrder;
    for (const auto& [ago, event] : passed) inOrder.push_back(event);
    return inOrder;
}

}  // namespace engine::skeleton
