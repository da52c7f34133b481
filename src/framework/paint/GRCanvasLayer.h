#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/DQLayer.h"
#include "framework/paint/CanvasInfo.h"

namespace engine {
class RenderTexture;
}
class DQCanvas;
class DQSprite;

/// What a stroke does to paint that is already there.
enum class DrawnStyle : int { Cover = 0, Replace = 1 };

/// Lets a finger reveal a picture, or wipe it away, and measures how much of it has been gone over.
///
/// The picture is the mask sprite's. Paint lands in named targets: render textures laid over nodes of the scene. A
/// hidden canvas records the stroke in progress; a preview shows the mask through it until the stroke is committed.
///
///     auto* paint = GRCanvasLayer::create(lipstick);
///     lipstick->getParent()->addChild(paint);
///     paint->createShowRenderTexture("lip", lipstick);
///     paint->createCheckDividedRect(lipstick, "lip", 30, false, 1);
///     // From a tool's touch callbacks: doDrawnBegin, doDrawnMoving, doDrawnEnded.
///
/// The layer lies at (0, 0) in the mask's parent. The mask is a picture file of the layer's size, anchored at its
/// middle, neither scaled nor turned; scale a parent instead.
class GRCanvasLayer : public DQLayer {
public:
    struct Target {
        std::string name;
        engine::Ref<engine::RenderTexture> texture;
    };

    /// Over the mask's bounding box. Null without a mask, and logged when the box is larger than a texture can be.
    static GRCanvasLayer* create(DQSprite* mask);
    static GRCanvasLayer* create(const engine::Rect& area);

    using DQLayer::init;
    bool init(const engine::Rect& area);
    /// Takes its targets and markers out of the scene.
    ~GRCanvasLayer() override;

    /// The mask is not kept alive. Painting leaves it hidden.
    void setDrawnSprite(DQSprite* mask) { mask_ = mask; }

    // ---- Targets ----
    // An operation on a name that was never registered does nothing.

    /// Registers a transparent target, and adds it to the node's parent just above the node.
    void createShowRenderTexture(const std::string& name, engine::Node* node);
    engine::RenderTexture* getRenderTextureByName(const std::string& name) const;
    /// In order of registration.
    const std::vector<Target>& getTargets() const { return targets_; }
    /// Paints the whole mask at once.
    void drawnSpriteAllThingToRender(const std::string& name, bool clearFirst);
    void clearAllThingWithRender(const std::string& name);

    // ---- The brush ----

    /// True (the default) paints, false erases.
    void setCanvasBlendFuncState(bool paints);
    void setDrawnStyle(DrawnStyle style);
    /// A file that does not exist changes nothing.
    void changePen(const std::string& file);
    /// Multiplies the brush's size.
    void setPenSize(float factor);

    // ---- A stroke ----

    /// Paint lands `offset` away from the finger, in the mask's points. Nothing shows until the finger moves.
    void doDrawnBegin(const engine::Touch* touch, const std::string& name, engine::Vec2 offset);
    void doDrawnMoving(const engine::Touch* touch);
    /// Without `commit` the stroke stays on show, but not in the target, until the next one.
    void doDrawnEnded(const engine::Touch* touch, bool commit);

    // ---- Coverage ----
    // A check sees only the latest stroke and crosses off the cells under it, so a stroke that is never checked does
    // not count. Both checks share one throttle, and a refused check answers false or 0. So does one without a grid.

    /// 50 x 50 by default.
    void setCheckDividedRectSize(float width, float height) { cellSize_ = {width, height}; }
    /// Lays a grid over the cells where the sprite's picture file has more alpha than `threshold`. A `heightFactor`
    /// below 1 keeps to the picture's upper rows.
    void createCheckDividedRect(DQSprite* sprite, const std::string& name, int threshold, bool showMarkers,
                                float heightFactor);
    /// Crosses off every cell.
    void clearAllCanvasInfoDividedRects(const std::string& name);
    /// Made when there is none of that name.
    CanvasInfo* getCanvasInfo(const std::string& name);

    /// Whether that share of the cells is covered; at most once a second. It gives up at the first uncovered cell too
    /// many, leaving the later ones unchecked.
    bool isDrawnFinished(const std::string& name, float ratio);
    /// The same test at once, over every cell and beside the throttle: for the end of a stroke, which the throttled
    /// checks of its drag may have missed, and which the next stroke would forget.
    bool isDrawnFinishedNow(const std::string& name, float ratio);
    /// The covered share from 0 to 1; at most twice a second unless forced.
    float getDrawnFinishedPercent(const std::string& name, bool force);

    /// Marks a point of the node's picture, counted from its top left, for debugging.
    void createCheckPointWithCanvas(engine::Node* node, engine::Vec2 point);
    void removeAllCheckPoint();

private:
    DQCanvas* addStrokeCanvas();
    engine::RenderTexture* makeTexture() const;
    engine::Vec2 maskMiddle() const;
    void drawAligned(engine::RenderTexture* texture, engine::Node* node) const;
    std::vector<DQCanvas*> strokeCanvases() const;

    engine::Vec2 samplePointOf(const engine::Rect& cell) const;
    int crossOffCoveredCells(CanvasInfo& grid, float allowance) const;
    /// Whether no more than the allowance of `ratio` is left uncovered; `inFull` looks at every cell.
    bool crossOffUntilFinished(const std::string& name, float ratio, bool inFull);

    engine::Rect area_{0, 0, 100, 100};
    DQCanvas* stroke_ = nullptr;
    DQCanvas* wipe_ = nullptr;  ///< Only while strokes replace.
    engine::Ref<engine::RenderTexture> preview_;
    std::vector<Target> targets_;
    engine::RenderTexture* currentTarget_ = nullptr;
    DQSprite* mask_ = nullptr;
    bool erases_ = false;
    DrawnStyle style_ = DrawnStyle::Cover;

    std::vector<std::unique_ptr<CanvasInfo>> grids_;
    engine::Size cellSize_{50, 50};
    std::vector<engine::Ref<engine::Node>> markers_;
};
