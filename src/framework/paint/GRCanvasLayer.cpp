/*
 * Lets a finger paint the mask sprite's picture into named target textures. doDrawnBegin picks
 * currentTarget_, and the finger's path is drawn on the hidden canvas stroke_. On each move
 * preview_ is rebuilt as the mask cut to that stroke, and doDrawnEnded draws it into the target.
 * Erasing skips the preview and works on the target at once. In the Replace style, wipe_ follows
 * the same path and removes old paint first.
 */
#include "framework/paint/GRCanvasLayer.h"

#include <algorithm>
#include <utility>

#include "bridge/DQUtils.h"
#include "engine/core/Log.h"
#include "framework/DQSprite.h"
#include "framework/Reparent.h"
#include "framework/paint/DQCanvas.h"
#include "framework/paint/DQPen.h"

using namespace engine;

namespace {

constexpr const char* kBrush = "pen/solid_brush.png";
// A little smaller than the brush, so that no bare rim is left between old paint and new.
constexpr float kWipeSize = 0.943f;
constexpr int kCanvasZ = 1000;

void clear(RenderTexture* texture) { texture->clear(0, 0, 0, 0); }

/// Draws a node that is otherwise hidden, shifted, and leaves it hidden.
void drawHidden(RenderTexture* texture, Node* node, Vec2 shift) {
    node->setVisible(true);
    texture->drawNode(node, Affine::translation(shift));
    node->setVisible(false);
}

void givePen(DQCanvas* canvas, const std::string& file, float size) {
    DQPen* pen = DQPen::create(file);
    // When the picture cannot be loaded, the canvas keeps the pen it has.
    if (!pen) return;
    pen->setPenSize(size);
    canvas->setPen(pen);
}

}  // namespace

GRCanvasLayer* GRCanvasLayer::create(DQSprite* mask) {
    if (!mask) return nullptr;
    const Rect area = mask->getBoundingBox();
    GRCanvasLayer* layer = create(area);
    if (!layer) {
        log("Paint: \"%s\" is %.0f x %.0f points, larger than a canvas can be", mask->getName().c_str(),
            area.size.width, area.size.height);
        return nullptr;
    }
    layer->setDrawnSprite(mask);
    return layer;
}

GRCanvasLayer* GRCanvasLayer::create(const Rect& area) { return makeAndInit<GRCanvasLayer>(area); }

bool GRCanvasLayer::init(const Rect& area) {
    if (!DQLayer::init()) return false;
    area_ = area;
    stroke_ = addStrokeCanvas();
    if (!stroke_) return false;
    givePen(stroke_, kBrush, 1);
    setCanvasBlendFuncState(true);

    preview_ = makeTexture();
    preview_->setVisible(false);
    addChild(preview_, kCanvasZ + 1);
    return true;
}

GRCanvasLayer::~GRCanvasLayer() {
    // The targets hang under other nodes, and a stroke moves the preview there too, so they would
    // not go away with this layer's children.
    for (const Target& target : targets_) target.texture->removeFromParent();
    // Null when init failed before making it.
    if (preview_) preview_->removeFromParent();
    removeAllCheckPoint();
}

DQCanvas* GRCanvasLayer::addStrokeCanvas() {
    DQCanvas* canvas = DQCanvas::create(area_.size.width, area_.size.height);
    if (!canvas) return nullptr;
    canvas->setIgnoresAnchor(false);
    canvas->setAnchorPoint(kAnchorMiddle);
    canvas->setPosition(area_.middle());
    canvas->setVisible(false);
    // A canvas centres its picture on a whole point, which would blur an odd-sized stroke and cut off its edge.
    canvas->getRender()->setPosition(canvas->getCanvasSize().middle());
    addChild(canvas, kCanvasZ);
    return canvas;
}

RenderTexture* GRCanvasLayer::makeTexture() const {
    auto* texture = RenderTexture::create(static_cast<int>(area_.size.width), static_cast<int>(area_.size.height));
    texture->setAnchorPoint(kAnchorMiddle);
    texture->setPosition(area_.middle());
    return texture;
}

std::vector<DQCanvas*> GRCanvasLayer::strokeCanvases() const {
    // wipe_ takes part only in the Replace style, even if the canvas still exists in another.
    if (wipe_ && style_ == DrawnStyle::Replace) return {stroke_, wipe_};
    return {stroke_};
}

/// The middle of the mask, counted from its lower left corner.
Vec2 GRCanvasLayer::maskMiddle() const {
    const Size size = mask_->getContentSize();
    return {size.width * mask_->getScaleX() / 2, size.height * mask_->getScaleY() / 2};
}

/// Draws the mask or a canvas so that the mask's lower left corner falls on the origin of the texture.
void GRCanvasLayer::drawAligned(RenderTexture* texture, Node* node) const {
    // A mask standing at (300, 200) and drawn 100 x 50 is shifted by (-250, -175), which puts its
    // middle at (50, 25). A canvas gets the same shift, so stroke and mask stay in register.
    drawHidden(texture, node, maskMiddle() - mask_->getPosition());
}

// ---- Targets ----

void GRCanvasLayer::createShowRenderTexture(const std::string& name, Node* node) {
    // The texture goes beside the node, so a node without a parent offers no place for it.
    if (!node || !node->getParent()) return;
    targets_.push_back({name, makeTexture()});
    node->getParent()->addChild(targets_.back().texture, node->getLocalZOrder());
}

