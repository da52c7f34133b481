// The five tools of the wash, from being picked up to being put down.

#include <utility>

#include "app/Common.h"
#include "bridge/DQUtils.h"
#include "engine/scene/ParticleEmitter.h"
#include "framework/DQSprite.h"
#include "framework/paint/GRCanvasLayer.h"
#include "layout/DQLayerJson.h"
#include "scenes/hair/P004.h"

using namespace engine;

namespace {

// How each tool is held, and where it works from the finger. content/hair/tools.py draws them to match.
constexpr float kShampooAngle = -20;
// All angles are handed unchanged to pickUp. The applicator and the comb have none here, because
// their pick-up methods call pickUp without one.
constexpr float kShowerAngle = -100;
constexpr float kDryerAngle = 100;
constexpr Vec2 kRinseReach{-158, 32};
constexpr Vec2 kApplicatorReach{-61, 70};
constexpr Vec2 kDryerReach{-142, 118};
constexpr Vec2 kCombReach{-130, 40};

constexpr const char* kShowerAtRest = "game/p004_hair/02_shower.png";
constexpr const char* kShowerInHand = "game/p004_hair/02_showerback.png";

constexpr int kSpotCheckMs = 100;
constexpr int kRinseCheckMs = 200;
// Milliseconds between two counted passes of the dryer or the comb, so the third and finishing
// pass comes about two seconds after the first at the earliest.
constexpr int kPassMs = 1000;
constexpr int kPassesToShow = 2;
constexpr int kPassesToFinish = 3;
constexpr float kFinishedShare = 0.8f;
constexpr float kHeadChangeSeconds = 1;

}  // namespace

// The view does not own its characters, so it is good only as long as the layout keeps the key. A
// null key is caught first, because a string_view built from a null pointer would read through it.
std::string_view P004::keyOf(const Node* node) const {
    const char* key = sceneJson_->getSubKeyByNode(node);
    return key ? key : "";
}

// ---- Picking up ----

bool P004::makeToolOnTouchAble(Node* node, DQTouchEvent* event) {
    Common::sound.play("Common:011");
    // An unknown key matches none of the comparisons, so the touch is still taken but no tool
    // reacts.
    const std::string_view key = keyOf(node);
    DQSprite* tool = findSprite(key);
    if (key == kShampoo) pickUpShampoo(tool, event);
    if (key == kShower) pickUpShower(tool, event);
    if (key == kApplicator) pickUpApplicator(tool, event);
    if (key == kDryer) pickUpDryer(tool, event);
    if (key == kComb) pickUpComb(tool, event);
    return true;
}

void P004::pickUpShampoo(DQSprite* bottle, DQTouchEvent* event) {
    stopHint(kShampooHint.hand);
    // Ends the jump that startMakeHairWithArrow set going to draw attention to the bottle.
    stopMakeToolJumpAni(bottle);
    pickUp(bottle, event, kShampooAngle);
    // The shadow belongs to the standing bottle. It comes back only in the callback of
    // putDownShampoo, whether or not the step was finished.
    setVisibleWithShampooShadow(false);
    playShampooPromptAni();
}

void P004::pickUpShower(DQSprite* shower, DQTouchEvent* event) {
    stopHint(kShowerAndCombHint.hand);
    // The picture in hand differs from the one at rest; putDownShower loads the latter again.
    shower->loadSpriteTexture(kShowerInHand);
    pickUp(shower, event, kShowerAngle);
    showShowerParticle(shower, event);
    // The shower is used twice. On the foam it draws nothing, but in the second rinse it works on
    // the conditioner's canvas, so a stroke has to be open before showerWithEvent extends it and
    // endConditionerStroke closes it.
    if (!isClearBubbleState()) conditionerCanvas_->doDrawnBegin(event->touch, kConditionerTarget, kRinseReach);
}

void P004::pickUpApplicator(DQSprite* applicator, DQTouchEvent* event) {
    stopHint(kApplicatorAndDryerHint.hand);
    restartParticle("hairShuaziParticle");
    pickUp(applicator, event);
    conditionerCanvas_->doDrawnBegin(event->touch, kConditionerTarget, kApplicatorReach);
}

void P004::pickUpDryer(DQSprite* dryer, DQTouchEvent* event) {
    stopHint(kApplicatorAndDryerHint.hand);
    pickUp(dryer, event, kDryerAngle);
    Common::sound.play("Hair:004");
    // putDownDryer makes the very same call at the other end, so the two have to stay paired.
    setAutoPlayOrStopParticle(sceneJson_->getSubParticle("dryerParticle"));
}

