// Painting on the doll, and saving her.

#include "app/GRUtils.h"
#include "engine/core/Log.h"
#include "engine/scene/RenderTexture.h"
#include "framework/DQSprite.h"
#include "framework/paint/GRCanvasLayer.h"
#include "player/PlayerData.h"
#include "scenes/doll/ModelLayer.h"

using namespace engine;
using namespace ModelPart;

namespace {

constexpr int kMakeupCanvasZ = 100;
constexpr float kMakeupCellSide = 10;
constexpr int kOpaqueAbove = 30;
constexpr float kAllRows = 1;
/// Only the upper rows of the back hair are measured.
constexpr float kBackHairRows = 0.5f;

void buildCells(GRCanvasLayer& canvas, DQSprite* part, float heightFactor = kAllRows) {
    canvas.createCheckDividedRect(part, part->getUserString(), kOpaqueAbove, false, heightFactor);
}

// The part's user string is its key in the canvas. The other methods ask for the same part by its
// name in ModelPart, so the two have to agree. A part that the layout lacks is skipped.
void addTarget(GRCanvasLayer& canvas, DQSprite* part) {
    if (!part) return;
    canvas.createShowRenderTexture(part->getUserString(), part);
    buildCells(canvas, part);
}

// This and fillTarget accept a null canvas, so that callers need not know whether the canvas could
// be made.
void clearTarget(GRCanvasLayer* canvas, const std::string& key) {
    if (canvas) canvas->clearAllThingWithRender(key);
}

void fillTarget(GRCanvasLayer* canvas, const std::string& key) {
    if (canvas) canvas->drawnSpriteAllThingToRender(key, true);
}

/// Null, and said, when the part cannot be painted on: a layout can make it larger than any canvas.
GRCanvasLayer* canvasOver(DQSprite* part) {
    GRCanvasLayer* canvas = GRCanvasLayer::create(part);
    if (!canvas) log("ModelLayer: \"%s\" in \"%s\" is left unpainted", part->getName().c_str(), ModelLayer::kLayout);
    return canvas;
}

}  // namespace

// ---- Canvases ----

void ModelLayer::setModelCanvasStyle(ModelCanvasStyle style) {
    // The style decides which of the measuring, filling, clearing and saving branches apply. It is
    // set even if no canvas can be made, which is why those methods also check the canvas
    // pointers. Any style other than these two changes the field alone and leaves existing
    // canvases in place.
    canvasStyle_ = style;
    if (style == ModelCanvasStyle::Makeup) createMakeupCanvasThing();
    if (style == ModelCanvasStyle::DrawnHair) createDrawnHairCanvasThing();
}

void ModelLayer::createMakeupCanvasThing() {
    // Old canvases and saved make-up go first, so that the new canvas starts from the parts'
    // unpainted pictures.
    removeCanvases();
    takeOffMakeup();
    // One canvas, made over the lips, serves all five make-up parts. Without lips, or if it cannot
    // be made, she stays without a canvas.
    DQSprite* lips = getModelChildByName(kLip);
    canvasLayer_ = lips ? canvasOver(lips) : nullptr;
    if (!canvasLayer_) return;

    bodySprite_->addChild(canvasLayer_, kMakeupCanvasZ);
    // Must come before the targets are added, because addTarget cuts the cells.
    canvasLayer_->setCheckDividedRectSize(kMakeupCellSide, kMakeupCellSide);
    for (const char* key : kMakeup) addTarget(*canvasLayer_, getModelChildByName(key));
    canvasLayer_->setDrawnStyle(DrawnStyle::Replace);

    // From now on her own lips are paint too, which lipstick replaces.
    fillTarget(canvasLayer_, kLip);
    // The canvas now holds a copy of the lips. If the sprite stayed visible, it would show through
    // wherever that copy is cleared.
    lips->setVisible(false);
}

