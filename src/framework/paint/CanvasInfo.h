#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}
class DQCanvas;

/// The coverage grid of one paint target: the cells that no stroke has gone over yet.
class CanvasInfo {
public:
    /// The canvas whose strokes are measured, and the image that each check reads it into. Null until a grid is made.
    DQCanvas* getCanvas() const { return canvas_; }
    void setCanvas(DQCanvas* canvas);
    engine::Image* getCanvasImg() const { return canvasImage_; }
    void setCanvasImg(engine::Image* image);

    std::string name;
    /// In the paint layer's space; rows from the bottom up, each from left to right.
    std::vector<engine::Rect> cells;
    int initialCount = 0;

private:
    engine::Ref<DQCanvas> canvas_;
    engine::Ref<engine::Image> canvasImage_;
};
