/*
 * Moves the tools of a mini game on and off the screen and runs the hints around them: jumping
 * tools, blinking prompts, the guiding hand and the finished pictures. Tools travel between their
 * saved position and a point 800 to the right of it, so a tool's properties must be saved at its
 * rest before these methods are used. Prompts and the hand carry kPlaying in their user string
 * while they run, which is how checkIsShowState knows what to show again. Most animations begin by
 * stopping the node's earlier actions, so the latest call wins.
 */
#include <algorithm>

#include "app/Common.h"
#include "app/GRUtils.h"
#include "engine/action/Actions.h"
#include "framework/DQSprite.h"
#include "scenes/common/MiniGameBase.h"

using namespace engine;

namespace {

/// From a tool's rest to where it waits out of sight.
constexpr Vec2 kOffStage{800, 0};
constexpr float kToolMoveSeconds = 0.3f;

constexpr float kHandFadeSeconds = 0.3f;
constexpr float kHandStrokeSeconds = 1;
constexpr float kHandRestSeconds = 1;

void repeatGesture(DQSprite* hand, Vec2 start, Action* stroke) {
    if (!hand) return;

    hand->stopAllActions();
    hand->setOpacity(0);
    hand->setUserString(MiniGameBase::kPlaying);
    hand->setVisible(true);
    // Each round puts the hand back at the start while it is still transparent, so the jump is not
    // seen. A one-way round takes 0.3 + 1 + 0.3 + 1 = 2.6 seconds, a round trip 3.6.
    hand->runAction(repeatForever(
        sequence(place(start), fadeIn(kHandFadeSeconds), stroke, fadeOut(kHandFadeSeconds), delay(kHandRestSeconds))));
}

}  // namespace

// The handlers capture this screen, so the tool must not receive touches after the screen is gone.
void MiniGameBase::setMakeupToolEvent(DQSprite* tool, bool swallow) {
    if (!tool) return;

    tool->setEnabled(true, true);
    tool->setMoveAble(true);
    tool->noClickMoveEffect();
    tool->setTouchSwallowsTouches(swallow);
    tool->setOnTouchAble([this](Node* node, DQTouchEvent* event) { return makeToolOnTouchAble(node, event); });
    tool->setOnWillMoveTo([this](Node* node, DQTouchEvent* event) { return makeToolWillMoveTo(node, event); });
    tool->setOnTouchEnded([this](Node* node, DQTouchEvent* event) { makeToolOnTouchEnded(node, event); });
}

void MiniGameBase::setEnabledWithSprite(DQSprite* sprite, bool enabled) {
    if (sprite) sprite->setEnabled(enabled, true);
}

void MiniGameBase::playMakeToolEnterSeceneAni(DQSprite* tool, float delay, bool bindEvents, const Callback& onArrived,
                                              bool swallow, float duration, const char* soundKey) {
    if (!tool) return;

    // The key is copied into a string, because the caller's characters may be gone by the time the
    // delay ends.
    const auto announce = [key = std::string(soundKey ? soundKey : "")] {
        if (!key.empty()) Common::sound.play(key);
    };
    const auto bind = [=, this] {
        if (bindEvents) setMakeupToolEvent(tool, swallow);
    };
    const Vec2 rest = tool->getSavedPosition();
    // A tool that rests at (300, 200) starts from (1100, 200).
    tool->setPosition(rest + kOffStage);
    tool->setVisible(true);
    tool->stopAllActions();
    // The delay holds back the movement as well as the sound. Touch handlers are bound on arrival,
    // so this call does not make a tool draggable in flight, and before onArrived, so the callback
    // can still change them.
    tool->runAction(sequence(after(delay, announce), backOut(moveTo(duration, rest)), call(bind), call(onArrived)));
}

void MiniGameBase::playMakeToolExitSceneAni(DQSprite* tool, bool disable, const Callback& onGone) {
    if (!tool) return;

    if (disable) {
        tool->setMoveAble(false);
        tool->setEnabled(false, true);
    }
    tool->stopAllActions();
    // Rotation and z order are put back now, so the tool is ready for its next entrance. The saved
    // position is left alone, as that entrance needs it.
    tool->restoreSavedRotation();
    tool->restoreSavedZOrder();
    tool->runAction(sequence(moveTo(kToolMoveSeconds, tool->getSavedPosition() + kOffStage), hide(), call(onGone)));
}

