#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Node;
class Timeline;

/// One key of a KeyTrack: what holds from its frame on, and how the way to the next key is eased. The kinds are in
/// KeyFrames.h.
class KeyFrame : public Object {
public:
    /// Easing types. 1 to 30 are the curves of `Curve` in its order, each as in, out and in-out; any other number is
    /// sine in-out.
    static constexpr int kBezierEasing = -1;
    static constexpr int kLinearEasing = 0;

    /// Set it before the key is added to a track.
    void setFrameIndex(int frame) { frameIndex_ = frame; }
    int getFrameIndex() const { return frameIndex_; }

    /// Off, the value holds until the next key and then jumps.
    void setTween(bool tween) { tween_ = tween; }
    bool isTween() const { return tween_; }

    /// The parameters are points (x1, y1, x2, y2, ...). The Bézier easing reads the y of the first four, and the
    /// elastic curve takes the first number as its period.
    void setEasing(int type, std::vector<float> parameters = {});
    int getEasingType() const { return easingType_; }
    const std::vector<float>& getEasingParameters() const { return easingParameters_; }
    /// Bends a progress from 0 to 1 by this key's easing.
    float bend(float progress) const;

    virtual KeyFrame* clone() const = 0;

    /// Gives the node this key's value.
    virtual void show(Node& /*node*/) const {}
    /// Gives the node the value a fraction of the way to `next`. Kinds that cannot be blended leave it alone.
    virtual void showBetween(Node& /*node*/, const KeyFrame& /*next*/, float /*fraction*/) const {}
    /// Called once when the clock arrives at the key or runs over it, after all values of that moment are shown.
    /// `node` is null when the track is not bound.
    virtual void onReached(Timeline& /*timeline*/, Node* /*node*/, int /*currentFrame*/) {}

protected:
    /// The end of every `clone`: gives the copy this key's frame, tween flag and easing, and answers it.
    KeyFrame* withSameTiming(KeyFrame* copy) const;

private:
    int frameIndex_ = 0;
    int easingType_ = kLinearEasing;
    std::vector<float> easingParameters_;
    bool tween_ = true;
};

}  // namespace engine
