/*
 * Recolours each pixel in HSL space, keeping the dye's hue and the pixel's alpha. Saturation and
 * lightness are products: a dye saturation of 0.8, a pixel's 0.5 and a scale of 1 give 0.4.
 */
#include "framework/effects/DQSpriteShaderColorHSL.h"

#include "engine/render/Program.h"
#include "framework/effects/HslFunctions.h"

std::string DQSpriteShaderColorHSL::getShaderFrag() const {
    return std::string(kHslFunctions) + R"(
uniform float s_scale;
uniform float l_scale;
uniform vec3 c_mask;

void main() {
    vec4 t = texture2D(u_texture, v_texCoord);
    vec3 own = toHsl(t.rgb);
    gl_FragColor = v_color * vec4(toRgb(toHsl(c_mask) * vec3(1.0, own.y * s_scale, own.z * l_scale)), t.a);
})";
}

void DQSpriteShaderColorHSL::onDrawBindParameters(engine::Program& program) {
    program.setUniform("s_scale", saturationScale_);
    program.setUniform("l_scale", luminosityScale_);
    program.setUniform("c_mask", dye_.r, dye_.g, dye_.b);
}
