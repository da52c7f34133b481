/*
 * Lets GoogleTest print the engine's points, sizes, boxes and colours readably in failure
 * messages, and compares positions and colours with a tolerance. The PrintTo overloads must stay
 * in namespace engine, because GoogleTest finds them through the namespace of their argument.
 */
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <ostream>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

inline void PrintTo(const Vec2& point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }
inline void PrintTo(const Size& size, std::ostream* out) { *out << size.width << " x " << size.height; }
inline void PrintTo(const Rect& box, std::ostream* out) {
    *out << testing::PrintToString(box.size) << " at " << testing::PrintToString(box.origin);
}
// The unary plus promotes a channel to int, so a byte-sized one prints as a number and not as a
// character.
inline void PrintTo(const Color3& color, std::ostream* out) {
    *out << "rgb(" << +color.r << ", " << +color.g << ", " << +color.b << ')';
}
inline void PrintTo(const Color4& color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

}  // namespace engine

MATCHER_P2(IsWithin, expected, distance, "") { return arg.distanceTo(expected) <= distance; }
// Each channel is judged by itself: with 2 steps, 253 matches 255 and 252 does not, however well
// the other channels fit.
MATCHER_P2(HasChannelsWithin, expected, steps, "") {
    return std::abs(arg.r - expected.r) <= steps && std::abs(arg.g - expected.g) <= steps &&
           std::abs(arg.b - expected.b) <= steps && std::abs(arg.a - expected.a) <= steps;
}

/// `EXPECT_THAT(node->getPosition(), IsAt({10, 20}))`
inline auto IsAt(engine::Vec2 point, float distance = 0.01f) { return IsWithin(point, distance); }
/// `EXPECT_THAT(pixel({10, 20}), IsColor({255, 0, 0, 255}))`
inline auto IsColor(engine::Color4 color, int steps = 2) { return HasChannelsWithin(color, steps); }
