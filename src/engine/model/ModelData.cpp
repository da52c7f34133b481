/*
 * Poses a model's parts from animation keys and chains those poses into transforms to the model's
 * space.
 */
#include "engine/model/ModelData.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>

namespace engine {

// Needs at least one key, times in ascending order and as many values as times. With keys at 0, 1
// and 3, time 2 lies halfway between the last two; before the first key or after the last, both
// ends are the same key and its value holds.
void ModelData::Channel::apply(float time, Pose& pose) const {
    const auto upcoming = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
    const std::size_t before = std::max<std::size_t>(upcoming, 1) - 1;
    const std::size_t after = stepped ? before : std::min(upcoming, times.size() - 1);
    const float span = times[after] - times[before];
    const float share = span > 0 ? (time - times[before]) / span : 0;

    const glm::vec4 from = values[before];
    const glm::vec4 to = values[after];
    if (property == Property::Rotation)
        pose.rotation = glm::slerp(glm::quat(from.w, Vec3(from)), glm::quat(to.w, Vec3(to)), share);
    else
        (property == Property::Position ? pose.position : pose.scale) = glm::mix(from, to, share);
}

const ModelData::Animation* ModelData::findAnimation(const std::string& name) const {
    const auto found = name.empty() ? animations.begin() : std::ranges::find(animations, name, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

Mat4 ModelData::partToModel(int part) const {
    Mat4 transform{1};
    // Each parent is applied after its child, hence on the left. Parents come earlier in the list,
    // so the walk ends; -1 gives the identity.
    for (; part >= 0; part = parts[part].parent) {
        const Pose& pose = parts[part].pose;
        transform =
            glm::scale(glm::translate(Mat4{1}, pose.position) * glm::mat4_cast(pose.rotation), pose.scale) * transform;
    }
    return transform;
}

}  // namespace engine
