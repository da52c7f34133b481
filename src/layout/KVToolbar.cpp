/*
 * Feeds touches on the buttons and releases of the back key into onMenuButtonClick, which ends in
 * the one callback given to init. The key listener set up in init leads to onKeyReleased, which
 * drops keys while the bar is hidden, hands back to onBackKey and turns menu into a leave action.
 * The music picture follows the mute state that DQUtils holds, so it is refreshed on entering and
 * after each toggle. The back key switch is one variable for all bars.
 */
#include "layout/KVToolbar.h"

#include "bridge/BridgeCodes.h"
#include "bridge/DQUtils.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "framework/DQButton.h"

using namespace engine;

namespace {

constexpr std::int64_t kKeyPauseMs = 800;
constexpr const char* kDefaultMusicOnFile = "button/music_def_on.png";
constexpr const char* kDefaultMusicOffFile = "button/music_def_off.png";

// Back and menu have separate names, so a back press does not use up the pause of the menu key.
constexpr const char* kBackKeyThrottle = "KVToolbar::backKey";
constexpr const char* kMenuKeyThrottle = "KVToolbar::menuKey";

bool backKeyEnabled = true;

}  // namespace

KVToolbar* KVToolbar::create(const TouchCallback& onClick) { return makeAndInit<KVToolbar>(onClick); }

KVToolbar* KVToolbar::createBackKey(const std::function<void()>& onBackKey) {
    KVToolbar* bar = create({});
    if (bar) bar->setOnBackKey(onBackKey);
    return bar;
}

bool KVToolbar::init(const TouchCallback& onClick) {
    if (!DQLayer::init()) return false;

    auto* keys = make<KeyListener>();
    keys->released = [this](Key key) { onKeyReleased(key); };
    Director::instance().events().addListener(keys, this);
    onButtonClick_ = onClick;
    return true;
}

void KVToolbar::setBackKeyEnabled(bool enabled) { backKeyEnabled = enabled; }

DQButton* KVToolbar::addButton(const std::string& file, float x, float y, int tag, float scale,
                               const char* pressedSuffix, const char* pressedFile, int z, int touchPriority) {
    DQButton* button = DQButton::create(file);
    if (!button) return nullptr;

    button->setPosition(x, y);
    button->setScale(scale);
    button->setSelectedSpriteSuffix(pressedSuffix, pressedFile, false);
    button->setTouchSwallowsTouches(true);
    button->setTouchPriority(touchPriority);
    // Goes through the virtual method, so a subclass that overrides it gets touches as well as
    // back key clicks.
    button->setOnClick([this](Node* node, DQTouchEvent* event) { onMenuButtonClick(node, event); });
    addChild(button, z, tag);
    return button;
}

DQButton* KVToolbar::getButtonByTag(int tag) const { return dynamic_cast<DQButton*>(getChildByTag(tag)); }

void KVToolbar::setMusicButtonFile(const std::string& onFile, const std::string& offFile) {
    musicOnFile_ = onFile;
    musicOffFile_ = offFile;
}

void KVToolbar::musicButtonStatus() {
    DQSprite* button = getButtonByTag(kMusicButtonTag);
    if (!button) return;

    const bool muted = DQUtils::getIsBGMusicMute();
    std::string file = muted ? musicOffFile_ : musicOnFile_;
    // The default is chosen for each picture by itself: a bar that sets only the first name still
    // shows button/music_def_off.png while muted.
    if (file.empty()) file = muted ? kDefaultMusicOffFile : kDefaultMusicOnFile;
    button->loadSpriteTexture(file, false, true);
}

void KVToolbar::onMenuButtonClick(Node* button, DQTouchEvent* event) {
    if (button->getTag() == kMusicButtonTag) {
        DQUtils::setIsBGMusicMute(!DQUtils::getIsBGMusicMute());
        // Reads the flag just flipped, so effects follow music even if they differed before: music
        // on with effects muted becomes both muted.
        DQUtils::setIsEffectMute(DQUtils::getIsBGMusicMute());
        musicButtonStatus();
    }
    // The copy keeps the function alive while it runs, even if the call removes the bar that owns
    // the member.
    if (const TouchCallback callback = onButtonClick_) callback(button, event);
}

void KVToolbar::onKeyReleased(Key key) {
    if (!DQUtils::isVisibleInParent(this)) return;

    if (key == Key::Back && backKeyEnabled) {
        onBackKey();
    } else if (key == Key::Menu && DQUtils::canClick(kMenuKeyThrottle, kKeyPauseMs)) {
        DQUtils::callaction_void(ActionCode::kLeave);
    }
}

void KVToolbar::onBackKey() {
    DQButton* button = nullptr;
    // The order of this list decides, not the tag numbers: with home and close both present, home
    // is clicked.
    for (const int tag : {kBackButtonTag, kHomeButtonTag, kCloseButtonTag}) {
        if (!button) button = getButtonByTag(tag);
    }
    // A bar with no use for the key leaves it to the bars below.
    if ((!button && !onBackKey_) || !DQUtils::canClick(kBackKeyThrottle, kKeyPauseMs)) return;

    const Ref<KVToolbar> keep = this;  // Either callback may remove the bar.
    // A button that fails this test is not clicked, but the press still counts and onBackKey_
    // still runs.
    if (button && button->isEnabled() && (backKeyClicksHidden_ || DQUtils::isVisibleInParent(button))) {
        onMenuButtonClick(button, nullptr);
    }
    if (const auto callback = onBackKey_) callback();
}

void KVToolbar::onEnter() {
    DQLayer::onEnter();
    musicButtonStatus();
}
