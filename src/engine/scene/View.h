#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {

/// Maps the game's points to the window's pixels: pixel = point x scale + viewport origin, both with y up.
class View {
public:
    enum class Fit {
        NoBorder,     ///< The design fills the window; what sticks out is cut off on both sides.
        FixedHeight,  ///< The design keeps its height and takes the window's shape.
    };

    /// The window's size in pixels. The game lays itself out once, so a window resized after the design size was set
    /// goes on showing the same visible rectangle, as large as fits; see `getVisibleFrame`.
    void setFrameSize(Size pixels);
    Size getFrameSize() const { return frameSize_; }

    void setDesignSize(Size points, Fit fit);
    /// The size of the world: the design size as fitted, or the frame's size until one is set.
    Size getWindowSize() const { return windowSize_; }
    /// The part of the world that the player sees.
    Rect getVisibleRect() const { return visibleRect_; }

    /// Pixels per point.
    float getScale() const { return scale_; }
    /// Where the whole world lies in the frame, in pixels; it may stick out.
    Rect getViewport() const { return {viewportOrigin_, windowSize_ * scale_}; }
    /// Where the visible rectangle lies in the frame, in pixels. The rest of a resized window is left black.
    Rect getVisibleFrame() const { return getWorldToFrame().apply(visibleRect_); }
    Affine getWorldToFrame() const { return Affine::translation(viewportOrigin_) * Affine::scaling(scale_, scale_); }
    /// The world point under a window pixel counted from the top left, as mice and fingers are reported.
    Vec2 pixelToWorld(Vec2 pixel) const;

    void setTitle(std::string title) { title_ = std::move(title); }
    const std::string& getTitle() const { return title_; }

private:
    void fitVisibleRect();

    Size frameSize_;
    Size windowSize_;
    Rect visibleRect_;
    Vec2 viewportOrigin_;
    float scale_ = 1;
    bool hasDesign_ = false;
    std::string title_;
};

}  // namespace engine
