#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/RenderTexture.h"
#include "framework/DQLayer.h"

class DQPen;
class DQPenDouble;

enum class CanvasUndoType : int { Cleared = 0, Pushed = 1, Undone = 2, PushedOutOldest = 3 };

/// A picture that a pen paints into: by calls, or by the finger, whose strokes it can smooth and undo.
///
/// A stroke goes straight into the picture, or, when it may yet be redrawn or dropped, into a texture above it until
/// it ends. Whatever is drawn is in its texture when the call returns.
class DQCanvas : public DQLayer {
public:
    using Vec2 = engine::Vec2;
    using Points = std::vector<Vec2>;
    /// Oldest first, each with its bottom row first.
    using UndoList = std::vector<engine::Ref<engine::Image>>;
    using StrokeCallback = std::function<void(DQCanvas*, const engine::Touch*)>;
    using UndoCallback = std::function<void(DQCanvas*, CanvasUndoType)>;

    /// Fractions of a point are cut off. Null when the device refuses the size.
    static DQCanvas* create(float width, float height);
    bool init() override;

    /// The old picture stays, centred. A size that the device refuses changes nothing.
    void setCanvasSize(int width, int height);
    engine::Size getCanvasSize() const { return {width_, height_}; }
    /// May be null; then nothing is drawn.
    void setPen(DQPen* pen);
    DQPen* getPen() const { return pen_; }
    engine::RenderTexture* getRender() const { return picture_; }
    engine::Sprite* getCanvasSprite() const { return picture_->getSprite(); }

    // ---- Drawing by calls ----

    void clear(float red, float green, float blue, float alpha);
    /// To one of the colours given below, or to any when there are none.
    void clearWithRandomColor();
    void setRandomCanvasColorArray(const std::vector<engine::Color3>& colors) { randomColors_ = colors; }

    /// The four pen operations belong between these two.
    void beginDraw();
    void beginDrawWithClear(float red, float green, float blue, float alpha);
    void endDraw();
    void drawPoint(Vec2 point) { drawLine(point, point); }
    void drawLine(Vec2 from, Vec2 to);
    void drawBezier(Vec2 start, Vec2 firstControl, Vec2 secondControl, Vec2 end);
    void drawSmoothLine(const Points& points, float smoothness);

    /// Moves the sprite there and draws it into the picture.
    void drawSprite(engine::Sprite* sprite, Vec2 position);
    /// Nodes visited between these two are drawn into the picture.
    void beginRenderVisit() { picture_->begin(); }
    void endRenderVisit(bool /*unused*/ = false) { picture_->end(); }

    /// Joins the drawing between these two into one stroke. Only a finger's stroke is smoothed or dropped at its end.
    void beginContinuousLine(bool byFinger);
    void endContinuousLine(bool byFinger);

    // ---- Drawing by finger ----

    /// `strokeOnly` strokes vanish when they end, `smooth` ones are redrawn as a curve, `beganOnly` ones are one stamp.
    void setTouchDrawEnabled(bool enabled, bool strokeOnly = false, bool smooth = false, bool beganOnly = false);
    bool isTouchDrawEnabled() const { return finger_.enabled; }
    /// Added to every touch, in the canvas's space or else in the world's.
    void setTouchDrawOffset(Vec2 offset, bool inCanvasSpace);
    Vec2 getTouchDrawOffset() const { return finger_.offset; }
    void setTouchDrawFlipY(bool flips) { finger_.flipsY = flips; }
    bool isTouchDrawFlipY() const { return finger_.flipsY; }
    /// Where a stroke may start, in the canvas's space; the whole canvas after every change of size.
    void setCustomizeTouchRect(const engine::Rect& rect) { finger_.startArea = rect; }
    void setTouchDrawOutside(bool anywhere) { finger_.startsAnywhere = anywhere; }

    bool isTouchDrawing() const { return isDrawing_; }
    /// Of the latest smoothed stroke.
    const Points& getTouchDrawPoints() const { return touchPoints_; }
    const Points& getTouchDrawSmoothPoints() const { return keyPoints_; }
    static void computeBezierCurveKeyPoint(const Points& touchPoints, Points& keyPoints);

    /// The stroke itself, for an owner that takes the touches.
    void doTouchBegan(const engine::Touch* touch);
    void doTouchMoved(const engine::Touch* touch);
    void doTouchEnded(const engine::Touch* touch);

