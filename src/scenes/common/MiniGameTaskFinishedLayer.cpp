/*
 * Shows how a mini-game ended and waits for the player to move on or play again. Creating the
 * layer loads the layout, picks one of three looks from the star count and the game, records the
 * result and opens the dialog; once it is up, the nodes pop in one after another. A table names
 * the nodes of each look, so the same code serves the won, spa and failed endings. Both choices go
 * through one flag, which makes a chosen replay final. The pictures of the customer are added
 * separately, by a call after creation.
 */
#include "scenes/common/MiniGameTaskFinishedLayer.h"

#include <algorithm>
#include <vector>

#include "app/Common.h"
#include "app/GRUtils.h"
#include "app/Loading.h"
#include "app/config/Tables.h"
#include "bridge/DQUtils.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "layout/DQLayerJson.h"
#include "layout/KVToolbar.h"
#include "player/GameDialog.h"
#include "player/LayoutHelpers.h"
#include "player/PlayerData.h"
#include "scenes/common/ResultLook.h"
#include "scenes/common/SceneFlags.h"

using namespace engine;

namespace {

constexpr const char* kLayout = "game/json/p103_taskEnd.json";
constexpr float kPopSeconds = 0.3f;
constexpr float kReplayDelay = 1.5f;

/// The nodes of one of the layout's three looks.
struct Look {
    // The parent node of the look; showLook shows the chosen one and hides the other two.
    const char* group;
    /// The stars' names start with this, and end in two digits.
    const char* starPrefix;
    const char* words;
    const char* start;
    const char* again;
    const char* price;
};

constexpr Look kWonLook{"gameEnd", "star0", "gameWords", "startWin", "againWin", "priceNumberWin"};
constexpr Look kSpaLook{"spaEnd", "star1", "spaWords", "spaStartWin", "spaAgainWin", "spaPriceNumberWin"};
// With no star prefix, entranceOf adds no star names for this look.
constexpr Look kFailedLook{"faildedEnd", nullptr, "failedWords", "startFailded", "againFailded", "priceNumberFailded"};
constexpr const Look* kLooks[] = {&kWonLook, &kSpaLook, &kFailedLook};

// Zero stars is tested first, so a failed spa treatment gets the failed look and not the spa one.
// The result must refer to one of the constants above, not to a copy, because callers compare its
// address.
const Look& lookOf(int stars, GameNumber game) {
    if (stars == 0) return kFailedLook;
    return game == GameNumber::SpaTreatment ? kSpaLook : kWonLook;
}

/// What pops in when that many stars were won, in order.
std::vector<std::string> entranceOf(const Look& look, int stars) {
    std::vector<std::string> names;
    // Two stars in the won look give star001 and star002, and in the spa look star101 and star102.
    for (int i = 1; look.starPrefix && i <= stars; ++i) names.push_back(format("%s%02i", look.starPrefix, i));
    names.insert(names.end(), {look.words, look.again, look.start});
    // The spa look brings in its start button before its again button; the others do it the other
    // way round.
    if (&look == &kSpaLook) std::swap(names.end()[-2], names.back());
    return names;
}

/// How a game's picture of the whole screen is set into the frame, so that what the game changed is in view.
struct Framing {
    float scale;
    // Added to the bottom middle of the frame as it is, without being multiplied by the scale.
    Vec2 offset;
};

Framing framingOf(GameNumber game) {
    switch (game) {
        case GameNumber::Hair: return {0.53f, {20, -115}};
        case GameNumber::Nail: return {0.3f, {20, -30}};
        case GameNumber::Makeup: return {0.34f, {20, 0}};
        case GameNumber::Dressup: return {0.35f, {50, 0}};
        default: return {0.34f, {}};
    }
}

Action* starEntrance(Node* star, float duration, float scale) {
    const auto sparkle = [star] {
        playParticleOver(star, "particles/endStar001.plist");
        playParticleOver(star, "particles/endStar002.plist");
        Common::sound.play("Task:007");
        Common::sound.play("Common:013");
    };
    return sequence(call(sparkle), spawn(backOut(scaleTo(duration, 1.2f * scale)), rotateBy(duration, 360)),
                    delay(0.3f), scaleTo(0.2f, scale));
}

Action* buttonEntrance(Node* button, float duration, float scale) {
    // The pulsing starts last, when the button has reached its full scale; earlier it would
    // compete with the entrance for the same scale.
    return sequence(call([button] { playParticleOver(button, "particles/done001.plist"); }),
                    backOut(scaleTo(duration, scale)),
                    call([button] { GRUtils::playAniWithBigSmallScale(button, 1.2f, 1, 2, -1); }));
}

}  // namespace

MiniGameTaskFinishedLayer* MiniGameTaskFinishedLayer::create(int stars, GameNumber game) {
    return makeAndInit<MiniGameTaskFinishedLayer>(stars, game);
}

