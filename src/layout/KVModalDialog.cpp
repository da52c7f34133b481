/*
 * Wraps a given content in a layer with a mask and runs its opening and closing as timed actions.
 * `show` and `close` each call a row of overridable steps. Visibility tells whether a show may
 * start, and the content's enabled state whether a close may, so both must change in the order
 * used here. Taps outside and the back key meet in `invokeOrClose`.
 */
#include "layout/KVModalDialog.h"

#include "bridge/DQUtils.h"
#include "engine/action/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "layout/KVToolbar.h"

using namespace engine;

namespace {

constexpr int kBackKeyBarZ = -1;
constexpr int kMaskZ = 1;
constexpr int kContentZ = 100;
// Longer than both close animations, which take 0.4 s and 0.5 s. The removal follows only after
// the hiding.
constexpr float kHideDelay = 0.6f;
constexpr float kRemoveDelay = 0.7f;

bool isPop(int type) { return type == static_cast<int>(KVModalDialogAnimationType::Pop); }

Rect windowRect() { return {{}, Director::instance().getWindowSize()}; }

void swallowTouches(DQBase& node) {
    node.setClickAble(true);
    node.noClickMoveEffect();
    node.setTouchSwallowsTouches(true);
}

}  // namespace

KVModalDialog* KVModalDialog::create(DQBase* content, bool removeOnClose) {
    return makeAndInit<KVModalDialog>(content, removeOnClose);
}

bool KVModalDialog::init(DQBase* content, bool removeOnClose) {
    if (!content || !DQLayer::init()) return false;

    removesOnClose_ = removeOnClose;
    setVisible(false);
    swallowTouches(*this);
    setCustomizeTouchRect(windowRect(), false);

    mask_ = ColorLayer::create(withAlpha(kBlack, 0));
    addChild(mask_, kMaskZ);

    content_ = content;
    contentNode_ = content->nodeInstance();
    // The animations later work from this saved scale, so a content scaled before `create` returns
    // to its own size.
    content->saveCurrentScale();
    content->saveCurrentPosition();
    content->saveCurrentRotation();
    swallowTouches(*content);
    // Saved before the content is disabled, since `show` restores this state. The other way round,
    // the content would come back disabled.
    content->saveCurrentEnabled(true);
    content->setEnabled(false, true);
    addChild(contentNode_, kContentZ);

    setKeyEscapeClose(true);
    return true;
}

void KVModalDialog::show(int type) {
    if (isVisible()) return;

    animationType_ = type;
    shown_ = false;
    // Stays hidden until the entrance begins with `engine::show()`.
    contentNode_->setVisible(false);
    content_->restoreSavedEnabled(true);
    setVisible(true);

    // The window in the dialog's own coordinates, worked out on each show because the dialog may
    // have moved. For an unscaled dialog at (100, 50) in the world, the mask's origin is (-100,
    // -50).
    const Rect cover = getWorldToNode().apply(windowRect());
    mask_->setContentSize(cover.size);
    mask_->setPosition(cover.origin);
    doShowMaskLayer();
    doShowAnimation(type);
}

void KVModalDialog::doShowAnimation(int type) {
    const float scale = content_->getSavedScale();
    // Ends what is left of an earlier animation, and must come before the new fade and entrance
    // start.
    contentNode_->stopAllActions();
    contentNode_->setScale(scale * 0.5f);
    content_->runActionFadeInSavedOpacity(0.3f, 0, true, 0, false);

    // With a saved scale of 1, `Pop` goes from 0.5 to 1.2, 0.8 and 1 in 0.4 s.
    Action* entrance = isPop(type)
                           ? sequence(scaleTo(0.2f, scale * 1.2f), scaleTo(0.1f, scale * 0.8f), scaleTo(0.1f, scale))
                           : backOut(scaleTo(0.5f, scale));
    contentNode_->runAction(sequence(engine::show(), entrance, call([this] { onDialogShown(); })));
}

void KVModalDialog::onDialogShown() {
    shown_ = true;
    // Runs a copy, so the callback may replace `onShown_` while it is running. `shown_` is already
    // set by then.
    if (const DialogCallback callback = onShown_) callback(this);
}

