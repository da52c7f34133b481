#pragma once

namespace engine {

enum class Curve { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Ease { In, Out, InOut };

inline constexpr float kDefaultElasticPeriod = 0.3f;

/// Bends a progress from 0 to 1; both ends stay where they are. Only the elastic curve reads the period.
float ease(Curve curve, Ease side, float progress, float period = kDefaultElasticPeriod);

/// Bends a progress by a power. Rate 1 is a straight line.
float easeByRate(Ease side, float progress, float rate);

/// The cubic Bézier curve with these four control values, at `t`.
template <class T>
constexpr T cubicBezier(T start, T first, T second, T end, float t) {
    const float u = 1 - t;
    return start * (u * u * u) + first * (3 * t * u * u) + second * (3 * t * t * u) + end * (t * t * t);
}

}  // namespace engine
