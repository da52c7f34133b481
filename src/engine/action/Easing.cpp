#include "engine/action/Easing.h"

#include <cmath>

#include "engine/core/Geometry.h"

namespace engine {
namespace {

constexpr float kBackOvershoot = 1.70158f;
// Squeezed into half the time, the curve needs more to overshoot by the same tenth.
constexpr float kBackOvershootInOut = kBackOvershoot * 1.525f;

/// A ball dropped from 0 onto 1: four arcs of one parabola, each half as wide as the one before.
float bounceOut(float t) {
    constexpr float kSpan = 2.75f;
    const auto arc = [x = t * kSpan](float middle, float top) { return (x - middle) * (x - middle) + top; };
    if (t < 1 / kSpan) return arc(0, 0);
    if (t < 2 / kSpan) return arc(1.5f, 0.75f);
    if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float easeInCurve(Curve curve, float t, float period, float overshoot) {
    switch (curve) {
        case Curve::Sine: return 1 - std::cos(t * kPi / 2);
        case Curve::Quad: return t * t;
        case Curve::Cubic: return t * t * t;
        case Curve::Quart: return t * t * t * t;
        case Curve::Quint: return t * t * t * t * t;
        case Curve::Expo: return std::exp2(10 * (t - 1));
        case Curve::Circ: return 1 - std::sqrt(std::abs(1 - t * t));
        case Curve::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / period);
        case Curve::Back: return t * t * ((overshoot + 1) * t - overshoot);
        case Curve::Bounce: return 1 - bounceOut(1 - t);
    }
    return t;
}

/// An ease-out is the ease-in turned about the middle; in-out is one after the other.
template <class EaseIn>
float onSide(Ease side, float t, EaseIn in) {
    if (side == Ease::In) return in(t);
    if (side == Ease::Out) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float ease(Curve curve, Ease side, float progress, float period) {
    if (progress == 0 || progress == 1) return progress;
    if (period <= 0) period = kDefaultElasticPeriod;
    const float overshoot = side == Ease::InOut ? kBackOvershootInOut : kBackOvershoot;
    return onSide(side, progress, [=](float t) { return easeInCurve(curve, t, period, overshoot); });
}

float easeByRate(Ease side, float progress, float rate) {
    if (progress <= 0 || progress >= 1 || rate <= 0) return progress;
    if (side == Ease::Out) return std::pow(progress, 1 / rate);
    return onSide(side, progress, [rate](float t) { return std::pow(t, rate); });
}

}  // namespace engine
