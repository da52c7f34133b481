// The gesture machine. The first finger moves a node through three phases:
//
//     Idle -- accepted touch --> Holding -- endThisTouch --> Ending
//      ^                          |   |                        |
//      +---- lift, reported ------+   |                        |
//      +---- refusal, cancelThisTouch or leaving the scene ----+   (silently, from either phase)
//      +---- the next frame, reported like a lift -------------+
//
// Only a holding node follows its finger. Meanwhile a second finger may come and go once: None, Pinching, Lifted.
//
// Any hook may change the phase or remove the node, so each entry point keeps the node alive and looks at the phase
// again after a hook.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bridge/DQUtils.h"
#include "engine/action/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "framework/DQBase.h"

using namespace engine;

namespace {

/// A finger that has gone this far along either axis is dragging.
constexpr float kTapSlop = 15;
/// Only a single step longer than this changes the direction of a drag.
constexpr float kTurnStep = 20;
/// Spreading two fingers by the window's width adds this many times the node's scale.
constexpr double kZoomPerWindow = 2;
constexpr float kFullTurn = 360;

void logCancel(const char* function, const char* message) { logTagged("DQUtils", "%s: %s", function, message); }

// A short step keeps the earlier heading: while heading right, a step of -12 still counts as right
// and a step of -25 turns it left.
bool heading(float step, bool before) { return std::abs(step) > kTurnStep ? step > 0 : before; }

// With the lowest bound above the highest, std::clamp would be undefined; this form still returns
// one of the two bounds.
float limited(float value, float lowest, float highest) { return value < lowest ? lowest : std::min(value, highest); }

/// Counter-clockwise from the x axis, 0 to 360.
double directionInDegrees(double dx, double dy) {
    const double degrees = std::atan2(dy, dx) * 180 / std::numbers::pi;
    // atan2 counts the lower half as negative, so -90 becomes 270.
    return degrees < 0 ? degrees + kFullTurn : degrees;
}

}  // namespace

// ---- The first finger ----

bool DQBase::touchBegan(const Touch& touch) {
    // Refusal comes before any state changes, so a gesture already under way is not disturbed by
    // another finger.
    if (!accepts(touch)) return false;

    const Ref<Node> keepAlive(node_);
    // The gesture is set up before the event is built, because newTouchEvent measures against its
    // start, and before the hook, which may already end or cancel it.
    hold(touch);
    DQTouchEvent event = newTouchEvent(touch);
    const bool claimed = doEventTouchAble(node_, &event);

    // The hook can claim the touch and still have ended or cancelled it. Either way the gesture is
    // dropped here without a lift being reported.
    if (!claimed || !holdsTouch()) {
        resetVariable();
        globalMovingTouchId = kNoTouch;
    } else if (showsPressEffect()) {
        setEffect(true);
    }
    return claimed;
}

void DQBase::touchMoved(const Touch& touch) {
    // A touch that is ending still keeps track of its finger, though nothing follows it any more.
    if (phase_ == Phase::Idle || touch.id != gesture_.touchId) return;

    const Ref<Node> keepAlive(node_);
    // Taken before the hooks, which may move the parent.
    const Vec2 inParent = locationInParent(touch);
    // During a pinch the finger is still recorded below, since touchesMoved measures from it, but
    // it neither drags the node nor counts as a tap.
    if (holdsTouch() && gesture_.secondFinger != SecondFinger::Pinching) {
        // Once false it stays false for this gesture, so sliding away and coming back does not
        // make a click.
        isClick_ = isClick_ && staysATap(touch.location);
        if (moveAble_) {
            drag(touch);
        } else if (!isClick_ && showsPressEffect()) {
            // A node that cannot be dragged goes back to its resting look as soon as the touch is
            // no longer a tap.
            setEffect(selected_);
        }
    }
    // Updated after the drag, which takes its step from the old values.
    gesture_.previous = touch.location;
    gesture_.previousInParent = inParent;
}

void DQBase::touchEnded(const Touch& touch) {
    if (!isHolding(touch)) return;

    const Ref<Node> keepAlive(node_);
    if (showsPressEffect()) setEffect(selected_);

    // Built before the reset, so that the last hook still gets the offsets of the whole gesture.
    DQTouchEvent event = newTouchEvent(touch);
    if (clickAble_ && isClick_ && enabled_ && gesture_.secondFinger == SecondFinger::None) click(event);
    // A node that can move but not be clicked reports the end of a move even when the finger
    // hardly stirred.
    if (moveAble_ && !(clickAble_ && isClick_)) doEventMoveEnded(node_, &event);
    // Reset before the last hook, which therefore finds the node idle and free for a new touch.
    resetVariable();
    doEventTouchEnded(node_, &event);
}

