/*
 * Formats in two passes: the first measures the text, the second writes it into a string of that
 * length.
 */
#include "engine/core/Text.h"

#include <cstdio>

namespace engine {

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

std::string formatList(const char* pattern, va_list arguments) {
    if (!pattern) return {};

    va_list forMeasuring;
    // A pass uses up its argument list, so measuring takes a copy and leaves the original for
    // writing.
    va_copy(forMeasuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, forMeasuring);
    va_end(forMeasuring);
    if (length <= 0) return {};

    std::string text(static_cast<std::size_t>(length), '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

}  // namespace engine
