/*
 * Holds colours as bytes or floats, with comparisons and conversions that also work in constant
 * expressions. A default colour is zero in every component, alpha included, so it is fully
 * transparent where there is an alpha.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color3 {
    std::uint8_t r = 0, g = 0, b = 0;

    constexpr bool operator==(const Color3&) const = default;
};

struct Color4 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color3 rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Color4&) const = default;
};

/// Components from 0 to 1.
struct Color4F {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr bool operator==(const Color4F&) const = default;
};

inline constexpr std::uint8_t kOpaque = 255;
inline constexpr Color3 kWhite{255, 255, 255};
inline constexpr Color3 kBlack{0, 0, 0};
inline constexpr Color3 kGray{166, 166, 166};

constexpr Color4 withAlpha(Color3 color, std::uint8_t alpha = kOpaque) { return {color.r, color.g, color.b, alpha}; }

// Dividing by 255 makes a full byte exactly 1; 51 becomes 0.2.
constexpr Color4F toFloats(Color4 color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

}  // namespace engine
