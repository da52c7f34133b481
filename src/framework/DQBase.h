#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "framework/DQTouchEvent.h"

namespace engine {
class CustomListener;
class MultiTouchListener;
class TouchListener;
}  // namespace engine

enum class DQInstanceType { None = 0, Sprite = 1, Layer = 2, Skeleton = 3, Sprite3D = 4 };

/// The mixin that makes an engine node interactive: it recognises clicks, drags and pinches, shows the press effect,
/// and carries the animation, saving and cloning helpers that every screen uses. DQNode joins it to a node class.
///
///     brush->setOnClick([this](Node*, DQTouchEvent*) { pickBrush(); });
///
/// A callback may do anything to its node: replace itself, disable it, end its touch, remove or destroy it. A node
/// that leaves the scene, if only to change its parent, drops its touch without any further callback.
class DQBase {
public:
    using TouchCallback = std::function<void(engine::Node*, DQTouchEvent*)>;
    using TouchPredicate = std::function<bool(engine::Node*, DQTouchEvent*)>;
    using SelectedCallback = std::function<void(engine::Node*, bool selected)>;

    static constexpr int kNoTouch = -1;
    /// The touch that a node last accepted and still holds.
    static inline int globalMovingTouchId = kNoTouch;

    DQBase(const DQBase&) = delete;
    DQBase& operator=(const DQBase&) = delete;

    // ---- The node ----

    engine::Node* nodeInstance() const { return node_; }
    /// Null for null and for a node without the mixin.
    static DQBase* convertToDQBase(engine::Node* node) { return dynamic_cast<DQBase*>(node); }
    virtual DQInstanceType getDQInstanceType() const { return DQInstanceType::None; }
    static DQInstanceType nodeDQInstanceType(engine::Node* node);

    /// The size the node is drawn at.
    virtual engine::Size getContentScaleSize() const = 0;
    virtual engine::Rect getContentRectInWorld() const = 0;
    /// The default hit area.
    virtual engine::Rect getContentRectInNode() const = 0;

    // ---- Callbacks ----
    // A tap ends with click (or double click), then touch ended; a drag with move ended, then touch ended.

    /// Asked when a finger lands; false refuses it. Like touch ended, it does not by itself make the node touchable.
    void setOnTouchAble(TouchPredicate callback) { onTouchAble_ = std::move(callback); }
    /// The node is click-able while it has one of these two.
    void setOnClick(TouchCallback callback);
    void setOnDoubleClick(TouchCallback callback);
    bool hasOnClick() const { return static_cast<bool>(onClick_); }
    /// The node is move-able while it has one of these three. Will-move is asked before each step of a drag, and
    /// false keeps the node where it is.
    void setOnWillMoveTo(TouchPredicate callback);
    void setOnMoving(TouchCallback callback);
    void setOnMoveEnded(TouchCallback callback);
    void setOnSelected(SelectedCallback callback) { onSelected_ = std::move(callback); }
    void setOnTouchEnded(TouchCallback callback) { onTouchEnded_ = std::move(callback); }
    /// The system took the touch away. The touch then ends as if the finger had lifted.
    void setOnTouchCancelled(TouchCallback callback) { onTouchCancelled_ = std::move(callback); }

    /// The hooks behind the callbacks. An override calls the base to reach the callback.
    virtual bool doEventTouchAble(engine::Node* node, DQTouchEvent* event);
    virtual void doEventClick(engine::Node* node, DQTouchEvent* event);
    virtual void doEventDblClick(engine::Node* node, DQTouchEvent* event);
    virtual bool doEventWillMoveTo(engine::Node* node, DQTouchEvent* event);
    virtual void doEventMoving(engine::Node* node, DQTouchEvent* event);
    virtual void doEventMoveEnded(engine::Node* node, DQTouchEvent* event);
    virtual void doEventSelected(engine::Node* node, bool selected);
    virtual void doEventTouchEnded(engine::Node* node, DQTouchEvent* event);
    virtual void doEventTouchCancelled(engine::Node* node, DQTouchEvent* event);

    // ---- Gestures ----

    void setClickAble(bool clickAble);
    bool isClickAble() const { return clickAble_; }
    /// The most milliseconds between the ends of the two taps of a double click.
    void setDoubleClickSpeed(std::int64_t milliseconds) { doubleClickSpeed_ = milliseconds; }
    std::int64_t getDoubleClickSpeed() const { return doubleClickSpeed_; }

