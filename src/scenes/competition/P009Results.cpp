// The results: the player's own bride under fireworks, her scores, her rank and its prize.

#include <algorithm>

#include "app/Common.h"
#include "app/GRUtils.h"
#include "app/Loading.h"
#include "app/config/Tables.h"
#include "bridge/DQUtils.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/ProgressNode.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "player/LayoutHelpers.h"
#include "player/PlayerData.h"
#include "player/PlayerMessageLayer.h"
#include "scenes/competition/MatchRules.h"
#include "scenes/competition/P009.h"
#include "scenes/doll/ModelLayer.h"

using namespace engine;

namespace {

// Runs the end of a match on a fixed timetable: bars fill, the rank counts down, the bars leave,
// the prize counts up and the claim button appears. The rank and prize follow from how many stored
// scores reach full marks. Showing the prize pays nothing; the claim button does that, then plays
// the flight and leaves for the hub. If the results layout cannot be loaded, the prize is paid at
// once and the same exit is taken.
constexpr const char* kClaimButton = "button";
constexpr const char* kRankBadge = "matchMark01";
constexpr const char* kExpBadge = "lvBg";
constexpr const char* kGoldBadge = "goldBg";

// When each thing begins, from the opening of the results.
constexpr float kFireworksTime = 1;
// One start per game, in the order of Match_Node_Keys, which must not outgrow this list. A bar
// fills for 1 second, so the last is full at 3.3, just when the rank begins.
constexpr std::array kBarTimes{0.5f, 0.8f, 1.4f, 2.3f};
constexpr float kRankTime = 3.3f;
// The rank counts for 2 seconds from 3.3, so the bars go when it stands still. The prize likewise
// counts from 5.8 to 7.8, a second before the claim button.
constexpr float kBarsLeaveTime = 5.3f;
constexpr float kPrizeTime = 5.8f;
constexpr float kClaimTime = 8.8f;
constexpr float kClaimPulseTime = 9.3f;

constexpr float kBackdropFadeSeconds = 0.5f;
constexpr int kFireworks = 5;
constexpr float kBarSeconds = 1;
constexpr float kCountSeconds = 2;
constexpr int kRankCountStart = 100;
constexpr float kClaimPulseScale = 1.2f;

constexpr float kPrizeFlightSeconds = 0.75f;
constexpr float kLeaveDelay = 3;

// Found again from the stored number and style, so it does not depend on the match dialog, but
// both must still be stored.
const MatchMeassage& storedMatch() {
    const PlayerData* player = PlayerData::getInstance();
    return ConfigDataTemplateXml<MatchMeassage>::require(
        match::keyOf(player->getMatchNoInt(), player->getMatchStyle()));
}

// Both ends can be drawn: for places 4 to 10 the random part is 0 to 6. A single place needs no
// draw.
int drawPlace(match::Places places) {
    return places.best == places.worst ? places.best : places.best + DQUtils::randomInt(places.worst - places.best + 1);
}

Vec2 worldPositionOf(const DQSprite* sprite) { return sprite ? sprite->getPositionWorld() : Vec2(); }

}  // namespace

int P009::getFullGameCount(const std::vector<float>& scores) {
    return static_cast<int>(std::ranges::count_if(scores, [](float score) { return score >= match::kFullMarks; }));
}

// Experience comes first and gold second, and callers rely on these indices. The tier depends on
// the full games alone, not on the place drawn by chance, so the prize shown and the prize paid
// agree though worked out separately.
std::vector<int> P009::getPlayerGetExpAndGoldVector(int fullGames) {
    const Reward prize = storedMatch().rewardOfTier(match::rankClass(fullGames));
    return {prize.exp, prize.gold};
}

