/*
 * Runs the gold offer dialog from opening to removal. init loads the dialog, fills in its texts,
 * binds the buttons and pops it in; the offer buttons start to pulse once it is shown. Meanwhile a
 * repeating action polls for a ready video and restyles the video button when the answer changes.
 * The continue button and the back key share continueButtonOnClick, the competition button calls
 * closeAddStepLayer directly, and isClosed_ makes closing happen once for all of them.
 */
#include "player/BuyAddGoldLayer.h"

#include "app/Common.h"
#include "app/GRUtils.h"
#include "app/Loading.h"
#include "bridge/DQUtils.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/scene/Label.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "layout/KVToolbar.h"
#include "player/GameDialog.h"
#include "player/LayoutHelpers.h"
#include "player/PlayerData.h"

using namespace engine;

namespace {

constexpr const char* kVideoButton = "getFreeButton";
constexpr const char* kCompetitionButton = "getMoreButton";
// The video button's user string: the look it has now.
constexpr const char* kReadyLook = "getFreeStyle";
constexpr const char* kWaitingLook = "connectingStyle";

constexpr Color3 kWaitingColor{125, 125, 125};
constexpr float kVideoCheckSeconds = 1;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 2;
constexpr int kForever = -1;
constexpr float kRemoveDelay = 0.5f;

const char* layoutFile() {
    const bool chinaStore = DQUtils::isUseNewAndroidAdRule() && DQUtils::getKavrelChannel() != "HUAWEI";
    return chinaStore ? "game/json/buyAddStepForChinaStore.json" : "game/json/buyAddGold.json";
}

void playVideo() {
    Common::sound.play("Common:002");
    const std::string key = BuyAddGoldLayer::getRewardKey();
    // Asked again at the click, because the button's look comes from a check that may be up to a
    // second old.
    if (DQUtils::isGetFreeRewardVideoReady(key)) DQUtils::playGetFreeRewardVideo(key);
}

}  // namespace

BuyAddGoldLayer* BuyAddGoldLayer::showAddStepLayer() { return makeAndInit<BuyAddGoldLayer>(); }

// The counter is padded to three digits: 1 gives addGoldGetFree001. The key changes with the
// counter, so callers ask for it anew instead of keeping it.
std::string BuyAddGoldLayer::getRewardKey() { return format("addGoldGetFree%03i", g_addGoldCountWithGetFree); }

bool BuyAddGoldLayer::init() {
    // The dialog is loaded first, so that a layout that cannot be loaded fails init before
    // anything is added to this layer.
    dialog_ = GameDialog::create(layoutFile());
    if (!dialog_ || !DQLayer::init()) return false;

    layout_ = dialog_->getLayout();
    addChild(dialog_);
    dialog_->setOnDialogShown([this](KVModalDialog*) { pulseOffers(); });
    // Above the frame, whose own back key would close it without telling the bar.
    addChild(KVToolbar::createBackKey([this] { continueButtonOnClick(nullptr, nullptr); }));

    setLabelMessage(layout_, "gold_now", "buyAddGold:nowGold");
    setLabelMessage(layout_, "gold_tittle", "buyAddGold:addGoldTitle");
    setLabelMessage(layout_, "gold_03", "buyAddGold:moreGold");
    setLabelMessage(layout_, "getMore", "buyAddGold:gotoMatch");
    // Puts the number in at once. A later animated refresh counts up from the number shown, so the
    // label needs a true one first.
    refreshNowGold(false);
    initJsonEvent();
    dialog_->popIn(KVModalDialogAnimationType::Pop);
    return true;
}