void P004::pickUpComb(DQSprite* comb, DQTouchEvent* event) {
    stopHint(kShowerAndCombHint.hand);
    // Set after stopHint, which does nothing once the flag is true: the other order would leave
    // the hand on the screen. From here on startHint and startRubbingHint stay quiet as well.
    s_isHairGuideDone = true;
    restartParticle("combParticle");
    pickUp(comb, event);
}

// ---- Working ----

bool P004::makeToolWillMoveTo(Node* node, DQTouchEvent* event) {
    const std::string_view key = keyOf(node);
    DQSprite* tool = findSprite(key);
    // Only the applicator can answer false, in the move that finishes its stroke. The other tools
    // end their touch through completeWith and still answer true.
    if (key == kApplicator) return spreadConditioner(tool, event);
    if (key == kShampoo) checkShampooEvent(tool, event);
    if (key == kDryer) checkDryerEvent(tool, event);
    if (key == kComb) checkCombEvent(tool, event);
    if (key == kShower) {
        setShowerParticlePosition(tool, event);
        showerWithEvent(tool, event);
    }
    return true;
}

void P004::checkShampooEvent(DQSprite* bottle, DQTouchEvent* event) {
    // A drag sends many moves, so the loop over the spots runs at most about ten times a second.
    if (!DQUtils::canClick("hairToolMove", kSpotCheckMs)) return;

    const Vec2 nozzle = findSprite("shampooCheckPoint")->getPositionWorld();
    for (const auto& [blob, mark] : spots_) {
        // A bounding box is given in the space of the node's parent, so the nozzle's world
        // position is converted to that space first. Spots already covered are skipped, which
        // keeps the sound to one for each blob.
        if (blob->isVisible() || !mark->getBoundingBox().contains(mark->getParent()->toNodeSpace(nozzle))) continue;
        blob->setVisible(true);
        stopMakeToolPromptAni(mark);
        Common::sound.play("Hair:001");
    }
    if (!isShowAllHairShampoo()) return;

    // The hint for rubbing starts while the bottle is still in the hand; the hair itself takes
    // touches only from the callback of putDownShampoo.
    startRubbingHint();
    showToolFinishedPicAni(findSprite("useButton01"), 0);
    completeWith(bottle, event);
}

void P004::showerWithEvent(DQSprite* shower, DQTouchEvent* event) {
    // In the second rinse the canvas decides when the step is done, and the foam code below must
    // not run. Canvas strokes are extended at every move, whereas foam is checked at intervals of
    // 200 ms.
    if (!isClearBubbleState()) {
        if (extendConditionerStroke(event)) finishConditionerStroke(shower, event);
        return;
    }

    if (!DQUtils::canClick("showerDelay", kRinseCheckMs)) return;
    removeHairBubble(shower, fingerBeside(shower, event));
    if (!isClearAllHairBubble()) return;
    showWashHairModelState(Head::Wet, kHeadChangeSeconds);
    completeWith(shower, event);
}

bool P004::spreadConditioner(DQSprite* applicator, DQTouchEvent* event) {
    if (isOver(findSprite(kConditioner), event)) Common::sound.play("Hair:002");
    if (!extendConditionerStroke(event)) return true;

    finishConditionerStroke(applicator, event);
    return false;
}

bool P004::extendConditionerStroke(DQTouchEvent* event) {
    // The stroke is extended before the share is asked for, so this move already counts towards
    // the 0.8.
    conditionerCanvas_->doDrawnMoving(event->touch);
    return conditionerCanvas_->isDrawnFinished(kConditionerTarget, kFinishedShare);
}

void P004::endConditionerStroke(DQSprite* tool, DQTouchEvent* event) {
    // The checks of a drag skip cells and may miss its end, and the next stroke forgets this one: count it in full.
    const bool isFinished = conditionerCanvas_->isDrawnFinishedNow(kConditionerTarget, kFinishedShare);
    conditionerCanvas_->doDrawnEnded(event->touch, /*commit=*/true);
    // A drag that reached the share has already finished the step and set isToolDone_. Without
    // this test the sound, the sparkle and completeWith would run a second time.
    if (isFinished && !isToolDone_) finishConditionerStroke(tool, event);
}

void P004::finishConditionerStroke(DQSprite* tool, DQTouchEvent* event) {
    Common::sound.play("Hair:006");
    restartParticle(kSparkle);
    // The applicator and the shower both end here, but only the applicator has a mark to show for
    // it.
    if (keyOf(tool) == kApplicator) showToolFinishedPicAni(findSprite("useButton02"), 0);
    completeWith(tool, event);
}

