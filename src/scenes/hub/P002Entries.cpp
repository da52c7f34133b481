// The ways to the mini-games. One that has earned a star for this customer costs gold to play again.

#include "app/Common.h"
#include "app/GRUtils.h"
#include "app/Loading.h"
#include "app/config/ConfigLanguageSetting.h"
#include "engine/action/Actions.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "layout/DQSkeletonAnimation.h"
#include "player/GameDialog.h"
#include "player/LayoutHelpers.h"
#include "player/ReplayTags.h"
#include "scenes/hub/HubGames.h"
#include "scenes/hub/P002.h"

using namespace engine;

namespace {

constexpr float kPaidReplayDelay = 1.5f;

}  // namespace

void P002::initEntries() {
    const auto enter = [this](Node* sender, DQTouchEvent* event) { gotoMiniGameThingOnClick(sender, event); };
    for (const hub::Game& game : hub::kGames) {
        const std::string name = game.node("Layer");
        // The layer's name is kept on the entry as the key by which the shared click handler finds
        // its game. A layer missing from the layout is skipped.
        if (DQBase* entry = setOnQuietClick(sceneJson_->getSubLayer(name), enter)) entry->setUserString(name);
    }
    initCompetitionSign();
}

void P002::initCompetitionSign() {
    // The Chinese sign needs both the language and its files; otherwise the ordinary one stays.
    const bool chinese = ConfigLanguageSetting::instance()->getCurLanguageName() == ConfigLanguageSetting::kChinese &&
                         GRUtils::isFileExists("zh-cn");
    setNodeVisible(sceneJson_, "matchSpine", !chinese);

    DQSkeletonAnimation* chineseSign = sceneJson_->getSubSkeleton("matchSpine_zh");
    setVisibleWithNode(chineseSign, chinese);
    if (!chineseSign || !chinese) return;
    // The atlas is set before the skeleton data, whose attachments are looked up in it.
    chineseSign->setAtlasFile("zh-cn/game/skeleton/map/designcompetition.atlas");
    chineseSign->setSkeletonDataFile("zh-cn/game/skeleton/map/designcompetition.json");
}

void P002::gotoMiniGameThingOnClick(Node* sender, DQTouchEvent* /*event*/) {
    const std::string& key = convertToDQBase(sender)->getUserString();
    if (dynamic_cast<DQSprite*>(sender)) Common::sound.play("Common:011");

    const int price = getPlayGameGoldCount(key);
    // On the first pass a priced game opens the dialog and stops here. After payment the same
    // method is called again, and isReplayPaid_ lets it through.
    if (price != kFree && !isReplayPaid_) return showGoldBuyPlayDialog(sender, price);

    Common::sound.play("Main:011");
    if (const hub::Game* game = hub::gameOf(key)) Loading::gotoScene(game->scene);
}

int P002::getPlayGameGoldCount(const std::string& key) const {
    const hub::Game* game = hub::gameOf(key);
    const Node* tag = game && taskCard_ ? taskCard_->findSubNode(game->node("PriceBg")) : nullptr;
    // The price is read from the task card itself, so the player is asked for what she sees there.
    // With no card, or a hidden price tag, the game is free.
    return tag && tag->isVisible() ? shownNumber(taskCard_->getSubLabel(game->node("PriceLabel"))) : kFree;
}

void P002::showGoldBuyPlayDialog(Node* sender, int price) {
    // The Ref keeps the entry alive until the delayed call uses it.
    const auto replay = [this, entry = Ref<Node>(sender)] {
        isReplayPaid_ = true;
        Common::sound.play("Common:006");
        if (auto* button = dynamic_cast<DQSprite*>(entry.get())) showButtonAsPaid(button);
        // Touches are off during the 1.5 s wait, so another tap cannot start a second game.
        setTouchesEnabled(false);
        runAction(after(kPaidReplayDelay, [this, entry] { gotoMiniGameThingOnClick(entry, nullptr); }));
    };
    GameDialog::askToPayForReplay(this, price, replay, [] { Common::sound.play("Common:004"); });
}

void P002::showButtonAsPaid(DQSprite* button) {
    const hub::Game* game = hub::gameOf(button->getUserString());
    // Without a task card there is no price tag, and null is passed on in its place.
    Node* tag = game && taskCard_ ? taskCard_->getSubNode(game->node("PriceBg")) : nullptr;
    ReplayTags::showAsPaid(button, tag);
}
