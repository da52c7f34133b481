// How a scroll list follows the finger and comes to rest.

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "framework/DQScrollLayer.h"

using namespace engine;

namespace {

constexpr int kScrollActionTag = 3101;

/// This far past an end, the list follows the finger at half its speed.
constexpr float kRubberBand = 50;

/// A drag that is quicker and longer than this is a fling.
constexpr std::int64_t kFlingMilliseconds = 300;
constexpr float kFlingDistance = 30;
/// A fling goes on by the drag's length, once for each time the drag would fit into this.
constexpr std::int64_t kCoastMilliseconds = 200;

constexpr float kBounceDistance = 50;
constexpr float kBounceSeconds = 0.1f;
constexpr float kSpringBackSeconds = 0.2f;
constexpr float kResumeSeconds = 0.1f;
/// Stands for "no limit" across the axis.
constexpr float kUnlimited = 10000;

}  // namespace

// ---- Under the finger ----

bool DQScrollLayer::containsTouchLocation(const Touch* touch) const {
    if (!hasCustomizeTouchRect()) return DQLayer::containsTouchLocation(touch);
    // Read in the parent's space, the rectangle stays put while the list moves.
    return getTouchRect().contains(isCustomizeTouchRectInNodeSpace() ? locationInParent(*touch) : touch->location);
}

Rect DQScrollLayer::getTouchRectInWorld() const {
    const bool inParent = hasCustomizeTouchRect() && isCustomizeTouchRectInNodeSpace() && getParent();
    return inParent ? getParent()->getNodeToWorld().apply(getTouchRect()) : DQLayer::getTouchRectInWorld();
}

bool DQScrollLayer::doEventTouchAble(Node* node, DQTouchEvent* event) {
    stopActionByTag(kScrollActionTag);
    lastTouchPoint_ = locationInParent(*event->touch);
    return DQLayer::doEventTouchAble(node, event);
}

bool DQScrollLayer::doEventWillMoveTo(Node* node, DQTouchEvent* event) {
    if (!limited_) stretchRubberBand(*event);
    return DQLayer::doEventWillMoveTo(node, event);
}

void DQScrollLayer::stretchRubberBand(DQTouchEvent& event) {
    const Vec2 finger = locationInParent(*event.touch);
    const float step = along(finger - lastTouchPoint_);
    lastTouchPoint_ = finger;

    const float position = along(getPosition());
    const float overshoot = std::abs(position - nearestInRange(position));
    if (overshoot > 0) (isHScrollbox() ? event.x : event.y) = position + step * kRubberBand / (overshoot + kRubberBand);
}

void DQScrollLayer::doEventMoveEnded(Node* node, DQTouchEvent* event) {
    DQLayer::doEventMoveEnded(node, event);
    if (!isEnabled() || scrollPaused_) return;
    updateScrollPosition(along(Vec2{event->worldOffsetX, event->worldOffsetY}), event->elapsedMs);
}

void DQScrollLayer::setLimitScroll(bool limited, float beyond, float below) {
    limited_ = limited;
    if (!limited) return setMoveAbleRect({});

    const float from = getMinPosition() - below;
    const float length = getMaxPosition() + beyond - from;
    setMoveAbleRect(isHScrollbox() ? Rect(from, -kUnlimited, length, 2 * kUnlimited)
                                   : Rect(-kUnlimited, from, 2 * kUnlimited, length));
}

void DQScrollLayer::pauseScroll() {
    scrollPaused_ = true;
    setHorizontalMove(false);
    setVerticalMove(false);
    setEnabled(false, false);
}

void DQScrollLayer::resumeScroll() {
    scheduleOnce("resumeScroll", kResumeSeconds, [this](float) { onResumeScrollTimer(); });
}

void DQScrollLayer::onResumeScrollTimer() {
    scrollPaused_ = false;
    isHScrollbox() ? setHorizontalMove(true) : setVerticalMove(true);
    setEnabled(true, false);
}

// ---- Coming to rest ----

void DQScrollLayer::updateScrollPosition(float distance, std::int64_t milliseconds) {
    if (!pageScrollAni_) return;
    if (pageMode_) return turnPageAfterDrag(distance);

    const Ref<Node> keepAlive(this);
    const bool flung = milliseconds > 0 && milliseconds < kFlingMilliseconds && std::abs(distance) > kFlingDistance;
    const float rest = flung ? fling(distance, milliseconds) : springBack();
    if (lazyPages_) lazyLoadPage(getPageFromPosition(rest), true);
}

float DQScrollLayer::nearestInRange(float position) const {
    return position < getMinPosition() ? getMinPosition() : std::min(position, getMaxPosition());
}

/// Answers where the list will come to rest.
float DQScrollLayer::fling(float distance, std::int64_t milliseconds) {
    const std::int64_t lengths = kCoastMilliseconds / milliseconds;
    const float aim = along(getPosition()) + distance * static_cast<float>(lengths);
    const float rest = nearestInRange(aim);

    Action* overshoot = nullptr;
    if (aim != rest && !limited_) {
        const float beyond = rest + std::copysign(kBounceDistance, aim - rest);
        overshoot = sineIn(moveTo(kBounceSeconds, withAlong(getPosition(), beyond)));
    }
    runScrollAction(sequence(overshoot, glideTo(kGlideSeconds, rest)));
    return rest;
}

/// Answers where the list will come to rest.
float DQScrollLayer::springBack() {
    const float position = along(getPosition());
    const float rest = nearestInRange(position);
    if (rest == position) {
        doEventScrollStoped(this);
    } else {
        runScrollAction(glideTo(kSpringBackSeconds, rest));
    }
    return rest;
}

Action* DQScrollLayer::glideTo(float duration, float position) const {
    return sineOut(moveTo(duration, withAlong(getPosition(), position)));
}

void DQScrollLayer::runScrollAction(Action* action) {
    stopActionByTag(kScrollActionTag);
    runAction(tagged(kScrollActionTag, sequence(action, call([this] { onScrollActionEndCallback(); }))));
}

void DQScrollLayer::doEventScrollStoped(Node* /*node*/) {
    if (const ListCallback callback = onScrollStoped_) callback(this);
}