void DQBase::touchCancelled(const Touch& touch) {
    logCancel("touchCancelled", "touch cancelled");

    const Ref<Node> keepAlive(node_);
    DQTouchEvent event = newTouchEvent(touch);
    doEventTouchCancelled(node_, &event);
    // From here a cancelled touch takes the path of a lift, unless the hook has already dropped
    // it.
    touchEnded(touch);
}

// Stops the node following at once but puts off the report to the scheduler's next run. While the
// node holds a touch, the argument must not be null.
void DQBase::endThisTouch(const Touch* touch) {
    if (!holdsTouch()) return;
    phase_ = Phase::Ending;

    // A copy, because the caller's touch need not live until the callback. It gets the held id, so
    // passing another finger's touch still ends this gesture.
    Touch lift = *touch;
    lift.id = gesture_.touchId;
    static int forcedEnds = 0;
    const std::string key = DQUtils::stringAddInt("EndTouchId", ++forcedEnds, 1);
    Director::instance().scheduler().scheduleOnce(this, key, 0, [this, lift](float) {
        // The gesture may have been cancelled in the meantime, and then there is nothing left to
        // report.
        if (phase_ != Phase::Ending) return;
        // touchEnded acts on a held touch, so the phase has to go back before the call.
        phase_ = Phase::Holding;
        touchEnded(lift);
    });
}

// Drops the current gesture whichever touch is passed. No hook is called.
void DQBase::cancelThisTouch(const Touch* /*touch*/) {
    if (showsPressEffect()) setEffect(selected_);
    resetVariable();
}

void DQBase::resetVariable() {
    // Compared before touchId is cleared below. If another finger has been registered since, its
    // entry stays.
    if (gesture_.touchId == globalMovingTouchId) globalMovingTouchId = kNoTouch;
    phase_ = Phase::Idle;
    gesture_.touchId = kNoTouch;
    gesture_.secondFinger = SecondFinger::None;
}

bool DQBase::accepts(const Touch& touch) const {
    // The same finger does not count as busy, so several nodes may take one touch even when
    // touchOneNodeOnce_ is set.
    const bool anotherFingerIsBusy = globalMovingTouchId != kNoTouch && globalMovingTouchId != touch.id;
    if (phase_ != Phase::Idle || !enabled_ || !(clickAble_ || moveAble_)) return false;
    if (touchOneNodeOnce_ && anotherFingerIsBusy) return false;
    if (!invisibleTouchAble_ && !DQUtils::isVisibleInParent(node_)) return false;
    return containsTouchLocation(&touch);
}

void DQBase::hold(const Touch& touch) {
    // Worked out before gesture_ is replaced, because without a parent it falls back on the old
    // gesture's last point.
    const Vec2 inParent = locationInParent(touch);
    // Replacing the whole struct also puts the fields not named here, such as maxOffset, hasMoved
    // and the pinch readings, back to their defaults.
    gesture_ = {.touchId = touch.id,
                .beganAt = DQUtils::millisecond(),
                .nodeStart = node_->getPosition(),
                .start = touch.location,
                .startInParent = inParent,
                .previous = touch.location,
                .previousInParent = inParent,
                .turnPoint = touch.location};
    phase_ = Phase::Holding;
    isClick_ = true;
    globalMovingTouchId = touch.id;
}

Vec2 DQBase::locationInParent(const Touch& touch) const {
    const Node* parent = node_->getParent();
    // A hook may have taken the node out of its parent; the last known point then stands in.
    return parent ? parent->toNodeSpace(touch.location) : gesture_.previousInParent;
}

