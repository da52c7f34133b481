/*
 * Applies a clip to a pose at a given time. Each channel finds the two keys around the time, the
 * curve of the earlier key says how far the value has gone between them, and the matching `drive`
 * overload blends the result into the bone or slot. Blending starts from what the pose holds
 * already, so clips applied one after another layer by weight.
 */
#include "engine/skeleton/Clip.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Easing.h"
#include "engine/skeleton/Pose.h"

namespace engine::skeleton {
namespace {

constexpr int kBezierHalvings = 20;

/// One coordinate of a cubic from 0 to 1.
float cubic(float firstHandle, float secondHandle, float t) {
    return cubicBezier(0.0f, firstHandle, secondHandle, 1.0f, t);
}

Color4F blendColor(const Color4F& from, const Color4F& to, float share) {
    return {mix(from.r, to.r, share), mix(from.g, to.g, share), mix(from.b, to.b, share), mix(from.a, to.a, share)};
}

/// Takes the short way round.
float blendAngle(float from, float to, float share) {
    // From 350 to 10 the remainder is 20, so half way is 360 and not 180. At a full share the
    // target is answered as it is, 10 and not 370, so angles do not creep up by whole turns.
    return share == 1 ? to : from + std::remainder(to - from, 360.0f) * share;
}

/// The two keys around a time and how far the value has gone between them.
template <class Value>
struct Span {
    // Refers into the channel's keys, so a span must not outlive them or see them change.
    const Value& from;
    const Value& to;
    float share;
};

/// `time` must not lie before the first key.
template <class Value>
Span<Value> spanAt(const std::vector<Key<Value>>& keys, float time) {
    // Finds the first key strictly after `time`, so a key counts from its exact moment, and of
    // several at one time the last wins. The next key is then strictly later than the current one,
    // which keeps the division below from being by zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key<Value>::time);
    const Key<Value>& key = *(next - 1);
    if (next == keys.end()) return {key.value, key.value, 0};
    return {key.value, next->value, key.curve.progress((time - key.time) / (next->time - key.time))};
}

void drive(const RotateChannel& channel, Span<float> span, Pose& pose, float weight) {
    Bone& bone = pose.bone(channel.target);
    // Keys are relative to the setup pose, while the weight blends from the bone's current
    // rotation.
    const float angle = bone.setup->placement.rotation + blendAngle(span.from, span.to, span.share);
    bone.local.rotation = blendAngle(bone.local.rotation, angle, weight);
}

void drive(const TranslateChannel& channel, Span<Vec2> span, Pose& pose, float weight) {
    Bone& bone = pose.bone(channel.target);
    const Vec2 position = bone.setup->placement.position + mix(span.from, span.to, span.share);
    bone.local.position = mix(bone.local.position, position, weight);
}

void drive(const ScaleChannel& channel, Span<Vec2> span, Pose& pose, float weight) {
    Bone& bone = pose.bone(channel.target);
    const Vec2 atRest = bone.setup->placement.scale;
    const Vec2 factor = mix(span.from, span.to, span.share);
    bone.local.scale = mix(bone.local.scale, {atRest.x * factor.x, atRest.y * factor.y}, weight);
}

void drive(const ColorChannel& channel, Span<Color4F> span, Pose& pose, float weight) {
    Slot& slot = pose.slot(channel.target);
    slot.color = blendColor(slot.color, blendColor(span.from, span.to, span.share), weight);
}

void drive(const AttachmentChannel& channel, Span<std::string> span, Pose& pose, float /*weight*/) {
    // Only the earlier key counts, so the switch comes when a key is reached and never ahead of
    // it.
    pose.showNamed(pose.slot(channel.target), span.from);
}

void drive(const DeformChannel& channel, Span<std::vector<Vec2>> span, Pose& pose, float weight) {
    Slot& slot = pose.slot(channel.target);
    // The keys fit the pins of one mesh, so they apply only while the slot shows that mesh or one
    // linked to it.
    if (!slot.attachment || (slot.attachment != channel.mesh && slot.attachment->deformsWith != channel.mesh)) return;

    slot.deform.resize(span.from.size());
    // Both keys must hold equally many shifts; the clip reader gives every key one for each pin of
    // the mesh.
    for (size_t pin = 0; pin < slot.deform.size(); ++pin) {
        slot.deform[pin] = mix(slot.deform[pin], mix(span.from[pin], span.to[pin], span.share), weight);
    }
}

void drive(const DrawOrderChannel& /*channel*/, Span<std::vector<int>> span, Pose& pose, float /*weight*/) {
    pose.setDrawOrder(span.from);
}

/// Events change no pose: the playback sends them.
void drive(const EventChannel& /*channel*/, Span<Event> /*span*/, Pose& /*pose*/, float /*weight*/) {}

}  // namespace

float KeyCurve::progress(float time) const {
    // Holds the earlier key's value until the next key takes over.
    if (kind == Kind::Stepped) return 0;
    if (kind == Kind::Linear || time <= 0) return time;

    float low = 0;
    float high = 1;
    // Looks for the t at which the curve's x equals the time, by halving the range that contains
    // it; this relies on x rising with t. Twenty halvings leave a range of about a millionth. The
    // y at that t is the answer, and it may leave 0 to 1 when the handles do.
    for (int i = 0; i < kBezierHalvings; ++i) {
        const float middle = (low + high) / 2;
        (cubic(firstHandle.x, secondHandle.x, middle) < time ? low : high) = middle;
    }
    return cubic(firstHandle.y, secondHandle.y, (low + high) / 2);
}

void Clip::apply(Pose& pose, float time, float weight) const {
    const auto applyChannel = [&](const auto& channel) {
        // Keeps `spanAt` from stepping back past the first key.
        if (!channel.keys.empty() && time >= channel.keys.front().time) {
            drive(channel, spanAt(channel.keys, time), pose, weight);
        }
    };
    // The order of the channels matters: a deform channel looks at what its slot shows at that
    // moment, so the attachment channel of the slot has to stand before it.
    for (const Channel& channel : channels) std::visit(applyChannel, channel);
}

}  // namespace engine::skeleton
