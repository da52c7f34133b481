/*
 * Measures how much of a picture has been gone over by testing one pixel at the middle of each
 * cell in a named grid. Building a grid keeps the cells whose pixel in the picture has enough
 * alpha, and remembers how many there were. A check reads the stroke canvas back into the grid's
 * image and erases the cells it finds covered. Erased cells stay gone, so coverage adds up over
 * several strokes against that first count.
 */
#include <algorithm>
#include <limits>

#include "bridge/DQGraphics.h"
#include "bridge/DQUtils.h"
#include "engine/core/Log.h"
#include "framework/DQSprite.h"
#include "framework/paint/DQCanvas.h"
#include "framework/paint/GRCanvasLayer.h"

// The grid is upside down: a cell y points above the canvas's bottom stands for the mask's pixel y rows below its top.
// The check mirrors the cell in the same way, so both look at the same point of the picture.

using namespace engine;

namespace {

// The key carries no grid name, so a check on one grid can cause the next one to be refused, even
// on another grid.
constexpr const char* kThrottleKey = "isFinishedGRCanvas";
constexpr int kFinishedCheckMs = 1000;
constexpr int kPercentCheckMs = 500;
// The comparison is strict: a pixel of alpha 30 is uncovered, one of 31 is covered.
constexpr int kCoveringAlpha = 30;

constexpr const char* kMarker = "dotGray.png";
constexpr int kMarkerZ = 1000;

// The edges are shut out because the check reads row height - y: a y of 0 would ask for the row
// just past the last.
bool isInside(Vec2 point, const Image& canvas) {
    const Size size{canvas.getWidth(), canvas.getHeight()};
    return point.x > 0 && point.x < size.width && point.y > 0 && point.y < size.height;
}

// A null image reads as transparent. Fractions are cut off, so column 25.5 reads column 25.
int alphaAt(const Image* image, float column, float row) {
    return image ? DQGraphics::getImagePointColor(image, static_cast<int>(column), static_cast<int>(row)).a : 0;
}

}  // namespace

// Each grid has its own allocation, so a pointer handed out stays good when the vector grows.
CanvasInfo* GRCanvasLayer::getCanvasInfo(const std::string& name) {
    for (const auto& grid : grids_)
        if (grid->name == name) return grid.get();
    grids_.push_back(std::make_unique<CanvasInfo>());
    grids_.back()->name = name;
    return grids_.back().get();
}

/// In the canvas's space. Not by way of the world, where a parent that is growing from nothing would lose it.
Vec2 GRCanvasLayer::samplePointOf(const Rect& cell) const { return cell.middle() - stroke_->getBoundingBox().origin; }

void GRCanvasLayer::createCheckDividedRect(DQSprite* sprite, const std::string& name, int threshold, bool showMarkers,
                                           float heightFactor) {
    // A cell without width or height would never move the loops below forward.
    if (!sprite || cellSize_.width <= 0 || cellSize_.height <= 0) return;
    const Ref<Image> picture = Image::load(sprite->getSpriteFileName());
    // The markers of all grids share one list, so those of other grids go too.
    if (showMarkers) removeAllCheckPoint();

    CanvasInfo& grid = *getCanvasInfo(name);
    grid.setCanvas(stroke_);
    grid.setCanvasImg(stroke_->getCanvasImageNew());
    grid.cells.clear();

    const Rect box = stroke_->getBoundingBox();
    for (Rect cell{box.origin, cellSize_}; cell.minY() < box.maxY() * heightFactor; cell.origin.y = cell.maxY()) {
        // Cells may overhang the far edges. On a canvas 120 wide, cells of 50 are sampled at 25,
        // 75 and 125, and the last is dropped as outside.
        for (cell.origin.x = box.minX(); cell.minX() < box.maxX(); cell.origin.x = cell.maxX()) {
            const Vec2 point = samplePointOf(cell);
            if (!isInside(point, *grid.getCanvasImg()) || alphaAt(picture, point.x, point.y) <= threshold) continue;
            grid.cells.push_back(cell);
            if (showMarkers) createCheckPointWithCanvas(sprite, point);
        }
    }
    grid.initialCount = static_cast<int>(grid.cells.size());
    log("GR : check rect vector size : %i", grid.initialCount);
}