void P009::showMatchEndJson() {
    // A repeated call must neither stack a second layout nor, after an end without results, pay
    // again.
    if (matchEndJson_ || hasEndedWithoutResults_) return;

    setNodeVisible(sceneJson_, "titleLayer", false);
    Common::sound.play("Match:013");
    if (Node* backdrop = sceneJson_->getSubNode("blackLayer")) {
        // Made transparent before it becomes visible, so that it fades in instead of flashing up.
        backdrop->setOpacity(0);
        backdrop->setVisible(true);
        backdrop->runAction(fadeIn(kBackdropFadeSeconds));
    }
    DQUtils::umengEvent1("gameFinish_match", format("matchNo%03i", player().getMatchNoInt()));
    matchEndJson_ = addStageLayout("game/json/p102_matchEnd.json");
    if (!matchEndJson_) return endWithoutResults();

    setLabelMessage(matchEndJson_, "matchNo01", "matchEnd:Number001");
    setLabelMessage(matchEndJson_, "matchNo02", "matchEnd:Number002");
    setLabelMessage(matchEndJson_, "buttonLaber", "match:claim");
    showOwnDoll();
    // Hidden from the start, since some of these are brought in later by the timetable.
    for (const char* name : {"cameraButton", kClaimButton, kGoldBadge, kExpBadge, kRankBadge})
        setNodeVisible(matchEndJson_, name, false);
    launchFireworks();

    const int fullGames = getFullGameCount(player().getMatchMiniGameScorePercentage());
    fillResultBars();
    changePlayerMark(fullGames, kRankTime);
    playScaleToBigShowAni(matchEndJson_->getSubSprite(kRankBadge), kRankTime);
    presentPrize(fullGames);
}

void P009::showOwnDoll() {
    // Needs the stored body, which is why that is removed on leaving and not already at the claim.
    ModelLayer* doll = ModelLayer::create(ModelStyle::Whole, true, player().getMatchSelectModelNoInt());
    if (!doll) return;
    doll->standInFor(matchEndJson_->getSubSprite("modelBigl001"));
    doll->changeModelHairToMatchDefault();
}

void P009::launchFireworks() {
    for (int i = 1; i <= kFireworks; ++i) {
        const std::string name = format("yanhua%03i", i);
        GRUtils::stopParticleWithScene(matchEndJson_, name);
        // The name is copied into the action, as the loop's string is gone when it fires.
        runAction(after(kFireworksTime, [this, name] {
            Common::sound.play("Match:010");
            GRUtils::playParticleWithScene(matchEndJson_, name);
        }));
    }
}

void P009::fillResultBars() {
    for (std::size_t i = 0; i < Match_Node_Keys.size(); ++i) {
        const match::Game& game = Match_Node_Keys[i];
        ProgressNode* bar = createProgressBySprite(matchEndJson_->getSubSprite(game.node("Bar02")));
        playMatchEndProgressAni(bar, kBarTimes[i], getShowPercentageByMiniGame(game.miniGame));
        playScaleToSmallHideAni(matchEndJson_->getSubSprite(game.node("Bar01")), kBarsLeaveTime);
    }
}

void P009::playMatchEndProgressAni(ProgressNode* bar, float wait, float percentage) {
    if (!bar) return;
    // A score of 0 gets no chime. The dialog uses this method too, for the newest score.
    Action* chime = percentage != 0 ? call([] { Common::sound.play("Match:009"); }) : nullptr;
    bar->stopAllActions();
    bar->runAction(sequence(delay(wait), chime, progressTo(kBarSeconds, percentage)));
}

void P009::changePlayerMark(int fullGames, float wait) {
    const int rankClass = match::rankClass(fullGames);
    // Drawn afresh at this call and not stored; what counts for the prize is the class.
    const int place = drawPlace(match::placesOf(rankClass));
    setLabelNumber(matchEndJson_, "matchNumber", place);
    setLabelText(matchEndJson_, "matchName", storedMatch().titleOfTier(rankClass));
    // Counts from 100 to the place, starting together with the badge's appearance, so the final
    // number set above is not given away.
    playLabelChangeNoAni(matchEndJson_->getSubLabel("matchNumber"), wait, kRankCountStart, place, kCountSeconds);
}

