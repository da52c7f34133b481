// The order of the wash: which tool comes when, what the head looks like meanwhile, and the hint hands.

#include <utility>

#include "app/Common.h"
#include "app/GRUtils.h"
#include "engine/action/Actions.h"
#include "framework/DQSprite.h"
#include "framework/paint/GRCanvasLayer.h"
#include "scenes/doll/ModelLayer.h"
#include "scenes/hair/P004.h"

using namespace engine;

namespace {

// The texts are compared with kShampoo, kShower and kApplicator, so they must match those keys
// exactly or no tool is enabled for the step. A new entry before the first shower also shifts
// kBubbleStep.
constexpr std::string_view Wash_Hair_Tool_Sequence_Keys[] = {"shampoo", "shower", "conditionerApplie", "shower"};
/// The count of opened steps while the shower is rinsing the foam.
constexpr int kBubbleStep = 2;

constexpr float kEntrySeconds = 0.3f;
constexpr float kEntryStagger = 0.1f;
// Longer than the bottle's entrance, which starts after 0.6 seconds and is given 0.3.
constexpr float kFirstJumpDelay = 2;
constexpr Vec2 kRubbingReach{50, 0};

constexpr float kConditionerCellSide = 20;
constexpr int kOpaqueAbove = 30;

constexpr float kWornCapeScale = 1.2f;
constexpr Vec2 kWornCapeShift{0, -55};

// Opacity goes to zero before the picture is shown, so it cannot flash at full strength, and the
// fade starts from nothing whatever an earlier one left behind.
void fadeInAnew(DQSprite* picture, float seconds) {
    picture->setOpacity(0);
    picture->setVisible(true);
    picture->runAction(fadeIn(seconds));
}

}  // namespace

// ---- Start and end ----

void P004::startMakeHairWithArrow() {
    // The frame must not start the game again, now or at a later touch.
    stopActionByTag(kPendingStartTag);
    isMiniGameStarted_ = true;

    stepName_ = kStepShampoo;
    stopMakeToolPromptAni(findSprite(kArrow));
    // Zero seconds: the doll is swapped for the pictures of her head from behind without a fade.
    showWashHairModelState(Head::Unwashed, 0);
    playWashToolEnterOrExitAni(true);
    playMakeToolJumpAni(findSprite(kShampoo), kFirstJumpDelay, [this] { startHint(kShampooHint); });
    Common::sound.play("Hair:007");
}

void P004::washHairFinished() {
    Common::sound.play("Hair:007");
    stepName_ = kStepStyle;
    showWashHairModelState(Head::FacingUs, 0);
    playSelectHairStyleEnterOrExitAni(true);
    ++starCount_;
    stopMakeToolPromptAni(findSprite(kArrow));

    // Among her own parts the cape can lie under her front hair.
    DQSprite* cape = findSprite("apron");
    finishedPicHiddenNodes_.emplace_back(cape);
    GRUtils::reorderNodeToOtherParent(cape, doll_->getBodySprite());
    cape->setScale(kWornCapeScale);
    // The cape has changed parents by now, so position and shift are both in the body's space.
    // Shifting it before the move would apply the shift in the old parent's units.
    cape->setPosition(cape->getPosition() + kWornCapeShift);
}

// Each state takes over the pictures that the one before it left, so the states are meant to be
// shown in this order. Skipping one would leave its predecessor's hair on the screen.
void P004::showWashHairModelState(Head state, float seconds) {
    switch (state) {
        case Head::Unwashed:
            doll_->setVisible(false);
            setShown({"dirty001", "dirty001_s", "hair001_wet002", "clean001_s"}, false);
            setShown({"hair001", "apronBack"}, true);
            break;
        case Head::Wet:
            // The wet hair is there at once and the old hair fades out, so there is no moment
            // without hair.
            fadeInAnew(findSprite("hair001_wet002"), 0);
            findSprite("hair001")->runAction(sequence(fadeOut(seconds), hide()));
            setShown({"clean001"}, false);
            break;
        case Head::Dry:
            fadeInAnew(findSprite("hair001_dry001"), seconds);
            // The wet hair stays opaque until the dry hair has fully come in, and is hidden only
            // then.
            findSprite("hair001_wet002")->runAction(sequence(delay(seconds), hide()));
            break;
        case Head::Combed:
            fadeInAnew(findSprite("hair001_dry002"), seconds);
            // The two fades overlap. With one second, the combed hair is complete at 1.0 while the
            // uncombed hair fades from 0.5 to 1.5 and is then hidden.
            findSprite("hair001_dry001")->runAction(sequence(delay(seconds / 2), fadeOut(seconds), hide()));
            break;
        case Head::FacingUs:
            doll_->setVisible(true);
            setShown({"clean001_s", "clean001"}, true);
            setShown({"hair001_dry002", "hair001_dry001", "apronBack"}, false);
            // The member is null from here on. The drawing methods use it without a test, so no
            // conditioner step may follow this state.
            removeNode(std::exchange(conditionerCanvas_, nullptr));
            break;
    }
}

