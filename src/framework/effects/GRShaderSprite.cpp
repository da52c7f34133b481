/*
 * Shifts the hue, saturation and lightness of a picture in a fragment shader and bakes the result
 * into a plain sprite. The baking creators load the picture into a working sprite, whose
 * initialisation attaches the shared program and zeroes its three uniforms; bake then sets the
 * wanted values and draws the sprite into a render texture. The uniforms belong to the program, so
 * another sprite's setter or initialisation overwrites them.
 */
#include "framework/effects/GRShaderSprite.h"

#include "engine/render/Program.h"
#include "engine/scene/RenderTexture.h"
#include "framework/effects/DQSpriteShader.h"
#include "framework/effects/HslFunctions.h"

using namespace engine;

namespace {

// Lightness moves each channel towards white or black by a share of the distance left: on an
// opaque pixel 0.4 becomes 0.4 + 0.6 * 0.5 = 0.7 at 50, and 0.4 - 0.4 * 0.5 = 0.2 at -50. Hue
// wraps through fract, so 0.9 shifted by 72 degrees gives 0.1.
constexpr const char* kRecolor = R"(
uniform float uHue;
uniform float uSaturation;
uniform float uLuminosity;

void main() {
    vec4 t = texture2D(u_texture, vec2(v_texCoord.x, 1.0 - v_texCoord.y));
    if (t.a == 0.0) discard;

    float light = uLuminosity * 0.01 * t.a;
    vec3 hsl = toHsl(t.rgb + (light < 0.0 ? t.rgb : 1.0 - t.rgb) * light);
    hsl.x = fract(hsl.x + uHue / 360.0);
    hsl.y = clamp(hsl.y * (100.0 + uSaturation) / 100.0, 0.0, 1.0);
    gl_FragColor = clamp(vec4(toRgb(hsl), t.a), 0.0, 1.0);
})";

// The HSL functions come first because GLSL needs a function declared before its use.
Program* recoloring() { return GRShaderSprite::addShader("GRShaderSprite", std::string(kHslFunctions) + kRecolor); }

void share(const char* uniform, float value) {
    if (Program* program = recoloring()) program->setUniform(uniform, value);
}

}  // namespace

GRShaderSprite* GRShaderSprite::create(const std::string& file, bool premultiply) {
    auto* sprite = make<GRShaderSprite>();
    return sprite->initWithFile(file, premultiply) ? sprite : nullptr;
}

GRShaderSprite* GRShaderSprite::createWithTexture(Texture* texture) {
    auto* sprite = make<GRShaderSprite>();
    return texture && sprite->initWithTexture(texture) ? sprite : nullptr;
}

DQSprite* GRShaderSprite::create(const std::string& file, float hue, float saturation, float luminosity) {
    GRShaderSprite* sprite = create(file);
    return sprite ? sprite->bake(sprite->getContentSize(), hue, saturation, luminosity) : nullptr;
}

DQSprite* GRShaderSprite::create(DQSprite* source, float hue, float saturation, float luminosity) {
    GRShaderSprite* sprite = source ? createWithTexture(source->getTexture()) : nullptr;
    DQSprite* baked = sprite ? sprite->bake(source->getContentSize(), hue, saturation, luminosity) : nullptr;
    // The bake is made at the unscaled size, so the scale has to be carried over.
    if (baked) baked->setScale(source->getScaleX(), source->getScaleY());
    return baked;
}

Program* GRShaderSprite::addShader(const std::string& name, const std::string& fragmentSource) {
    // A null result is kept like any other, so a failed build is not tried again.
    static Program* const program = DQSpriteShader::addShader(name, fragmentSource);
    return program;
}

void GRShaderSprite::setHue(float hue) { share("uHue", hue_ = hue); }
void GRShaderSprite::setSaturation(float saturation) { share("uSaturation", saturation_ = saturation); }
void GRShaderSprite::setLuminosity(float luminosity) { share("uLuminosity", luminosity_ = luminosity); }

bool GRShaderSprite::initWithTexture(Texture* texture) {
    if (!DQSprite::initWithTexture(texture)) return false;
    initGLProgram();
    return true;
}

void GRShaderSprite::initGLProgram() {
    setProgram(recoloring());
    setHue(0);
    setSaturation(0);
    setLuminosity(0);
}

DQSprite* GRShaderSprite::bake(Size size, float hue, float saturation, float luminosity) {
    // The casts cut off fractions: a width of 100.7 bakes at 100.
    auto* oven = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!oven) return nullptr;
    setBlendFunc(kBlendReplace);
    setIgnoresAnchor(true);
    setHue(hue);
    setSaturation(saturation);
    setLuminosity(luminosity);

    oven->drawNode(this);
    return DQSprite::createWithTexture(oven->getTexture());
}