void P009::presentPrize(int fullGames) {
    const auto countUp = [this](const char* badge, const char* label, int amount) {
        playScaleToBigShowAni(matchEndJson_->getSubSprite(badge), kPrizeTime);
        // A count from 0 to 0 writes nothing.
        setLabelNumber(matchEndJson_, label, 0);
        playLabelChangeNoAni(matchEndJson_->getSubLabel(label), kPrizeTime, 0, amount, kCountSeconds);
    };
    const std::vector<int> prize = getPlayerGetExpAndGoldVector(fullGames);
    countUp(kExpBadge, "lvNumber", prize[0]);
    countUp(kGoldBadge, "goldNumber", prize[1]);

    DQSprite* button = matchEndJson_->getSubSprite(kClaimButton);
    if (!button) return;
    button->setOnClick([this](Node* sender, DQTouchEvent* event) { matchEndGetAwardButtonOnClick(sender, event); });
    playScaleToBigShowAni(button, kClaimTime);
    // Starts half a second after the button begins to grow, because both animations set its scale.
    button->runAction(
        after(kClaimPulseTime, [button] { GRUtils::playAniWithBigSmallScale(button, kClaimPulseScale, 1, 1, -1); }));
}

void P009::playLabelChangeNoAni(Label* label, float wait, int from, int to, float seconds) {
    // The wait runs on the scene, and the lambda copies the arguments because this call has long
    // returned when it fires.
    runAction(after(wait, [=] {
        Common::sound.play("Match:014");
        GRUtils::playLableNumberJumpAni(label, from, to, seconds);
    }));
}

// ---- Claiming and leaving ----

void P009::matchEndGetAwardButtonOnClick(Node* sender, DQTouchEvent* /*event*/) {
    auto* button = static_cast<DQSprite*>(sender);
    // First of all, so that a second tap cannot claim again while the button shrinks.
    button->setEnabled(false, true);
    Common::sound.play("Common:011");

    claimPrize();
    playGetEXPAndGoldAni();
    playScaleToSmallHideAni(button, 0);
}

void P009::claimPrize() {
    // In one frame, and so in one commit: however she leaves, the prize is neither lost nor there to claim again.
    addExpAndGold();
    // After the payment, which is worked out from the stored scores, match number and style.
    clearMatchProgress();
    player().removeRandomThreeMatchStyle();
}

void P009::endWithoutResults() {
    log("Competition: the results cannot be shown; the prize is paid and the shop follows, as after a claim");
    // matchEndJson_ stays null on this path, so this flag is what stops showMatchEndJson from
    // running, and paying, a second time.
    hasEndedWithoutResults_ = true;
    claimPrize();
    leaveFinishedMatch();
}

void P009::addExpAndGold() {
    // Worked out from the scores again, not read from the labels, which may still be counting up.
    const std::vector<int> prize =
        getPlayerGetExpAndGoldVector(getFullGameCount(player().getMatchMiniGameScorePercentage()));
    player().addPlayerExpCount(prize[0]);
    player().addPlayerGoldCount(prize[1]);
}

void P009::playGetEXPAndGoldAni() {
    const Vec2 starts[] = {worldPositionOf(matchEndJson_->getSubSprite(kExpBadge)),
                           worldPositionOf(matchEndJson_->getSubSprite(kGoldBadge))};
    playExpAndGoldGetParticle(starts, kPrizeFlightSeconds, [this] {
        // The gold was added at the claim; its display is refreshed when the particles land.
        playerMessageLayer_->refreshPlayerGoldMessage(true);
        matchEndJson_->noClickMoveEffect();
        // From the landing on, a tap anywhere on the results leaves early. Otherwise the timer
        // below does so 3 seconds after the claim.
        matchEndJson_->setOnClick([](Node*, DQTouchEvent*) { leaveFinishedMatch(); });
    });
    runAction(after(kLeaveDelay, leaveFinishedMatch));
}

// Uses nothing of the scene, so it can be handed to the timer as a plain function. The match
// number and scores are dealt with earlier, in claimPrize.
void P009::leaveFinishedMatch() {
    player().removeMatchSelectModelNoInt(true);
    player().setIsMatchGameState(false);
    Loading::gotoScene(GameNumber::Hub);
}
