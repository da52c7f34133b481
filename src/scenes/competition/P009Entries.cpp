// The match dialog's ways to the four mini-games, with their scores. One that has scored costs gold to play again.

#include <algorithm>

#include "app/Common.h"
#include "app/Loading.h"
#include "app/config/Tables.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/scene/ProgressNode.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "layout/KVToolbar.h"
#include "player/GameDialog.h"
#include "player/LayoutHelpers.h"
#include "player/PlayerData.h"
#include "player/ReplayTags.h"
#include "scenes/competition/MatchRules.h"
#include "scenes/competition/P009.h"

using namespace engine;

namespace {

// Leads from the match dialog into the mini-games and shows what was scored there. initEntries
// makes the handlers, bars and price labels; the refresh then shows a price tag on the games that
// have scored. That visible tag is what later makes a tap cost gold. A tap goes straight to the
// game's scene if it is free or paid for, and otherwise through the question about gold, whose
// acceptance sets isReplayPaid_ and repeats the tap.
constexpr std::array kSwingOrder{match::kMakeup, match::kHair, match::kDressup, match::kNail};
constexpr float kNewScoreDelay = 1;
constexpr float kPaidReplayDelay = 1.5f;

/// The game that a node of this name belongs to, or null.
const match::Game* gameOf(const std::string& nodeName) {
    // The nodes of a game are recognised by its key at the start of their name. The first match
    // wins, so no key should be the beginning of another.
    for (const match::Game& game : Match_Node_Keys)
        if (nodeName.starts_with(game.key)) return &game;
    return nullptr;
}

// Lets the tag swing about its corner without jumping there: a centred, unscaled tag of 40 by 20
// at (100, 50) moves to (80, 40) and looks the same.
void hingeAtLowerLeft(Node* tag) {
    if (!tag) return;
    tag->setAnchorPoint({0, 0});
    tag->setPosition(tag->getPosition() - tag->getContentSize().middle());
}

}  // namespace

void P009::initEntries(int matchNo) {
    // One price serves all the games of a match; match 2 reads the row match002.
    const int price = ConfigDataTemplateXml<MiniGameGoldAndExp>::require(format("match%03i", matchNo)).playAgainGold;
    for (const match::Game& game : Match_Node_Keys) {
        if (DQSprite* entry = dialogSprite(game.node("Button")))
            entry->setOnClick([this](Node* sender, DQTouchEvent* event) { matchGameOnClick(sender, event); });
        // An entry is added even when there is no bar, which keeps the indices level with
        // Match_Node_Keys.
        scoreBars_.emplace_back(createProgressBySprite(dialogSprite(game.node("Bar02"))));
        hingeAtLowerLeft(dialogSprite(game.node("PriceBg")));
        setLabelNumber(matchThingJson_, game.node("PriceLabel"), price);
    }
}

// ---- Scores ----

ProgressNode* P009::createProgressBySprite(DQSprite* picture) {
    ProgressNode* bar = replaceWithProgressBar(picture);
    if (bar) bar->setName(picture->getName());
    return bar;
}

ProgressNode* P009::getShowProgressByMiniGame(MiniGame game) const {
    // Bounded by the bars, not the games, so with no dialog open the result is null.
    for (std::size_t i = 0; i < scoreBars_.size(); ++i)
        if (Match_Node_Keys[i].miniGame == game) return scoreBars_[i].get();
    return nullptr;
}

float P009::getShowPercentageByMiniGame(MiniGame game) { return player().getMatchMiniGameScorePercentage(game); }

// Also true for an empty list of scores.
bool P009::isAllZoreProgress() {
    return std::ranges::none_of(player().getMatchMiniGameScorePercentage(), [](float score) { return score > 0; });
}

void P009::refreshMatchMiniGameScorePercentage(bool /*ignored*/) {
    for (const match::Game& game : Match_Node_Keys) {
        const float score = getShowPercentageByMiniGame(game.miniGame);
        // More than decoration: getPlayGameGoldCount takes a visible tag to mean that the game
        // must be paid for.
        setNodeVisible(matchThingJson_, game.node("PriceBg"), score > 0);
        if (DQSprite* entry = dialogSprite(game.node("Button")); entry && score > 0)
            entry->loadSpriteTexture("game/ui/gold002.png");

        ProgressNode* bar = getShowProgressByMiniGame(game.miniGame);
        // The bar of the newest game is left alone, for showNewGetScoreProgressAni to fill before
        // the player's eyes.
        if (bar && game.miniGame != player().getNewFinishMatchMiniGame()) bar->setPercentage(score);
    }
}

void P009::showNewGetScoreProgressAni() {
    const MiniGame game = player().getNewFinishMatchMiniGame();
    ProgressNode* bar = getShowProgressByMiniGame(game);
    if (!bar) return;

    playMatchEndProgressAni(bar, kNewScoreDelay, getShowPercentageByMiniGame(game));
    // Forgotten once played, so the next refresh sets this bar directly like the others.
    player().setNewFinishMatchMiniGame(MiniGame::None, true);
}

// ---- Entering and replaying ----

void P009::playMatchPriceActiveAni() {
    std::vector<Node*> tags;
    for (const match::Game& game : kSwingOrder) tags.push_back(dialogSprite(game.node("PriceBg")));
    // Each round looks the tags up afresh. Once the dialog is closed the lookups give null instead
    // of stale pointers.
    ReplayTags::swingOne(tags, [this] { playMatchPriceActiveAni(); });
}

void P009::matchGameOnClick(Node* sender, DQTouchEvent* /*event*/) {
    const int price = getPlayGameGoldCount(sender->getName());
    // After payment the tag still shows its price, so without the flag the repeated tap would ask
    // for gold again.
    if (price != kFree && !isReplayPaid_) return showGoldBuyPlayDialog(sender, price);

    Common::sound.play("Common:002");
    if (const match::Game* game = gameOf(sender->getName())) Loading::gotoScene(game->scene);
}

// Reads the price back from the label. An unknown name, a missing tag or a hidden one counts as
// free.
int P009::getPlayGameGoldCount(const std::string& name) const {
    const match::Game* game = gameOf(name);
    const Node* tag = game ? dialogSprite(game->node("PriceBg")) : nullptr;
    return tag && tag->isVisible() ? shownNumber(matchThingJson_->getSubLabel(game->node("PriceLabel"))) : kFree;
}

void P009::showGoldBuyPlayDialog(Node* entry, int price) {
    // The handler holds a Ref, so the entry outlives both the question and the 1.5 seconds before
    // the scene changes.
    const auto replay = [this, entry = Ref<Node>(entry)] {
        isReplayPaid_ = true;
        Common::sound.play("Common:006");
        const match::Game* game = gameOf(entry->getName());
        if (auto* button = dynamic_cast<DQSprite*>(entry.get()); button && game)
            ReplayTags::showAsPaid(button, dialogSprite(game->node("PriceBg")));
        // Blocks further taps during that wait, in which the entry is shown as paid.
        setEnabled(false, true);
        // The back key would lead home, away from what she has just paid for.
        addChild(KVToolbar::createBackKey([] {}), kOverlayZ);
        runAction(after(kPaidReplayDelay, [this, entry] { matchGameOnClick(entry, nullptr); }));
    };
    GameDialog::askToPayForReplay(this, price, replay, [] { Common::sound.play("Common:004"); });
}
