#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/render/TextTypes.h"

namespace engine {

/// Measures and paints characters. Sizes and lengths are in points, and do not depend on the window. Main thread only.
class Font : public Object {
public:
    /// Quicksand Bold, then NanumSquareRound Bold and WenQuanYi Micro Hei for what it lacks: from the pack's "fonts/",
    /// else from the machine. Null when none can be found.
    static Font* system();
    /// Fonts are loaded once. A missing or damaged file gives null, and is logged and tried only the first time.
    static Font* trueType(const std::string& file);
    static Font* bitmap(const std::string& file);
    /// Closes the fonts that nobody holds; the others forget the glyphs they have rasterised.
    static void purgeUnused();

    /// The font that sets the whole of `text`, so that a line never mixes two faces: this one, or else the first of
    /// its fallbacks that has every character. This one again when none has, and each character finds its own.
    virtual Font& faceFor(std::u32string_view /*text*/) { return *this; }
    /// The painted glyphs that this font and those it falls back on keep for reuse, until a purge.
    virtual int getKeptGlyphCount() const { return 0; }

    virtual float getLineHeight(float size) const = 0;
    /// How far the next character starts from this one.
    virtual float getAdvance(char32_t character, float size) = 0;
    /// Paints laid-out text so that it looks sharp at `pixelsPerPoint`.
    virtual TextPicture paint(std::span<const PlacedGlyph> glyphs, float size, const TextStyle& style,
                              float pixelsPerPoint) = 0;

protected:
    virtual void forgetGlyphs() {}
};

}  // namespace engine