// Front and back hair get a canvas each, unlike make-up, because they lie at different depths.
// Either of the two can be null without the other.
void ModelLayer::createDrawnHairCanvasThing() {
    removeCanvases();
    takeOffDrawnHair();
    canvasLayer_ = createHairCanvas(kDrawnHair);
    backHairCanvasLayer_ = createHairCanvas(kDrawnBackHair);
}

GRCanvasLayer* ModelLayer::createHairCanvas(const char* key) {
    DQSprite* part = getModelChildByName(key);
    GRCanvasLayer* canvas = part ? canvasOver(part) : nullptr;
    if (!canvas) return nullptr;

    // The canvas takes the depth of the part that it paints, so colour on the back hair stays
    // behind the head.
    bodySprite_->addChild(canvas, part->getLocalZOrder());
    addTarget(*canvas, part);
    canvas->setDrawnStyle(DrawnStyle::Replace);
    return canvas;
}

void ModelLayer::removeCanvases() {
    for (GRCanvasLayer* canvas : {canvasLayer_, backHairCanvasLayer_})
        if (canvas) canvas->removeFromParent();
    // The other methods take a pointer that is not null for a canvas in use, so both are cleared
    // as soon as the canvases are removed.
    canvasLayer_ = backHairCanvasLayer_ = nullptr;
}

// ---- Strokes ----

void ModelLayer::setDrawnRender(const std::string& key, const std::string& path, bool rebuildCells) {
    DQSprite* part = getModelChildByName(key);
    if (!part) return;

    // A brush picture that does not exist disables and hides the part. One that exists is loaded,
    // but this does not make a hidden part visible.
    const bool exists = GRUtils::isFileExists(path);
    part->setEnabled(exists);
    if (exists) {
        part->loadSpriteTexture(path);
    } else {
        part->setVisible(false);
    }

    const bool isBack = isBackHairTarget(key);
    GRCanvasLayer* canvas = isBack ? backHairCanvasLayer_ : canvasLayer_;
    if (!canvas) return;
    if (rebuildCells) buildCells(*canvas, part, isBack ? kBackHairRows : kAllRows);
    // canvasForStrokes reads this later. A colour that has no picture for the back then leaves the
    // back hair unpainted, while the front is still painted.
    if (isBack) isBackHairDrawable_ = exists;
    if (exists || !isBack) canvas->setDrawnSprite(part);
}

bool ModelLayer::isBackHairTarget(const std::string& key) const {
    return key == kDrawnBackHair && backHairCanvasLayer_;
}

// Null tells the three stroke methods to do nothing. That is the case when the canvas is missing,
// and for back hair whose current colour has no picture.
GRCanvasLayer* ModelLayer::canvasForStrokes(const std::string& key) const {
    if (!isBackHairTarget(key)) return canvasLayer_;
    return isBackHairDrawable_ ? backHairCanvasLayer_ : nullptr;
}

// Beginning, moving and ending each look up the canvas again, so one stroke has to use the same
// key throughout.
void ModelLayer::doDrawnModelBegin(const Touch* touch, const std::string& key, Vec2 offset) {
    if (GRCanvasLayer* canvas = canvasForStrokes(key)) canvas->doDrawnBegin(touch, key, offset);
}

void ModelLayer::doDrawnModelMoving(const Touch* touch, const std::string& key) {
    if (GRCanvasLayer* canvas = canvasForStrokes(key)) canvas->doDrawnMoving(touch);
}

void ModelLayer::doDrawnModelEnded(const Touch* touch, bool merge, const std::string& key) {
    if (GRCanvasLayer* canvas = canvasForStrokes(key)) canvas->doDrawnEnded(touch, merge);
}

// ---- Measuring, filling and erasing ----

float ModelLayer::getDrawnFinishedPercent(const std::string& key, bool force) {
    if (key.empty()) return 0;

    float share = 0;
    if (canvasLayer_ && canvasStyle_ == ModelCanvasStyle::Makeup)
        share = canvasLayer_->getDrawnFinishedPercent(key, force);
    // The key only has to be non-empty here: hair is measured as a whole, whichever part was asked
    // for.
    if (canvasLayer_ && canvasStyle_ == ModelCanvasStyle::DrawnHair) share = getHairFinishedPercent(force);
    log("GR : hair all percent : %f", share);
    return share;
}

