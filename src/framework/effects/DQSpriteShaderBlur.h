#pragma once

#include "framework/effects/DQSpriteShader.h"

/// Blurs a picture. A new picture brings back the default radius and sample count.
class DQSpriteShaderBlur : public DQSpriteShader {
public:
    static constexpr float kDefaultRadius = 5;
    static constexpr float kDefaultSamples = 3;

    static engine::Program* getShader();

    /// In pixels of the picture. Values not above 0 are ignored.
    void setBlurRadius(float radius);
    float getBlurRadius() const { return radius_; }
    /// How many samples the radius is divided into. Values not above 1 are ignored.
    void setBlurSampleNum(float samples);
    float getBlurSampleNum() const { return samples_; }

private:
    std::string getShaderName() const override;
    std::string getShaderFrag() const override;
    void onInitShaderEnded() override;
    void onDrawBindParameters(engine::Program& program) override;

    float radius_ = kDefaultRadius;
    float samples_ = kDefaultSamples;
};

/// The default blur, with its numbers compiled in. Its program's one uniform is "resolution", the size of a pixel in
/// texture coordinates.
class DQSpriteShaderBlurQuick : public DQSpriteShader {
public:
    static engine::Program* getShader();

private:
    std::string getShaderName() const override;
    std::string getShaderFrag() const override;
    void onDrawBindParameters(engine::Program& program) override;
};
