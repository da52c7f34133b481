/*
 * Stores a key's easing as it is given and interprets it only when a progress is bent, so unknown
 * types and short parameter lists are dealt with in bend.
 */
#include "engine/action/KeyFrame.h"

#include "engine/action/Easing.h"

namespace engine {
namespace {

constexpr int kSidesPerCurve = 3;
constexpr int kLastCurveEasing = 30;
constexpr std::size_t kBezierParameters = 8;

}  // namespace

void KeyFrame::setEasing(int type, std::vector<float> parameters) {
    easingType_ = type;
    easingParameters_ = std::move(parameters);
}

float KeyFrame::bend(float progress) const {
    const std::vector<float>& p = easingParameters_;
    if (easingType_ == kLinearEasing) return progress;
    if (easingType_ == kBezierEasing) {
        // Progress serves directly as the curve's parameter; the x values are not read.
        return p.size() < kBezierParameters ? progress : cubicBezier(p[1], p[3], p[5], p[7], progress);
    }
    if (easingType_ < 0 || easingType_ > kLastCurveEasing) return ease(Curve::Sine, Ease::InOut, progress);

    // Type 5 gives curve 4 / 3 = 1, Quad, and side 4 % 3 = 1, Out. Reordering either enum would
    // change what the types mean.
    const auto curve = static_cast<Curve>((easingType_ - 1) / kSidesPerCurve);
    const auto side = static_cast<Ease>((easingType_ - 1) % kSidesPerCurve);
    const bool hasPeriod = !p.empty() && p[0] != 0;
    return ease(curve, side, progress, hasPeriod ? p[0] : kDefaultElasticPeriod);
}

KeyFrame* KeyFrame::withSameTiming(KeyFrame* copy) const {
    copy->setFrameIndex(frameIndex_);
    copy->setTween(tween_);
    copy->setEasing(easingType_, easingParameters_);
    return copy;
}

}  // namespace engine
