// From the card's finish button, through the reward and the postcard, to the next customer.

#include "app/Common.h"
#include "app/GRUtils.h"
#include "bridge/DQUtils.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/DQScrollLayer.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "player/GameDialog.h"
#include "player/LayoutHelpers.h"
#include "player/PlayerData.h"
#include "player/PlayerMessageLayer.h"
#include "player/ShowIsSureDialogLayer.h"
#include "scenes/common/AllTaskFinishedLayer.h"
#include "scenes/doll/ModelLayer.h"
#include "scenes/hub/HubGames.h"
#include "scenes/hub/P002.h"

using namespace engine;

namespace {

// The flight is shorter than kRewardSeconds, so the 0.75 second effect fits inside the 2 seconds
// for which the reward dialog stays open.
constexpr float kRewardFlightSeconds = 0.75f;
constexpr float kRewardSeconds = 2;
constexpr float kPauseAfterDialog = 1;
constexpr std::int64_t kPauseBetweenCustomersMs = 3000;

constexpr float kKeepButtonPulse = 1.1f;
constexpr float kKeepButtonPulseSeconds = 2;
constexpr float kScrollToWallSeconds = 0.5f;
// After keeping, the shop reaches the wall at 0.5 s, starts back at 2.5 s and is home at 3.5 s,
// ahead of the customer at 5 s.
constexpr float kScrollBackSeconds = 1;
// When the shop scrolls back, and when the next customer comes.
constexpr float kScrollAfterKeep = 2.5f, kArrivalAfterKeep = 5;
// The same order holds here: the scroll runs from 0.5 s to 1.5 s and the customer comes at 2 s.
constexpr float kScrollAfterDiscard = 0.5f, kArrivalAfterDiscard = 2;

}  // namespace

// ---- The reward ----

void P002::showIsSureFinishDialog() {
    // With the mini-games all played there is nothing left to lose by finishing, so the question
    // is skipped.
    if (isPlayAllMiniGame()) return showAllTaskDialog();

    auto* question = ShowIsSureDialogLayer::ask(this, "finishTask:message", "finishTask:ok", "finishTask:cancel");
    if (!question) return;
    question->setOkButtonClickCallBack([this, question] {
        question->closeDialog();
        showAllTaskDialog();
    });
}

void P002::showAllTaskDialog() {
    autoChangeTaskFrameState(kSmallState, kCardSeconds, false);
    // A dialog left from an earlier call is taken away first, because the pointer is overwritten
    // on the next line.
    removeNode(allTaskDialog_);
    allTaskDialog_ = AllTaskFinishedLayer::create();
    if (!allTaskDialog_) {
        log("Hub: the task's reward cannot be shown; it is paid as after ok, and the postcard follows");
        return allTaskLayerOkButtonOnClickCallBack(AllTaskFinishedLayer::tierOfStoredStars());
    }

    addChild(allTaskDialog_, kOverlayZ);
    // The tier is read once and copied into the callback, so the later steps need not ask a dialog
    // that has closed by then.
    const int tier = allTaskDialog_->getAllGameStarCount();
    allTaskDialog_->setOkButtonOnClickCallBack([this, tier] { allTaskLayerOkButtonOnClickCallBack(tier); });
}

void P002::allTaskLayerOkButtonOnClickCallBack(int tier) {
    unscheduleUpdate();
    stopAutoRunScene();
    // The customer and her card are just hidden here; removeOldCustomerModelAndTaskMenu takes them
    // away when the postcard is due.
    setVisibleWithNode(customerModel_, false);
    setVisibleWithNode(taskCard_, false);
    sceneJson_->setEnabled(false, true);
    playerMessageLayer_->setEnabled(false, true);

    // The payment starts while the dialog is still open, since the reward flies from the places of
    // its badges.
    payTaskReward(tier);
    // With a tier above 0 the dialog closes after 2 s and the level check follows at 3 s. With
    // tier 0 there is no reward to watch, so it closes at once and the check comes at 1 s.
    runAction(sequence(after(tier > 0 ? kRewardSeconds : 0,
                             [this] {
                                 if (allTaskDialog_) allTaskDialog_->closeDialog();
                             }),
                       after(kPauseAfterDialog, [this, tier] { checkIsLevelUp(tier); })));
}

