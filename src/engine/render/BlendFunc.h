#pragma once

#include <cstdint>

namespace engine {

/// What a colour is multiplied by before blending. The values are GL's, which is also how layout files store them.
enum class BlendFactor : uint16_t {
    Zero = 0,
    One = 1,
    SrcColor = 768,
    OneMinusSrcColor = 769,
    SrcAlpha = 770,
    OneMinusSrcAlpha = 771,
    DstAlpha = 772,
    OneMinusDstAlpha = 773,
    DstColor = 774,
    OneMinusDstColor = 775,
    SrcAlphaSaturate = 776,
};

/// How the weighted colours are combined: source + target, source - target, or target - source.
enum class BlendEquation { Add, Subtract, ReverseSubtract };

/// The weights of what is drawn (`src`) and of what is already there (`dst`). They apply to alpha as well.
struct BlendFunc {
    BlendFactor src = BlendFactor::One;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;

    bool operator==(const BlendFunc&) const = default;
};

/// Ordinary drawing. Every texture holds colours multiplied by alpha, so this is the default everywhere.
inline constexpr BlendFunc kBlendPremultiplied{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
/// Overwrites the target, alpha included.
inline constexpr BlendFunc kBlendReplace{BlendFactor::One, BlendFactor::Zero};
/// Wipes the target where the picture is opaque.
inline constexpr BlendFunc kBlendErase{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha};
/// Keeps the target only where the picture is opaque.
inline constexpr BlendFunc kBlendMask{BlendFactor::Zero, BlendFactor::SrcAlpha};

}  // namespace engine
