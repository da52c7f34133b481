// The mixin's settings, callbacks, listeners, hit test and look.

#include "framework/DQBase.h"

#include "bridge/BridgeCodes.h"
#include "engine/action/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "framework/effects/DQSpriteShaderGray.h"

using namespace engine;

namespace {

// Used by defaultClickMoveEffect only; without that call a node keeps the 200 that effectOpacity_
// starts with.
constexpr std::uint8_t kPresetEffectOpacity = 180;
constexpr int kScenePriority = 0;

EventDispatcher& events() { return Director::instance().events(); }

// Callbacks are taken by value, because one may replace itself while it runs.

template <class Callback, class Argument>
void tell(Callback callback, Node* node, Argument argument) {
    if (callback) callback(node, argument);
}

// A missing predicate counts as yes, so a node without one refuses no touch and no drag step on
// that account.
template <class Predicate>
bool ask(Predicate predicate, Node* node, DQTouchEvent* event) {
    return !predicate || predicate(node, event);
}

void addAtPriority(Listener* listener, Node* node, int priority) {
    if (priority == kScenePriority) {
        events().addListener(listener, node);
    } else {
        events().addListenerWithPriority(listener, priority);
    }
}

// Does nothing for a null listener, so removing twice is allowed.
template <class SomeListener>
void drop(Ref<SomeListener>& listener) {
    if (listener) events().removeListener(listener);
    listener = nullptr;
}

}  // namespace

DQBase::DQBase(Node* node) : node_(node) {}

DQBase::~DQBase() {
    // With auto registration off, leaving the scene did none of this.
    resetVariable();
    // The listeners' lambdas hold a bare this, so they must be gone before the mixin is. An
    // override could not be reached from here, as the derived part is already destroyed.
    DQBase::removeTouchEventListener();
    Director::instance().scheduler().unscheduleAll(this);
}

DQInstanceType DQBase::nodeDQInstanceType(Node* node) {
    const DQBase* mixin = convertToDQBase(node);
    return mixin ? mixin->getDQInstanceType() : DQInstanceType::None;
}

// ---- Callbacks ----

void DQBase::setOnClick(TouchCallback callback) {
    onClick_ = std::move(callback);
    // Worked out anew from both callbacks: clearing one while the other is set leaves the node
    // click-able, and clearing both switches it off, whatever setClickAble was told before.
    setClickAble(onClick_ || onDoubleClick_);
}

void DQBase::setOnDoubleClick(TouchCallback callback) {
    onDoubleClick_ = std::move(callback);
    setClickAble(onClick_ || onDoubleClick_);
}

void DQBase::setOnWillMoveTo(TouchPredicate callback) {
    onWillMoveTo_ = std::move(callback);
    // Must follow the assignment, since hasDragCallback looks at the stored callbacks.
    setMoveAble(hasDragCallback());
}

void DQBase::setOnMoving(TouchCallback callback) {
    onMoving_ = std::move(callback);
    setMoveAble(hasDragCallback());
}

void DQBase::setOnMoveEnded(TouchCallback callback) {
    onMoveEnded_ = std::move(callback);
    setMoveAble(hasDragCallback());
}

bool DQBase::doEventTouchAble(Node* node, DQTouchEvent* event) { return ask(onTouchAble_, node, event); }
void DQBase::doEventClick(Node* node, DQTouchEvent* event) { tell(onClick_, node, event); }
void DQBase::doEventDblClick(Node* node, DQTouchEvent* event) { tell(onDoubleClick_, node, event); }
bool DQBase::doEventWillMoveTo(Node* node, DQTouchEvent* event) { return ask(onWillMoveTo_, node, event); }
void DQBase::doEventMoving(Node* node, DQTouchEvent* event) { tell(onMoving_, node, event); }
void DQBase::doEventMoveEnded(Node* node, DQTouchEvent* event) { tell(onMoveEnded_, node, event); }
void DQBase::doEventSelected(Node* node, bool selected) { tell(onSelected_, node, selected); }
void DQBase::doEventTouchEnded(Node* node, DQTouchEvent* event) { tell(onTouchEnded_, node, event); }
void DQBase::doEventTouchCancelled(Node* node, DQTouchEvent* event) { tell(onTouchCancelled_, node, event); }

// ---- Gesture switches ----

void DQBase::setClickAble(bool clickAble) {
    clickAble_ = clickAble;
    // Only switching on can call for a new listener. Switching off leaves the present one in place
    // until removeTouchEventListener.
    if (clickAble) listenIfRunning();
}

void DQBase::setMoveAble(bool moveAble) {
    moveAble_ = moveAble;
    if (moveAble) listenIfRunning();
}

void DQBase::setZoomAble(bool zoomAble, bool anchorAtFingers) {
    zoomAble_ = zoomAble;
    anchorAtFingers_ = anchorAtFingers;
    // A second finger only counts while the node holds a first.
    if (zoomAble) setClickAble(true);
}