// ---- The steps between ----

void P004::setWashHairSequence() {
    // The count is of steps already opened. Calls give shampoo (1), shower (2), applicator (3) and
    // shower (4); a fifth returns here and leaves the tools as they are.
    if (washStepCount_ >= std::ssize(Wash_Hair_Tool_Sequence_Keys)) return;

    const std::string_view next = Wash_Hair_Tool_Sequence_Keys[washStepCount_++];
    for (const char* name : {kShampoo, kShower, kApplicator}) {
        DQSprite* tool = findSprite(name);
        // Stops a jump still running on a tool whose turn is over; the next tool keeps its
        // actions.
        if (name != next) tool->stopAllActions();
        tool->setEnabled(name == next, true);
    }
}

// The count rises when a step opens, so this holds from the opening of the first shower step until
// openApplicatorStep raises it to 3.
bool P004::isClearBubbleState() const { return washStepCount_ == kBubbleStep; }

void P004::openShowerStep() {
    setWashHairSequence();
    // Rubbing is over once the shower's turn comes. The second rinse also passes through here, by
    // way of openRinseStep.
    hairLayer_->setEnabled(false, true);
    startHint(kShowerAndCombHint);
    playMakeToolJumpAni(findSprite(kShower), 0, nullptr);
}

void P004::openApplicatorStep() {
    setWashHairSequence();
    startHint(kApplicatorAndDryerHint);
    playMakeToolJumpAni(findSprite(kApplicator), 0, nullptr);
}

void P004::openRinseStep() {
    openShowerStep();
    // The applicator laid the cream on; from now on strokes take it off.
    conditionerCanvas_->setCanvasBlendFuncState(false);
    // The applicator may finish with only 0.8 of the cream laid on, so the whole of it is drawn
    // before the rinse starts.
    conditionerCanvas_->drawnSpriteAllThingToRender(kConditionerTarget, true);
    // The cells are built anew, so that the share is counted afresh for the rinse instead of going
    // on from the applicator's strokes.
    buildConditionerCells();
}

void P004::openDryerStep() {
    stopHint(kShowerAndCombHint.hand);
    // The rinse also counts as done at 0.8, so whatever cream is left is cleared away here.
    conditionerCanvas_->clearAllThingWithRender(kConditionerTarget);
    playWashToolEnterOrExitAni(false);
    playDryerEnterOrExitAni(true);
}

void P004::openCombStep() {
    playDryerEnterOrExitAni(false);
    playCombEnterOrExitAni(true);
}

void P004::offerArrowAfterWash() {
    playCombEnterOrExitAni(false);
    playMakeToolPromptAni(findSprite(kArrow), 0);
    stepName_ = kStepWashed;
}

// ---- Tools coming and going ----

