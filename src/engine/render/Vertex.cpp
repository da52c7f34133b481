#include "engine/render/Vertex.h"

namespace engine {

Quad Quad::covering(const Rect& area, const Rect& uv, Color4 color) {
    return {.bottomLeft = {{area.minX(), area.minY()}, color, {uv.minX(), uv.maxY()}},
            .bottomRight = {{area.maxX(), area.minY()}, color, {uv.maxX(), uv.maxY()}},
            .topLeft = {{area.minX(), area.maxY()}, color, {uv.minX(), uv.minY()}},
            .topRight = {{area.maxX(), area.maxY()}, color, {uv.maxX(), uv.minY()}}};
}

Vertex Quad::at(float s, float t) const {
    const auto blend = [&](Vec2 Vertex::*field) {
        const Vec2 corner = bottomLeft.*field;
        return corner + (bottomRight.*field - corner) * s + (topLeft.*field - corner) * t;
    };
    return {blend(&Vertex::position), bottomLeft.color, blend(&Vertex::uv)};
}

}  // namespace engine
