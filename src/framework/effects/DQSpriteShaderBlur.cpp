/*
 * Supplies two forms of one weighted blur: one reads radius and sample count from uniforms, the
 * other has them as constants. Both share the shader body in blurWith and differ in the
 * declarations put before it, so they need separate names in the program cache.
 */
#include "framework/effects/DQSpriteShaderBlur.h"

#include "engine/render/Program.h"

using namespace engine;

namespace {

constexpr const char* kBlurName = "blur";
constexpr const char* kQuickBlurName = "blurQuick";

std::string blurWith(const char* parameters) {
    // With radius 5 and 3 samples the step is 5/3, and across runs from 1 to 5, giving offsets of
    // about -3.3, -1.7, 0, 1.7 and 3.3. The weights along that axis are 1.7, 3.3, 5, 3.3 and 1.7,
    // so the middle counts most. Steps 0 and 6 would weigh nothing and are left out.
    return std::string(parameters) + R"(
uniform vec2 resolution;

void main() {
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    for (float across = 1.0; across < 2.0 * sampleNum; across += 1.0) {
        for (float up = 1.0; up < 2.0 * sampleNum; up += 1.0) {
            vec2 offset = vec2(across, up) * sampleStep - blurRadius;
            float weight = (blurRadius - abs(offset.x)) * (blurRadius - abs(offset.y));
            sum += weight * texture2D(u_texture, v_texCoord + offset * resolution);
            weights += weight;
        }
    }
    gl_FragColor = v_color * sum / weights;
})";
}

std::string blurSource() { return blurWith("uniform float blurRadius, sampleNum, sampleStep;"); }

std::string quickBlurSource() {
    // These repeat kDefaultRadius and kDefaultSamples, so a change to either default has to be
    // made here as well.
    return blurWith("const float blurRadius = 5.0, sampleNum = 3.0, sampleStep = 5.0 / 3.0;");
}

void setPixelSize(Program& program, const Texture& texture) {
    const Size size = texture.getContentSize();
    // Turns pixel offsets into texture coordinates: a picture of 200 by 100 gives 0.005 and 0.01.
    program.setUniform("resolution", Vec2{1 / size.width, 1 / size.height});
}

}  // namespace

Program* DQSpriteShaderBlur::getShader() { return addShader(kBlurName, blurSource()); }
std::string DQSpriteShaderBlur::getShaderName() const { return kBlurName; }
std::string DQSpriteShaderBlur::getShaderFrag() const { return blurSource(); }

void DQSpriteShaderBlur::setBlurRadius(float radius) {
    if (radius > 0) radius_ = radius;
}

void DQSpriteShaderBlur::setBlurSampleNum(float samples) {
    if (samples > 1) samples_ = samples;
}

void DQSpriteShaderBlur::onInitShaderEnded() {
    // This runs on every attachment, so a custom radius or sample count must be set after the
    // picture.
    radius_ = kDefaultRadius;
    samples_ = kDefaultSamples;
}

void DQSpriteShaderBlur::onDrawBindParameters(Program& program) {
    setPixelSize(program, *getTexture());
    program.setUniform("blurRadius", radius_);
    program.setUniform("sampleNum", samples_);
    program.setUniform("sampleStep", radius_ / samples_);
}

Program* DQSpriteShaderBlurQuick::getShader() { return addShader(kQuickBlurName, quickBlurSource()); }
std::string DQSpriteShaderBlurQuick::getShaderName() const { return kQuickBlurName; }
std::string DQSpriteShaderBlurQuick::getShaderFrag() const { return quickBlurSource(); }

void DQSpriteShaderBlurQuick::onDrawBindParameters(Program& program) { setPixelSize(program, *getTexture()); }
