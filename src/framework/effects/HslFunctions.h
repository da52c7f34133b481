#pragma once

/// GLSL for going between RGB and (hue, saturation, lightness), all from 0 to 1.
inline constexpr const char* kHslFunctions = R"(
vec3 toHsl(vec3 c) {
    float high = max(c.r, max(c.g, c.b));
    float low = min(c.r, min(c.g, c.b));
    float spread = high - low;
    float lightness = (high + low) / 2.0;
    if (spread == 0.0) return vec3(0.0, 0.0, lightness);

    float sixths = high == c.r ? (c.g - c.b) / spread
                 : high == c.g ? (c.b - c.r) / spread + 2.0
                               : (c.r - c.g) / spread + 4.0;
    return vec3(fract(sixths / 6.0), spread / (1.0 - abs(2.0 * lightness - 1.0)), lightness);
}

vec3 toRgb(vec3 hsl) {
    vec3 pure = clamp(abs(mod(hsl.x * 6.0 + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0);
    return hsl.z + (pure - 0.5) * hsl.y * (1.0 - abs(2.0 * hsl.z - 1.0));
}
)";
