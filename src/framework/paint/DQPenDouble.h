#pragma once

#include "framework/paint/DQPen.h"

/// An outer pen with an inner one that draws the same strokes into a texture of its own, so that the canvas can lay
/// the whole inner stroke over the outer: a line with a glow or a border.
class DQPenDouble : public DQPen {
public:
    /// The opacity is the outer pen's. Null when either picture cannot be loaded.
    static DQPenDouble* create(const std::string& outerFile, std::uint8_t opacity, const std::string& innerFile);
    using DQPen::init;
    bool init(const std::string& outerFile, std::uint8_t opacity, const std::string& innerFile);

    /// The textures of a continuous line. Either may be null.
    void setPenRender(engine::RenderTexture* outer, engine::RenderTexture* inner);

    bool isDoublePen() const override { return true; }
    void drawLine(Vec2 from, Vec2 to) override;
    void drawBezier(Vec2 start, Vec2 firstControl, Vec2 secondControl, Vec2 end) override;
    void drawQuadraticBezier(Vec2 start, Vec2 control, Vec2 end) override;
    void beginDrawContinuousLine() override;
    void endDrawContinuousLine() override;
    void resetBatchIndex() override;
    void setDrawStep(int step) override;
    void setPenSize(float scale) override;

private:
    DQPen* inner_ = nullptr;
};
