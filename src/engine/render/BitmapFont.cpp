/*
 * Reads a text description of glyphs and turns placed characters into textured quads. Opening
 * feeds each line to readLine, which fills the line height and the glyph table, and then loads the
 * picture beside the file. After that, measuring and painting only look characters up in that
 * table.
 */
#include "engine/render/BitmapFont.h"

#include <new>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"

namespace engine {

Ref<BitmapFont> BitmapFont::open(const std::string& fullPath) {
    ReadFailure failure;
    const std::optional<std::string> text = Files::instance().read(fullPath, Files::kMostBitmapFontBytes, &failure);
    if (failure.isDamage()) log("The font \"%s\" is damaged: %s", fullPath.c_str(), failure.why.c_str());

    Ref<BitmapFont> font = makeRef<BitmapFont>();
    try {
        std::istringstream lines(text.value_or(""));
        for (std::string line; std::getline(lines, line);) {
            if (!font->readLine(line)) return nullptr;
        }
    } catch (const std::bad_alloc&) {
        log("The font \"%s\" is damaged: %s", fullPath.c_str(), ReadFailure::kNoMemoryToParse);
        return nullptr;
    }
    // A file that never gave a line height still has the initial 0 and is refused here, before any
    // picture is loaded.
    if (font->lineHeight_ <= 0) return nullptr;

    // The picture shares the file's path up to its last dot, so "menu.txt" is drawn from
    // "menu.png".
    font->texture_ = TextureCache::instance().addImage(fullPath.substr(0, fullPath.rfind('.')) + ".png");
    return font->texture_ ? font : nullptr;
}

// False makes open give up the whole font. Blank lines and lines that start with # are accepted,
// but an unknown keyword is not.
bool BitmapFont::readLine(const std::string& line) {
    std::istringstream words(line);
    std::string keyword;
    if (!(words >> keyword) || keyword.starts_with('#')) return true;

    if (keyword == "line-height") return !(words >> lineHeight_).fail();
    if (keyword != "glyph") return false;

    uint32_t character = 0;
    Glyph glyph;
    Rect& box = glyph.inPicture;
    // "glyph 65 10 20 8 12 0 2 9" is character 65, 8 by 12 at (10, 20), offset (0, 2), advance 9.
    words >> character >> box.origin.x >> box.origin.y >> box.size.width >> box.size.height;
    words >> glyph.offset.x >> glyph.offset.y >> glyph.advance;
    glyphs_[character] = glyph;
    // A failed stream stays failed, so one check covers all eight numbers. The glyph stored above
    // does no harm, because open then drops the font.
    return !words.fail();
}

float BitmapFont::getAdvance(char32_t character, float /*size*/) {
    const auto found = glyphs_.find(character);
    return found != glyphs_.end() ? found->second.advance : 0;
}

TextPicture BitmapFont::paint(std::span<const PlacedGlyph> glyphs, float /*size*/, const TextStyle& style,
                              float /*pixelsPerPoint*/) {
    TextPicture picture{texture_, {}};
    const auto stampAll = [&](Vec2 shift, Color4 color) {
        for (const PlacedGlyph& placed : glyphs) {
            const auto found = glyphs_.find(placed.character);
            if (found == glyphs_.end()) continue;

            const Glyph& glyph = found->second;
            const Size size = glyph.inPicture.size;
            // Positions count upwards but the offset downwards: at y 100, with offset 2 and height
            // 12, the top is at 98 and this bottom corner at 86.
            const Vec2 corner = placed.position + shift + Vec2(glyph.offset.x, -glyph.offset.y - size.height);
            picture.quads.push_back(Quad::covering({corner, size}, texture_->toTextureCoordinates(glyph.inPicture),
                                                   premultiplied(color.rgb(), color.a)));
        }
    };
    // All shadows come before all letters, so that no shadow falls on a neighbouring letter.
    if (style.shadowed) stampAll(style.shadowOffset, style.shadowColor);
    stampAll({}, style.color);
    return picture;
}

}  // namespace engine
