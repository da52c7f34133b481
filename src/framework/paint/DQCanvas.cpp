/*
 * Paints pen strokes into render textures. Drawing goes between beginDraw, which picks and opens
 * the target, and endDraw, which closes it and flushes the renderer. A continuous line wraps such
 * pairs: beginContinuousLine prepares the stroke texture and the pen, and endContinuousLine
 * smooths, keeps or drops the stroke. A double pen has an outer and an inner texture, which
 * endDraw merges into the stroke texture during a line. The textures and the pen are raw pointers
 * to child nodes, so they are replaced through the child list.
 */
#include "framework/paint/DQCanvas.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "bridge/DQUtils.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "framework/paint/DQPenDouble.h"
#include "framework/paint/Strokes.h"

using namespace engine;

namespace {

// Stacking order from the bottom: the picture, the running stroke, the double pen's outer and
// inner textures, then the pen itself.
constexpr int kPictureZ = 0;
constexpr int kStrokeZ = 10;
constexpr int kOuterPenZ = 98;
constexpr int kInnerPenZ = 99;
constexpr int kPenZ = 100;

Renderer& renderer() { return Director::instance().renderer(); }

void wipe(RenderTexture* texture) { texture->clear(0, 0, 0, 0); }

// With a RAND_MAX of 2^31 - 1 this runs from 0 to 1, and 1 itself can come out because the cast
// rounds the largest value up to 2^31.
float randomFraction() { return static_cast<float>(std::rand()) * 0x1p-31f; }

}  // namespace

DQCanvas* DQCanvas::create(float width, float height) {
    const auto largest = static_cast<float>(Texture::getMaxSize());
    auto* canvas = width <= largest && height <= largest ? makeAndInit<DQCanvas>() : nullptr;
    if (canvas) canvas->setCanvasSize(static_cast<int>(width), static_cast<int>(height));
    return canvas;
}

bool DQCanvas::init() {
    if (!DQLayer::init()) return false;
    DQUtils::randomize();
    return true;
}

void DQCanvas::setPen(DQPen* pen) {
    if (pen == pen_) return;
    removeChild(std::exchange(pen_, pen));
    if (pen) addChild(pen, kPenZ);
}

// ---- The textures ----

void DQCanvas::setCanvasSize(int width, int height) {
    if (picture_ && width == width_ && height == height_) return;
    if (std::max(width, height) > Texture::getMaxSize()) return log("A canvas of %d x %d is too large", width, height);
    width_ = width;
    height_ = height;
    finger_.startArea = {{}, getCanvasSize()};
    setContentSize(getCanvasSize());
    recreateRender(true);
    if (outerRender_) recreatePenRender();
}

RenderTexture* DQCanvas::addRender(int z, bool visible) {
    auto* render = RenderTexture::create(width_, height_);
    render->setAnchorPoint(kAnchorMiddle);
    render->setPosition(middle());
    render->setVisible(visible);
    addChild(render, z);
    return render;
}

void DQCanvas::recreateRender(bool keepPicture) {
    // Counted, because removing the old render drops the child that held this texture, and paste
    // still needs it.
    const Ref<Texture> old = picture_ ? picture_->getTexture() : nullptr;
    removeChild(picture_);
    picture_ = addRender(kPictureZ, true);
    if (old) paste(old, keepPicture);
    recreateTempRender();
}

void DQCanvas::recreateTempRender() {
    removeChild(strokeRender_);
    strokeRender_ = addRender(kStrokeZ, false);
}

void DQCanvas::createPenRender() {
    if (!outerRender_) recreatePenRender();
}

void DQCanvas::recreatePenRender() {
    removeChild(outerRender_);
    removeChild(innerRender_);
    outerRender_ = addRender(kOuterPenZ, false);
    innerRender_ = addRender(kInnerPenZ, false);
}

/// Draws another canvas's texture, which holds its bottom row first, into the middle of the picture.
void DQCanvas::paste(Texture* picture, bool upright) {
    Sprite* sprite = Sprite::createWithTexture(picture);
    sprite->setFlippedY(upright);
    drawSprite(sprite, middle());
}

void DQCanvas::openForDrawing(RenderTexture& texture) {
    // An immediate pass would overtake what is still queued.
    if (!s_useRenderQueueMode) renderer().render();
    texture.setQueueRenderMode(s_useRenderQueueMode);
    texture.begin();
}

void DQCanvas::closeAfterDrawing(RenderTexture& texture) {
    texture.end();
    // Back to queued, because drawSprite and the merges draw without setting a mode themselves.
    texture.setQueueRenderMode(true);
}

// ---- Drawing ----

void DQCanvas::clear(float red, float green, float blue, float alpha) {
    if (!s_useRenderQueueMode) renderer().render();
    picture_->setQueueRenderMode(s_useRenderQueueMode);
    picture_->clear(red, green, blue, alpha);
    picture_->setQueueRenderMode(true);
}

void DQCanvas::clearWithRandomColor() {
    const Color4F color =
        randomColors_.empty()
            ? Color4F{randomFraction(), randomFraction(), randomFraction()}
            : toFloats(withAlpha(randomColors_[DQUtils::randomInt(static_cast<int>(randomColors_.size()))]));
    clear(color.r, color.g, color.b, 1);
}

void DQCanvas::beginDraw() {
    if (!pen_ || isDrawingDoubleLine()) return;  // A double pen opens its own textures.
    // A stroke that may be dropped or redrawn must stay out of the picture, from which it could
    // not be taken again.
    const bool mayChange = pen_->isDrawContinuousLine() && (finger_.strokeOnly || finger_.smooth);
    openRender_ = mayChange ? strokeRender_ : picture_;
    openForDrawing(*openRender_);
}

