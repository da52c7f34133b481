/*
 * Turns one finger's touches into one continuous pen stroke. The listener methods check whether
 * touch drawing is allowed and pass on to doTouchBegan, doTouchMoved and doTouchEnded, which other
 * code can also call directly. lastPoint_ carries the stroke from one event to the next, and
 * isDrawing_ spans its life. The continuous line opened at the beginning stays open until the end,
 * while each piece has its own beginDraw and endDraw.
 */
#include "framework/paint/DQCanvas.h"
#include "framework/paint/DQPen.h"

using namespace engine;

namespace {

constexpr float kShortestSmoothMove = 5;

}  // namespace

void DQCanvas::setTouchDrawEnabled(bool enabled, bool strokeOnly, bool smooth, bool beganOnly) {
    finger_.enabled = enabled;
    finger_.strokeOnly = strokeOnly;
    finger_.smooth = smooth;
    finger_.beganOnly = beganOnly;
}

void DQCanvas::setTouchDrawOffset(Vec2 offset, bool inCanvasSpace) {
    finger_.offset = offset;
    finger_.offsetInCanvasSpace = inCanvasSpace;
}

Vec2 DQCanvas::pointOf(const Touch& touch) const {
    // On a canvas shown at twice its size, an offset of 10 moves the point by 10 in canvas space,
    // but by 5 when it is added before the conversion.
    const Vec2 point = finger_.offsetInCanvasSpace ? toNodeSpace(touch.location) + finger_.offset
                                                   : toNodeSpace(touch.location + finger_.offset);
    return {point.x, finger_.flipsY ? static_cast<float>(height_) - point.y : point.y};
}

/// The callback is a copy, so it may replace itself.
void DQCanvas::tell(StrokeCallback callback, const Touch* touch) {  // NOLINT(performance-unnecessary-value-param)
    if (callback) callback(this, touch);
}

// ---- The listener ----

void DQCanvas::onEnter() {
    DQLayer::onEnter();
    addTouchEventListener(true, false);
}

void DQCanvas::onExit() {
    removeTouchEventListener();
    DQLayer::onExit();
}

bool DQCanvas::touchBegan(const Touch& touch) {
    // A second finger is refused during a stroke, because both would share lastPoint_.
    if (!finger_.enabled || !isEnabled() || isDrawing_) return false;
    if (!finger_.startsAnywhere && !finger_.startArea.contains(pointOf(touch))) return false;
    DQLayer::touchBegan(touch);
    doTouchBegan(&touch);
    return true;
}

void DQCanvas::touchMoved(const Touch& touch) {
    if (!finger_.enabled) return;
    DQLayer::touchMoved(touch);
    doTouchMoved(&touch);
}

void DQCanvas::touchEnded(const Touch& touch) {
    if (!finger_.enabled) return;
    DQLayer::touchEnded(touch);
    doTouchEnded(&touch);
}

// ---- The stroke ----

void DQCanvas::doTouchBegan(const Touch* touch) {
    if (!pen_) return;
    isDrawing_ = true;
    lastPoint_ = pointOf(*touch);
    tell(callbacks_.began, touch);
    // Kept before the first stamp, so that one undo takes away the whole stroke, its first dot
    // included.
    pushUndo();
    // The pen is checked again because the callbacks that ran since the first check may have
    // changed it.
    if (finger_.smooth && pen_) {
        touchPoints_ = {lastPoint_};
        keyPoints_.clear();
        pen_->backupPenColor();
    }

    beginContinuousLine(true);
    beginDraw();
    drawPoint(lastPoint_);
    endDraw();
    tell(callbacks_.beganAfter, touch);
}

void DQCanvas::doTouchMoved(const Touch* touch) {
    if (!pen_ || finger_.beganOnly) return;
    const Vec2 point = pointOf(*touch);
    if (finger_.smooth) {
        // A short move leaves lastPoint_ where it is, so slow movement adds up: after two moves of
        // 3 in one direction the distance is 6, and the line is drawn.
        if (point.distanceTo(lastPoint_) < kShortestSmoothMove) return;
        touchPoints_.push_back(point);
    }

    beginDraw();
    drawLine(lastPoint_, point);
    endDraw();
    lastPoint_ = point;
    tell(callbacks_.drawing, touch);
}

void DQCanvas::doTouchEnded(const Touch* touch) {
    if (pen_) {
        endContinuousLine(true);
        tell(callbacks_.ended, touch);
    }
    // Cleared even when the pen was taken away during the stroke; otherwise touchBegan would
    // refuse the next touch.
    isDrawing_ = false;
}