// The caller has made sure that canvasLayer_ exists. With back hair that counts, the result is the
// plain mean: front 80 and back 40 give 60. Without it the front alone decides, and the same front
// gives 80.
float ModelLayer::getHairFinishedPercent(bool force) {
    const float front = canvasLayer_->getDrawnFinishedPercent(kDrawnHair, force);
    log("GR : hair front percent : %f", front);
    // Back hair without cells could never be finished, so it counts as none.
    if (!isPartVisible(kBackHair) || !backHairCanvasLayer_ ||
        backHairCanvasLayer_->getCanvasInfo(kDrawnBackHair)->initialCount == 0)
        return front;

    const float back = backHairCanvasLayer_->getDrawnFinishedPercent(kDrawnBackHair, true);
    log("GR : hair back percent : %f", back);
    return (front + back) / 2;
}

// The key matters for make-up only. For hair both canvases are filled, the back one only while she
// has visible back hair.
void ModelLayer::drawnSpriteAllThingToRender(const std::string& key) {
    if (canvasStyle_ == ModelCanvasStyle::Makeup) fillTarget(canvasLayer_, key);
    if (canvasStyle_ != ModelCanvasStyle::DrawnHair) return;
    fillTarget(canvasLayer_, kDrawnHair);
    if (isPartVisible(kBackHair)) fillTarget(backHairCanvasLayer_, kDrawnBackHair);
}

void ModelLayer::clearMakeupDrawnRender(const std::string& key) {
    if (canvasStyle_ == ModelCanvasStyle::Makeup) clearTarget(canvasLayer_, key);
}

// Clears the back canvas even while the back hair is hidden, where filling would pass over it.
void ModelLayer::clearAllDrawnHairRender() {
    if (canvasStyle_ != ModelCanvasStyle::DrawnHair) return;
    clearTarget(canvasLayer_, kDrawnHair);
    clearTarget(backHairCanvasLayer_, kDrawnBackHair);
}

// ---- Saving ----

void ModelLayer::savedModelState(bool isMatch) {
    PlayerData* player = PlayerData::getInstance();
    // The competition's doll and the player's model are stored apart, so the flag has to match the
    // doll that is being saved.
    if (isMatch) {
        player->setMatchModelDressVectorInt(dressVector_, true);
        player->setMatchModelDefaultThreeThing(defaultThreeVector_);
    } else {
        player->setPlayerModelDressVectorInt(dressVector_, true);
        player->setModelDefaultThreeThing(defaultThreeVector_);
    }
    savedAllModelDrawnRender(isMatch);
}

void ModelLayer::savedAllModelDrawnRender(bool isMatch) {
    // Without a canvas nothing is handed over for the painting, while savedModelState has already
    // stored the vectors.
    if (!canvasLayer_) return;

    PlayerData* player = PlayerData::getInstance();
    PlayerData::Canvases pictures;
    if (canvasStyle_ == ModelCanvasStyle::Makeup) {
        // The order of kMakeup is part of what is saved: addModelMakeup matches pictures to parts
        // by index alone.
        for (const char* key : kMakeup) pictures.emplace_back(canvasLayer_->getRenderTextureByName(key));
        isMatch ? player->setMatchModelMakeupSprite(pictures) : player->setPlayerModelMakeupSprite(pictures);
    } else if (canvasStyle_ == ModelCanvasStyle::DrawnHair && backHairCanvasLayer_) {
        // Front before back, as in kHairColour, by which addModelDrawnHair puts them on again.
        // Hair is stored only when both canvases exist, so the pair is never half filled.
        pictures.emplace_back(canvasLayer_->getRenderTextureByName(kDrawnHair));
        pictures.emplace_back(backHairCanvasLayer_->getRenderTextureByName(kDrawnBackHair));
        isMatch ? player->setMatchModelDrawnHairSprite(pictures) : player->setPlayerModelDrawnHairSprite(pictures);
    }
}