void KVModalDialog::close(int type) {
    // The content is disabled below, so a second call during the close ends here and the closed
    // callback runs once per show.
    if (!content_ || !content_->isEnabled()) return;

    const Ref<KVModalDialog> keep = this;  // The closed callback may remove the dialog.
    content_->setEnabled(false, true);
    // Must precede `doCloseHide`, whose timers run on the dialog itself. The content's entrance
    // runs on another node and is stopped in `doCloseAnimation`; closed that early, the dialog
    // never calls `onDialogShown`.
    stopAllActions();
    doHideMaskLayer();
    doEventClosed();
    doCloseHide();
    doCloseAnimation(type == kAsShown ? animationType_ : type);
}

void KVModalDialog::doEventClosed() {
    if (const DialogCallback callback = onClosed_) callback(this);
}

void KVModalDialog::doCloseHide() {
    // Both timers run side by side from the start of the close: hidden at 0.6 s, removed at 0.7 s.
    runAction(sequence(delay(kHideDelay), hide()));
    if (removesOnClose_) runAction(sequence(delay(kRemoveDelay), removeSelf()));
}

void KVModalDialog::doCloseAnimation(int type) {
    contentNode_->stopAllActions();
    if (isPop(type)) {
        const float scale = content_->getSavedScale();
        content_->runActionFadeOut(0.2f, 0.2f, false, 0, false);
        contentNode_->runAction(sequence(scaleTo(0.2f, scale * 1.3f), scaleTo(0.2f, scale * 0.1f), hide()));
    } else {
        content_->runActionFadeOut(0.2f, 0.3f, false, 0, false);
        contentNode_->runAction(sequence(spawn(fadeOut(0.5f), backIn(scaleTo(0.5f, 0.5f))), hide()));
    }
}

void KVModalDialog::fadeMaskTo(std::uint8_t opacity) {
    // A close may come while the mask is still darkening, and the two fades would work against
    // each other.
    mask_->stopAllActions();
    mask_->runAction(fadeTo(maskDuration_, opacity));
}

void KVModalDialog::invokeOrClose() {
    // The back button wins when the content has both.
    Node* node = DQUtils::findChildByTag(contentNode_, KVToolbar::kBackButtonTag);
    if (!node) node = DQUtils::findChildByTag(contentNode_, KVToolbar::kCloseButtonTag);
    DQBase* button = convertToDQBase(node);

    if (!button || !button->hasOnClick()) {
        close(kAsShown);
    } else if (button->isEnabled() && DQUtils::isVisibleInParent(node)) {
        // The callback alone, without the sound and the bounce that a button adds to a tap.
        button->DQBase::doEventClick(node, nullptr);
    }
}

void KVModalDialog::setOnClickOutside(const TouchCallback& callback) {
    setOnClick(callback);
    setClickAble(true);  // Without a callback the dialog must still swallow touches.
}

void KVModalDialog::setClickOutsideClose(bool closes) {
    setOnClickOutside(closes ? [this](Node*, DQTouchEvent*) { invokeOrClose(); } : TouchCallback());
}

void KVModalDialog::setKeyEscapeClose(bool closes) {
    // The checks on `backKeyBar_` make repeated calls harmless: there is at most one bar.
    if (closes && !backKeyBar_) {
        backKeyBar_ = KVToolbar::createBackKey([this] { invokeOrClose(); });
        addChild(backKeyBar_, kBackKeyBarZ);
    } else if (!closes && backKeyBar_) {
        // The member is cleared first, because the removal may destroy the bar.
        std::exchange(backKeyBar_, nullptr)->removeFromParent();
    }
}

bool KVModalDialog::touchBegan(const Touch& touch) {
    if (!isVisible() || !isEnabled()) return false;

    // A disabled content lets its touches through, so the dialog catches those too, but not as clicks outside.
    const bool inside = content_->containsTouchLocation(&touch);
    // An enabled content gets the touches inside it. Those outside, or on a disabled content, are
    // offered to `DQLayer`, which may still refuse them.
    if ((inside && content_->isEnabled()) || !DQLayer::touchBegan(touch)) return false;
    if (inside) setIsClick(false);
    return true;
}
