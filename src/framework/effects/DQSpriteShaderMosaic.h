#pragma once

#include "framework/effects/DQSpriteShader.h"

/// Coarsens a picture in cells that follow the window's pixels. It takes no tint and does not fade. A new picture
/// brings back the default cell size.
class DQSpriteShaderMosaic : public DQSpriteShader {
public:
    static constexpr float kDefaultCell = 12;

    static engine::Program* getShader();

    /// The side of a cell in pixels. Values not above 0 are ignored.
    void setMosaic(float cell);
    float getMosaic() const { return cell_; }

private:
    std::string getShaderName() const override;
    std::string getShaderFrag() const override;
    void onInitShaderEnded() override { cell_ = kDefaultCell; }
    void onDrawBindParameters(engine::Program& program) override;

    float cell_ = kDefaultCell;
};
