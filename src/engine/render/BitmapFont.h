#pragma once

#include <unordered_map>

#include "engine/render/Font.h"

namespace engine {

/// Characters drawn on a picture (docs/formats/bitmap-font.md). It has one size, and skips what it lacks.
class BitmapFont : public Font {
public:
    /// Null when the file or its picture cannot be used.
    static Ref<BitmapFont> open(const std::string& fullPath);

    float getLineHeight(float /*size*/) const override { return lineHeight_; }
    float getAdvance(char32_t character, float size) override;
    TextPicture paint(std::span<const PlacedGlyph> glyphs, float size, const TextStyle& style,
                      float pixelsPerPoint) override;

private:
    struct Glyph {
        Rect inPicture;
        Vec2 offset;  ///< To its top left corner, rightwards and downwards.
        float advance = 0;
    };

    bool readLine(const std::string& line);

    Ref<Texture> texture_;
    float lineHeight_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
