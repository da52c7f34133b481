#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/RenderTexture.h"
#include "framework/paint/DQPenSprite.h"

/// Paints by stamping a small picture at even distances along lines and curves, into whichever render texture is
/// open. As a node it shows nothing.
///
/// The renderer copies what is drawn, so one sprite serves for every stamp and stamping allocates nothing.
class DQPen : public engine::Node {
public:
    using Vec2 = engine::Vec2;

    /// Null when the picture cannot be loaded.
    static DQPen* create(const std::string& file);
    using Node::init;
    bool init(const std::string& file);
    /// A single pen of the same picture, size, colour, opacity, angle, blend function and step.
    virtual DQPen* clone() const;

    virtual bool isDoublePen() const { return false; }
    const std::string& getPenImageFileName() const { return fileName_; }

    // ---- Drawing ----
    // Each call starts a line of its own, except within a continuous line, where it goes on from the last stamp.

    virtual void drawLine(Vec2 from, Vec2 to);
    virtual void drawBezier(Vec2 start, Vec2 firstControl, Vec2 secondControl, Vec2 end);
    virtual void drawQuadraticBezier(Vec2 start, Vec2 control, Vec2 end);
    /// A curve through the points, closed when the last is the first. Smoothness 0 suits each corner's sharpness.
    virtual void drawSmoothLine(const std::vector<Vec2>& points, float smoothness);

    virtual void beginDrawContinuousLine();
    virtual void endDrawContinuousLine();
    bool isDrawContinuousLine() const { return continuous_; }
    /// A texture that the pen opens by itself for each piece of a continuous line. May be null.
    void setDrawContinuousLineRender(engine::RenderTexture* render) { lineRender_ = render; }

    /// What is drawn inside one pair of these is one line. The first pair also opens that texture.
    void beginDraw();
    void endDraw();
    void beginDrawStep();
    void endDrawStep() { --drawDepth_; }
    /// Called when a pass has been rendered, after which its stamps count from the start again.
    virtual void resetBatchIndex() { batchIndex_ = -1; }
    /// The number of the pass's latest stamp, from 0; -1 before the first.
    int getBatchIndex() const { return batchIndex_; }

    // ---- The stamp ----

    /// Points between stamps. Values below 1 are ignored.
    virtual void setDrawStep(int step);
    int getDrawStep() const { return drawStep_; }

    virtual void setPenSize(float scale);
    virtual float getPenSize() const { return stamp_->getScale(); }
    void setRandomPenSize(float smallest, float largest);
    /// The stamp's longer side, in points.
    int getPenTextureSize() const;

    void setPenOpacity(std::uint8_t opacity) { stamp_->setOpacity(opacity); }
    std::uint8_t getPenOpacity() const { return stamp_->getOpacity(); }
    void setPenBlendMode(const engine::BlendFunc& blend) { stamp_->setBlendFunc(blend); }
    const engine::BlendFunc& getPenBlendMode() const { return stamp_->getBlendFunc(); }
    void setPenEraserMode(bool erases) { setPenBlendMode(erases ? engine::kBlendErase : engine::kBlendPremultiplied); }
    void setAntiAliasTexParameters() { stamp_->getTexture()->setSmooth(true); }

    void setPenRotate(float degrees) { stamp_->setRotation(degrees); }
    float getPenRotation() const { return stamp_->getRotation(); }
    /// Turns each stamp along the stroke.
    void setPenAutoRotate(bool rotates) { autoRotates_ = rotates; }
    bool isPenAutoRotate() const { return autoRotates_; }
    /// Turns each stamp by up to `degrees` either way. It overrules the above.
    void setRandomPenRotate(bool rotates, int degrees);

    // ---- Colour ----

    void setPenColor(engine::Color3 color) { stamp_->setColor(color); }
    engine::Color3 getPenColor() const { return stamp_->getColor(); }
    void setPenColorArray(const std::vector<engine::Color3>& colors) { colors_ = colors; }
    /// One of the list, or any colour when there is none.
    engine::Color3 getPenRandomColor() const;
    /// Takes a random colour, or with smooth colours a random place in their round.
    virtual void randomPenColor();

    void setRandomPenColorEveryPoint(bool random) { randomColors_ = random; }
    bool isRandomPenColorEveryPoint() const { return randomColors_; }

    /// Has the stamps go round the list, from each colour to the next in `steps`.
    void setSmoothPenColorEveryPoint(bool smooth, int steps);
    bool isSmoothPenColorEveryPoint() const { return smoothColors_; }
    void randomSmoothPenColor();
    /// Moves one step on. White when the list is empty.
    engine::Color3 getNextSmoothPenColor();
    /// Goes to a place in the round; a step beyond the pair carries into the index.
    void setSmoothPenColor(std::int64_t index, std::int64_t step);

    /// So that a stroke can be drawn again in the same colours.
    virtual void backupPenColor() { backup_ = {getPenColor(), round_}; }
    virtual void restorePenColor();

private:
    /// A place in the round of smooth colours.
    struct Round {
        int index = 0;
        int step = 0;
    };
    struct ColorState {
        engine::Color3 color = engine::kWhite;
        Round round;
    };

    void stampTowards(Vec2 lineStart, Vec2 target);
    void stamp(Vec2 position, Vec2 heading);
    bool drawsIntoLineRender() const { return continuous_ && lineRender_; }
    engine::Color3 smoothColor() const;

    std::string fileName_;
    engine::Ref<DQPenSprite> stamp_;
    engine::Ref<engine::RenderTexture> lineRender_;
    std::optional<Vec2> lastStamp_;  ///< None at the start of a line.
    int batchIndex_ = -1;
    int drawDepth_ = 0;
    int drawStep_ = 1;
    bool continuous_ = false;

    bool autoRotates_ = false;
    bool awaitsHeading_ = false;  ///< The line's first stamp is held back until its direction is known.
    bool rotatesAtRandom_ = false;
    int randomDegrees_ = 0;
    float smallest_ = 1;
    float largest_ = 1;

    std::vector<engine::Color3> colors_;
    bool randomColors_ = false;
    bool smoothColors_ = false;
    int smoothSteps_ = 1;
    Round round_;
    ColorState backup_;
};