    void setMoveAble(bool moveAble);
    bool isMoveAble() const { return moveAble_; }
    /// With neither axis a drag is only reported.
    void setHorizontalMove(bool moves) { horizontalMove_ = moves; }
    bool getHorizontalMove() const { return horizontalMove_; }
    void setVerticalMove(bool moves) { verticalMove_ = moves; }
    bool getVerticalMove() const { return verticalMove_; }
    /// On (the default), each step of the finger is added to wherever the node is. Off, the node is placed at its
    /// start plus the finger's whole offset.
    void setRelativeMove(bool relative) { relativeMove_ = relative; }
    /// Keeps the dragged node's position inside this rectangle of its parent. A size of zero is no limit.
    void setMoveAbleRect(const engine::Rect& rect) { moveAbleRect_ = rect; }
    const engine::Rect& getMoveAbleRect() const { return moveAbleRect_; }

    /// Lets a second finger scale or turn the node, about the fingers' midpoint when asked. Makes it click-able.
    void setZoomAble(bool zoomAble, bool anchorAtFingers = false);
    bool isZoomAble() const { return zoomAble_; }
    void setRotateAble(bool rotateAble, bool anchorAtFingers = false);
    bool isRotateAble() const { return rotateAble_; }
    void setZoomMinScale(float scale) { zoomMinScale_ = scale; }
    float getZoomMinScale() const { return zoomMinScale_; }
    void setZoomMaxScale(float scale) { zoomMaxScale_ = scale; }
    float getZoomMaxScale() const { return zoomMaxScale_; }

    // ---- The touch in progress ----

    /// Whether it still counts as a tap: until the finger has gone 15 points, or a callback says otherwise.
    bool isClick() const { return isClick_; }
    void setIsClick(bool isClick) { isClick_ = isClick; }
    /// Stops following the finger now, and reports the end in the next frame as if it had lifted at `touch`.
    void endThisTouch(const engine::Touch* touch);
    /// Drops the touch and its press effect without any callback.
    void cancelThisTouch(const engine::Touch* touch = nullptr);
    /// Forgets the touch, and nothing else.
    void resetVariable();
    DQTouchEvent newTouchEvent(const engine::Touch& touch);

    // ---- Which touches reach the node ----