void P004::playWashToolEnterOrExitAni(bool enters) {
    const auto scenery = {"scrollBg001", "scrollBg002", "scrollBg003", "conditioner"};
    if (!enters) {
        // The shadow is a separate picture and does not leave with the bottle, so it is hidden at
        // once.
        setVisibleWithShampooShadow(false);
        for (const char* name : scenery) sendOut(name);
        for (const char* name : {kApplicator, kShower, kShampoo}) sendOut(name);
        return;
    }

    Common::sound.play("Nail:006");
    // The turn is kept inside the lambda between calls. The four pieces of scenery get 0 to 0.3
    // seconds, the applicator 0.4, the shower 0.5 and the bottle 0.6.
    auto nextDelay = [turn = 0.0f]() mutable { return kEntryStagger * turn++; };
    for (const char* name : scenery) bringIn(name, nextDelay(), false);
    // These two land before the bottle, and must not be used before their turn.
    for (const char* name : {kApplicator, kShower})
        bringIn(name, nextDelay(), true, [this, name] { setEnabledWithSprite(findSprite(name), false); });
    // The bottle comes last, and its arrival opens the first step. Opening it earlier would let
    // the other two arrivals interfere with the running sequence.
    bringIn(kShampoo, nextDelay(), true, [this] {
        setVisibleWithShampooShadow(true);
        setWashHairSequence();
    });
}

void P004::playDryerEnterOrExitAni(bool enters) {
    // The marks for shampoo and conditioner make room for the dryer; when the dryer leaves there
    // is nothing to hide.
    if (enters)
        for (const char* mark : {"useButton01", "useButton02"}) hideToolFinishedPicAni(findSprite(mark));
    playToolWithTrayAni(enters, kDryer, "scrollBg004", kApplicatorAndDryerHint);
}

void P004::playCombEnterOrExitAni(bool enters) {
    playToolWithTrayAni(enters, kComb, "scrollBg005", kShowerAndCombHint);
}

void P004::playToolWithTrayAni(bool enters, const char* tool, const char* tray, const Hint& hint) {
    if (enters) {
        Common::sound.play("Nail:006");
        // The hint is captured by value because this runs after the method has returned, and it
        // waits for the tool so that the hand does not point at an empty place.
        bringIn(tool, 0, true, [this, hint] { startHint(hint); });
        bringIn(tray, 0, false);
    } else {
        sendOut(tool);
        sendOut(tray);
    }
}

void P004::bringIn(const char* name, float delay, bool asTool, const Callback& onArrived) {
    playMakeToolEnterSeceneAni(findSprite(name), delay, asTool, onArrived, /*swallow=*/true, kEntrySeconds, "");
}

void P004::sendOut(const char* name) { playMakeToolExitSceneAni(findSprite(name), /*disable=*/true, nullptr); }

// ---- Hints ----

void P004::startHint(const Hint& hint) {
    DQSprite* hand = findSprite(hint.hand);
    const DQSprite* end = findSprite(hint.end);
    // A missing hand or end only means no hint. Saved positions are used because the animation
    // moves the hand, and a repeated hint must start from the same place.
    if (!s_isHairGuideDone && hand && end)
        playNewPlayerGuideAni(hand, hand->getSavedPosition(), end->getSavedPosition());
}

void P004::startRubbingHint() {
    DQSprite* hand = findSprite(kRubbingHand);
    if (s_isHairGuideDone || !hand) return;
    const Vec2 middle = hand->getSavedPosition();
    // The hand swings 50 to either side of its saved place: from 250 to 350 for a middle of 300.
    playNewPlayerGuideRoundTripAni(hand, middle - kRubbingReach, middle + kRubbingReach);
}

void P004::stopHint(const char* hand) {
    if (!s_isHairGuideDone) stopNewPlayerGuideAni(findSprite(hand));
}

// ---- The conditioner's canvas ----

void P004::createConditionerCanvas() {
    DQSprite* cream = findSprite(kConditioner);
    conditionerCanvas_ = GRCanvasLayer::create(cream);
    if (!conditionerCanvas_) return;

    // Same parent and same order as the cream, so the canvas takes its place among the
    // neighbouring pictures.
    cream->getParent()->addChild(conditionerCanvas_, cream->getLocalZOrder());
    // The size of the cells has to be known before buildConditionerCells divides the cream.
    conditionerCanvas_->setCheckDividedRectSize(kConditionerCellSide, kConditionerCellSide);
    conditionerCanvas_->createShowRenderTexture(kConditionerTarget, cream);
    buildConditionerCells();
}

// Used once for laying the cream on and again for rinsing it off, with the same settings, so both
// are measured alike.
void P004::buildConditionerCells() {
    conditionerCanvas_->createCheckDividedRect(findSprite(kConditioner), kConditionerTarget, kOpaqueAbove, false, 1);
}
