// Where the shop stands, and how it drifts from end to end while nobody touches it.

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "framework/DQScrollLayer.h"
#include "layout/DQLayerJson.h"
#include "layout/DQSkeletonAnimation.h"
#include "scenes/hub/P002.h"

using namespace engine;

namespace {

constexpr float kHostFromRight = 170;
constexpr float kPanSeconds = 1;
constexpr float kPanBackSeconds = 0.5f;
constexpr float kDriftSeconds = 90;

}  // namespace

float P002::getLayoutLeft() const { return sceneJson_->getBoundingBox().minX(); }

Vec2 P002::getStartBgScrollLayer() const {
    // Solves for the scroll that puts the host 170 from the right edge. With a visible width of
    // 960, both offsets 0 and the host at 1200, x is 960 - 170 - 1200 = -410.
    return {visibleRect_.maxX() - kHostFromRight - host_->getPositionX() - visibleOrigin_.x - getLayoutLeft(), 0};
}

Vec2 P002::getScrollToCentre(float shopX) const {
    // The same sum for the middle of the window: width 960 and shopX 1200 give 480 - 1200 = -720.
    return {winSize_.width / 2 - shopX - visibleOrigin_.x - getLayoutLeft(), 0};
}

float P002::getScrolledShare() const {
    const float length = std::abs(bgScrollLayer_->getLastPagePosition().x);
    // At -300 of -1200 the share is 0.25. A shop with no room to scroll gives 0 instead of a
    // division by zero.
    return length > 0 ? std::abs(bgScrollLayer_->getPositionX()) / length : 0;
}

void P002::playSceneFromEndToStartBgAni(float delay, const Callback& then) {
    bgScrollLayer_->setPosition(bgScrollLayer_->getLastPagePosition());
    bgScrollLayer_->setEnabled(false, true);
    bgScrollLayer_->runAction(sequence(engine::delay(delay), moveTo(kPanSeconds, {0, 0}),
                                       moveTo(kPanBackSeconds, getStartBgScrollLayer()),
                                       call(then ? then : [this] { bgScrollLayer_->setEnabled(true, true); })));
}

void P002::initScreenTouchLayer() {
    DQLayer* watcher = sceneJson_->getSubLayer("touchLayer");
    if (!watcher) return;

    watcher->noClickMoveEffect();
    watcher->setTouchSwallowsTouches(false);
    watcher->setOnTouchAble([this](Node*, DQTouchEvent*) {
        // The start of a touch cancels just the pending wait. Its end goes through
        // stopAutoRunScene(), which stops a running drift too, and begins a new wait.
        stopActionByTag(kPendingAutoScrollTag);
        return true;
    });
    watcher->setOnWillMoveTo([](Node*, DQTouchEvent*) { return false; });
    watcher->setOnTouchEnded([this](Node*, DQTouchEvent*) { startDelayTimeAutoRunScene(kIdleSeconds); });
}

void P002::startDelayTimeAutoRunScene(float delay) {
    // Stopping first means that repeated calls restart the wait and never stack several.
    stopAutoRunScene();
    runAction(tagged(kPendingAutoScrollTag, after(delay, [this] { playAutoRunSceneAni(); })));
}

void P002::stopAutoRunScene() {
    // The wait runs on the hub and the drift on the scroll layer, so each is stopped on its own
    // node.
    stopActionByTag(kPendingAutoScrollTag);
    bgScrollLayer_->stopActionByTag(kAutoScrollTag);
}

void P002::playAutoRunSceneAni() {
    const Vec2 end = bgScrollLayer_->getLastPagePosition();
    const auto driftToAndFro = [this, end] {
        Action* roundTrip = sequence(moveTo(kDriftSeconds, {0, 0}), moveTo(kDriftSeconds, end));
        bgScrollLayer_->runAction(tagged(kAutoScrollTag, repeatForever(roundTrip)));
    };
    // A drag can leave the shop a little past its end.
    const float seconds = std::max(1 - getScrolledShare(), 0.0f) * kDriftSeconds;
    bgScrollLayer_->stopActionByTag(kAutoScrollTag);
    bgScrollLayer_->runAction(tagged(kAutoScrollTag, sequence(moveTo(seconds, end), call(driftToAndFro))));
}
