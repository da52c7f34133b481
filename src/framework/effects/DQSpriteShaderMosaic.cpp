/*
 * Averages a square of texels for each pixel, starting from a point found by stepping back to the
 * edge of the pixel's window cell.
 */
#include "framework/effects/DQSpriteShaderMosaic.h"

#include "engine/render/Program.h"

using namespace engine;

namespace {

constexpr const char* kName = "mosaic";
constexpr const char* kSource = R"(
uniform vec2 resolution;
uniform float mosaic;

void main() {
    vec2 inCell = mod(gl_FragCoord.xy, mosaic);
    vec4 sum = vec4(0.0);
    for (float i = 0.0; i < mosaic; i += 1.0) {
        for (float j = 0.0; j < mosaic; j += 1.0) {
            sum += texture2D(u_texture, v_texCoord - (inCell + vec2(i, j)) / resolution);
        }
    }
    gl_FragColor = sum / (mosaic * mosaic);
})";

}  // namespace

Program* DQSpriteShaderMosaic::getShader() { return addShader(kName, kSource); }
std::string DQSpriteShaderMosaic::getShaderName() const { return kName; }
std::string DQSpriteShaderMosaic::getShaderFrag() const { return kSource; }

void DQSpriteShaderMosaic::setMosaic(float cell) {
    // A cell of 0 would leave the shader dividing by zero.
    if (cell > 0) cell_ = cell;
}

void DQSpriteShaderMosaic::onDrawBindParameters(Program& program) {
    program.setUniform("resolution", Vec2{getTexture()->getWidth(), getTexture()->getHeight()});
    program.setUniform("mosaic", cell_);
}
