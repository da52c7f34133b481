#pragma once

#include "framework/effects/DQSpriteShader.h"

/// Dyes a picture: it takes a colour's hue, and its saturation and lightness are multiplied by that colour's.
class DQSpriteShaderColorHSL : public DQSpriteShader {
public:
    /// Black until it is set.
    void setMaskColor(engine::Color3 color) { dye_ = engine::toFloats(engine::withAlpha(color)); }
    void setSaturationScale(float scale) { saturationScale_ = scale; }
    void setLuminosityScale(float scale) { luminosityScale_ = scale; }

private:
    std::string getShaderName() const override { return "colorhsl"; }
    std::string getShaderFrag() const override;
    void onDrawBindParameters(engine::Program& program) override;

    engine::Color4F dye_;
    float saturationScale_ = 1;
    float luminosityScale_ = 1;
};