    /// A disabled node takes no new touch and does not click. `recursive` reaches every descendant with the mixin.
    virtual void setEnabled(bool enabled, bool recursive = false);
    virtual bool isEnabled() const { return enabled_; }
    /// Lets the node take touches while it or an ancestor is hidden.
    void setInvisibleTouchAble(bool touchAble) { invisibleTouchAble_ = touchAble; }
    /// On (the default), the node refuses other fingers while any node holds one.
    void setTouchOneNodeOnce(bool once) { touchOneNodeOnce_ = once; }
    bool getTouchOneNodeOnce() const { return touchOneNodeOnce_; }
    /// On (the default), a touch that the node takes is kept from the nodes below.
    void setTouchSwallowsTouches(bool swallows);
    bool isTouchSwallowsTouches() const { return swallowsTouches_; }
    /// 0 (the default) is the node's place in the scene; negative comes before the scene and positive after. A node
    /// that already listens at 0 stays there.
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }

    virtual bool containsTouchLocation(const engine::Touch* touch) const;
    /// Replaces the hit area by a rectangle in the node's space, or else in world space.
    void setCustomizeTouchRect(const engine::Rect& rect, bool inNodeSpace);
    void cancelCustomizeTouchRect() { hasTouchRect_ = false; }
    const engine::Rect& getCustomizeTouchRect() const { return touchRect_; }
    bool hasCustomizeTouchRect() const { return hasTouchRect_; }
    /// Cuts a hole into that rectangle, in the same space.
    void setCustomizeHollowTouchRect(const engine::Rect& rect);
    void cancelCustomizeHollowTouchRect() { hasHollowRect_ = false; }
    const engine::Rect& getCustomizeHollowTouchRect() const { return hollowRect_; }

    // ---- Listeners ----
    // They come and go with the scene by themselves, unless auto registration is turned off.

    void setAutoRegisterTouchEventListener(bool automatic, bool recursive = false);
    /// Adds the listeners that the gesture switches need, when auto registration is on.
    virtual void autoAddTouchEventListener();
    /// The first listener hears the first finger, the second one a pinch.
    virtual void addTouchEventListener(bool oneByOne, bool allAtOnce);
    virtual void removeTouchEventListener();
    /// The host calls these before the engine's own entering and leaving.
    virtual void doOnEnter();
    virtual void doOnExit();

    /// What the listeners call.
    virtual bool touchBegan(const engine::Touch& touch);
    virtual void touchMoved(const engine::Touch& touch);
    virtual void touchEnded(const engine::Touch& touch);
    virtual void touchCancelled(const engine::Touch& touch);
    virtual void touchesBegan(const std::vector<engine::Touch>& touches);
    virtual void touchesMoved(const std::vector<engine::Touch>& touches);
    virtual void touchesEnded(const std::vector<engine::Touch>& touches);
    virtual void touchesCancelled(const std::vector<engine::Touch>& touches);

    // ---- The press effect ----

    /// Shows or removes it. Removing sets white and full opacity, whatever the node had before.
    void setEffect(bool shown);
    /// Neither tint nor fading; a selected picture is still swapped in.
    DQBase* noClickMoveEffect();
    DQBase* defaultClickMoveEffect();
    void setClickEffect(bool shows) { clickEffect_ = shows; }
    bool getClickEffect() const { return clickEffect_; }
    void setMoveEffect(bool shows) { moveEffect_ = shows; }
    bool getMoveEffect() const { return moveEffect_; }
    void setEffectOpacityEnabled(bool enabled) { effectOpacityEnabled_ = enabled; }
    bool getEffectOpacityEnabled() const { return effectOpacityEnabled_; }
    void setEffectOpacity(std::uint8_t opacity) { effectOpacity_ = opacity; }
    std::uint8_t getEffectOpacity() const { return effectOpacity_; }
    void setEffectColorEnabled(bool enabled) { effectColorEnabled_ = enabled; }
    bool getEffectColorEnabled() const { return effectColorEnabled_; }
    void setEffectColor(engine::Color3 color) { effectColor_ = color; }
    engine::Color3 getEffectColor() const { return effectColor_; }
    /// A selected node keeps its press effect.
    void setIsSelected(bool selected);
    bool isSelected() const { return selected_; }

    // ---- Pictures ----
    // The pressed and the disabled picture are variants of the normal one: "ok.png" with the suffix "_down" is
    // "ok_down.png". A container passes these operations on to its children.

    /// The suffix that says: the file name given is the variant's whole name.
    static constexpr const char* kWholeFileName = "|";

    /// A null suffix is no variant. `fileName` goes after the suffix; null keeps the one stored.
    void setSelectedSpriteSuffix(const char* suffix, const char* fileName = nullptr, bool async = false);
    void setDisabledSpriteSuffix(const char* suffix, const char* fileName = nullptr);
    void setSelectedFileName(const std::string& file) { setSelectedSpriteSuffix(kWholeFileName, file.c_str()); }
    void setDisabledFileName(const std::string& file) { setDisabledSpriteSuffix(kWholeFileName, file.c_str()); }
    /// The picture to come back to from those two.
    void setNormalFileName(const std::string& file) { normalFileName_ = file; }
    const std::string& getNormalFileName() const { return normalFileName_; }

    virtual void loadSpriteTexture(bool async) = 0;
    virtual void unloadSpriteTexture() = 0;
    virtual void loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& fileName, bool async) = 0;
    virtual void loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) = 0;

    // ---- Look ----

    /// These also reach the children of a node that does not cascade.
    virtual void setOpacityAndChildren(std::uint8_t opacity);
    virtual void setColorAndChildren(engine::Color3 color);
    virtual void setGrayEnabled(bool gray, bool recursive = false);
    virtual bool isGrayEnabled() const { return gray_; }

    // ---- Animations ----

    /// Targets of `runActionFadeTo` that start from 0 and end where each node is now, or at its saved opacity.
    static constexpr int kCurrentOpacity = -1;
    static constexpr int kSavedOpacity = -2;

    /// Fades reach every level that does not cascade. Showing and hiding reach `depth` levels of children.
    virtual void runActionFadeTo(float duration, int opacity, float delay = 0, bool show = false, int depth = 0,
                                 bool stopActions = false);
    virtual void runActionFadeIn(float duration, float delay = 0, bool show = false, int depth = 0,
                                 bool stopActions = false);
    virtual void runActionFadeInCurrentOpacity(float duration, float delay = 0, bool show = false, int depth = 0,
                                               bool stopActions = false);
    virtual void runActionFadeInSavedOpacity(float duration, float delay = 0, bool show = false, int depth = 0,
                                             bool stopActions = false);
    virtual void runActionFadeOut(float duration, float delay = 0, bool hide = false, int depth = 0,
                                  bool stopActions = false);

    /// Each of these answers the action it runs, so that the caller can tag it.
    virtual engine::Action* runActionMoveTo(float duration, engine::Vec2 position, float delay = 0);
    /// Appears at the offset and slides to where the node is now.
    virtual engine::Action* runActionMoveIn(float duration, engine::Vec2 offset, float delay = 0);
    /// Slides by the offset, and ends hidden where it began.
    virtual engine::Action* runActionMoveOut(float duration, engine::Vec2 offset, float delay = 0);
    virtual engine::Action* runActionDelayRemoveSelf(float delay);
    virtual engine::Action* runActionDelay(float delay, std::function<void()> callback);
    virtual engine::Action* runActionRepeat(float delay, unsigned count, std::function<void()> callback);
    virtual engine::Action* runActionRepeatForever(float delay, std::function<void()> callback);

    /// The number by which a layout's timeline finds this node.
    void setAnimationActionTag(int tag) { animationActionTag_ = tag; }
    int getAnimationActionTag() const { return animationActionTag_; }

    // ---- The rest state ----

    /// Saves all eight values below.
    void saveCurrentProperties();
    void saveCurrentPosition() { saved_.position = node_->getPosition(); }
    void saveCurrentRotation() { saved_.rotation = node_->getRotation(); }
    void saveCurrentScale() { saved_.scale = {node_->getScaleX(), node_->getScaleY()}; }
    void saveCurrentZOrder() { saved_.zOrder = node_->getLocalZOrder(); }
    void saveCurrentGlobalZOrder() { saved_.globalZOrder = static_cast<int>(node_->getGlobalZOrder()); }
    void saveCurrentVisible() { saved_.visible = node_->isVisible(); }
    void saveCurrentEnabled(bool recursive = false);
    void saveCurrentOpacity() { saved_.opacity = node_->getOpacity(); }

    /// A duration of 0 restores at once.
    void restoreSavedPosition(float duration = 0);
    void restoreSavedPosition(float duration, bool enabledWhileMoving, bool enabledAfter, bool recursive, float delay,
                              std::function<void()> callback);
    void restoreSavedRotation(float duration = 0);
    void restoreSavedScale(float duration = 0);
    void restoreSavedZOrder() { node_->setLocalZOrder(saved_.zOrder); }
    void restoreSavedGlobalZOrder() { node_->setGlobalZOrder(static_cast<float>(saved_.globalZOrder)); }
    void restoreSavedVisible() { node_->setVisible(saved_.visible); }
    /// With `recursive` each descendant goes back to its own saved state.
    void restoreSavedEnabled(bool recursive = false);
    void restoreSavedOpacity(float duration = 0);

    engine::Vec2 getSavedPosition() const { return saved_.position; }
    void setSavedPosition(engine::Vec2 position) { saved_.position = position; }
    float getSavedRotation() const { return saved_.rotation; }
    void setSavedRotation(float degrees) { saved_.rotation = degrees; }
    float getSavedScale() const { return saved_.scale.x; }
    float getSavedScaleX() const { return saved_.scale.x; }
    void setSavedScaleX(float scale) { saved_.scale.x = scale; }
    float getSavedScaleY() const { return saved_.scale.y; }
    void setSavedScaleY(float scale) { saved_.scale.y = scale; }
    int getSavedZOrder() const { return saved_.zOrder; }
    void setSavedZOrder(int z) { saved_.zOrder = z; }
    int getSavedGlobalZOrder() const { return saved_.globalZOrder; }
    void setSavedGlobalZOrder(int z) { saved_.globalZOrder = z; }
    bool getSavedVisible() const { return saved_.visible; }
    void setSavedVisible(bool visible) { saved_.visible = visible; }
    bool getSavedEnabled() const { return saved_.enabled; }
    /// `recursive` reaches the direct children only.
    void setSavedEnabled(bool enabled, bool recursive = false);
    std::uint8_t getSavedOpacity() const { return saved_.opacity; }
    void setSavedOpacity(std::uint8_t opacity) { saved_.opacity = opacity; }

    // ---- Cloning ----

    /// The z of `cloneToNode` that means: the same as this node's.
    static constexpr int kOwnZOrder = -99999;

    /// A pooled copy of the node and its children. Children without the mixin are copied only when asked, and then
    /// only sprites, colour layers, gradient layers and nine-slice sprites.
    virtual DQBase* clone(bool withCallbacks, bool withPlainChildren) = 0;
    /// Adds a copy to `parent`, where it has the same place, size and angle on screen.
    DQBase* cloneToNode(engine::Node* parent, int z, bool withCallbacks, bool withPlainChildren);
    /// The two halves of a `clone`.
    static void copyProperties(const DQBase* source, DQBase* target, bool withCallbacks);
    static void cloneSubNodes(engine::Node* source, engine::Node* target, bool withCallbacks, bool withPlainChildren);

    // ---- Other nodes ----

    /// Keeps this node on `leader`, plus an offset in this node's parent, in every frame. Null stops it.
    /// The leader is kept alive meanwhile, so it must not be an ancestor.
    void followNode(engine::Node* leader, engine::Vec2 offset = {}, bool followScale = false,
                    bool followRotation = false);
    engine::Node* getFollowingNode() const { return following_.leader; }

    engine::Vec2 getPositionWorld() const;
    void setPositionWorld(engine::Vec2 position);
    /// Moves onto `other`.
    void setPositionFromNode(engine::Node* other);
    /// What this node would need, as a child of `other`, to look as it does now.
    engine::Vec2 getPositionInNode(engine::Node* other) const;
    engine::Vec2 getScaleInNode(engine::Node* other) const;
    float getRotationInNode(engine::Node* other) const { return getRotationInNodeXY(other).x; }
    engine::Vec2 getRotationInNodeXY(engine::Node* other) const;
    /// What this node would need, in its own parent, to look as `other` does.
    engine::Vec2 getPositionFromNode(engine::Node* other) const;
    engine::Vec2 getScaleFromNode(engine::Node* other) const;
    float getRotationFromNode(engine::Node* other) const { return getRotationFromNodeXY(other).x; }
    engine::Vec2 getRotationFromNodeXY(engine::Node* other) const;

    // ---- Free for the caller ----

    void setUserTag(float tag) { userTag_ = tag; }
    float getUserTag() const { return userTag_; }
    void setUserString(const std::string& text) { userString_ = text; }
    const std::string& getUserString() const { return userString_; }
    void setUserRef(engine::Object* object) { userRef_ = object; }
    engine::Object* getUserRef() const { return userRef_; }

