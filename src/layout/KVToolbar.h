#pragma once

#include <functional>
#include <string>

#include "framework/DQLayer.h"

class DQButton;

namespace engine {
enum class Key;
}

/// A screen's image buttons. It reports their clicks to one callback, works the music button by itself, and gives the
/// back and menu keys their meaning while it is visible.
///
/// Every bar hears a key, top-most first, but they share one 800 ms pause between presses: the first bar that reacts
/// takes the key from the rest.
class KVToolbar : public DQLayer {
public:
    // Tags with a meaning. The back key clicks the first of back, home and close that the bar has.
    static constexpr int kMainButtonTag = 3101;
    static constexpr int kMusicButtonTag = 3102;
    static constexpr int kBackButtonTag = 3103;
    static constexpr int kCloseButtonTag = 3104;
    static constexpr int kHomeButtonTag = 3105;

    /// The callback may be empty. Its event is null when the click comes from a key or from code.
    static KVToolbar* create(const TouchCallback& onClick);
    /// A bar without buttons that only gives the back key a meaning.
    static KVToolbar* createBackKey(const std::function<void()>& onBackKey);
    using DQLayer::init;
    virtual bool init(const TouchCallback& onClick);

    /// Switches the back key off or on for every bar.
    static void setBackKeyEnabled(bool enabled);
    /// Runs on the back key, after the button it clicks, and also when that button is disabled.
    void setOnBackKey(const std::function<void()>& callback) { onBackKey_ = callback; }
    /// Lets the back key click a hidden button.
    void setInvisibleBackKey(bool clicksHidden) { backKeyClicksHidden_ = clicksHidden; }

    /// The pressed look is given as to `DQBase::setSelectedSpriteSuffix`. Null when the picture cannot be loaded.
    DQButton* addButton(const std::string& file, float x, float y, int tag, float scale = 1,
                        const char* pressedSuffix = nullptr, const char* pressedFile = nullptr, int z = 0,
                        int touchPriority = 0);
    DQButton* getButtonByTag(int tag) const;

    /// The music button's pictures while sound plays and while it is muted; an empty name stands for the default.
    void setMusicButtonFile(const std::string& onFile, const std::string& offFile);
    /// Makes the music button show whether sound is muted.
    void musicButtonStatus();
    void resetMusicButtonStatus() { musicButtonStatus(); }

    /// Every button's click. The music button mutes or unmutes music and effects together.
    virtual void onMenuButtonClick(engine::Node* button, DQTouchEvent* event);
    virtual void onKeyReleased(engine::Key key);
    void onEnter() override;

private:
    void onBackKey();

    TouchCallback onButtonClick_;
    std::function<void()> onBackKey_;
    std::string musicOnFile_;
    std::string musicOffFile_;
    bool backKeyClicksHidden_ = false;
};