RenderTexture* GRCanvasLayer::getRenderTextureByName(const std::string& name) const {
    // If two targets share a name, the one created first is found.
    const auto target = std::ranges::find(targets_, name, &Target::name);
    return target == targets_.end() ? nullptr : target->texture.get();
}

void GRCanvasLayer::drawnSpriteAllThingToRender(const std::string& name, bool clearFirst) {
    RenderTexture* target = getRenderTextureByName(name);
    if (!target || !mask_) return;
    if (clearFirst) clear(target);
    drawAligned(target, mask_);
    // The last stroke and its preview go as well, so nothing of them is left over the full
    // picture.
    stroke_->clear(0, 0, 0, 0);
    clear(preview_);
}

void GRCanvasLayer::clearAllThingWithRender(const std::string& name) {
    if (RenderTexture* target = getRenderTextureByName(name)) clear(target);
}

// ---- The brush ----

void GRCanvasLayer::setCanvasBlendFuncState(bool paints) {
    erases_ = !paints;
    // The blend acts when the canvas is drawn into a texture, not while the pen draws on the
    // canvas. doDrawnMoving reads erases_ to choose that texture.
    stroke_->getCanvasSprite()->setBlendFunc(paints ? kBlendMask : kBlendErase);
}

void GRCanvasLayer::setDrawnStyle(DrawnStyle style) {
    style_ = style;
    // The exchange clears wipe_ as its canvas is removed, so no pointer to it is left for
    // strokeCanvases.
    if (style == DrawnStyle::Cover) removeChild(std::exchange(wipe_, nullptr));
    if (style != DrawnStyle::Replace || wipe_) return;

    wipe_ = addStrokeCanvas();
    givePen(wipe_, kBrush, kWipeSize);
    // Drawn into a target, this stroke takes paint away instead of adding it.
    wipe_->getCanvasSprite()->setBlendFunc(kBlendErase);
}

void GRCanvasLayer::changePen(const std::string& file) {
    if (!DQUtils::fileExists(file)) return;
    // The new pens start at their basic sizes, so a factor given to setPenSize earlier has to be
    // given again.
    for (DQCanvas* canvas : strokeCanvases()) givePen(canvas, file, canvas == wipe_ ? kWipeSize : 1);
}

void GRCanvasLayer::setPenSize(float factor) {
    // The factor applies to the present size: 1.5 twice makes 2.25. Multiplying keeps the wipe pen
    // in proportion, as with factor 2 the sizes 1 and 0.943 become 2 and 1.886.
    for (const DQCanvas* canvas : strokeCanvases())
        if (DQPen* pen = canvas->getPen()) pen->setPenSize(pen->getPenSize() * factor);
}

// ---- A stroke ----

void GRCanvasLayer::doDrawnBegin(const Touch* touch, const std::string& name, Vec2 offset) {
    currentTarget_ = getRenderTextureByName(name);
    // An unknown name leaves currentTarget_ null, which also makes the moves that follow do
    // nothing.
    if (!currentTarget_) return;

    for (DQCanvas* canvas : strokeCanvases()) {
        canvas->setTouchDrawOffset(offset, true);
        // Has to come before doTouchBegan, which already stamps the first dot.
        canvas->clear(0, 0, 0, 0);
        canvas->doTouchBegan(touch);
    }
    // The preview becomes a sibling of the target with the same z-order, so the stroke is seen at
    // the depth where it will be committed.
    reparentInPlace(preview_, currentTarget_->getParent());
    preview_->setScale(1);
    preview_->setLocalZOrder(currentTarget_->getLocalZOrder());
    preview_->setVisible(true);
    clear(preview_);
}

void GRCanvasLayer::doDrawnMoving(const Touch* touch) {
    if (!mask_ || !currentTarget_) return;
    stroke_->doTouchMoved(touch);
    // Hidden so that only the painted parts of its picture show; drawAligned makes it visible just
    // for its own drawing.
    mask_->setVisible(false);
    // The target itself changes with each move, so ending without commit does not bring back what
    // was erased.
    if (erases_) return drawAligned(currentTarget_, stroke_);

    if (wipe_ && style_ == DrawnStyle::Replace) {
        wipe_->doTouchMoved(touch);
        // Goes into the target before the preview is drawn over it, so old paint does not show
        // through the new.
        drawAligned(currentTarget_, wipe_);
    }
    // The stroke's blend keeps the mask only where the stroke has been.
    clear(preview_);
    // The mask has to be there before the stroke, whose blend works on what the texture already
    // holds.
    drawAligned(preview_, mask_);
    drawAligned(preview_, stroke_);
}

void GRCanvasLayer::doDrawnEnded(const Touch* touch, bool commit) {
    // Runs even without a commit, so that each canvas closes its line and accepts the next touch.
    for (DQCanvas* canvas : strokeCanvases()) canvas->doTouchEnded(touch);
    // Without a commit the preview stays visible and currentTarget_ stays set, so a later call can
    // still commit the stroke.
    if (!commit || !mask_ || !currentTarget_) return;

    // Forgetting the target ends the stroke: further moves draw nothing until doDrawnBegin. The
    // shift lays the preview's middle on the target's, and drawHidden leaves the preview hidden.
    drawHidden(std::exchange(currentTarget_, nullptr), preview_, maskMiddle() - preview_->getPosition());
    clear(preview_);
}
