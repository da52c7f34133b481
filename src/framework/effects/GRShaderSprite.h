#pragma once

#include "framework/DQSprite.h"

/// Shifts a picture's hue, saturation and lightness. It is made for baking: it draws its picture upside down, which a
/// render texture turns upright again, and all such sprites share the three values that were set last.
class GRShaderSprite : public DQSprite {
public:
    /// The creators answer null when the picture cannot be loaded.
    static GRShaderSprite* create(const std::string& file, bool premultiply = true);
    static GRShaderSprite* createWithTexture(engine::Texture* texture);

    /// A plain sprite of the recoloured picture.
    static DQSprite* create(const std::string& file, float hue, float saturation, float luminosity);
    /// The same from a sprite's texture, at that sprite's size and scale.
    static DQSprite* create(DQSprite* source, float hue, float saturation, float luminosity);

    /// The class's one program. Only the first call looks at its arguments.
    static engine::Program* addShader(const std::string& name, const std::string& fragmentSource);

    /// In degrees, from -180 to 180.
    void setHue(float hue);
    float getHue() const { return hue_; }
    /// In percent, from -100 to 100.
    void setSaturation(float saturation);
    float getSaturation() const { return saturation_; }
    void setLuminosity(float luminosity);
    float getLuminosity() const { return luminosity_; }

    /// Every change of picture ends here, and sets the three values back to 0.
    bool initWithTexture(engine::Texture* texture) override;
    using DQSprite::initWithTexture;

private:
    void initGLProgram();
    DQSprite* bake(engine::Size size, float hue, float saturation, float luminosity);

    float hue_ = 0;
    float saturation_ = 0;
    float luminosity_ = 0;
};