void P002::payTaskReward(int tier) {
    // Tier 0 earns nothing, and returns before the reward table is asked.
    if (tier == 0) return;
    const std::vector<int> reward = AllTaskFinishedLayer::goldAndExpOf(tier);
    // Without the dialog there are no badges to fly from, so gold and experience are added at
    // once.
    if (!allTaskDialog_) return addExpAndGold(reward[0], reward[1]);

    // The badges go experience first, whereas the reward holds gold at index 0 and experience at
    // index 1.
    const Vec2 badges[] = {allTaskDialog_->getExpButtonWorldPos(), allTaskDialog_->getGoldButtonWorldPos()};
    playExpAndGoldGetParticle(badges, kRewardFlightSeconds,
                              [this, gold = reward[0], exp = reward[1]] { addExpAndGold(gold, exp); });
}

// Both amounts are stored before the display is refreshed, and checkIsLevelUp later asks that same
// message layer whether a level-up is showing.
void P002::addExpAndGold(int gold, int exp) {
    PlayerData::getInstance()->addPlayerExpCount(exp);
    PlayerData::getInstance()->addPlayerGoldCount(gold);
    playerMessageLayer_->refreshPlayerEXPMessage(true);
    playerMessageLayer_->refreshPlayerGoldMessage(true);
}

void P002::checkIsLevelUp(int tier) {
    // The postcard must not open over a level-up message, so it waits for that message to close
    // when there is one.
    if (!playerMessageLayer_->isShowLevelUp()) return offerPostcard(tier);

    playerMessageLayer_->setLevelUpClosedCallBack([this, tier] {
        runAction(after(kPauseAfterDialog, [this, tier] {
            // This runs from an action a second later, after the callback itself has returned.
            // Once it is removed, closing a later level-up cannot offer this postcard again.
            playerMessageLayer_->removeLevelUpClosedCallBack();
            offerPostcard(tier);
        }));
    });
}

// ---- The postcard ----

void P002::offerPostcard(int tier) { showPhotoPostcardJson(getModelPhotoSprite(), tier); }

// The photo is fetched by offerPostcard as an argument, so it exists before the customer's model
// is removed in here.
void P002::showPhotoPostcardJson(DQSprite* photo, int tier) {
    // While a postcard is open, a second call changes nothing.
    if (postcardDialog_) return;
    removeOldCustomerModelAndTaskMenu();

    // No photo, no layout and no placeholder for the photo all end the same way, in the branch
    // below.
    postcardDialog_ = photo ? GameDialog::create("game/json/photoPostcard.json") : nullptr;
    Node* placeholder = postcardDialog_ ? postcardDialog_->getLayout()->getSubNode("photoLayer") : nullptr;
    if (!placeholder) {
        // She has paid, so the shop goes on without her postcard.
        postcardDialog_ = nullptr;
        return callNextCustomer(kScrollAfterDiscard, kArrivalAfterDiscard);
    }
    addChild(postcardDialog_, kOverlayZ);
    placePhoto(photo, placeholder);
    postcardDialog_->setClickOutsideClose(true);
    // Closing the postcard by a tap outside counts as discarding the photo.
    postcardDialog_->setOnDialogClose([this, photo](KVModalDialog*) { cancelSavePhotoPostcard(photo); });

    DQLayerJson* layout = postcardDialog_->getLayout();
    const int letter = PlayerData::getInstance()->getPhotoMessageNo();
    // The tier picks the kind of letter: number 3 gives "letter:letter03" with a tier above 0 and
    // "letter:letterFailed03" with tier 0.
    setLabelMessage(layout, "letterLable", format(tier > 0 ? "letter:letter%02i" : "letter:letterFailed%02i", letter));
    setLabelMessage(layout, "preserveLable", "letter:OK");
    setNodeOnClick(layout, "openedButton", [this, photo] { cancelSavePhotoPostcard(photo); });
    if (DQBase* keep = setNodeOnClick(layout, "preserveButton", [this, photo] { keepPhotoPostcard(photo); }))
        GRUtils::playAniWithBigSmallScale(keep->nodeInstance(), 1, kKeepButtonPulse, kKeepButtonPulseSeconds, -1);
    postcardDialog_->popIn();
}

