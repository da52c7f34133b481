#pragma once

#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

namespace engine {

/// The values are those that layout files store.
enum class TextHAlignment { Left = 0, Center = 1, Right = 2 };
enum class TextVAlignment { Top = 0, Center = 1, Bottom = 2 };

/// How letters are painted. Lengths are in points.
struct TextStyle {
    Color4 color{255, 255, 255, 255};
    Color4 outlineColor{0, 0, 0, 255};
    float outlineWidth = 0;
    bool shadowed = false;
    Color4 shadowColor{0, 0, 0, 255};
    Vec2 shadowOffset;

    bool operator==(const TextStyle&) const = default;
};

/// A character and the point where it starts, on the top edge of its line.
struct PlacedGlyph {
    char32_t character;
    Vec2 position;
};

/// Painted text, ready for the renderer.
struct TextPicture {
    Ref<Texture> texture;
    std::vector<Quad> quads;
};

}  // namespace engine