MiniGame MiniGameTaskFinishedLayer::getMiniGameByGameNumber(GameNumber game) {
    switch (game) {
        case GameNumber::SpaTreatment: return MiniGame::Spa;
        case GameNumber::Hair: return MiniGame::Hair;
        case GameNumber::Nail: return MiniGame::Nail;
        case GameNumber::Makeup: return MiniGame::Makeup;
        case GameNumber::Dressup: return MiniGame::Dressup;
        default: return MiniGame::None;
    }
}

std::string MiniGameTaskFinishedLayer::getGameNameByGameNumber(GameNumber game) {
    // Indexed by the value of MiniGame, so the names must stay in the order of its enumerators,
    // with the empty name at None.
    static constexpr const char* kNames[] = {"spa", "hair", "nail", "makeup", "dressup", ""};
    return kNames[static_cast<int>(getMiniGameByGameNumber(game))];
}

bool MiniGameTaskFinishedLayer::init(int stars, GameNumber game) {
    if (!DQLayer::init() || !initLayerThing(stars, game)) return false;
    Director::instance().purgeCachedData();
    return true;
}

// The stars and the game are stored first, because showLook, the price rule and the entrance read
// them from the members. The layout must be there before any node is looked up, and without it
// nothing is recorded here.
bool MiniGameTaskFinishedLayer::initLayerThing(int stars, GameNumber game) {
    // A count of 5 becomes 3, and -1 becomes 0 and so a failed game.
    stars_ = std::clamp(stars, 0, kMostStars);
    game_ = game;
    GameDialog* dialog = GameDialog::create(kLayout);
    if (!dialog) return false;

    layout_ = dialog->getLayout();
    addChild(dialog);
    dialog->setKeyEscapeClose(false);
    // The back key acts as the start button. The handler ignores its sender, so the spa button's
    // node will do in any look.
    addChild(KVToolbar::createBackKey([this] { startButtonOnClick(layout_->findSubNode(kSpaLook.start), nullptr); }));

    showLook();
    keepResult(stars_, game_);
    if (stars_ > 0)
        initGameWinThing(stars_, game_);
    else
        initGameFaildedThing();

    playAgainGold_ = ConfigDataTemplateXml<MiniGameGoldAndExp>::require(getGameNameByGameNumber(game_)).playAgainGold;
    for (const Look* look : kLooks) setLabelNumber(layout_, look->price, playAgainGold_);

    // Set before the dialog is shown, since the nodes hidden by showLook come into view only
    // through this callback.
    dialog->setOnDialogShown([this](KVModalDialog* shown) { playDialogShownAni(shown); });
    dialog->show(KVModalDialogAnimationType::Grow);
    return true;
}

void MiniGameTaskFinishedLayer::showLook() {
    const Look& look = lookOf(stars_, game_);
    for (const Look* each : kLooks) setNodeVisible(layout_, each->group, each == &look);
    // Hides the stars up to the highest count, not just those won. With one star won,
    // playDialogShownAni later brings in the first, and the second and third stay hidden.
    for (const std::string& name : entranceOf(look, kMostStars)) setNodeVisible(layout_, name, false);

    if (DQBase* start = layout_->getSubBase(look.start))
        start->setOnClick([this](Node* sender, DQTouchEvent* event) { startButtonOnClick(sender, event); });
    if (DQBase* again = layout_->getSubBase(look.again))
        again->setOnClick([this](Node* sender, DQTouchEvent* event) { againButtonOnClick(sender, event); });
}

void MiniGameTaskFinishedLayer::keepResult(int stars, GameNumber game) {
    // Clamped here as well, because this static method can be called without a dialog, with a
    // count that nothing has checked. A failed game sets the flag and leaves the saved stars
    // alone.
    stars = std::clamp(stars, 0, kMostStars);
    if (stars == 0) {
        g_isMiniGameFaild = true;
        return;
    }
    PlayerData* player = PlayerData::getInstance();
    const MiniGame miniGame = getMiniGameByGameNumber(game);
    if (miniGame != MiniGame::None && stars > player->getPlayerTaskStar(miniGame))
        player->setPlayerTaskStar(miniGame, stars, true);
    else
        log("GR : game number error!!!!not saved star count data!!!!");
}

void MiniGameTaskFinishedLayer::initGameWinThing(int stars, GameNumber game) {
    showStarWords(layout_, lookOf(stars, game).words, stars);
    setLabelMessage(layout_, "gameLaber01", "taskLayer:nowLabel");
    setLabelMessage(layout_, "gameLaber02", "taskLayer:taskLabel");
    Common::sound.play("Task:006");
}

void MiniGameTaskFinishedLayer::initGameFaildedThing() {
    stopCelebration(layout_);
    // With a best of 2 from an earlier game the replay costs gold and the price stays; with a best
    // of 0 it is free, and both tag and number are hidden.
    if (isGoldWithPlayAgain()) return;
    setNodeVisible(layout_, "priceTagFailded", false);
    setNodeVisible(layout_, kFailedLook.price, false);
}