// Besides building the event this updates the largest offsets so far. A finger that went 30 to the
// right and came back to 5 gives worldOffsetX 5 and maxWorldOffsetX 30. The event points to the
// touch and must not outlive it.
DQTouchEvent DQBase::newTouchEvent(const Touch& touch) {
    const Vec2 inParent = locationInParent(touch);
    const Vec2 offset = inParent - gesture_.startInParent;
    const Vec2 worldOffset = touch.location - gesture_.start;
    const Vec2 step = touch.location - gesture_.previous;
    const Vec2 turnOffset = touch.location - gesture_.turnPoint;
    Vec2& maxOffset = gesture_.maxOffset;
    maxOffset = {std::max(maxOffset.x, std::abs(worldOffset.x)), std::max(maxOffset.y, std::abs(worldOffset.y))};

    return {.x = inParent.x,
            .y = inParent.y,
            .offsetX = offset.x,
            .offsetY = offset.y,
            .worldOffsetX = worldOffset.x,
            .worldOffsetY = worldOffset.y,
            .maxWorldOffsetX = maxOffset.x,
            .maxWorldOffsetY = maxOffset.y,
            .stepX = step.x,
            .stepY = step.y,
            .turnOffsetX = turnOffset.x,
            .turnOffsetY = turnOffset.y,
            .elapsedMs = DQUtils::millisecond() - gesture_.beganAt,
            .touch = &touch,
            .sender = this};
}

// ---- Tapping ----

bool DQBase::showsPressEffect() const {
    const bool swapsPicture = selectedVariant_.suffix.has_value();
    return (clickAble_ && (clickEffect_ || swapsPicture)) || (moveAble_ && (moveEffect_ || swapsPicture));
}

// With a start at (100, 100), (114, 90) is still a tap and (115, 100) is not. A second finger
// rules a tap out even after it has lifted.
bool DQBase::staysATap(Vec2 location) const {
    const Vec2 offset = location - gesture_.start;
    return gesture_.secondFinger == SecondFinger::None && std::abs(offset.x) < kTapSlop &&
           std::abs(offset.y) < kTapSlop;
}

void DQBase::click(DQTouchEvent& event) {
    const std::int64_t now = DQUtils::millisecond();
    // The first click is reported at once, not held back to see whether another follows. With a
    // limit of 300 ms, clicks at 1000, 1200 and 1400 give one click and two double clicks, as each
    // one restarts the clock.
    if (onDoubleClick_ && now - lastClickAt_ <= doubleClickSpeed_) {
        doEventDblClick(node_, &event);
    } else {
        doEventClick(node_, &event);
    }
    lastClickAt_ = now;
}

// ---- Dragging ----

void DQBase::drag(const Touch& touch) {
    // Built before the direction is tracked, so the event in which a turn happens still measures
    // from the old turn point.
    DQTouchEvent event = newTouchEvent(touch);
    trackDirection(touch.location);

    if (horizontalMove_ || verticalMove_) {
        const Vec2 target = dragTarget({event.x, event.y});
        event.x = target.x;
        event.y = target.y;
        // The hook may rewrite x and y, which are read back below. If it refuses, or switches
        // moving or the touch off, doEventMoving is skipped too.
        if (!doEventWillMoveTo(node_, &event) || !moveAble_ || !holdsTouch()) return;
        node_->setPosition(event.x, event.y);
    }
    doEventMoving(node_, &event);
}

void DQBase::trackDirection(Vec2 location) {
    const Vec2 step = location - gesture_.previous;
    const bool right = heading(step.x, gesture_.headingRight);
    const bool up = heading(step.y, gesture_.headingUp);
    // The turn point is the last place before the turn: heading right at x 200, a step to 170 puts
    // it at 200. The first step has no earlier heading to differ from.
    if (gesture_.hasMoved && (right != gesture_.headingRight || up != gesture_.headingUp))
        gesture_.turnPoint = gesture_.previous;

    gesture_.headingRight = right;
    gesture_.headingUp = up;
    gesture_.hasMoved = true;
}

Vec2 DQBase::dragTarget(Vec2 fingerInParent) const {
    // Relative moves add the last step to wherever the node is now, keeping changes made by
    // others. Otherwise the target is counted from the start: a node from 50, with the finger gone
    // from 100 to 130, goes to 80.
    Vec2 target = relativeMove_ ? node_->getPosition() : gesture_.nodeStart;
    const Vec2 travel = fingerInParent - (relativeMove_ ? gesture_.previousInParent : gesture_.startInParent);
    if (horizontalMove_) target.x += travel.x;
    if (verticalMove_) target.y += travel.y;

    // A rectangle without size means no limits. Otherwise both axes are limited, even one that is
    // not being dragged.
    if (moveAbleRect_.size == Size()) return target;
    return {limited(target.x, moveAbleRect_.minX(), moveAbleRect_.maxX()),
            limited(target.y, moveAbleRect_.minY(), moveAbleRect_.maxY())};
}

// ---- The second finger ----

