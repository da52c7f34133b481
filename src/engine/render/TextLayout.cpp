#include "engine/render/TextLayout.h"

#include <utf8.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

#include "engine/render/Font.h"

namespace engine {
namespace {

using Text = std::u32string_view;
using Measure = std::function<float(char32_t)>;

/// A text must fit a box of exactly its own width, whatever the rounding.
constexpr float kWidthTolerance = 0.01f;
constexpr Text kNeverStartsALine = U"，。、！？：；）」』》…～ー,.!?:;)";
constexpr Text kNeverEndsALine = U"（「『《(";

/// Chinese and Japanese script and its punctuation. Korean has spaces between its words, and wraps at those.
bool isWrittenWithoutSpaces(char32_t character) {
    return (character >= 0x2E80 && character <= 0x30FF) || (character >= 0x3400 && character <= 0x9FFF) ||
           (character >= 0xFF00 && character <= 0xFF60);
}

bool mayBreakBetween(char32_t before, char32_t after) {
    if (kNeverStartsALine.find(after) != Text::npos || kNeverEndsALine.find(before) != Text::npos) return false;
    return before == U' ' || before == U'-' || isWrittenWithoutSpaces(before) || isWrittenWithoutSpaces(after);
}

/// How many characters of a paragraph go on its first line, with the spaces that follow them.
size_t lengthOfFirstLine(Text paragraph, float width, const Measure& measure) {
    size_t lastBreak = 0;
    float used = 0;
    for (size_t at = 0; at < paragraph.size(); ++at) {
        used += measure(paragraph[at]);
        if (at == 0 || paragraph[at] == U' ') continue;

        if (mayBreakBetween(paragraph[at - 1], paragraph[at])) lastBreak = at;
        if (used > width + kWidthTolerance) return lastBreak > 0 ? lastBreak : at;
    }
    return paragraph.size();
}

void addParagraph(std::vector<Text>& lines, Text paragraph, float width, const Measure& measure) {
    while (width > 0) {
        const size_t length = lengthOfFirstLine(paragraph, width, measure);
        if (length == paragraph.size()) break;

        const Text line = paragraph.substr(0, length);
        lines.push_back(line.substr(0, line.find_last_not_of(U' ') + 1));
        paragraph.remove_prefix(length);
    }
    lines.push_back(paragraph);
}

std::vector<Text> breakIntoLines(Text text, float width, const Measure& measure) {
    std::vector<Text> lines;
    for (size_t start = 0; !text.empty() && start <= text.size();) {
        const size_t end = std::min(text.find(U'\n', start), text.size());
        addParagraph(lines, text.substr(start, end - start), width, measure);
        start = end + 1;
    }
    return lines;
}

/// The share of the spare room that comes before the text: both alignments count start, middle, end.
template <class Alignment>
float shareBefore(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

std::u32string decodeUtf8(const std::string& text) {
    // The space keeps a text that ends in mid-character from being refused outright.
    std::u32string characters = utf8::utf8to32(utf8::replace_invalid(text + ' '));
    characters.pop_back();
    return characters;
}

TextLayout TextLayout::of(const std::string& text, Font& font, float fontSize, Size box, TextHAlignment horizontal,
                          TextVAlignment vertical) {
    const Measure measure = [&](char32_t character) {
        return character < U' ' ? 0 : font.getAdvance(character, fontSize);
    };
    const std::u32string characters = decodeUtf8(text);
    const std::vector<Text> lines = breakIntoLines(characters, box.width, measure);

    std::vector<float> widths;
    float widest = 0;
    for (Text line : lines) {
        float& width = widths.emplace_back();
        for (char32_t character : line) width += measure(character);
        widest = std::max(widest, width);
    }
    const float lineHeight = font.getLineHeight(fontSize);
    const float textHeight = lineHeight * static_cast<float>(lines.size());

    TextLayout layout;
    layout.size = {box.width > 0 ? box.width : std::ceil(widest), box.height > 0 ? box.height : textHeight};
    Vec2 pen(0, layout.size.height - (layout.size.height - textHeight) * shareBefore(vertical));
    for (size_t row = 0; row < lines.size(); ++row, pen.y -= lineHeight) {
        pen.x = (layout.size.width - widths[row]) * shareBefore(horizontal);
        for (char32_t character : lines[row]) {
            if (character > U' ') layout.glyphs.push_back({character, pen});
            pen.x += measure(character);
        }
    }
    return layout;
}

}  // namespace engine
