/*
 * Builds textured quads and answers questions about their shape and colour. A quad is treated as a
 * parallelogram, so at() and isUpright() work from three corners and leave the top right one
 * unread. Bounds go through one function that takes a list of vertices.
 */
#include "engine/render/Vertex.h"

#include <algorithm>
#include <array>

namespace engine {

Quad Quad::covering(const Rect& area, const Rect& uv, Color4 color) {
    // Positions grow upwards but texture coordinates downwards, so the bottom corners take
    // uv.maxY(): a whole picture gives the bottom left corner uv (0, 1).
    return {.bottomLeft = {{area.minX(), area.minY()}, color, {uv.minX(), uv.maxY()}},
            .bottomRight = {{area.maxX(), area.minY()}, color, {uv.maxX(), uv.maxY()}},
            .topLeft = {{area.minX(), area.maxY()}, color, {uv.minX(), uv.minY()}},
            .topRight = {{area.maxX(), area.maxY()}, color, {uv.maxX(), uv.minY()}}};
}

Vertex Quad::at(float s, float t) const {
    const auto blend = [&](Vec2 Vertex::*field) {
        // With corners (0, 0), (10, 0) and (0, 4), at(0.5, 0.25) lands on (5, 1).
        const Vec2 corner = bottomLeft.*field;
        return corner + (bottomRight.*field - corner) * s + (topLeft.*field - corner) * t;
    };
    return {blend(&Vertex::position), bottomLeft.color, blend(&Vertex::uv)};
}

Rect Quad::bounds() const { return boundsOf(std::array{bottomLeft, bottomRight, topLeft, topRight}); }

bool Quad::isUpright() const {
    const auto runsAlongAxes = [this](Vec2 Vertex::*field) {
        // The comparisons are exact. A quarter turn fails too, as the bottom edge then runs
        // vertically.
        return (bottomLeft.*field).y == (bottomRight.*field).y && (bottomLeft.*field).x == (topLeft.*field).x;
    };
    return runsAlongAxes(&Vertex::position) && runsAlongAxes(&Vertex::uv);
}

bool Quad::isOneColor() const {
    const Color4 color = bottomLeft.color;
    return bottomRight.color == color && topLeft.color == color && topRight.color == color;
}

Rect boundsOf(std::span<const Vertex> vertices) {
    if (vertices.empty()) return {};

    // Starting from a real vertex keeps the origin out of the box.
    Vec2 low = vertices.front().position, high = low;
    for (const Vertex& vertex : vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace engine
