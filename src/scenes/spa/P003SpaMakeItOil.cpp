// The film of oil: brushed on, and then sponged off the same canvas.

#include "app/Common.h"
#include "framework/DQSprite.h"
#include "framework/paint/GRCanvasLayer.h"
#include "layout/DQLayerJson.h"
#include "scenes/spa/P003SpaMakeIt.h"
#include "scenes/spa/SpaTreatment.h"

using namespace engine;

namespace {

constexpr const char* kFilm = "oil002";
constexpr const char* kTarget = "oilRender";
constexpr const char* kStrokeSound = "Spa:013";

constexpr int kOpaqueAbove = 30;
constexpr float kEnoughCovered = 0.9f;
/// From the finger.
constexpr Vec2 kBrushTip{-58, 43};
// With the finger at (500, 300), the brush paints at (442, 343) and the sponge wipes at (464,
// 347), so the stroke appears under the tool's working end and not under the finger.
constexpr Vec2 kSpongeMiddle{-36, 47};

}  // namespace

bool P003SpaMakeIt::isCreateGRCanvasLayer() const { return isShowModelStateByToolName(SpaTool::kOil); }

bool P003SpaMakeIt::initOilCanvas() {
    DQSprite* film = sceneJson_->getSubSprite(kFilm);
    oilCanvas_ = GRCanvasLayer::create(film);
    if (!oilCanvas_) return false;

    film->getParent()->addChild(oilCanvas_, film->getLocalZOrder());
    oilCanvas_->createShowRenderTexture(kTarget, film);
    layOilCells();
    return true;
}

void P003SpaMakeIt::layOilCells() {
    oilCanvas_->createCheckDividedRect(part(kFilm), kTarget, kOpaqueAbove, /*showMarkers=*/false, /*heightFactor=*/1);
}

void P003SpaMakeIt::beginOilStroke(const std::string& key, DQTouchEvent* event) {
    startTouchMoveParticle(event, "", {});
    oilCanvas_->doDrawnBegin(event->touch, kTarget, key == SpaTool::kOil ? kBrushTip : kSpongeMiddle);
}

bool P003SpaMakeIt::continueOilStroke(DQSprite* tool, DQTouchEvent* event) {
    moveTouchMoveParticle(event, {});
    if (isRightAreaWithSpaTool(sceneJson_->getSubNode("theBackLayer"), event->touch->location))
        Common::sound.play(kStrokeSound);
    // Tested before this move is painted, so its paint counts at the next move or in
    // `endOilStroke`, and nothing more is drawn once the tool has finished.
    if (oilCanvas_->isDrawnFinished(kTarget, kEnoughCovered)) {
        finishOilStroke(tool, event);
        return false;
    }
    oilCanvas_->doDrawnMoving(event->touch);
    return true;
}

void P003SpaMakeIt::endOilStroke(DQSprite* tool, DQTouchEvent* event) {
    // The checks of a drag skip cells and may miss its end, and the next stroke forgets this one: count it in full.
    if (oilCanvas_->isDrawnFinishedNow(kTarget, kEnoughCovered)) return finishOilStroke(tool, event);
    oilCanvas_->doDrawnEnded(event->touch, /*commit=*/true);
}

void P003SpaMakeIt::finishOilStroke(DQSprite* tool, DQTouchEvent* event) {
    Common::sound.stop(kStrokeSound);
    tool->endThisTouch(event->touch);
    finishTool(tool);
    if (keyOf(tool) == SpaTool::kOil) {
        // A share of 0.9 is enough, so the gaps are closed here: the open stroke is dropped and
        // the whole film drawn afresh. Then the canvas changes from painting to wiping, and the
        // cells are laid again so that the sponge is measured from the start and not by what the
        // brush covered.
        oilCanvas_->doDrawnEnded(event->touch, /*commit=*/false);
        oilCanvas_->drawnSpriteAllThingToRender(kTarget, /*clearFirst=*/true);
        fadeOutWithModelSkinState("coarse");
        oilCanvas_->setCanvasBlendFuncState(/*paints=*/false);
        layOilCells();
    } else {
        // Clears the remnants too, since the sponge also finishes at 0.9.
        oilCanvas_->clearAllThingWithRender(kTarget);
        Common::sound.play("Spa:014");
    }
}
