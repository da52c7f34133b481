#pragma once

#include <vector>

#include "engine/core/Geometry.h"

/// The geometry of smoothed strokes.
namespace strokes {

/// The ends of a stroke and the corners between them.
std::vector<engine::Vec2> keyPoints(const std::vector<engine::Vec2>& touchPoints);

/// The control points on either side of a point that a smooth curve passes through.
struct Handles {
    engine::Vec2 incoming;
    engine::Vec2 outgoing;
};

/// With smoothness 0, the sharper the corner the shorter its handles.
Handles handlesAt(engine::Vec2 before, engine::Vec2 point, engine::Vec2 after, float smoothness);

}  // namespace strokes