void BuyAddGoldLayer::initJsonEvent() {
    if (auto* button = layout_->findSubNode<DQSprite>(kVideoButton)) {
        GRUtils::changeSpriteToButtonClickQBreathingAniStyle(button, {});
        setNodeOnClick(layout_, kVideoButton, playVideo);
    }
    if (DQSprite* button = layout_->getSubSprite("continueButton")) {
        button->setOnClick([this](Node* sender, DQTouchEvent* event) { continueButtonOnClick(sender, event); });
        GRUtils::changeSpriteToButtonClickQBreathingAniStyle(button, {});
    }
    // The check stands before the delay, so the button gets its look without first waiting a
    // second.
    runAction(repeatForever(sequence(call([this] { checkGetFreeIsReally(); }), delay(kVideoCheckSeconds))));

    // The button is optional in the layout, and so is its handler.
    if (layout_->hasSubNode(kCompetitionButton)) {
        setNodeOnClick(layout_, kCompetitionButton, [this] {
            closeAddStepLayer();
            Loading::gotoScene(GameNumber::Competition);
        });
    }
}

void BuyAddGoldLayer::pulseOffers() {
    for (const char* name : {kVideoButton, kCompetitionButton}) {
        auto* button = layout_->findSubNode<DQSprite>(name);
        if (!button) continue;
        button->saveCurrentProperties();
        // The pulse is relative to the scale the layout gave the button: at a rest scale of 0.8 it
        // swings between 0.88 and 0.8.
        const float rest = button->getSavedScale();
        GRUtils::playAniWithBigSmallScale(button, rest * kPulseScale, rest, kPulseSeconds, kForever);
    }
}

void BuyAddGoldLayer::setGetFreeCount(int gold) {
    videoReward_ = gold;
    if (layout_->hasSubNode("gold_01")) setLabelNumber(layout_, "gold_01", videoReward_);
}

void BuyAddGoldLayer::refreshNowGold(bool animated) {
    const int gold = PlayerData::getInstance()->getPlayerGoldCount();
    if (!animated) return setLabelNumber(layout_, "gold_nowNumber", gold);

    Label* label = layout_->getSubLabel("gold_nowNumber");
    if (!label) return;
    // The particles go under the label's own parent, because the label's position is given in that
    // parent's coordinates.
    GRUtils::playPartilce("particles/buycoin.plist", label->getParent(), label->getPosition(), label->getLocalZOrder());
    countInTenSteps(label, gold);
}

void BuyAddGoldLayer::checkGetFreeIsReally() {
    const bool ready = DQUtils::isGetFreeRewardVideoReady(getRewardKey());
    auto* button = layout_->findSubNode<DQSprite>(kVideoButton);
    if (!button || !layout_->hasSubNode("getFree")) return;

    setLabelMessage(layout_, "connecting", "getfree:connect");
    setLabelMessage(layout_, "getFree", "getfree:getfree");

    const char* look = ready ? kReadyLook : kWaitingLook;
    // The user string remembers the last look applied. While it matches, the visibility, colour
    // and enabled state are left alone; a string that is neither look gets the full setup on the
    // first check.
    if (button->getUserString() == look) return;
    setNodeVisible(layout_, "getFree", ready);
    setNodeVisible(layout_, "getFree_1", ready);
    setNodeVisible(layout_, "connecting", !ready);
    button->setUserString(look);
    button->setEnabled(ready, true);
    button->setColor(ready ? kWhite : kWaitingColor);
}

void BuyAddGoldLayer::closeAddStepLayer() {
    // The back key is still heard while the dialog shrinks, when the bar may already hold the next one.
    if (std::exchange(isClosed_, true)) return;

    // Runs before the dialog starts to close, and so also before onContinue_. The copy stays valid
    // if the callback replaces the member.
    if (const Callback callback = onClosed_) callback();
    Common::sound.play("Common:004");
    dialog_->close();
    // Ends the repeating video check. It has to come before the delayed removal is started, or it
    // would cancel that too.
    stopAllActions();
    runActionDelayRemoveSelf(kRemoveDelay);
}

void BuyAddGoldLayer::continueButtonOnClick(Node*, DQTouchEvent*) {
    // closeAddStepLayer has this guard as well, but without this one a second press would run
    // onContinue_ again.
    if (isClosed_) return;
    closeAddStepLayer();
    if (const Callback callback = onContinue_) callback();
}
