// The first step: the tape is carried to the bride, and writes her sizes on the card.

#include "app/Common.h"
#include "app/GRUtils.h"
#include "app/config/Tables.h"
#include "bridge/DQUtils.h"
#include "engine/action/Actions.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "layout/DQSkeletonAnimation.h"
#include "player/LayoutHelpers.h"
#include "scenes/designer/P008.h"
#include "scenes/doll/ModelLayer.h"

using namespace engine;

namespace {

// Runs the measuring step from a table with one row for each measurement. `initMeasuring` finds
// the ruler and must come first; `showSurveyModelLayer` then has the doll changed and, after a
// delay, brings in the tools. Each drop of the ruler on her takes the row at `surveyCount_`, and a
// chain of actions on the ruler plays it and writes the size. The last row leads to
// `surveyFinished`, which the skip button can also reach earlier, so that method must stand being
// called twice.
struct Measurement {
    const char* animation;
    /// The node that marks where the ruler goes.
    const char* marker;
    const char* sizeLabel;
    const char* captionLabel;
    const char* caption;
    /// The size is made up: one of `range` numbers from `smallest`.
    int smallest;
    int range;
};
// The order of the rows is the order of measuring, as `surveyCount_` indexes this table. The end
// of the step is taken from its length too.
constexpr Measurement kMeasurements[] = {
    {"aniJian", "rulerSkForShoulder", "sizeNumber001", "size001", "diyModelMessage:shoulder", 39, 4},
    {"aniXiong", "rulerSkForBust", "sizeNumber002", "size002", "diyModelMessage:bust", 88, 5},
    {"aniYao", "rulerSkForWaist", "sizeNumber003", "size003", "diyModelMessage:waistline", 62, 4},
    {"aniTui", "rulerSkForLeg", "sizeNumber004", "size004", "diyModelMessage:legLength", 100, 5}};

constexpr float kUndressDelay = 0.2f;
constexpr float kMeasuringDelay = 1.8f;
constexpr float kMoveSeconds = 0.3f;
constexpr float kPickUpSeconds = 0.1f;
constexpr float kHintDelay = 5;
constexpr float kHoldSeconds = 0.5f;
constexpr float kNextMeasurementDelay = 1;
constexpr float kDesigningDelay = 1.5f;
constexpr float kSkipRemovalDelay = 1;

// Added to a tool's resting place to get its start: one that rests at (300, 200) comes in from
// (300, -200).
constexpr Vec2 kBelowStage{0, -400};
constexpr Vec2 kSkipInset{60, 60};
constexpr int kCarriedZ = 1000;

}  // namespace

void P008::initMeasuring() {
    ruler_ = sceneJson_->getSubSkeleton("rulerSk");
    GRUtils::setVisibleAndSavedCurrentPropertiesWithNode(ruler_, false);
    resetRulerState();

    setLabelMessage(sceneJson_, "sizeLittle", "diyModelMessage:title");
    for (const Measurement& measurement : kMeasurements) {
        // The markers can stay hidden, since `playSurveyThingAni` only reads their positions.
        GRUtils::setVisibleAndSavedCurrentPropertiesWithNode(sceneJson_->getSubNode(measurement.marker), false);
        setLabelMessage(sceneJson_, measurement.captionLabel, measurement.caption);
        setLabelText(sceneJson_, measurement.sizeLabel, "");
    }
}

// ---- Beginning and ending ----

void P008::showSurveyModelLayer() {
    playChangeOfFigure();
    // The delays add up: she changes after 0.2 s, and the tools come in 1.8 s later, at 2 s. The
    // skip button, whose click removes the doll, is made only in the second call, so it can't take
    // her away before the first.
    runAction(sequence(after(kUndressDelay, [this] { surveyModelLayer_->changeModelToDIYdefaultState(); }),
                       after(kMeasuringDelay, [this] { beginMeasuring(); })));
}

void P008::playChangeOfFigure() {
    const Node* model = sceneJson_->getSubNode("model");
    GRUtils::playPartilce("particles/changedress01.plist", model->getParent(), {model->getPositionX(), 0}, kOverlayZ);
    Common::sound.play("Match:007");
}

void P008::beginMeasuring() {
    createSkipButton();
    playMakeToolEnterSeceneAni(sceneJson_->getSubSprite("sizeBar"), 0, false, {}, true, kMoveSeconds, "");
    surveyToolEnterSceneAni(ruler_);
    surveyToolEnterSceneAni(sceneJson_->getSubNode("tapeBar"));
    Common::sound.play("DIY:003");
    // This must follow `surveyToolEnterSceneAni`, which stops the ruler's actions and would cancel
    // the hint that is set going here.
    setSurveySkEvent(ruler_);
}

void P008::createSkipButton() {
    skipButton_ = DQSprite::create("button/tips.png");
    // Without its picture there is no skip button, but the measuring goes on.
    if (!skipButton_) return;

    skipButton_->setName("skip");
    skipButton_->setPosition(Vec2(visibleRect_.maxX(), visibleRect_.maxY()) - kSkipInset);
    addChild(skipButton_, kOverlayZ);
    GRUtils::createLabelByJson(GRUtils::kCommonButtonLayout, "skipLabel", skipButton_,
                               MessageTemplate::text("talkSkip:skip"));
    // The handler runs `surveyFinished` while the button is still on the stage, which is why that
    // method doesn't remove it at once.
    skipButton_->setOnClick([this](Node*, DQTouchEvent*) {
        Common::sound.play("Common:002");
        surveyFinished();
    });
}

