#include "framework/effects/MaskEffects.h"

#include "framework/effects/HslFunctions.h"

namespace {

/// A fragment shader of `color`, an expression of the picture's colour t and the mask's m.
std::string maskEffect(const std::string& color) {
    return R"(
uniform sampler2D u_mask;

void main() {
    vec4 t = texture2D(u_texture, v_texCoord);
    vec4 m = texture2D(u_mask, v_texCoord);
    gl_FragColor = v_color * )" +
           color + ";\n}";
}

/// The same, of a hue, a saturation and a lightness picked from the picture's `own` and the `mask`'s.
std::string hslEffect(const std::string& picks) {
    return kHslFunctions + ("vec3 pick(vec3 own, vec3 mask) { return vec3(" + picks + "); }") +
           maskEffect("(m.a == 0.0 || t.a == 0.0 ? t : vec4(toRgb(pick(toHsl(t.rgb), toHsl(m.rgb))), t.a))");
}

}  // namespace

std::string DQSpriteShaderHue::getShaderFrag() const { return hslEffect("mask.x, own.y, own.z"); }

std::string DQSpriteShaderSaturation::getShaderFrag() const { return hslEffect("own.x, mask.y, own.z"); }

std::string DQSpriteShaderLuminosity::getShaderFrag() const { return hslEffect("own.x, own.y, mask.z"); }

std::string DQSpriteShaderColor::getShaderFrag() const { return hslEffect("mask.x, mask.y, own.z"); }

std::string DQSpriteShaderScreen::getShaderFrag() const {
    return maskEffect("vec4(1.0 - (1.0 - t.rgb) * (1.0 - m.rgb), t.a)");
}

std::string DQSpriteShaderMultiply::getShaderFrag() const { return maskEffect("t * m"); }

std::string DQSpriteShaderOverlay::getShaderFrag() const {
    return maskEffect("vec4(mix(2.0 * t * m, 1.0 - 2.0 * (1.0 - t) * (1.0 - m), step(0.5, t)).rgb, t.a)");
}
