/*
 * Composes engine actions into ready-made effects and starts them on the node it is given,
 * returning while they play. Jumps, pulses, button squashes and counts carry tags, by which they
 * can be found and stopped without touching the rest; the other effects are untagged. Some effects
 * clear all of the node's actions before they start, so when several are combined on one node the
 * order of calls matters. The button effect installs touch handlers instead, and these start its
 * actions on each press and release.
 */
#include <cmath>

#include "app/Common.h"
#include "app/GRUtils.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "framework/DQSprite.h"

using namespace engine;

namespace {

constexpr float kHopSeconds = 0.8f;
constexpr float kHopHeight = 30;
constexpr int kHops = 2;
constexpr float kRestBetweenHops = 0.5f;

constexpr float kBounceStepSeconds = 0.1f;
constexpr float kBouncePeaks[] = {1.2f, 1.12f, 1.05f};

constexpr float kCountTickSeconds = 0.1f;
constexpr float kCountTicksPerSecond = 10;

Action* repeatOrForever(Action* action, int count) { return count > 0 ? repeat(action, count) : repeatForever(action); }

Action* foreverIf(bool forever, Action* action) { return forever ? repeatForever(action) : action; }

// Null stands for a step left out of the sequence.
Action* callIfGiven(const GRUtils::Callback* callback) { return callback ? call(*callback) : nullptr; }

// Swings three times, each weaker and each back to rest: at a rest scale of 0.5 the peaks are 0.6,
// 0.56 and 0.525. The six steps take 0.6 seconds, and ending on the rest scale keeps repeated
// bounces from drifting.
Action* bounce(float restScale) {
    std::vector<Action*> steps;
    for (const float peak : kBouncePeaks) {
        steps.push_back(scaleTo(kBounceStepSeconds, restScale * peak));
        steps.push_back(scaleTo(kBounceStepSeconds, restScale));
    }
    return sequence(steps);
}

/// One tick of a label's count.
class Counter {
public:
    Counter(Label* label, int from, int to, float seconds)
        : label_(label), from_(from), to_(to), ticksInAll_(seconds * kCountTicksPerSecond) {}

    void operator()() {
        // Stopping waits for the tick after the arrival, and it ends every action on the label,
        // not just the count.
        if (hasArrived_) return label_->stopAllActions();
        hasArrived_ = ++ticks_ >= ticksInAll_;
        // From 0 to 10 in half a second there are 5 ticks, showing 2, 4, 6, 8 and 10. The last
        // tick takes the target itself, free of rounding. With zero or negative seconds the first
        // tick already arrives, so nothing is divided by zero. Values in between lose their
        // fraction in the cast below.
        const double value = hasArrived_ ? to_ : from_ + (to_ - from_) * ticks_ / ticksInAll_;
        label_->setString(std::to_string(static_cast<int>(value)));
    }

private:
    Label* label_;
    double from_;
    double to_;
    double ticksInAll_;
    double ticks_ = 0;
    bool hasArrived_ = false;
};

}  // namespace

void GRUtils::playAniWithBigSmallScale(Node* node, float first, float second, float seconds, int count) {
    if (!node) return;
    // The first pulse starts from whatever scale the node has, not from `first`. One pulse lasts
    // twice `seconds`, and a pulse already running is not stopped.
    Action* pulse = sequence(easeIn(scaleTo(seconds, second), 1), easeOut(scaleTo(seconds, first), 1));
    node->runAction(tagged(kPulseTag, repeatOrForever(pulse, count)));
}

void GRUtils::stopAniWithAllBigSmallScale(Node* node) {
    if (node) node->stopActionByTag(kPulseTag);
}

void GRUtils::playAniWithJump(Node* node, Vec2 position, bool stopFirst, bool forever) {
    if (!node) return;
    node->setPosition(position);
    if (stopFirst) node->stopAllActions();
    // The target is where the node already stands, so it lands in place every time. An endless
    // round takes 0.8 + 0.5 = 1.3 seconds.
    Action* hop = jumpTo(kHopSeconds, position, kHopHeight, kHops);
    node->runAction(tagged(kJumpTag, forever ? repeatForever(sequence(hop, delay(kRestBetweenHops))) : hop));
}

void GRUtils::playAniWithJump(Node* node, Vec2 position, const Callback* onLanded, bool forever, float rest,
                              float seconds, float height, int jumps) {
    if (!node) return;
    node->stopAllActions();
    node->setPosition(position);
    // The callback is part of the hop, so with `forever` it comes after every landing, before the
    // rest.
    Action* hop = sequence(jumpTo(seconds, position, height, jumps), callIfGiven(onLanded));
    node->runAction(tagged(kJumpTag, forever ? repeatForever(sequence(hop, delay(rest))) : hop));
}

void GRUtils::playAniWithJumpToPostion(Node* node, Vec2 position, const Callback* onLanded, float seconds, float height,
                                       int jumps) {
    if (!node) return;
    // Unlike the hops on the spot, this starts from the node's present place and leaves its other
    // actions running.
    node->runAction(tagged(kJumpTag, sequence(jumpTo(seconds, position, height, jumps), callIfGiven(onLanded))));
}

