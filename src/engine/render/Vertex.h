#pragma once

#include <span>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

/// One corner of a triangle. The colour multiplies the texture's, and like it is already multiplied by its alpha.
struct Vertex {
    Vec2 position;
    Color4 color;
    Vec2 uv;  ///< (0, 0) is the top left of the picture and (1, 1) its bottom right.
};

/// A parallelogram showing an upright or quarter-turned rectangle of a texture. Other shapes are drawn as triangles.
struct Quad {
    Vertex bottomLeft;
    Vertex bottomRight;
    Vertex topLeft;
    Vertex topRight;

    /// Shows the texture coordinates `uv` (origin at their top left) over `area`.
    static Quad covering(const Rect& area, const Rect& uv, Color4 color);

    /// The vertex a share `s` of the way to the right and `t` of the way up, in the colour of the bottom left one.
    Vertex at(float s, float t) const;

    Rect bounds() const;
    /// Whether its edges and its picture's both run along the target's. It may be mirrored.
    bool isUpright() const;
    bool isOneColor() const;

    void setColor(Color4 color) { bottomLeft.color = bottomRight.color = topLeft.color = topRight.color = color; }
};

/// The smallest rectangle around their positions.
Rect boundsOf(std::span<const Vertex> vertices);

/// The vertex colour that tints by `color` and fades to `opacity`.
constexpr Color4 premultiplied(Color3 color, uint8_t opacity) {
    const auto scaled = [opacity](uint8_t channel) { return static_cast<uint8_t>((channel * opacity + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), opacity};
}

}  // namespace engine
