#pragma once

#include "framework/effects/DQSpriteShader.h"

// The effects that combine a sprite's picture with its mask. The first four leave the picture alone wherever either is
// transparent.

/// Takes the mask's hue.
class DQSpriteShaderHue : public DQSpriteShader {
    std::string getShaderName() const override { return "hue"; }
    std::string getShaderFrag() const override;
};

/// Takes the mask's saturation.
class DQSpriteShaderSaturation : public DQSpriteShader {
    std::string getShaderName() const override { return "saturation"; }
    std::string getShaderFrag() const override;
};

/// Takes the mask's lightness.
class DQSpriteShaderLuminosity : public DQSpriteShader {
    std::string getShaderName() const override { return "luminosity"; }
    std::string getShaderFrag() const override;
};

/// Takes the mask's hue and saturation.
class DQSpriteShaderColor : public DQSpriteShader {
    std::string getShaderName() const override { return "color"; }
    std::string getShaderFrag() const override;
};

/// Is lightened by the mask.
class DQSpriteShaderScreen : public DQSpriteShader {
    std::string getShaderName() const override { return "screen"; }
    std::string getShaderFrag() const override;
};

/// Is darkened and faded by the mask.
class DQSpriteShaderMultiply : public DQSpriteShader {
    std::string getShaderName() const override { return "multiply"; }
    std::string getShaderFrag() const override;
};

/// Is multiplied by the mask where it is dark, and screened where it is light.
class DQSpriteShaderOverlay : public DQSpriteShader {
    std::string getShaderName() const override { return "overlay"; }
    std::string getShaderFrag() const override;
};