void DQBase::setRotateAble(bool rotateAble, bool anchorAtFingers) {
    rotateAble_ = rotateAble;
    // Shared with setZoomAble, so the later of the two calls decides for both gestures.
    anchorAtFingers_ = anchorAtFingers;
    // Comes after rotateAble_ is set, because on a running node this leads to
    // autoAddTouchEventListener, which reads it to decide on the second-finger listener.
    if (rotateAble) setClickAble(true);
}

void DQBase::setEnabled(bool enabled, bool recursive) {
    enabled_ = enabled;
    // Passes from mixin child to mixin child; a plain node in between ends that branch.
    if (recursive) forEachMixinChild([enabled](DQBase& child) { child.setEnabled(enabled, true); });
}

// ---- Listeners ----

void DQBase::doOnEnter() { autoAddTouchEventListener(); }

void DQBase::doOnExit() {
    // With auto registration off, both the listeners and a touch in progress outlast the exit,
    // until someone removes them or the mixin is destroyed.
    if (!autoRegister_) return;
    resetVariable();
    removeTouchEventListener();
}

void DQBase::setAutoRegisterTouchEventListener(bool automatic, bool recursive) {
    // Adds or removes nothing by itself. It counts from the next enter, exit or gesture switch.
    autoRegister_ = automatic;
    if (!recursive) return;
    forEachMixinChild([automatic](DQBase& child) { child.setAutoRegisterTouchEventListener(automatic, true); });
}

void DQBase::listenIfRunning() {
    // Before the node runs nothing is added; doOnEnter catches up with the switches set by then.
    if (node_->isRunning()) autoAddTouchEventListener();
}

void DQBase::autoAddTouchEventListener() {
    if (autoRegister_) addTouchEventListener(clickAble_ || moveAble_, zoomAble_ || rotateAble_);
}

// The null checks prevent duplicates: setClickAble and then setMoveAble on a running node still
// give one first-finger listener.
void DQBase::addTouchEventListener(bool oneByOne, bool allAtOnce) {
    if (oneByOne && !firstFingerListener_) listenToFirstFinger();
    if (allAtOnce && !secondFingerListener_) listenToSecondFinger();
}

void DQBase::listenToFirstFinger() {
    auto* listener = make<TouchListener>();
    listener->swallows = swallowsTouches_;
    listener->began = [this](const Touch& touch) { return touchBegan(touch); };
    listener->moved = [this](const Touch& touch) { touchMoved(touch); };
    listener->ended = [this](const Touch& touch) { touchEnded(touch); };
    listener->cancelled = [this](const Touch& touch) { touchCancelled(touch); };
    addAtPriority(listener, node_, touchPriority_);
    firstFingerListener_ = listener;

    // Comes and goes with the first-finger listener, so a node that listens for touches also hears
    // when a video interrupts them.
    videoListener_ =
        events().addCustomListener(BridgeEvent::kVideoInterruptsTouches, [this](const void*) { endTouchForVideo(); });
}

void DQBase::listenToSecondFinger() {
    auto* listener = make<MultiTouchListener>();
    listener->began = [this](const std::vector<Touch>& touches) { touchesBegan(touches); };
    listener->moved = [this](const std::vector<Touch>& touches) { touchesMoved(touches); };
    listener->ended = [this](const std::vector<Touch>& touches) { touchesEnded(touches); };
    listener->cancelled = [this](const std::vector<Touch>& touches) { touchesCancelled(touches); };
    // Same priority as the first-finger listener; setTouchPriority later moves both together.
    addAtPriority(listener, node_, touchPriority_);
    secondFingerListener_ = listener;
}

void DQBase::endTouchForVideo() {
    if (!holdsTouch()) return;
    const std::vector<Touch> down = events().getTouchesDown();
    // The end has to be reported at some touch, and the first one still down serves. With none
    // down, the held touch is left as it is.
    if (!down.empty()) endThisTouch(&down.front());
}

void DQBase::removeTouchEventListener() {
    drop(videoListener_);
    drop(firstFingerListener_);
    drop(secondFingerListener_);
}

void DQBase::setTouchPriority(int priority) {
    const bool listening = firstFingerListener_ || secondFingerListener_;
    // Listeners added at 0 are ordered by their node, not by a number. The whole call is dropped,
    // so getTouchPriority still answers 0; set another priority before the node starts to listen.
    if (listening && touchPriority_ == kScenePriority) return;

    touchPriority_ = priority;
    if (firstFingerListener_) events().setPriority(firstFingerListener_, priority);
    if (secondFingerListener_) events().setPriority(secondFingerListener_, priority);
}

void DQBase::setTouchSwallowsTouches(bool swallows) {
    swallowsTouches_ = swallows;
    // The stored flag serves listeners made later, this line the one already in place.
    if (firstFingerListener_) firstFingerListener_->swallows = swallows;
}

// ---- Hit test ----

void DQBase::setCustomizeTouchRect(const Rect& rect, bool inNodeSpace) {
    hasTouchRect_ = true;
    touchRect_ = rect;
    touchRectInNodeSpace_ = inNodeSpace;
}

