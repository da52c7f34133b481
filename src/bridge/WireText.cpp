/*
 * Converts between values and the separated texts of the bridge, without failing: what cannot be
 * read as a number becomes 0.
 */
#include "bridge/WireText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>

namespace wire {

std::string decimal(float value) {
    // Room enough for the largest float, which takes 39 digits before the point.
    std::array<char, 64> digits{};
    const auto written = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed, 6);
    return {digits.begin(), written.ptr};
}

std::string join(char separator, std::initializer_list<std::string_view> fields) {
    std::string text;
    for (const std::string_view field : fields) {
        text += field;
        text += separator;
    }
    // Drops the separator after the last field; an empty list has none to drop.
    if (!text.empty()) text.pop_back();
    return text;
}

std::vector<std::string> fields(std::string_view text, char separator) {
    std::vector<std::string> result(1);
    for (const char character : text) {
        if (character == separator) {
            result.emplace_back();
        } else {
            result.back() += character;
        }
    }
    return result;
}

// The copy supplies the closing zero that strtol() needs and a view may lack.
int leadingInt(std::string_view text) { return static_cast<int>(std::strtol(std::string(text).c_str(), nullptr, 10)); }

float leadingFloat(std::string_view text) {
    // Not strtod: a Java host sets the player's locale, whose decimal mark may be a comma.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    // from_chars() accepts neither leading white space nor a plus, and leaves `value` at 0 when it
    // fails.
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return static_cast<float>(value);
}

}  // namespace wire
