#pragma once

#include <string>
#include <vector>

#include "engine/render/TextTypes.h"

namespace engine {

class Font;

/// Where each visible character of a text goes, in a box whose lower left corner is the origin.
///
/// Lines end at line feeds. In a box of a fixed width they also wrap: at spaces, after hyphens, between Chinese and
/// Japanese characters, and anywhere in a word that is too long for a line of its own.
struct TextLayout {
    /// A side of `box` that is 0 follows the text. Bytes that are not UTF-8 become replacement characters.
    static TextLayout of(const std::string& text, Font& font, float fontSize, Size box, TextHAlignment horizontal,
                         TextVAlignment vertical);

    Size size;
    std::vector<PlacedGlyph> glyphs;
};

/// The characters of a UTF-8 text, with a replacement character for each run of bad bytes.
std::u32string decodeUtf8(const std::string& text);

}  // namespace engine
