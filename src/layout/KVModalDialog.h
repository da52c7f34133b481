#pragma once

#include <cstdint>
#include <functional>

#include "framework/DQLayer.h"

namespace engine {
class ColorLayer;
}

class KVToolbar;

enum class KVModalDialogAnimationType {
    Pop = 1,   ///< Bounces open; swells and vanishes.
    Grow = 2,  ///< Grows from half its size with an overshoot, and shrinks back.
};

/// The frame of every dialog: it dims the window, keeps touches from everything beneath, animates its content in and
/// out, and closes on the back key. The caller builds and places the content.
///
///     auto* dialog = KVModalDialog::create(layout, true);
///     addChild(dialog, kDialogZ);
///     dialog->show(KVModalDialogAnimationType::Grow);
class KVModalDialog : public DQLayer {
public:
    using DialogCallback = std::function<void(KVModalDialog*)>;

    /// For `close`: the type that the dialog was shown with.
    static constexpr int kAsShown = -1;

    /// A hidden dialog whose content is disabled until it is shown. Null without a content.
    static KVModalDialog* create(DQBase* content, bool removeOnClose);
    using DQLayer::init;
    virtual bool init(DQBase* content, bool removeOnClose);

    /// Does nothing while the dialog is visible, which it still is for 0.6 s after a close. A type that is neither of
    /// the two counts as `Grow`.
    virtual void show(KVModalDialogAnimationType type) { show(static_cast<int>(type)); }
    virtual void show(int type);
    /// Does nothing while the content is disabled: before a show and during a close.
    virtual void close(int type = kAsShown);
    /// What the back key does: clicks the content's button tagged `KVToolbar::kBackButtonTag` or else
    /// `kCloseButtonTag`, unless it is disabled or hidden. Without such a button, or a click callback on it, closes.
    virtual void invokeOrClose();

    bool isShowing() const { return isVisible(); }
    /// Visible, and done with the show animation.
    bool isShown() const { return isVisible() && shown_; }
    engine::Node* getContentNode() const { return content_->nodeInstance(); }

    /// Runs when the show animation has ended.
    void setOnDialogShown(const DialogCallback& callback) { onShown_ = callback; }
    /// Runs when the close animation starts.
    void setOnDialogClose(const DialogCallback& callback) { onClosed_ = callback; }
    void setOnClickOutside(const TouchCallback& callback);
    /// Makes a click outside the content act like the back key. By default it does nothing.
    void setClickOutsideClose(bool closes);
    /// On by default. Off, the back key goes on to the bars beneath the dialog.
    void setKeyEscapeClose(bool closes);
    void setMaskOpacity(std::uint8_t opacity) { maskOpacity_ = opacity; }
    void setMaskDuration(float seconds) { maskDuration_ = seconds; }

    bool touchBegan(const engine::Touch& touch) override;

protected:
    // The steps of a show and of a close, in their order.

    virtual void doShowMaskLayer() { fadeMaskTo(maskOpacity_); }
    virtual void doShowAnimation(int type);
    virtual void onDialogShown();

    virtual void doHideMaskLayer() { fadeMaskTo(0); }
    virtual void doEventClosed();
    virtual void doCloseHide();
    virtual void doCloseAnimation(int type);

private:
    void fadeMaskTo(std::uint8_t opacity);

    DQBase* content_ = nullptr;
    engine::Ref<engine::Node> contentNode_;  // Keeps `content_` alive, also when somebody takes it out of the dialog.
    engine::ColorLayer* mask_ = nullptr;
    KVToolbar* backKeyBar_ = nullptr;
    std::uint8_t maskOpacity_ = 150;
    float maskDuration_ = 0.5f;
    bool removesOnClose_ = false;
    bool shown_ = false;
    int animationType_ = 0;
    DialogCallback onClosed_;
    DialogCallback onShown_;
};