void P002::keepPhotoPostcard(DQSprite* photo) {
    if (!postcardDialog_) return;
    // The member is emptied before close(), so if closing sets off the dialog's close callback,
    // cancelSavePhotoPostcard finds null and does not discard the photo just kept.
    std::exchange(postcardDialog_, nullptr)->close();
    Common::sound.play("Common:004");
    PlayerData::getInstance()->setPhotoPic(photo->getTag());

    bgScrollLayer_->runAction(moveTo(kScrollToWallSeconds, bgScrollLayer_->getFirstPagePosition()));
    DQSprite* copy = photo->clone(false, true);
    // The tag identifies the photo in the player's data, so the copy on the wall must carry the
    // same one.
    copy->setTag(photo->getTag());
    initPhotoLayer(true, copy);
    callNextCustomer(kScrollAfterKeep, kArrivalAfterKeep);
}

void P002::cancelSavePhotoPostcard(DQSprite* photo) {
    // The null test comes first, so a call after the postcard has gone does not reach the click
    // guard.
    if (!postcardDialog_ || !DQUtils::canClick("P002::cancelSavePhotoPostcard", kPauseBetweenCustomersMs)) return;
    std::exchange(postcardDialog_, nullptr)->close();
    Common::sound.play("Common:004");
    PlayerData::getInstance()->removeSavedPhoto(photo->getTag());
    callNextCustomer(kScrollAfterDiscard, kArrivalAfterDiscard);
}

// ---- The next customer ----

void P002::removeOldCustomerModelAndTaskMenu() {
    removeTaskCard();
    removeNode(std::exchange(customerModel_, nullptr));
    // The bubble is a child of the customer's body and goes with her; a pointer left here would
    // dangle, and showModelBubble would take it for a usable bubble.
    modelBubble_ = nullptr;

    // What is stored for the old customer is cleared too, so that her looks, task and stars are
    // not carried over to the next one.
    PlayerData* player = PlayerData::getInstance();
    player->removeOldCustomerModelNoInt(true);
    player->removeOldModelMakeupSprite(true);
    player->removeOldModelDrawnHairSprite(true);
    player->removeMatchSelectModelNoInt(true);
    player->removeOldPlayerTaskModelNoInt(true);
    player->removePlayerTaskStar();
}

void P002::callNextCustomer(float scrollDelay, float arrivalDelay) {
    // The scroll runs on the shop's layer and the arrival on the scene, so neither waits for the
    // other; the delays passed in keep them in order.
    bgScrollLayer_->runAction(sequence(delay(scrollDelay), moveTo(kScrollBackSeconds, getStartBgScrollLayer())));
    runAction(after(arrivalDelay, [this] { createNewCustomerModelAndTaskMenu(); }));
}

void P002::createNewCustomerModelAndTaskMenu() {
    if (!DQUtils::canClick("P002::createNewCustomerModelAndTaskMenu", kPauseBetweenCustomersMs)) return;

    // The model has to be set up before the greeting, which shows customerModel_ and places the
    // talk beside her.
    initWithCustomerModel();
    greetCustomer();
    // The new customer has played nothing yet, so the signs go back to their unplayed picture.
    for (const hub::Game& game : hub::kGames) setSignPlayed(game.sign, false);
}