bool MiniGameTaskFinishedLayer::isGoldWithPlayAgain() const {
    // A win has just earned a star, so its replay costs gold without a lookup. A failed game is
    // judged by the saved best.
    return stars_ != 0 || PlayerData::getInstance()->getPlayerTaskStar(getMiniGameByGameNumber(game_)) != 0;
}

DQLayer* MiniGameTaskFinishedLayer::putInFrame(const char* frameName, DQLayer* picture) {
    DQLayer* frame = picture ? layout_->getSubLayer(frameName) : nullptr;
    if (!frame) return nullptr;
    // Clips to the frame's own box, because a scaled picture of a whole screen may still reach
    // beyond it.
    frame->setClipArea(frame->getBoundingBox(), /*inParentSpace=*/true);
    frame->addChild(picture);
    // Makes the anchor count, which the caller sets next, when it places the picture by that
    // anchor.
    picture->setIgnoresAnchor(false);
    return frame;
}

void MiniGameTaskFinishedLayer::addNowAndTaskLayerToFinishedLayer(DQLayer* now, DQLayer* task) {
    if (const DQLayer* frame = putInFrame("nowShowRect", now)) {
        const Framing framing = framingOf(game_);
        now->setAnchorPoint({0.5f, 0});
        // In a frame 300 wide, a hair picture has its anchor at x = 150 + 20 = 170 and y = -115.
        now->setPosition(Vec2(frame->getContentSize().width / 2, 0) + framing.offset);
        now->setScale(framing.scale);
    }
    if (putInFrame("taskShowRect", task)) {
        task->setAnchorPoint({0, 0});
        task->setPosition(0, 0);
        task->setScale(game_ == GameNumber::Nail ? 0.45f : 0.5f);
    }
}

void MiniGameTaskFinishedLayer::playDialogShownAni(KVModalDialog* /*dialog*/) {
    Common::sound.play(stars_ > 0 ? "Match:013" : "Task:008");
    float time = 0;
    for (const std::string& name : entranceOf(lookOf(stars_, game_), stars_)) {
        // Added before use, so even the first node waits 0.3 s. A win with three stars starts them
        // at 0.3, 0.6 and 0.9 s, the words at 1.2 s and the two buttons at 1.5 and 1.8 s. A star's
        // entrance is longer than that step, so it overlaps the next.
        time += kPopSeconds;
        playNodeScaleToBigAni(layout_->getSubNode(name), kPopSeconds, time);
    }
}

void MiniGameTaskFinishedLayer::playNodeScaleToBigAni(Node* node, float duration, float delay) {
    if (!node) return;

    // Read before the scale is set to 0 below, as it is the size at which the entrance ends.
    const float scale = node->getScale();
    const Look& look = lookOf(stars_, game_);
    const std::string& name = node->getName();
    Action* entrance = backOut(scaleTo(duration, scale));
    // The prefix star0 does not match startWin, whose fifth letter is a t, nor star101 of the spa
    // look, which takes the plain pop.
    if (name.starts_with(kWonLook.starPrefix)) entrance = starEntrance(node, duration, scale);
    if (name == look.start || name == look.again) entrance = buttonEntrance(node, duration, scale);

    node->setScale(0);
    node->setVisible(true);
    node->stopAllActions();
    node->runAction(sequence(engine::delay(delay), entrance));
}

void MiniGameTaskFinishedLayer::startButtonOnClick(Node* /*sender*/, DQTouchEvent* /*event*/) {
    // The back key gets here even while the layer is disabled, and must not throw away a replay that is paid for.
    if (replayIsChosen_) return;

    // Runs a copy, so the function stays alive even if the callback replaces the member or frees
    // the layer.
    if (const Callback callback = onStart_) callback();
    Common::sound.play("Common:002");
    Loading::gotoScene(GameNumber::Hub);
}

void MiniGameTaskFinishedLayer::againButtonOnClick(Node* /*sender*/, DQTouchEvent* /*event*/) {
    if (replayIsChosen_) return;

    if (stars_ == 0) DQUtils::umengEvent0("gameFail_gold");
    // A free replay begins at once. Otherwise it begins only from the paid callback; after a
    // cancel the flag is still false, and both buttons can be used again.
    if (!isGoldWithPlayAgain()) {
        Common::sound.play("Common:011");
        return replaySoon();
    }
    const auto paid = [this] {
        Common::sound.play("Common:004");
        replaySoon();
    };
    const auto cancelled = [] {
        Common::sound.play("Common:004");
        Common::sound.play("Common:011");
    };
    GameDialog::askToPayForReplay(this, playAgainGold_, paid, cancelled);
}

void MiniGameTaskFinishedLayer::replaySoon() {
    // Set at once, not when the delay ends, so that neither button nor the back key can start
    // anything else in the 1.5 s between.
    replayIsChosen_ = true;
    setEnabled(false, true);
    runAction(after(kReplayDelay, [this] {
        if (const Callback callback = onReset_) callback();
    }));
}