void MiniGameBase::resumeMakeToolState(DQSprite* tool, const Callback& onRested) {
    if (!tool) return;

    const auto rest = [tool] {
        tool->restoreSavedZOrder();
        tool->setEnabled(true, true);
    };
    tool->stopAllActions();
    // The tool cannot be grabbed on its way home. It is enabled again only when the sequence
    // reaches its end, just before onRested, so whoever stops its actions earlier has to enable
    // it.
    tool->setEnabled(false, true);
    tool->runAction(sequence(
        spawn(moveTo(kToolMoveSeconds, tool->getSavedPosition()), rotateTo(kToolMoveSeconds, tool->getSavedRotation())),
        call(rest), call(onRested)));
}

void MiniGameBase::leaveToolCopy(DQSprite* tool) {
    // The user ref doubles as the mark that a copy exists, so further calls add none until
    // removeToolCopy clears it.
    if (!tool || tool->getUserRef()) return;

    DQSprite* copy = tool->clone(false, true);
    copy->setPosition(tool->getSavedPosition());
    tool->getParent()->addChild(copy, tool->getSavedZOrder());
    tool->setUserRef(copy);
}

void MiniGameBase::removeToolCopy(DQSprite* tool) {
    if (!tool) return;

    removeNode(dynamic_cast<Node*>(tool->getUserRef()));
    tool->setUserRef(nullptr);
}

// The wait runs on the screen and not on the tool, so stopping the tool's own actions does not
// cancel it. The lambda holds a reference that keeps the tool alive until then.
void MiniGameBase::playMakeToolJumpAni(DQSprite* tool, float delay, const Callback& onStarted) {
    if (!tool) return;

    const auto hop = [held = Ref<DQSprite>(tool)] {
        GRUtils::playAniWithJump(held, held->getSavedPosition(), /*stopFirst=*/true, /*forever=*/true);
    };
    runAction(tagged(kPendingJumpTag, sequence(after(delay, hop), call(onStarted))));
}

void MiniGameBase::stopMakeToolJumpAni(DQSprite* tool) {
    // Comes before the null check, so a call without a tool still cancels a pending jump. The tag
    // is shared, so this cancels the wait whichever tool it was for.
    stopActionByTag(kPendingJumpTag);
    if (!tool) return;
    tool->stopAllActions();
    tool->restoreSavedPosition();
}

void MiniGameBase::playMakeToolPromptAni(DQSprite* prompt, float opacity) {
    if (!prompt || prompt->getUserString() == kPlaying) return;

    // Clamped before the cast, because converting a float outside the range of the target type is
    // undefined. An opacity of -5 becomes 0.
    const auto faintest = static_cast<std::uint8_t>(std::clamp<float>(opacity, 0, kOpaque));
    prompt->setUserString(kPlaying);
    prompt->stopAllActions();
    prompt->setVisible(true);
    prompt->setOpacity(kOpaque);
    prompt->runAction(repeatForever(sequence(fadeTo(1, faintest), fadeIn(1))));
}

void MiniGameBase::stopMakeToolPromptAni(DQSprite* prompt) {
    if (!prompt) return;

    prompt->setUserString("");
    prompt->stopAllActions();
    prompt->setVisible(false);
}

void MiniGameBase::checkIsShowState(DQSprite* sprite) {
    // Brings back only hints that are still marked as running; a stopped one has lost its mark and
    // stays hidden.
    if (sprite && sprite->getUserString() == kPlaying) sprite->setVisible(true);
}

void MiniGameBase::playNewPlayerGuideAni(DQSprite* hand, Vec2 start, Vec2 end) {
    repeatGesture(hand, start, moveTo(kHandStrokeSeconds, end));
}

void MiniGameBase::playNewPlayerGuideRoundTripAni(DQSprite* hand, Vec2 start, Vec2 end) {
    repeatGesture(hand, start, sequence(moveTo(kHandStrokeSeconds, end), moveTo(kHandStrokeSeconds, start)));
}

void MiniGameBase::stopNewPlayerGuideAni(DQSprite* hand) {
    if (!hand) return;

    hand->stopAllActions();
    // The mark is cleared before the fade, so checkIsShowState leaves the departing hand alone.
    hand->setUserString("");
    hand->runAction(sequence(fadeOut(kHandFadeSeconds), hide()));
}

void MiniGameBase::showToolFinishedPicAni(DQSprite* picture, float delay) {
    // The picture becomes visible at scale 0 before the delay starts, so a second call during the
    // wait does not restart it.
    if (!picture || picture->isVisible()) return;

    picture->stopAllActions();
    picture->setScale(0);
    picture->setVisible(true);
    // The parameter hides the engine function of the same name, hence the qualifier.
    picture->runAction(sequence(engine::delay(delay), backOut(scaleTo(0.3f, 1))));
}

void MiniGameBase::hideToolFinishedPicAni(DQSprite* picture) {
    if (!picture || !picture->isVisible()) return;

    picture->stopAllActions();
    picture->runAction(sequence(scaleTo(0.1f, 0), hide()));
}