void P004::checkDryerEvent(DQSprite* dryer, DQTouchEvent* event) {
    if (DQUtils::canClick("dryerHair", kPassMs) && isOver(hairLayer_, event, kDryerReach))
        countPass(dryerPassCount_, Head::Dry, dryer, event);
}

void P004::checkCombEvent(DQSprite* comb, DQTouchEvent* event) {
    if (isOver(findSprite(kConditioner), event, kCombReach)) Common::sound.play("Hair:005");
    if (DQUtils::canClick("combHair", kPassMs) && isOver(hairLayer_, event))
        countPass(combPassCount_, Head::Combed, comb, event);
}

// With passes counted at 0, 1 and 2 seconds, the first changes nothing to see, the second starts
// the new look, and the third completes the step while that fade of one second is ending. The
// count lives in the caller's member and is not reset on putting down, so passes from several
// pick-ups add up.
void P004::countPass(int& passes, Head result, DQSprite* tool, DQTouchEvent* event) {
    ++passes;
    if (passes == kPassesToShow) showWashHairModelState(result, kHeadChangeSeconds);
    // An exact comparison, so a fourth pass cannot complete the step again.
    if (passes != kPassesToFinish) return;
    completeWith(tool, event);
    Common::sound.play("Hair:006");
}

void P004::completeWith(DQSprite* tool, DQTouchEvent* event) {
    // Set before the touch is ended, so that makeToolOnTouchEnded finds it even if it runs from
    // within endThisTouch.
    isToolDone_ = true;
    tool->setEnabled(false, true);
    tool->endThisTouch(event->touch);
}

// ---- Putting down ----

void P004::makeToolOnTouchEnded(Node* node, DQTouchEvent* event) {
    const std::string_view key = keyOf(node);
    DQSprite* tool = findSprite(key);
    // The end of a stroke may complete its step.
    if (key == kApplicator || (key == kShower && !isClearBubbleState())) endConditionerStroke(tool, event);
    // Read only after endConditionerStroke, which may set the flag just above, and cleared in the
    // same go so that the next tool starts unfinished.
    const bool isDone = std::exchange(isToolDone_, false);
    // The put-down method runs before resumeMakeToolState, being its argument: sounds, particles
    // and textures are settled at once, and only the callback it returns is left for later.
    if (key == kShampoo) resumeMakeToolState(tool, putDownShampoo(tool, isDone));
    if (key == kShower) resumeMakeToolState(tool, putDownShower(tool, isDone));
    if (key == kApplicator) resumeMakeToolState(tool, putDownApplicator(isDone));
    if (key == kDryer) resumeMakeToolState(tool, putDownDryer(isDone));
    if (key == kComb) resumeMakeToolState(tool, putDownComb(isDone));
}

P004::Callback P004::putDownShampoo(DQSprite* bottle, bool isDone) {
    stopShampooPromptAni();
    // The callback outlives this call, so it holds copies of the pointer and the flag. Unlike the
    // other tools, the bottle needs one even when unfinished, for its shadow.
    return [=, this] {
        setVisibleWithShampooShadow(true);
        if (!isDone) return;
        stepName_ = kStepWash;
        bottle->setEnabled(false, true);
        hairLayer_->setEnabled(true, true);
    };
}

P004::Callback P004::putDownShower(DQSprite* shower, bool isDone) {
    stopShowerParticle();
    playHairWaterAni();
    shower->loadSpriteTexture(kShowerAtRest);

    if (!isDone) return nullptr;
    // The step is looked up when the callback runs. That still gives the rinse just done, since
    // the count moves on only inside the method opened here: at 2 the applicator follows, at 4 the
    // dryer.
    return [this] { isClearBubbleState() ? openApplicatorStep() : openDryerStep(); };
}

P004::Callback P004::putDownApplicator(bool isDone) {
    stopParticle("hairShuaziParticle");

    if (!isDone) return nullptr;
    return [this] { openRinseStep(); };
}

P004::Callback P004::putDownDryer(bool isDone) {
    Common::sound.stop("Hair:004");
    setAutoPlayOrStopParticle(sceneJson_->getSubParticle("dryerParticle"));

    if (!isDone) return nullptr;
    restartParticle(kSparkle);
    return [this] { openCombStep(); };
}

P004::Callback P004::putDownComb(bool isDone) {
    // checkCombEvent may have started this sound, whether or not a pass was counted.
    Common::sound.stop("Hair:005");
    stopParticle("combParticle");

    if (!isDone) return nullptr;
    restartParticle(kSparkle);
    return [this] { offerArrowAfterWash(); };
}
