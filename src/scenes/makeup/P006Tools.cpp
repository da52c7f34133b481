// What the eyes and the painting tools do when they are picked, dragged and let go.

#include <utility>

#include "app/Common.h"
#include "app/GRUtils.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "player/UnlockUtils.h"
#include "scenes/doll/ModelLayer.h"
#include "scenes/makeup/MakeupBrush.h"
#include "scenes/makeup/P006.h"

using namespace engine;
using namespace MakeupRules;

namespace {

/// The user string of an applier whose part is done.
constexpr const char* kFinishedTool = "finishedTool";

constexpr int kHeldZ = 1000;
constexpr int kFlightTag = 1;
constexpr float kPickSeconds = 0.1f;
/// Odd and even shadows lean opposite ways on the palette; these turns point both at the face.
constexpr float kOddShadowTurn = 160;
constexpr float kEvenShadowTurn = 90;
constexpr float kLipstickAngle = -30;

/// Painted shares of a part: enough to finish it, and too little to count as a stroke on it.
constexpr float kFinishedShare = 0.9f;
constexpr float kStrayShare = 0.05f;

Vec2 fingerInParentOf(const Node* node, const DQTouchEvent* event) {
    return node->getParent()->toNodeSpace(event->touch->location);
}

/// A shadow turns from its rest rather than from where it points, as it may be picked again on its way home.
float angleInHand(const DQSprite* tool, const MakeupBrush& brush, int number) {
    if (brush.part == kLip) return kLipstickAngle;
    return tool->getSavedRotation() + (number % 2 ? kOddShadowTurn : kEvenShadowTurn);
}

}  // namespace

// ---- Any tool ----

std::string P006::getRenderNameByToolKey(std::string_view key) {
    const MakeupBrush* brush = MakeupBrush::find(key);
    return brush ? brush->partName() : "";
}

Part P006::getPlayerSelectedDrawnIntVectorNoByToolKey(std::string_view key) {
    const MakeupBrush* brush = MakeupBrush::find(key);
    return brush ? brush->part : Part{};
}

std::string P006::keyOf(const Node* tool) const {
    const char* key = sceneJson_->getSubKeyByNode(tool);
    return key ? key : "";
}

bool P006::makeToolOnTouchAble(Node* node, DQTouchEvent* event) {
    auto* tool = static_cast<DQSprite*>(node);
    const MakeupBrush* brush = MakeupBrush::find(keyOf(tool));
    return brush ? pickBrush(tool, *brush, event) : pickEye(tool);
}

bool P006::makeToolWillMoveTo(Node* node, DQTouchEvent* event) {
    auto* tool = static_cast<DQSprite*>(node);
    if (const MakeupBrush* brush = MakeupBrush::find(keyOf(tool))) return dragBrush(tool, *brush, event);

    event->setIsClick(false);
    leaveToolCopy(tool);
    return true;
}

void P006::makeToolOnTouchEnded(Node* node, DQTouchEvent* event) {
    stopTouchMoveParticle(event);
    auto* tool = static_cast<DQSprite*>(node);
    const MakeupBrush* brush = MakeupBrush::find(keyOf(tool));
    if (!brush) return releaseEye(tool, event);

    modelLayer_->doDrawnModelEnded(event->touch, true, "");
    judgeStroke(tool, *brush, event);
    putDownBrush(tool, *brush);
}

/// These tools are bought under their layout keys, not under the keys of their prices.
bool P006::checkPaidFor(const DQSprite* tool) {
    if (UnlockUtils::isCanUseThisTool(keyOf(tool))) return true;
    currentTool_ = nullptr;
    return false;
}

void P006::dismissHint(bool& isDone) const {
    if (!std::exchange(isDone, true)) stopNewPlayerGuideAni(sprite("hand01"));
}

// ---- Eyes ----

bool P006::pickEye(DQSprite* eye) {
    if (!checkPaidFor(eye)) return false;

    Common::sound.play("Makeup:002");
    eye->setLocalZOrder(kHeldZ);
    setVisibleWithEyeSelectedState(numberOf(eye), true, false);
    return true;
}

