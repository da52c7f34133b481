// Rising a level. The store changes at once; the dialog follows, and its closing pays the level's gold.

#include <algorithm>

#include "app/Common.h"
#include "app/GRUtils.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressNode.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "player/GameDialog.h"
#include "player/LayoutHelpers.h"
#include "player/PlayerData.h"
#include "player/PlayerMessageLayer.h"

using namespace engine;

namespace {

constexpr int kShowActionTag = 4567;
constexpr float kShowDelay = 1;
constexpr float kCountSeconds = 2;
constexpr float kTickSeconds = 0.5f;
constexpr float kTickScale = 2;
constexpr float kSecondsUntilTappable = 4;
constexpr float kSecondsTappable = 4;
constexpr float kFadeSeconds = 0.3f;
constexpr float kSecondsHidden = 2;

/// Counts the reward up while the bar fills, and then ticks the level up by one.
void celebrate(DQLayerJson* layout, ProgressNode* bar, int gold) {
    Common::sound.play("Match:014");
    GRUtils::playLableNumberJumpAni(layout->getSubLabel("golaLable"), 0, gold, kCountSeconds);
    if (bar) bar->runAction(progressTo(kCountSeconds, 100));

    Label* level = layout->getSubLabel("levelLable");
    if (!level) return;
    const float rest = level->getScale();
    level->runAction(sequence(delay(kCountSeconds), sineIn(scaleTo(kTickSeconds, kTickScale * rest)),
                              call([level] { level->setString(std::to_string(shownNumber(level) + 1)); }),
                              sineOut(scaleTo(kTickSeconds, rest))));
}

void playEntranceThenIdle(DQLayerJson* layout) {
    layout->playAnimation("in");
    layout->runAction(
        after(layout->getAnimationDuration("in"), [layout] { layout->playAnimation("idle", false, true); }));
}

}  // namespace

void PlayerMessageLayer::levelUp(float percent, int surplus, int reward) {
    PlayerData* player = PlayerData::getInstance();
    const int level = player->getPlayerLevelCount();

    // Several levels at once make one dialog: each replaces the show that the one before it asked for.
    pendingLevelUpGold_ += reward;
    stopActionByTag(kShowActionTag);
    runAction(tagged(kShowActionTag, after(kShowDelay, [this, level, percent] {
                         showLevelUpLayer(level, percent, pendingLevelUpGold_);
                     })));

    player->setPlayerLevelCount(level + 1, true);
    player->setPlayerExpCount(surplus, true);
    refreshPlayerEXPMessage(true);
    refreshPlayerLevelMessage(true);
}

void PlayerMessageLayer::showLevelUpLayer(int level, float percent, int gold) {
    // A dialog that is still open has paid nothing, so its reward is part of this one's.
    if (levelUpDialog_) levelUpDialog_->removeFromParent();

    shownLevelUpGold_ = gold;
    GameDialog* frame = levelUpDialog_ = GameDialog::create("game/json/levelUp.json");
    if (!frame) return payLevelUpGold();
    addChild(frame);

    DQLayerJson* layout = frame->getLayout();
    if (DQSprite* background = layout->getSubSprite("bg_lv")) background->setOpacityModifiesColor(true);
    setLabelNumber(layout, "levelLable", level);
    setLabelNumber(layout, "golaLable", 0);
    ProgressNode* bar = replaceWithProgressBar(layout, "levelProgress");
    if (bar) bar->setPercentage(percent);

    frame->setOnDialogShown([=](KVModalDialog*) { celebrate(layout, bar, gold); });
    frame->show(KVModalDialogAnimationType::Grow);
    Common::sound.play("Common:018");
    playEntranceThenIdle(layout);

    const auto close = [this, layout, frame] { closedLevelUpLayer(layout, frame); };
    frame->setOnDialogClose([layout, close](KVModalDialog*) {
        layout->setEnabled(true, true);  // The closing frame has just disabled it, which would read as paid.
        close();
    });
    const auto allowTap = [layout, close] {
        layout->noClickMoveEffect();
        layout->setOnClick([close](Node*, DQTouchEvent*) { close(); });
    };
    layout->runAction(sequence(after(kSecondsUntilTappable, allowTap), after(kSecondsTappable, close)));
}

void PlayerMessageLayer::closedLevelUpLayer(DQLayerJson* layout, GameDialog* frame) {
    if (!frame || frame != levelUpDialog_ || !layout->isEnabled()) return;

    frame->setKeyEscapeClose(false);
    frame->setEnabled(false, true);
    layout->setEnabled(false, true);
    levelUpDialog_ = nullptr;
    payLevelUpGold();

    layout->stopAllActions();
    frame->runActionFadeOut(kFadeSeconds, 0, true);
    frame->runActionDelayRemoveSelf(kFadeSeconds + kSecondsHidden);
    if (const Callback callback = onLevelUpClosed_) callback();
}

void PlayerMessageLayer::payLevelUpGold() {
    // What was earned while the dialog was open is left for the next one.
    pendingLevelUpGold_ = std::max(pendingLevelUpGold_ - shownLevelUpGold_, 0);
    PlayerData::getInstance()->addPlayerGoldCount(shownLevelUpGold_);
    refreshPlayerGoldMessage(true);
}