    /// Before and after a stroke's first stamp, after each move, and at its end.
    void setOnTouchDrawBegan(StrokeCallback callback) { callbacks_.began = std::move(callback); }
    void setOnTouchDrawBeganAfter(StrokeCallback callback) { callbacks_.beganAfter = std::move(callback); }
    void setOnTouchDrawing(StrokeCallback callback) { callbacks_.drawing = std::move(callback); }
    void setOnTouchDrawEnd(StrokeCallback callback) { callbacks_.ended = std::move(callback); }

    // ---- Undo ----

    /// On, the picture is kept before each stroke, `limit` of them at most. It starts from `pictures`.
    void setEnableUndo(bool on, std::int64_t limit, UndoList pictures = {});
    bool isEnableUndo() const { return undoList_.has_value(); }
    bool isUndoAble() const { return getUndoSize() > 0; }
    int getUndoSize() const { return undoList_ ? static_cast<int>(undoList_->size()) : 0; }
    void pushUndo();
    /// False when there is nothing to go back to.
    bool undo();
    void clearUndo(bool notify);
    /// Turns undo off.
    void releaseUndoTextures() { undoList_.reset(); }
    void setOnUndoChanged(UndoCallback callback) { callbacks_.undoChanged = std::move(callback); }
    virtual void doEventUndoChanged(CanvasUndoType type);

    // ---- Copies ----

    /// Top row first.
    engine::Ref<engine::Image> getCanvasImageNew() { return picture_->newImage(); }
    /// Into an image of the canvas's size, bottom row first.
    void readCanvasImage(engine::Image* image) { picture_->readImage(*image); }
    /// Gives the other canvas this picture and a copy of this pen.
    void cloneTo(DQCanvas* other) const;
    DQCanvas* clone(bool withCallbacks, bool withPlainChildren) override;

    // ---- Queued or immediate ----

    /// On (the default), a pass is queued and rendered at its end. Off, each stamp is drawn as it is made.
    static void setUseRenderQueueMode(bool queued) { s_useRenderQueueMode = queued; }
    static bool isUseRenderQueueMode() { return s_useRenderQueueMode; }
    /// Begin and end a pass in that mode.
    static void openForDrawing(engine::RenderTexture& texture);
    static void closeAfterDrawing(engine::RenderTexture& texture);

    void onEnter() override;
    void onExit() override;
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;

private:
    struct FingerSettings {
        bool enabled = false;
        bool strokeOnly = false;
        bool smooth = false;
        bool beganOnly = false;
        bool startsAnywhere = false;
        bool flipsY = false;
        bool offsetInCanvasSpace = true;
        Vec2 offset;
        engine::Rect startArea;
    };
    struct Callbacks {
        StrokeCallback began, beganAfter, drawing, ended;
        UndoCallback undoChanged;
    };

    Vec2 middle() const { return {width_ / 2, height_ / 2}; }
    engine::RenderTexture* addRender(int z, bool visible);
    void recreateRender(bool keepPicture);
    void recreateTempRender();
    void createPenRender();
    void recreatePenRender();
    void paste(engine::Texture* picture, bool upright);

    DQPenDouble* doublePen() const;
    bool isDrawingDoubleLine() const;
    void mergePenRenders();
    void redrawSmoothly();
    void endPenLine();
    Vec2 pointOf(const engine::Touch& touch) const;
    void tell(StrokeCallback callback, const engine::Touch* touch);

    static inline bool s_useRenderQueueMode = true;

    int width_ = 0;
    int height_ = 0;
    DQPen* pen_ = nullptr;
    engine::RenderTexture* picture_ = nullptr;
    engine::RenderTexture* strokeRender_ = nullptr;
    engine::RenderTexture* outerRender_ = nullptr;
    engine::RenderTexture* innerRender_ = nullptr;
    engine::RenderTexture* openRender_ = nullptr;
    std::vector<engine::Color3> randomColors_;

    FingerSettings finger_;
    Callbacks callbacks_;
    bool isDrawing_ = false;
    Vec2 lastPoint_;
    Points touchPoints_;
    Points keyPoints_;

    std::optional<UndoList> undoList_;
    std::int64_t undoLimit_ = 1;
};