void DQCanvas::beginDrawWithClear(float red, float green, float blue, float alpha) {
    clear(red, green, blue, alpha);
    beginDraw();
}

void DQCanvas::endDraw() {
    if (openRender_)
        closeAfterDrawing(*std::exchange(openRender_, nullptr));
    else if (isDrawingDoubleLine())
        mergePenRenders();
    renderer().render();
    if (pen_) pen_->resetBatchIndex();
}

void DQCanvas::drawLine(Vec2 from, Vec2 to) {
    if (pen_) pen_->drawLine(from, to);
}

void DQCanvas::drawBezier(Vec2 start, Vec2 firstControl, Vec2 secondControl, Vec2 end) {
    if (pen_) pen_->drawBezier(start, firstControl, secondControl, end);
}

void DQCanvas::drawSmoothLine(const Points& points, float smoothness) {
    if (pen_) pen_->drawSmoothLine(points, smoothness);
}

void DQCanvas::drawSprite(Sprite* sprite, Vec2 position) {
    sprite->setPosition(position);
    picture_->drawNode(sprite);
}

// ---- Strokes ----

DQPenDouble* DQCanvas::doublePen() const {
    return pen_ && pen_->isDoublePen() ? static_cast<DQPenDouble*>(pen_) : nullptr;
}

// Outside a continuous line a double pen fails this test, and beginDraw opens the picture for it
// as for other pens.
bool DQCanvas::isDrawingDoubleLine() const { return doublePen() && outerRender_ && pen_->isDrawContinuousLine(); }

void DQCanvas::mergePenRenders() {
    // Both pen textures hold the whole stroke so far, so each merge starts from an empty stroke
    // texture; otherwise translucent parts would build up with every pass.
    wipe(strokeRender_);
    for (RenderTexture* render : {outerRender_, innerRender_}) {
        render->setVisible(true);
        strokeRender_->drawNode(render);
        render->setVisible(false);
    }
}

void DQCanvas::beginContinuousLine(bool byFinger) {
    if (!pen_) return;
    // The textures must exist and be empty before the pen gets them, and the pen gets them before
    // its line begins.
    if (DQPenDouble* pen = doublePen()) {
        createPenRender();
        wipe(outerRender_);
        wipe(innerRender_);
        pen->setPenRender(outerRender_, innerRender_);
    }
    // Covers the cases where beginDraw or a merge writes to the stroke texture. A plain finger
    // stroke paints the picture directly and leaves this texture hidden, which endContinuousLine
    // reads as nothing to lay in.
    if (!byFinger || doublePen() || finger_.strokeOnly || finger_.smooth) {
        wipe(strokeRender_);
        strokeRender_->setVisible(true);
    }
    pen_->beginDrawContinuousLine();
}

void DQCanvas::endContinuousLine(bool byFinger) {
    if (!pen_) return;
    const bool vanishes = byFinger && finger_.strokeOnly;
    if (strokeRender_->isVisible() && byFinger && finger_.smooth && !vanishes) redrawSmoothly();

    // Before the stroke is laid in, so that the one stamp of a turning pen's tap goes with it.
    endPenLine();
    if (strokeRender_->isVisible() && !vanishes) picture_->drawNode(strokeRender_);
    strokeRender_->setVisible(false);
    if (DQPenDouble* pen = doublePen()) pen->setPenRender(nullptr, nullptr);
}

void DQCanvas::endPenLine() {
    if (!pen_->isPenAutoRotate()) return pen_->endDrawContinuousLine();
    // Read beforehand, because the pen's line is over by the time the merge is due and the test
    // may then fail.
    const bool wasDoubleLine = isDrawingDoubleLine();
    beginDraw();
    pen_->endDrawContinuousLine();
    if (wasDoubleLine) mergePenRenders();
    endDraw();
}

// Ends the rough stroke, then draws the curve as a new one, for which beginContinuousLine wipes
// the stroke texture. That new line is left open, and endContinuousLine closes it.
void DQCanvas::redrawSmoothly() {
    endPenLine();
    pen_->restorePenColor();
    computeBezierCurveKeyPoint(touchPoints_, keyPoints_);
    beginContinuousLine(true);
    beginDraw();
    drawSmoothLine(keyPoints_, 0);
    endDraw();
}

void DQCanvas::computeBezierCurveKeyPoint(const Points& touchPoints, Points& keyPoints) {
    keyPoints = strokes::keyPoints(touchPoints);
}

// ---- Copies ----

void DQCanvas::cloneTo(DQCanvas* other) const {
    // The paste covers just the middle when the other canvas is larger, so its old picture is
    // wiped first.
    wipe(other->picture_);
    other->paste(picture_->getTexture(), true);
    other->setPen(pen_ ? pen_->clone() : nullptr);
}

DQCanvas* DQCanvas::clone(bool withCallbacks, bool withPlainChildren) {
    DQCanvas* copy = create(static_cast<float>(width_), static_cast<float>(height_));
    if (!copy) return nullptr;

    copy->setIgnoresAnchor(ignoresAnchor());
    copyProperties(this, copy, withCallbacks);
    cloneTo(copy);
    // Comes after create, whose setCanvasSize has reset the start area to the whole canvas.
    copy->finger_ = finger_;
    copy->finger_.offsetInCanvasSpace = true;
    // No pictures are passed, so the copy starts without the undo history.
    copy->setEnableUndo(isEnableUndo(), undoLimit_);
    if (withCallbacks) copy->callbacks_ = callbacks_;
    cloneSubNodes(this, copy, withCallbacks, withPlainChildren);
    return copy;
}