void P006::releaseEye(DQSprite* eye, const DQTouchEvent* event) {
    const bool tapped = event->isClick();
    if (tapped || isSelectedEyeWithMove(eye)) {
        putOnEye(eye);
        Common::sound.play(tapped ? "Makeup:004" : "Makeup:005");
        Common::sound.play(tapped ? "Makeup:005" : "Makeup:004");
        return;
    }
    resumeMakeToolState(eye, [this, eye] {
        removeToolCopy(eye);
        if (const int number = numberOf(eye); number != getWornEyeNo())
            setVisibleWithEyeSelectedState(number, false, false);
    });
}

void P006::putOnEye(DQSprite* eye) {
    removeToolCopy(eye);
    eye->restoreSavedZOrder();
    eye->restoreSavedPosition();
    eye->restoreSavedRotation();
    dismissHint(s_isEyeGuideDone);

    const int number = numberOf(eye);
    playParticle("changeParticle01");
    modelLayer_->changeModelEye(number - 1, true);
    setVisibleWithEyeSelectedState(number, true, true);
}

bool P006::isSelectedEyeWithMove(const DQSprite* eye) const {
    return GRUtils::isContainsPoint(sceneJson_->getSubNode("eyeCheckLayer"), eye->getPositionWorld());
}

void P006::setVisibleWithEyeSelectedState(int number, bool selected, bool resetOthers) const {
    for (int box = 1; box <= kEyeCount; ++box)
        if (box == number || resetOthers) setVisibleWithNode(numbered("eyeBox", box), box != number || !selected);
}

int P006::getWornEyeNo() const { return modelLayer_->getModelDressNoByDressStyle(ModelDressStyle::kEye) + 1; }

// ---- Painting ----

bool P006::pickBrush(DQSprite* tool, const MakeupBrush& brush, DQTouchEvent* event) {
    if (brush.isApplier() ? tool->getUserString() == kFinishedTool : !checkPaidFor(tool)) return false;
    if (brush.part == kLiner) dismissHint(s_isLinerGuideDone);

    takeInHand(tool, brush, event);
    startTouchMoveParticle(event, "particles/makeup001.plist", brush.tip);
    loadPaint(brush, numberOf(tool));
    modelLayer_->doDrawnModelBegin(event->touch, brush.partName(), brush.tip);
    return true;
}

void P006::takeInHand(DQSprite* tool, const MakeupBrush& brush, const DQTouchEvent* event) {
    const int number = numberOf(tool);
    Common::sound.play("Makeup:002");
    currentTool_ = tool;
    tool->setLocalZOrder(kHeldZ);
    tool->stopAllActions();
    tool->runAction(tagged(kFlightTag, moveTo(kPickSeconds, fingerInParentOf(tool, event) + touchOffset_)));
    if (!brush.isApplier()) tool->runAction(rotateTo(kPickSeconds, angleInHand(tool, brush, number)));
    if (brush.part == kLip) setVisbleWithLipReflectionSelectState(number, false);
}

void P006::loadPaint(const MakeupBrush& brush, int number) {
    // An applier reveals the picture that its part came with.
    if (brush.isApplier()) return modelLayer_->setDrawnRender(brush.partName(), "", false);

    const bool isNewColour = std::exchange(drawnPictureNoVector_[brush.part], number) != number;
    // Shadows differ in shape, so the old one goes at once. Lips are only ever painted over.
    if (isNewColour && brush.part == kShadow) modelLayer_->clearMakeupDrawnRender(brush.partName());
    const std::string picture = brush.part == kShadow ? format("game/p006_makeup/shadow/shadow/shadow%02i.png", number)
                                                      : format("game/p006_makeup/lip/lip/lip%02i.png", number);
    modelLayer_->setDrawnRender(brush.partName(), picture, isNewColour);
}