void P008::surveyToolEnterSceneAni(Node* tool) {
    if (!tool) return;

    // The place where the tool stands now is taken as its goal, so call this only on a tool at
    // rest. Called during an entry, it would settle the tool at a point on the way.
    const Vec2 rest = tool->getPosition();
    tool->stopAllActions();
    tool->setPosition(rest + kBelowStage);
    tool->setVisible(true);
    tool->runAction(backOut(moveTo(kMoveSeconds, rest)));
}

void P008::surveyFinished() {
    // The doll's pointer doubles as the flag for a step still open. If skip is pressed in the 1.5
    // s after the last size, the delayed call arrives later, finds null and does nothing.
    if (!surveyModelLayer_) return;

    playChangeOfFigure();
    removeNode(std::exchange(surveyModelLayer_, nullptr));
    if (DQSprite* skip = std::exchange(skipButton_, nullptr)) {
        // Hidden now but removed a second later, when the click handler that may have led here has
        // returned.
        skip->setVisible(false);
        skip->runActionDelayRemoveSelf(kSkipRemovalDelay);
    }
    setNodeVisible(sceneJson_, "sizeLayer", false);
    setNodeVisible(sceneJson_, "model_01", true);
    playDIYBottomBarEnterOrExitAni(true);
    createSelectUILayer(bottomIndex_);
}

// ---- Carrying the ruler ----

void P008::setSurveySkEvent(DQSkeletonAnimation* ruler) {
    if (!ruler) return;

    ruler->noClickMoveEffect();
    startRulerJumpAni();
    ruler->setOnTouchAble(std::bind_front(&P008::rulerOnTouchAble, this));
    ruler->setOnWillMoveTo([](Node*, DQTouchEvent*) { return true; });
    ruler->setOnTouchEnded(std::bind_front(&P008::rulerOnTouchEnded, this));
}

bool P008::rulerOnTouchAble(Node* /*sender*/, DQTouchEvent* event) {
    ruler_->setLocalZOrder(kCarriedZ);
    // Ends whatever the ruler was doing, be it the wait for the hint, the jumping or the way back,
    // so that nothing pulls it from the finger.
    ruler_->stopAllActions();
    ruler_->runAction(moveTo(kPickUpSeconds, Vec2(event->x, event->y) + touchOffset_));
    Common::sound.play("DIY:001");
    return true;
}

void P008::rulerOnTouchEnded(Node* /*sender*/, DQTouchEvent* /*event*/) {
    // The ruler's own position decides, not the finger's, which may be `touchOffset_` away.
    const bool onHer = GRUtils::isContainsPoint(sceneJson_->getSubNode("surveyCheckLayer"), ruler_->getPositionWorld());

    ruler_->stopAllActions();
    // The count is checked because a fifth drop would index past the end of the table.
    if (onHer && surveyCount_ < std::ssize(kMeasurements)) {
        Common::sound.play("DIY:002");
        // The old count goes in as the row and the new one is kept: the first drop plays row 0 and
        // leaves 1.
        playSurveyThingAni(surveyCount_++);
    } else {
        ruler_->runAction(moveTo(kMoveSeconds, ruler_->getSavedPosition()));
        startRulerJumpAni();
    }
}

void P008::startRulerJumpAni() {
    // The wait runs on the ruler itself, so picking it up cancels it. Both outcomes of a drop
    // therefore start it again.
    ruler_->runActionDelay(kHintDelay, [ruler = ruler_] {
        GRUtils::playAniWithJump(ruler, ruler->getSavedPosition(), /*stopFirst=*/true, /*forever=*/true);
    });
}

void P008::resetRulerState() {
    if (ruler_) ruler_->setToSetupPose();
}

// ---- Taking a measurement ----

void P008::playSurveyThingAni(int index) {
    const Measurement& measurement = kMeasurements[index];
    const Node* marker = sceneJson_->getSubNode(measurement.marker);
    const auto* animation = ruler_->getAnimation(measurement.animation);

    // No new drop can come in while the chain runs. `showSurveyLabelAni` enables the ruler again,
    // except after the last size.
    ruler_->setEnabled(false, true);
    // With an animation of 2 s, the ruler takes 0.3 s to reach the marker, plays and holds for 2.5
    // s and returns in 0.3 s, so the size appears after 3.1 s. Without a marker it measures where
    // it lies, and a missing animation counts as 0 s, so the chain still reaches the label.
    ruler_->runAction(
        sequence(moveTo(kMoveSeconds, (marker ? marker : ruler_)->getPosition()),
                 call([this, name = measurement.animation] { ruler_->playAnimation(name); }),
                 after((animation ? animation->duration : 0) + kHoldSeconds, [this] { resetRulerState(); }),
                 moveTo(kMoveSeconds, ruler_->getSavedPosition()), call([this, index] { showSurveyLabelAni(index); }),
                 call([this] { startRulerJumpAni(); })));
}

void P008::showSurveyLabelAni(int index) {
    const Measurement& measurement = kMeasurements[index];
    // For the shoulder, 39 and 4 give a size from 39 to 42.
    const int size = measurement.smallest + DQUtils::randomInt(measurement.range);
    setLabelText(sceneJson_, measurement.sizeLabel,
                 std::to_string(size) + MessageTemplate::text("diyModelMessage:lengthUnit"));
    Common::sound.play("DIY:004");
    playParticleOver(sceneJson_->getSubNode(measurement.sizeLabel), "particles/surveySizeShow.plist");

    // The count already includes this measurement, so it is 4 when the last row, index 3, is
    // shown.
    if (surveyCount_ >= std::ssize(kMeasurements)) {
        runActionDelay(kDesigningDelay, [this] { surveyFinished(); });
    } else {
        runActionDelay(kNextMeasurementDelay, [this] { ruler_->setEnabled(true, true); });
    }
}