void DQBase::setCustomizeHollowTouchRect(const Rect& rect) {
    hasHollowRect_ = true;
    hollowRect_ = rect;
}

bool DQBase::containsTouchLocation(const Touch* touch) const {
    if (!hasTouchRect_) return getContentRectInNode().contains(node_->toNodeSpace(touch->location));

    const Vec2 point = touchRectInNodeSpace_ ? node_->toNodeSpace(touch->location) : touch->location;
    // The hole counts only together with a custom rectangle. With 0 to 100 on both axes and a hole
    // from 40 to 60, (50, 50) misses and (10, 10) hits.
    return touchRect_.contains(point) && !(hasHollowRect_ && hollowRect_.contains(point));
}

Rect DQBase::getTouchRectInWorld() const {
    if (!hasTouchRect_) return getContentRectInWorld();
    // For a turned node this is the upright box round the rectangle, so it can reach beyond what
    // containsTouchLocation accepts. The hole is not taken out.
    return touchRectInNodeSpace_ ? node_->getNodeToWorld().apply(touchRect_) : touchRect_;
}

// ---- The press effect ----

void DQBase::setEffect(bool shown) {
    if (const auto& suffix = selectedVariant_.suffix) {
        if (shown) {
            loadSpriteTextureAddSuffix(*suffix, selectedVariant_.fileName, loadsSelectedAsync_);
        } else {
            loadSpriteTextureRemoveSuffix(*suffix, loadsSelectedAsync_);
        }
    }
    // Removal passes the same switches as showing, so change them while no effect is shown, or the
    // tint or fading stays.
    if (effectColorEnabled_) setColorAndChildren(shown ? effectColor_ : kWhite);
    if (effectOpacityEnabled_) setOpacityAndChildren(shown ? effectOpacity_ : kOpaque);
}

void DQBase::setIsSelected(bool selected) {
    selected_ = selected;
    setEffect(selected);
    // Comes last, because the callback may destroy the node and this mixin with it.
    doEventSelected(node_, selected);
}

DQBase* DQBase::noClickMoveEffect() {
    clickEffect_ = moveEffect_ = effectColorEnabled_ = effectOpacityEnabled_ = false;
    // With white and full opacity stored, switching one effect back on shows nothing until a new
    // value is set.
    effectColor_ = kWhite;
    effectOpacity_ = kOpaque;
    return this;
}

DQBase* DQBase::defaultClickMoveEffect() {
    clickEffect_ = moveEffect_ = effectColorEnabled_ = effectOpacityEnabled_ = true;
    effectColor_ = kGray;
    effectOpacity_ = kPresetEffectOpacity;
    return this;
}

void DQBase::Variant::set(const char* newSuffix, const char* newFileName) {
    suffix = newSuffix ? std::optional<std::string>(newSuffix) : std::nullopt;
    // The stored name outlives a null suffix and joins the next one: "_down" with "a", then "_off"
    // with null, leaves "_off" with "a".
    if (newFileName) fileName = newFileName;
}

// Only stores the choice; the picture changes at the next setEffect.
void DQBase::setSelectedSpriteSuffix(const char* suffix, const char* fileName, bool async) {
    selectedVariant_.set(suffix, fileName);
    loadsSelectedAsync_ = async;
}

void DQBase::setDisabledSpriteSuffix(const char* suffix, const char* fileName) {
    disabledVariant_.set(suffix, fileName);
}

// ---- Look ----

void DQBase::setOpacityAndChildren(std::uint8_t opacity) {
    node_->setOpacity(opacity);
    // Children of a cascading node already take on its opacity. Setting theirs as well would apply
    // it twice, and 128 would show as about 64.
    if (node_->cascadesOpacity()) return;
    // A mixin child carries on to its own children, while a plain child is set alone.
    visitChildren([opacity](DQBase& child) { child.setOpacityAndChildren(opacity); },
                  [opacity](Node& child) { child.setOpacity(opacity); });
}

void DQBase::setColorAndChildren(Color3 color) {
    node_->setColor(color);
    if (node_->cascadesColor()) return;
    visitChildren([color](DQBase& child) { child.setColorAndChildren(color); },
                  [color](Node& child) { child.setColor(color); });
}

void DQBase::setGrayEnabled(bool gray, bool recursive) {
    Program* program = gray ? DQSpriteShaderGray::getShader() : nullptr;
    // Only a change touches the program, so turning gray off on a node that is not gray leaves
    // another program in place.
    if (gray != gray_) node_->setProgram(program);
    gray_ = gray;
    if (!recursive) return;
    visitChildren([gray](DQBase& child) { child.setGrayEnabled(gray, true); },
                  [program](Node& child) {
                      // A plain child has no gray flag to compare with, so its program is set on
                      // each call. Other plain nodes are left alone.
                      if (dynamic_cast<Sprite*>(&child)) child.setProgram(program);
                  });
}
