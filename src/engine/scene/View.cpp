/*
 * Fits a visible rectangle of the world into the window. Both size setters end in fitVisibleRect,
 * which derives the scale and viewport origin that the conversions use. setDesignSize divides by
 * scales taken from the frame, so the frame size must be set first.
 */
#include "engine/scene/View.h"

#include <algorithm>
#include <cmath>

namespace engine {

void View::setFrameSize(Size pixels) {
    if (pixels.width <= 0 || pixels.height <= 0) return;
    frameSize_ = pixels;
    if (!hasDesign_) {
        windowSize_ = pixels;
        visibleRect_ = {{}, pixels};
    }
    fitVisibleRect();
}

void View::setDesignSize(Size points, Fit fit) {
    hasDesign_ = true;
    const float scaleY = frameSize_.height / points.height;
    if (fit == Fit::FixedHeight) {
        windowSize_ = {std::ceil(frameSize_.width / scaleY), points.height};
        visibleRect_ = {{}, windowSize_};
    } else {
        // The larger scale leaves no gap. A design of 960 by 640 in a frame of 1920 by 1080 takes
        // 2 rather than 1.6875 and shows 960 by 540, losing 50 points at the top and at the
        // bottom.
        const float scale = std::max(frameSize_.width / points.width, scaleY);
        const Size visible{frameSize_.width / scale, frameSize_.height / scale};
        windowSize_ = points;
        visibleRect_ = {points.middle() - visible.middle(), visible};
    }
    fitVisibleRect();
}

void View::fitVisibleRect() {
    const float scaleX = frameSize_.width / visibleRect_.size.width;
    const float scaleY = frameSize_.height / visibleRect_.size.height;
    // The fitted width is rounded up to a whole point, which is no reason for a black line.
    const bool sameShape = std::abs(frameSize_.width / scaleY - visibleRect_.size.width) < 1;
    scale_ = sameShape ? scaleY : std::min(scaleX, scaleY);
    viewportOrigin_ = frameSize_.middle() - visibleRect_.middle() * scale_;
}

Vec2 View::pixelToWorld(Vec2 pixel) const {
    // Window pixels count down from the top, so y is turned over first.
    return (Vec2{pixel.x, frameSize_.height - pixel.y} - viewportOrigin_) / scale_;
}

}  // namespace engine
