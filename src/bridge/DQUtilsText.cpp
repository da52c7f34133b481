/*
 * Edits strings and reads the small text formats for positions, colors and lists. The overloads
 * that take a C string copy it and pass the copy to the in-place version, so their text must not
 * be null. Numbers are read by the wire helpers, which turn unreadable text into 0, and lists are
 * appended to what the caller's vector already holds.
 */
#include <algorithm>

#include "bridge/DQUtils.h"
#include "bridge/WireText.h"

using namespace engine;

namespace {
constexpr size_t kNowhere = std::string_view::npos;
}

bool DQUtils::replace(std::string& text, std::string_view searched, std::string_view replacement) {
    // Only the first occurrence is replaced.
    const size_t at = text.find(searched);
    if (at == kNowhere) return false;
    text.replace(at, searched.size(), replacement);
    return true;
}

std::string DQUtils::replace(const char* text, std::string_view searched, std::string_view replacement) {
    std::string copy = text;
    replace(copy, searched, replacement);
    return copy;
}

bool DQUtils::replaceAll(std::string& text, std::string_view searched, std::string_view replacement) {
    // An empty text is found at every position, so the loop below would not end.
    if (searched.empty()) return true;

    // Searching from the start again would never end if each replacement brought a new occurrence.
    const bool rescan = replacement.find(searched) == kNowhere;
    for (size_t at = text.find(searched); at != kNowhere;) {
        text.replace(at, searched.size(), replacement);
        // Going back to 0 also catches matches that a replacement has just formed: removing "ab"
        // from "aabb" leaves "ab", then nothing.
        at = text.find(searched, rescan ? 0 : at + replacement.size());
    }
    return true;
}

std::string DQUtils::replaceAll(const char* text, std::string_view searched, std::string_view replacement) {
    std::string copy = text;
    replaceAll(copy, searched, replacement);
    return copy;
}

void DQUtils::stringAddInt(std::string& text, int value, int width) {
    std::string number = std::to_string(value);
    const int padding = width - static_cast<int>(number.size());
    // The sign counts towards the width and stays in front of the zeros: with width 3, 5 gives
    // "005" and -5 gives "-05". Longer numbers are kept whole.
    if (padding > 0) number.insert(value < 0 ? 1 : 0, padding, '0');
    text += number;
}

std::string DQUtils::stringAddInt(const char* prefix, int value, int width) {
    std::string text = prefix;
    stringAddInt(text, value, width);
    return text;
}

void DQUtils::split(std::string_view text, std::string_view separators, std::vector<std::string>& items) {
    for (size_t start = 0; start != kNowhere;) {
        const size_t end = text.find_first_of(separators, start);
        items.emplace_back(text.substr(start, end - start));
        // Skips a whole run of separators, so ",a,,b," gives "", "a" and "b": an empty item can
        // only come first.
        start = text.find_first_not_of(separators, end);
    }
}

void DQUtils::parsePositionCString(const char* text, float& x, float& y) { parsePositionString(text, x, y); }

void DQUtils::parsePositionString(std::string_view text, float& x, float& y) {
    const size_t comma = text.find(',');
    // Without a comma `x` and `y` keep the caller's values.
    if (comma == kNowhere) return;

    // The first and the last character are taken to be the braces.
    std::string_view first = text.substr(0, comma);
    std::string_view second = text.substr(comma + 1);
    if (!first.empty()) first.remove_prefix(1);
    if (!second.empty()) second.remove_suffix(1);
    x = wire::leadingFloat(first);
    y = wire::leadingFloat(second);
}

Color3 DQUtils::parseColorString(std::string_view text) {
    const std::vector<std::string> channels = wire::fields(text, '|');
    if (channels.size() < 3) return {0, 0, 0};

    // The cast wraps instead of clamping: 256 becomes 0 and -1 becomes 255.
    const auto byte = [&](int index) { return static_cast<std::uint8_t>(wire::leadingInt(channels[index])); };
    return {byte(0), byte(1), byte(2)};
}

void DQUtils::parseIntString(std::string_view text, std::vector<int>& values) {
    for (size_t start = 0; start < text.size();) {
        // An item is at least one character long, even if that is a comma.
        const size_t end = std::min(text.find(',', start + 1), text.size());
        values.push_back(wire::leadingInt(text.substr(start, end - start)));
        start = end + 1;
    }
}

std::vector<std::string> DQUtils::textsBeforeNull(std::initializer_list<const char*> texts) {
    return {texts.begin(), std::ranges::find(texts, nullptr)};
}