void DQBase::touchesBegan(const std::vector<Touch>& touches) {
    // Anything but None means that this gesture has had its second finger, so a later one is
    // ignored.
    if (phase_ == Phase::Idle || gesture_.secondFinger != SecondFinger::None || !(zoomAble_ || rotateAble_)) return;
    const auto second = std::ranges::find_if(touches, [&](const Touch& touch) { return touch.id != gesture_.touchId; });
    if (second == touches.end()) return;

    gesture_.secondFinger = SecondFinger::Pinching;
    gesture_.secondTouchId = second->id;
    isClick_ = false;
    // With the anchor midway between the fingers, zooming and turning happen around that point.
    if (anchorAtFingers_) moveAnchorTo(mix(gesture_.previous, second->location, 0.5f));
}

void DQBase::touchesMoved(const std::vector<Touch>& touches) {
    if (!holdsTouch() || gesture_.secondFinger != SecondFinger::Pinching) return;
    // Searches by id. The first finger's place comes from gesture_.previous, which touchMoved
    // keeps up to date.
    const auto second = std::ranges::find(touches, gesture_.secondTouchId, &Touch::id);
    // Fingers on one spot have no direction.
    if (second == touches.end() || second->location == gesture_.previous) return;

    const double dx = static_cast<double>(second->location.x) - gesture_.previous.x;
    const double dy = static_cast<double>(second->location.y) - gesture_.previous.y;
    const double distance = std::hypot(dx, dy);
    // The first reading is just stored, and zooming starts with the second. turnTo stores a first
    // reading of its own, so turning starts with the third.
    if (gesture_.pinchDistance) {
        if (zoomAble_) zoomBy(distance - *gesture_.pinchDistance);
        if (rotateAble_) turnTo(directionInDegrees(dx, dy));
    }
    gesture_.pinchDistance = distance;
}

void DQBase::touchesEnded(const std::vector<Touch>& /*touches*/) {
    // Lifted lasts until the gesture is over: dragging may go on, but no new pinch starts.
    if (gesture_.secondFinger == SecondFinger::Pinching) gesture_.secondFinger = SecondFinger::Lifted;
}

void DQBase::touchesCancelled(const std::vector<Touch>& touches) {
    logCancel("touchesCancelled", "touches cancelled");
    touchesEnded(touches);
}

void DQBase::moveAnchorTo(Vec2 worldPoint) {
    const Size size = node_->getContentSize();
    // The anchor is a fraction of the size, so a side of zero would mean dividing by zero.
    if (node_->ignoresAnchor() || size.width == 0 || size.height == 0) return;

    const Vec2 pivot = node_->toNodeSpace(worldPoint);
    // The position must change first, while the transform still uses the old anchor; together the
    // two steps leave the picture in place. In a 200 by 100 node a pivot at (150, 50) becomes
    // anchor (0.75, 0.5).
    node_->setPosition(node_->getNodeToParent().apply(pivot));
    node_->setAnchorPoint({pivot.x / size.width, pivot.y / size.height});
}

void DQBase::zoomBy(double spread) {
    // In a window 1000 wide, spreading by 100 gives 1 + 2 * 0.1 = 1.2, and closing by 100 gives
    // 0.8.
    const auto factor = static_cast<float>(1 + kZoomPerWindow * spread / Director::instance().getWindowSize().width);
    // A mirrored node stays mirrored.
    const auto zoomed = [&](float scale) {
        // The limits apply to the size without its sign, which is put back below: -1 times 1.2
        // becomes -1.2.
        const float size = std::min(std::max(std::abs(scale * factor), zoomMinScale_), zoomMaxScale_);
        return scale * factor < 0 ? -size : size;
    };
    node_->setScale(zoomed(node_->getScaleX()), zoomed(node_->getScaleY()));
}

void DQBase::turnTo(double degrees) {
    if (gesture_.pinchDegrees) {
        // Directions count counter-clockwise, rotations clockwise.
        float rotation = node_->getRotation() - static_cast<float>(degrees - *gesture_.pinchDegrees);
        // This also evens out a jump of the direction across the x axis. From 5 to 355 degrees the
        // difference is 350, so a rotation of 40 becomes -310 and then 50, the 10 degrees really
        // turned.
        if (rotation > kFullTurn) {
            rotation -= kFullTurn;
        } else if (rotation < 0) {
            rotation += kFullTurn;
        }
        node_->setRotation(rotation);
    }
    gesture_.pinchDegrees = degrees;
}