bool P006::dragBrush(DQSprite* tool, const MakeupBrush& brush, DQTouchEvent* event) {
    modelLayer_->doDrawnModelMoving(event->touch, "");
    if (brush.part != kLip) playBrushSound(brush, event);

    if (brush.isApplier() && modelLayer_->getDrawnFinishedPercent(brush.partName(), false) >= kFinishedShare) {
        finishApplier(tool, brush, event);
        return false;
    }
    moveTouchMoveParticle(event, brush.tip);
    return true;
}

void P006::playBrushSound(const MakeupBrush& brush, const DQTouchEvent* event) const {
    const Node* face = sceneJson_->getSubNode("drawnSoundLayer");
    if (face && face->getBoundingBox().contains(fingerInParentOf(face, event) + brush.tip))
        Common::sound.play("Makeup:003");
}

void P006::finishApplier(DQSprite* tool, const MakeupBrush& brush, const DQTouchEvent* event) {
    Common::sound.play("Spa:014");
    playParticle("changeParticle01");
    if (brush.part == kBlusher) playParticle("changeParticle03");
    showToolFinishedPicAni(sprite(brush.finishedMark), 0);
    tool->setUserString(kFinishedTool);
    // The finger is on the tool or on the screen's touch layer.
    event->sender->endThisTouch(event->touch);

    playerSelectedDrawnIntVector_[brush.part] = numberOf(tool);
    modelLayer_->drawnSpriteAllThingToRender(brush.partName());
}

void P006::judgeStroke(DQSprite* tool, const MakeupBrush& brush, const DQTouchEvent* event) {
    // An applier finished during the drag has been judged.
    if (tool->getUserString() == kFinishedTool) return;
    // Measured at once: the checks of a drag may miss its end, and the next stroke forgets this one.
    const float share = modelLayer_->getDrawnFinishedPercent(brush.partName(), /*force=*/true);
    if (share <= kStrayShare) return;
    if (brush.isApplier() && share >= kFinishedShare) return finishApplier(tool, brush, event);

    const int number = numberOf(tool);
    playerSelectedDrawnIntVector_[brush.part] = share >= kFinishedShare ? number : kNone;
    if (share < kFinishedShare) return;

    Common::sound.play("Makeup:004");
    modelLayer_->drawnSpriteAllThingToRender(brush.partName());
    if (brush.part == kLip) playParticle("changeParticle02");
    if (brush.part == kShadow) playParticle("changeParticle01");
}

void P006::putDownBrush(DQSprite* tool, const MakeupBrush& brush) {
    Callback onRested;
    if (tool->getUserString() == kFinishedTool) {
        currentTool_ = nullptr;
        onRested = [tool] { tool->setEnabled(false, true); };
    } else if (brush.part == kLip) {
        onRested = [this, tool] { setVisbleWithLipReflectionSelectState(numberOf(tool), true); };
    }
    resumeMakeToolState(tool, onRested);
}

void P006::setVisbleWithLipReflectionSelectState(int number, bool visible) const {
    setVisibleWithNode(numbered("reflectionLipStick", number), visible);
}

// ---- The tool in hand, worked from anywhere on the screen ----

bool P006::screenTouchLayerOnTouchAble(Node* /*layer*/, DQTouchEvent* event) {
    if (currentTool_) makeToolOnTouchAble(currentTool_, event);
    return true;
}

bool P006::screenTouchLayerOnWillMoveTo(Node* /*layer*/, DQTouchEvent* event) {
    if (currentTool_) {
        // What is left of its flight would carry it past the finger.
        currentTool_->stopActionByTag(kFlightTag);
        currentTool_->setPosition(fingerInParentOf(currentTool_, event) + touchOffset_);
        makeToolWillMoveTo(currentTool_, event);
    }
    return false;
}

void P006::screenTouchLayerOnTouchEnded(Node* /*layer*/, DQTouchEvent* event) {
    if (currentTool_) makeToolOnTouchEnded(currentTool_, event);
}