// The first count is left alone, so a grid that had cells then measures as fully covered.
void GRCanvasLayer::clearAllCanvasInfoDividedRects(const std::string& name) {
    removeAllCheckPoint();
    getCanvasInfo(name)->cells.clear();
}

/// Answers how many uncovered cells it met. It stops at the first one beyond the allowance.
int GRCanvasLayer::crossOffCoveredCells(CanvasInfo& grid, float allowance) const {
    Image* stroke = grid.getCanvasImg();
    grid.getCanvas()->readCanvasImage(stroke);

    int uncovered = 0;
    for (auto cell = grid.cells.begin(); cell != grid.cells.end() && static_cast<float>(uncovered) <= allowance;) {
        const Vec2 point = samplePointOf(*cell);
        const int alpha = alphaAt(stroke, point.x, static_cast<float>(stroke->getHeight()) - point.y);
        if (alpha > kCoveringAlpha) {
            cell = grid.cells.erase(cell);
            log("GR : remove rect, rect size : %i, color A : %i", static_cast<int>(grid.cells.size()), alpha);
        } else {
            ++cell;
            ++uncovered;
        }
    }
    return uncovered;
}

bool GRCanvasLayer::isDrawnFinished(const std::string& name, float ratio) {
    if (!DQUtils::canClick(kThrottleKey, kFinishedCheckMs)) return false;
    return crossOffUntilFinished(name, ratio, /*inFull=*/false);
}

bool GRCanvasLayer::isDrawnFinishedNow(const std::string& name, float ratio) {
    return crossOffUntilFinished(name, ratio, /*inFull=*/true);
}

bool GRCanvasLayer::crossOffUntilFinished(const std::string& name, float ratio, bool inFull) {
    CanvasInfo& grid = *getCanvasInfo(name);
    // The lookup above makes an empty entry for an unknown name, and that has no image to read
    // into.
    if (!grid.getCanvasImg()) return false;

    // Taken from the first count, not from the cells still listed. With 40 cells and a ratio of
    // 0.75, 10 may stay uncovered, and the throttled check stops at the eleventh.
    const float allowance = (1 - std::clamp(ratio, 0.0f, 1.0f)) * static_cast<float>(grid.initialCount);
    const int uncovered = crossOffCoveredCells(grid, inFull ? std::numeric_limits<float>::infinity() : allowance);
    log("GR : Max : %f, Need : %i", allowance, uncovered);
    return static_cast<float>(uncovered) <= allowance;
}

float GRCanvasLayer::getDrawnFinishedPercent(const std::string& name, bool force) {
    if (!force && !DQUtils::canClick(kThrottleKey, kPercentCheckMs)) return 0;
    CanvasInfo& grid = *getCanvasInfo(name);
    if (grid.initialCount == 0) return 0;

    // No limit here, since the share needs the full number left: 10 of 40 gives 0.75.
    const int left = crossOffCoveredCells(grid, std::numeric_limits<float>::infinity());
    return static_cast<float>(grid.initialCount - left) / static_cast<float>(grid.initialCount);
}

void GRCanvasLayer::createCheckPointWithCanvas(Node* node, Vec2 point) {
    if (!DQUtils::fileExists(kMarker)) return log("GRCanvasLayer : no find \"%s\", please check it", kMarker);
    DQSprite* marker = DQSprite::create(kMarker);
    if (!marker || !node || !node->getParent()) return;

    // Turns a distance from the picture's top into a height in the parent. For a node 200 high at
    // y 300, a point 25 down lands at 300 + 100 - 25 = 375.
    marker->setPosition(point.x, node->getPositionY() + node->getContentSize().height / 2 - point.y);
    node->getParent()->addChild(marker, kMarkerZ);
    markers_.emplace_back(marker);
}

void GRCanvasLayer::removeAllCheckPoint() {
    for (Node* marker : markers_) marker->removeFromParent();
    markers_.clear();
}