void GRUtils::stopAniWithAllJump(Node* node) {
    if (node) node->stopActionByTag(kJumpTag);
}

void GRUtils::playAniWithFloating(Node* node, bool forever, float seconds, float distance) {
    if (!node) return;
    // The two relative moves cancel out, so an endless float returns to its starting height each
    // round.
    node->runAction(foreverIf(forever, sequence(easeInOut(moveBy(seconds, {0, distance}), 1),
                                                easeInOut(moveBy(seconds, {0, -distance}), 1))));
}

void GRUtils::playAniWithLeftAndRightMove(Node* node, float direction, bool forever, float seconds, float distance) {
    if (!node) return;
    const Vec2 aside{direction * distance, 0};
    node->runAction(foreverIf(forever, sequence(moveBy(seconds, aside), moveBy(seconds, -aside))));
}

void GRUtils::playAniWithLeftAndRightMove(Node* node, int count, float seconds, float distance, bool fadeAway) {
    if (!node) return;
    const Vec2 across{distance, 0};
    // A distance of 40 goes 20 to the left, 40 to the right and 20 back, ending where it began.
    // With `seconds` at 1, the whole sway takes 2 seconds.
    Action* sway =
        sequence(moveBy(seconds / 2, -across / 2), moveBy(seconds, across), moveBy(seconds / 2, -across / 2));
    // An earlier fade leaves the node transparent, so it is made opaque before swaying again.
    if (fadeAway) node->setOpacity(kOpaque);
    node->runAction(sequence(repeatOrForever(sway, count), fadeAway ? fadeOut(0.2f) : nullptr));
}

void GRUtils::playMainStoreBuyAllNodeScaleAni(Node* node) {
    if (node) node->runAction(repeatForever(sequence(scaleTo(1.3f, 1.05f), scaleTo(1.3f, 1))));
}

void GRUtils::playBannerTipsAni(Node* node, const Callback& onGone) {
    if (!node) return;
    node->setOpacity(0);
    node->setVisible(true);
    // Calling again during a banner starts it afresh, and the callback of the interrupted one is
    // dropped. A full showing takes 2.6 seconds.
    node->stopAllActions();
    node->runAction(sequence(fadeIn(0.3f), delay(2), fadeOut(0.3f), call(onGone)));
}

void GRUtils::playGetStarAniWithProgress(Node* node) {
    if (!node) return;
    // Two full turns leave the angle as it was. The particles go to the parent, in whose space the
    // node's position is measured.
    node->runAction(spawn(backOut(scaleTo(0.3f, 1)), rotateBy(0.3f, 720)));
    Common::sound.play("Common:015");
    playPartilce("particles/star.plist", node->getParent(), node->getPosition(), node->getLocalZOrder() + 1);
}

void GRUtils::changeSpriteToButtonClickQBreathingAniStyle(DQSprite* sprite, const Callback& onBounced) {
    if (!sprite) return;
    sprite->noClickMoveEffect();
    sprite->setOnTouchAble([sprite](Node*, DQTouchEvent*) {
        const float rest = sprite->getSavedScale();
        sprite->stopAllActions();
        // Sizes derive from the saved scale rather than the current one, so quick presses do not
        // add up: 0.5 becomes 0.55 wide and 0.4 high. Clearing the actions first also drops a
        // bounce still under way, along with its callback.
        sprite->runAction(tagged(kBreathingButtonTag, scaleTo(kBounceStepSeconds, rest * 1.1f, rest * 0.8f)));
        return true;
    });
    sprite->setOnWillMoveTo([sprite](Node*, DQTouchEvent* event) {
        if (!sprite->containsTouchLocation(event->touch)) {
            sprite->setIsClick(false);
            sprite->endThisTouch(event->touch);
        }
        return false;
    });
    sprite->setOnTouchEnded([sprite, onBounced](Node*, DQTouchEvent*) {
        // After a short tap the squash may still be running and would pull against the bounce.
        sprite->stopActionByTag(kBreathingButtonTag);
        sprite->runAction(tagged(kBreathingButtonTag, sequence(bounce(sprite->getSavedScale()), call(onBounced))));
    });
}

void GRUtils::playLableNumberJumpAni(Label* label, int from, int to, float seconds) {
    if (!label) return;
    // An older count would end first, and take this one with it.
    const bool wasCounting = label->getActionByTag(kCountTag);
    label->stopActionByTag(kCountTag);
    // An interrupted count leaves a number from halfway, so the start is written even when there
    // is nothing to count. With equal ends and no count running, the text is left alone.
    if (from != to || wasCounting) label->setString(std::to_string(from));
    if (from == to) return;

    // The tick comes before the delay, so the first step shows without waiting.
    Action* tick = sequence(call(Counter(label, from, to, seconds)), delay(kCountTickSeconds));
    label->runAction(tagged(kCountTag, repeatForever(tick)));
}