protected:
    /// Another picture of the node, named by a suffix and the text that follows it.
    struct Variant {
        std::optional<std::string> suffix;
        std::string fileName;

        void set(const char* newSuffix, const char* newFileName);
    };

    explicit DQBase(engine::Node* node);
    virtual ~DQBase();

    /// Whether the node is following a finger, and will report its end.
    bool holdsTouch() const { return phase_ == Phase::Holding; }
    /// A node without a parent answers the last point it knew.
    engine::Vec2 locationInParent(const engine::Touch& touch) const;
    /// The bounds of the hit area.
    virtual engine::Rect getTouchRectInWorld() const;
    bool isCustomizeTouchRectInNodeSpace() const { return touchRectInNodeSpace_; }
    const Variant& getDisabledVariant() const { return disabledVariant_; }

    /// Visits the direct children: those with the mixin as such, the others as plain nodes.
    template <class MixinVisitor, class PlainVisitor>
    void visitChildren(MixinVisitor visitMixin, PlainVisitor visitPlain) const {
        for (engine::Node* child : node_->getChildren()) {
            if (DQBase* mixin = convertToDQBase(child)) {
                visitMixin(*mixin);
            } else {
                visitPlain(*child);
            }
        }
    }
    template <class Visitor>
    void forEachMixinChild(Visitor visitor) const {
        visitChildren(visitor, [](engine::Node&) {});
    }

