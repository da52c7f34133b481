// Opening the top-up dialog, and paying for a watched video whether or not that dialog is still open.

#include "bridge/DQUtils.h"
#include "engine/core/Log.h"
#include "player/BuyAddGoldLayer.h"
#include "player/PlayerData.h"
#include "player/PlayerMessageLayer.h"

using namespace engine;

namespace {

// Above the shop dialog, which is added to the same layer at 10.
constexpr int kDialogZ = 1000;
// Both the amount that the dialog is given to show and the amount that is paid, so the two cannot
// drift apart.
constexpr int kVideoGold = 100;
constexpr float kUnlockedDelay = 0.1f;

}  // namespace

void PlayerMessageLayer::addGoldOnClick(Node*, DQTouchEvent*) { showBuyAddGoldDialog(); }

void PlayerMessageLayer::showBuyAddGoldDialog() {
    // One dialog at a time; the closed handler below clears the pointer and so allows the next.
    if (topUpDialog_) return;
    if (const Callback callback = onDialogShow_) callback();

    topUpDialog_ = BuyAddGoldLayer::showAddStepLayer();
    if (!topUpDialog_) return;
    addChild(topUpDialog_, kDialogZ);
    topUpDialog_->setGetFreeCount(kVideoGold);
    topUpDialog_->setOnClosed([this] { topUpDialog_ = nullptr; });
}

void PlayerMessageLayer::videoClosed() {
    const std::string key = DQUtils::getLastRewardVideoLockKey();
    const bool unlocked = DQUtils::isGetFreeUnlocked(key);
    onGetFreeVideoClosed(key.c_str(), unlocked);
    // The key is captured as a string, because a bare pointer from c_str() would not outlive this
    // method, and the call comes later.
    if (unlocked) runActionDelay(kUnlockedDelay, [this, key] { onGetFreeVideoUnlocked(key.c_str()); });
}

void PlayerMessageLayer::onGetFreeVideoClosed(const char* /*key*/, bool /*unlocked*/) {
    // Payment depends on the top-up's own reward key, not on the arguments.
    if (!DQUtils::isGetFreeUnlocked(BuyAddGoldLayer::getRewardKey())) return;

    engine::log("get free success!!!");
    ++g_addGoldCountWithGetFree;
    PlayerData::getInstance()->addPlayerGoldCount(kVideoGold);
    refreshPlayerGoldMessage(true);
    if (topUpDialog_) topUpDialog_->refreshNowGold(true);
}
