// Painting the nails: by dragging an applier, or by stroking the screen after one has been taken.

#include "app/Common.h"
#include "bridge/DQUtils.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "framework/DQSprite.h"
#include "framework/paint/GRCanvasLayer.h"
#include "layout/DQLayerJson.h"
#include "scenes/nail/P005.h"

using namespace engine;

namespace {

constexpr float kCellSide = 10;
constexpr float kPenSize = 0.5f;
/// Shares of the nails' area: more than the first has spoilt the old coat, and the second finishes the new one.
constexpr float kBegunShare = 0.05f;
constexpr float kFinishedShare = 0.9f;

constexpr float kBrushingDegrees = 120;
constexpr float kTurnSeconds = 0.1f;
constexpr std::int64_t kPauseBetweenBrushSoundsMs = 500;
constexpr std::int64_t kPauseBetweenWipeChecksMs = 200;

}  // namespace

bool P005::initPolishCanvas() {
    DQSprite* mask = getSprite("nailPolishSprite");
    polishCanvas_ = GRCanvasLayer::create(mask);
    if (!polishCanvas_) return false;

    mask->getParent()->addChild(polishCanvas_, mask->getLocalZOrder());
    polishCanvas_->createShowRenderTexture(kPolishTarget, mask);
    polishCanvas_->setDrawnStyle(DrawnStyle::Replace);
    polishCanvas_->setCheckDividedRectSize(kCellSide, kCellSide);
    polishCanvas_->setPenSize(kPenSize);

    if (DQLayer* screen = sceneJson_->getSubLayer("screenTouchLayer")) {
        screen->setTouchSwallowsTouches(false);
        screen->setOnTouchAble(std::bind_front(&P005::screenTouchLayerOnTouchAble, this));
        screen->setOnWillMoveTo(std::bind_front(&P005::screenTouchLayerOnWillMoveTo, this));
        screen->setOnTouchEnded(std::bind_front(&P005::screenTouchLayerOnTouchEnded, this));
    }
    return true;
}

// Runs when a touch on an applier has passed mayUse. Leaving the applier in curNailApplier_ is
// what lets a later stroke on the bare screen go on painting with it.
void P005::takeApplier(DQSprite* applier, DQTouchEvent* event) {
    const int polish = getToolNoByToolName(applier->getName());
    Common::sound.play("Common:011");
    curNailApplier_ = applier;

    DQSprite* mask = getSprite("nailPolishSprite");
    // The picture depends on both the polish and the nail: polish 3 on nail 2 loads
    // nailPolish03_2.png. It has to be loaded before setDrawnSprite hands the mask to the canvas.
    mask->loadSpriteTexture(format("game/p005_nail/3nailPolish/nailPolish%02i_%01i.png", polish, nailNo_));
    polishCanvas_->setDrawnSprite(mask);
    liftApplier(applier, event);
    startTouchMoveParticle(event, "particles/nailShuazi001.plist", kBrushTip);
    // Taking the same polish again stops here, so the cells already counted for it still count.
    // Only a different polish marks the old coat for wiping and divides the nails into new cells.
    if (polish == polishCellsNo_) return;

    isNeedClearPolish_ = true;
    polishCellsNo_ = polish;
    polishCanvas_->createCheckDividedRect(mask, kPolishTarget, kClearAlpha, /*showMarkers=*/false, 1);
}

// Shared by a drag of the applier and a touch on the screen. The bottle's top is hidden for as
// long as the applier is out, and returnApplier brings it back.
void P005::liftApplier(DQSprite* applier, const DQTouchEvent* event) {
    pickUp(applier, event);
    applier->runAction(rotateTo(kTurnSeconds, kBrushingDegrees));
    setVisibleWithNailBottleTop(getToolNoByToolName(applier->getName()), false, true);
    polishCanvas_->doDrawnBegin(event->touch, kPolishTarget, kBrushTip);
}

void P005::brushWithApplier(DQTouchEvent* event) {
    polishCanvas_->doDrawnMoving(event->touch);
    moveTouchMoveParticle(event, kBrushTip);

    const Vec2 tip = event->touch->location + kBrushTip;
    // Moves arrive far more often than the sound should play, so it is held to one in 500 ms, and
    // only with the brush tip over a nail. The wipe below has its own key and its own pause of 200
    // ms.
    if (DQUtils::canClick("nailPolishDrawnSound", kPauseBetweenBrushSoundsMs) && isMoveToNailCheckArea(tip))
        Common::sound.play("Makeup:003");
    if (DQUtils::canClick("nailPolishClear", kPauseBetweenWipeChecksMs) && isMoveToNailCheckArea(tip)) wipeOldPolish();
}

// The flag allows one wipe for each change of polish. Later calls during the same coat do nothing,
// so fresh paint is not cleared by the strokes that follow.
void P005::wipeOldPolish() {
    if (!isNeedClearPolish_) return;
    isNeedClearPolish_ = false;
    polishCanvas_->clearAllThingWithRender(kPolishTarget);
}

// Turns the covered share into a result. For example, 0.03 changes nothing, 0.4 wipes the old coat
// and leaves no polish recorded, and 0.95 records this polish and celebrates.
void P005::endApplierStroke(int polish, const DQTouchEvent* event) {
    polishCanvas_->doDrawnEnded(event->touch, /*commit=*/true);
    const float covered = polishCanvas_->getDrawnFinishedPercent(kPolishTarget, /*force=*/true);
    // The checks made while moving are spaced out and need the tip over a nail, so a short stroke
    // can end with the old coat still waiting to be wiped.
    if (covered >= kBegunShare) wipeOldPolish();

    if (covered >= kFinishedShare) {
        celebrateNails();
        nailPolishNo_ = polish;
        // Draws the whole picture, which fills in the last gaps of up to a tenth that the brush
        // has missed.
        polishCanvas_->drawnSpriteAllThingToRender(kPolishTarget, /*clearFirst=*/true);
    } else if (covered > kBegunShare) {
        nailPolishNo_ = kNone;
    }
}

void P005::returnApplier(DQSprite* applier) {
    const int polish = getToolNoByToolName(applier->getName());
    // The number is captured by value because the top goes back on in a callback, once the applier
    // has been resumed.
    resumeMakeToolState(applier, [this, polish] { setVisibleWithNailBottleTop(polish, true, true); });
}

void P005::setVisibleWithNailBottleTop(int polish, bool visible, bool withSound) {
    setVisibleWithNode(getSprite("nailBottleTop", polish), visible);
    // Sound needs both flags, so liftApplier stays silent although it passes withSound as true.
    if (visible && withSound) Common::sound.play("Nail:008");
}

// ---- Strokes that start elsewhere ----

bool P005::screenTouchLayerOnTouchAble(Node* /*layer*/, DQTouchEvent* event) {
    if (curNailApplier_) liftApplier(curNailApplier_, event);
    return true;
}

bool P005::screenTouchLayerOnWillMoveTo(Node* /*layer*/, DQTouchEvent* event) {
    if (curNailApplier_) {
        curNailApplier_->setPosition(getHoldPosition(curNailApplier_, event));
        polishCanvas_->doDrawnMoving(event->touch);
    }
    // The applier has been placed by hand above, so the layer itself must not move with the
    // finger.
    return false;
}

void P005::screenTouchLayerOnTouchEnded(Node* /*layer*/, DQTouchEvent* event) {
    if (!curNailApplier_) return;
    polishCanvas_->doDrawnEnded(event->touch, /*commit=*/true);
    // The applier goes home but stays in curNailApplier_, so the next touch on the screen lifts it
    // again. refuseTool is what forgets it.
    returnApplier(curNailApplier_);
}