private:
    /// The gesture machine; DQBaseGesture.cpp draws its transitions.
    enum class Phase { Idle, Holding, Ending };
    enum class SecondFinger { None, Pinching, Lifted };

    /// What is known of one touch. Points are in world space unless they say otherwise.
    struct Gesture {
        int touchId = kNoTouch;
        std::int64_t beganAt = 0;
        engine::Vec2 nodeStart;
        engine::Vec2 start, startInParent;
        engine::Vec2 previous, previousInParent;
        engine::Vec2 maxOffset;
        engine::Vec2 turnPoint;
        bool headingRight = false;
        bool headingUp = false;
        bool hasMoved = false;

        SecondFinger secondFinger = SecondFinger::None;
        int secondTouchId = kNoTouch;
        std::optional<double> pinchDistance;
        std::optional<double> pinchDegrees;
    };

    struct RestState {
        engine::Vec2 position;
        engine::Vec2 scale{1, 1};
        float rotation = 0;
        int zOrder = 0;
        int globalZOrder = 0;
        bool enabled = true;
        bool visible = true;
        std::uint8_t opacity = engine::kOpaque;
    };

    struct Following {
        engine::Ref<engine::Node> leader;
        engine::Vec2 offset;
        bool scale = false;
        bool rotation = false;
    };

    bool hasDragCallback() const { return onWillMoveTo_ || onMoving_ || onMoveEnded_; }
    void listenIfRunning();
    void listenToFirstFinger();
    void listenToSecondFinger();
    void endTouchForVideo();

    bool accepts(const engine::Touch& touch) const;
    void hold(const engine::Touch& touch);
    bool isHolding(const engine::Touch& touch) const { return holdsTouch() && touch.id == gesture_.touchId; }
    bool showsPressEffect() const;
    bool staysATap(engine::Vec2 location) const;
    void click(DQTouchEvent& event);
    void drag(const engine::Touch& touch);
    void trackDirection(engine::Vec2 location);
    engine::Vec2 dragTarget(engine::Vec2 fingerInParent) const;
    void moveAnchorTo(engine::Vec2 worldPoint);
    void zoomBy(double spread);
    void turnTo(double degrees);

    bool isFadedThroughChildren() const;
    void copyCallbacksFrom(const DQBase& source);
    void copyGestureSettingsFrom(const DQBase& source);
    void keepUpWithLeader();

    engine::Node* const node_;

    TouchPredicate onTouchAble_, onWillMoveTo_;
    TouchCallback onClick_, onDoubleClick_, onMoving_, onMoveEnded_, onTouchEnded_, onTouchCancelled_;
    SelectedCallback onSelected_;

    bool clickAble_ = false;
    bool moveAble_ = false;
    bool zoomAble_ = false;
    bool rotateAble_ = false;
    bool anchorAtFingers_ = false;
    bool horizontalMove_ = true;
    bool verticalMove_ = true;
    bool relativeMove_ = true;
    std::int64_t doubleClickSpeed_ = 250;
    engine::Rect moveAbleRect_;
    float zoomMinScale_ = 0.5f;
    float zoomMaxScale_ = 2;

    Phase phase_ = Phase::Idle;
    Gesture gesture_;
    bool isClick_ = false;
    std::int64_t lastClickAt_ = 0;

    bool enabled_ = true;
    bool invisibleTouchAble_ = false;
    bool touchOneNodeOnce_ = true;
    bool swallowsTouches_ = true;
    int touchPriority_ = 0;
    bool hasTouchRect_ = false;
    bool touchRectInNodeSpace_ = false;
    bool hasHollowRect_ = false;
    engine::Rect touchRect_;
    engine::Rect hollowRect_;

    bool autoRegister_ = true;
    engine::Ref<engine::TouchListener> firstFingerListener_;
    engine::Ref<engine::MultiTouchListener> secondFingerListener_;
    engine::Ref<engine::CustomListener> videoListener_;

    bool clickEffect_ = true;
    bool moveEffect_ = true;
    bool effectOpacityEnabled_ = true;
    bool effectColorEnabled_ = true;
    std::uint8_t effectOpacity_ = 200;
    engine::Color3 effectColor_ = engine::kGray;
    bool selected_ = false;
    bool gray_ = false;
    bool loadsSelectedAsync_ = false;
    Variant selectedVariant_;
    Variant disabledVariant_;
    std::string normalFileName_;

    RestState saved_;
    Following following_;
    int animationActionTag_ = 0;
    float userTag_ = -1;
    std::string userString_;
    engine::Ref<engine::Object> userRef_;
};
