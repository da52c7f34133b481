/*
 * Finds a locale's language by its position in a code table, and keeps the device's language in
 * one variable for the process.
 */
#include "engine/platform/Language.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace engine {
namespace {

/// In the order of `Language`.
constexpr std::array kCodes{"en", "zh", "fr", "it", "de", "es", "nl", "ru", "ko", "ja", "hu", "pt", "ar"};

Language current = Language::English;

}  // namespace

Language languageFromCode(std::string_view code) {
    // "pt-BR" is cut to "pt", found at index 11: Portuguese. Without a separator the whole code is
    // kept.
    std::string letters(code.substr(0, code.find_first_of("_-.@")));
    // A negative char would be undefined input for tolower.
    for (char& letter : letters) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const auto found = std::find(kCodes.begin(), kCodes.end(), letters);
    return found == kCodes.end() ? Language::English : static_cast<Language>(found - kCodes.begin());
}

Language deviceLanguage() { return current; }

void setDeviceLanguage(Language language) { current = language; }

}  // namespace engine
