// The card with the customer's task: big in the middle of the screen, or small in its corner.

#include <algorithm>

#include "app/Common.h"
#include "app/GRUtils.h"
#include "app/config/Tables.h"
#include "bridge/DQUtils.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "player/LayoutHelpers.h"
#include "player/PlayerData.h"
#include "player/ReplayTags.h"
#include "scenes/hub/HubGames.h"
#include "scenes/hub/P002.h"

using namespace engine;

namespace {

constexpr int kCardZ = 100;
constexpr Vec2 kSmallCardMargin{20, 20};
constexpr float kSmallCardScale = 0.25f;
constexpr std::int64_t kPauseBetweenChangesMs = 500;

constexpr int kStarsPerGame = 3;
constexpr const char* kEarnedStarFile = "game/ui/task/star004.png";
constexpr float kEarnedStarScale = 0.35f;

constexpr float kBreathScale = 1.1f;
constexpr float kBreathSeconds = 1.5f;
// This is the order in which playTaskPriceActiveAni() hands the price tags over.
constexpr MiniGame kSwingOrder[] = {MiniGame::Spa, MiniGame::Makeup, MiniGame::Hair, MiniGame::Dressup, MiniGame::Nail};

constexpr MiniGame kEntranceOrder[] = {MiniGame::Makeup, MiniGame::Dressup, MiniGame::Hair, MiniGame::Nail,
                                       MiniGame::Spa};
constexpr float kEntranceSeconds = 3.5f;
constexpr float kFirstIconDelay = 0.2f;
constexpr float kIconInterval = 0.6f;
constexpr float kStarAfterIcon = 0.1f;
constexpr float kButtonAfterIcon = 0.5f;
constexpr float kPopSeconds = 0.3f;
constexpr float kNewStarInterval = 0.2f;

// Column 2 gives "endLongStar002".
std::string trailName(int number) { return format("endLongStar%03i", number); }

void showAsEarned(DQSprite* slot, float scale) {
    if (!slot) return;
    slot->loadSpriteTexture(kEarnedStarFile);
    slot->setScale(scale);
}

// The node is hidden by its scale of 0 until its turn comes, then springs to full size. The
// optional action runs together with the growth, as the icon's spin does.
void popIn(Node* node, float seconds, Action* meanwhile = nullptr) {
    if (!node) return;
    node->stopAllActions();
    node->setScale(0);
    node->setVisible(true);
    node->runAction(sequence(delay(seconds), spawn(backOut(scaleTo(kPopSeconds, 1)), meanwhile)));
}

}  // namespace

// ---- Filling ----

void P002::initWithTaskMenu() {
    taskStars_ = PlayerData::getInstance()->getPlayerTaskStarVectorInt();
    // Missing entries become 0, which stands for a game not played, so each game has a count to
    // look up.
    taskStars_.resize(kMiniGameCount);

    // The old card goes first, so a layout that fails to load leaves no card at all. The card's
    // lookups cope with that null pointer.
    removeTaskCard();
    taskCard_ = DQLayerJson::create("game/json/p103_task.json");
    if (!taskCard_) return;
    // A wide window is wider than the layout.
    taskCard_->setPositionX(getLayoutLeft());
    addChild(taskCard_, kCardZ);
    bindTaskCard();

    setLabelMessage(taskCard_, "taskLaber", "taskLayer:titleSmall");
    setLabelMessage(taskCard_, "completeButtonLaber", "taskLayer:finish");
    setLabelMessage(taskCard_, "smallTitle", "taskLayer:title");
    for (int number = 1; number <= kMiniGameCount; ++number) {
        setLabelMessage(taskCard_, format("buttonLaber%02i", number), "gotoTask:message");
        // The trails stay still until playLivelyActionWithTaskLayer() starts them one by one.
        GRUtils::stopParticleWithScene(taskCard_, trailName(number));
    }
    // A new card starts big, which must agree with the state that bindTaskCard() writes on its
    // body.
    setNodeVisible(taskCard_, "bigTaskShowLayer", true);
    setNodeVisible(taskCard_, "smallTaskSHowLayer", false);
    for (const MiniGame game : hub::kTaskGames) showGameOnCard(game);
}

void P002::bindTaskCard() {
    const auto changeTo = [this](const char* state) {
        return [this, state](Node*, DQTouchEvent*) { autoChangeTaskFrameState(state, kCardSeconds, true); };
    };
    // A tap on the body asks for the empty state, which toggles the card. The surroundings and the
    // close button ask for small, so they do nothing to a card that is small already.
    if (DQBase* body = setOnQuietClick(taskCard_->getSubSprite("taskBar"), changeTo(""))) {
        // The body's user string is the one record of whether the card is big or small.
        body->setUserString(kBigState);
        // The big position and scale are saved here, before anything moves the body, because
        // autoChangeTaskFrameState() reads them to grow the card back.
        body->saveCurrentProperties();
    }
    setOnQuietClick(taskCard_->getSubLayer("taskTouchLayer"), changeTo(kSmallState));
    if (DQBase* close = taskCard_->getSubBase("closeButton")) close->setOnClick(changeTo(kSmallState));
    setNodeOnClick(taskCard_, "completeButton", [this] { showIsSureFinishDialog(); });

    for (const MiniGame game : hub::kTaskGames) {
        DQSprite* button = cardSprite(game, "Button");
        if (!button) continue;
        // The button carries its own name, so one handler can serve the buttons of the different
        // games.
        button->setUserString(button->getName());
        button->setOnClick([this](Node* sender, DQTouchEvent* event) { gotoMiniGameThingOnClick(sender, event); });
    }
}

void P002::showGameOnCard(MiniGame game) {
    const hub::Game& names = hub::gameOf(game);
    const int stars = starsOf(game);
    // A game with newly won stars keeps its slots unlit here, because playNewGetStarAni() lights
    // them in front of the player.
    if (game != newStarMiniGame_) {
        for (int number = 1; number <= std::min(stars, kStarsPerGame); ++number)
            showAsEarned(starSlot(game, number), kEarnedStarScale);
    }

    setLabelNumber(taskCard_, names.node("PriceLabel"),
                   ConfigDataTemplateXml<MiniGameGoldAndExp>::require(names.name).playAgainGold);
    if (DQSprite* tag = cardSprite(game, "PriceBg")) {
        // The price is for playing again, so it appears once the game has earned a star.
        tag->setVisible(stars > 0);
        // It stays where it is, and swings about its corner.
        tag->setAnchorPoint({0, 0});
        // Moving the anchor from the middle to the corner would shift the tag, so half its size is
        // taken off: 80 by 40 at (100, 50) goes to (60, 30). This must run once per card, as a
        // second pass would shift it again.
        tag->setPosition(tag->getPosition() - tag->getContentSize().middle());
    }

    if (stars <= 0) return;
    setSignPlayed(names.sign, true);
    if (DQSprite* button = cardSprite(game, "Button")) button->loadSpriteTexture("game/ui/gold002.png");
}

// The pointer is cleared before the node is removed, so nothing can reach the old card through it.
void P002::removeTaskCard() { removeNode(std::exchange(taskCard_, nullptr)); }

DQSprite* P002::cardSprite(MiniGame game, const char* ending) const {
    // Gives null both when there is no card and when the layout lacks the sprite, so callers check
    // one thing.
    return taskCard_ ? taskCard_->getSubSprite(hub::gameOf(game).node(ending)) : nullptr;
}

DQSprite* P002::starSlot(MiniGame game, int number) const {
    // The formatted string lives until the call returns, which is long enough for its c_str().
    return cardSprite(game, format("Star_s%03i", number).c_str());
}

// A 0 marks a game not yet played, so a single one is enough to give false.
bool P002::isPlayAllMiniGame() const { return std::ranges::count(taskStars_, 0) == 0; }

// ---- Big and small ----

void P002::autoChangeTaskFrameState(const std::string& state, float duration, bool withSound) {
    // Calls share one limit of half a second, whoever makes them. A call that comes too soon is
    // dropped before it can cancel the pending hand-over.
    if (!DQUtils::canClick("taskFrameChanging", kPauseBetweenChangesMs)) return;
    // A hand-over still waiting from enterFromMiniGame() would toggle the card back after this
    // change.
    stopActionByTag(kPendingShrinkTag);

    DQSprite* body = taskCard_ ? taskCard_->getSubSprite("taskBar") : nullptr;
    // Asking for the state that the card already has changes nothing. The empty state never
    // matches, so it gets through.
    if (!body || body->getUserString() == state) return;
    if (withSound && duration != 0) Common::sound.play("Task:002");

    // The new state is the opposite of the present one, not the state passed in. This must be read
    // before the next line overwrites the user string.
    const bool toBig = isTaskCardSmall();
    body->setUserString(toBig ? kBigState : kSmallState);
    // While the card is small its buttons must not take taps, and neither must the layer around
    // it.
    setTaskCardContentEnabled(toBig);
    setNodeVisible(taskCard_, "bigTaskShowLayer", toBig);
    setNodeVisible(taskCard_, "smallTaskSHowLayer", !toBig);
    setAllGotoButtonBreatheAni(toBig);
    if (toBig) {
        playTaskPriceActiveAni();
        playTaskPicChangeAni(body, body->getSavedPosition(), duration, body->getSavedScale(), true);
    } else {
        stopTaskPriceActiveAni();
        // The corner is known in world coordinates, but the body is placed within its parent, so
        // it is converted first.
        const Vec2 corner = body->getParent()->toNodeSpace(visibleOrigin_ + kSmallCardMargin);
        playTaskPicChangeAni(body, corner, duration, kSmallCardScale, false);
    }
}

bool P002::isTaskCardSmall() const {
    const DQSprite* body = taskCard_ ? taskCard_->getSubSprite("taskBar") : nullptr;
    // A missing card or body counts as not small.
    return body && body->getUserString() == kSmallState;
}

void P002::setTaskCardContentEnabled(bool enabled) {
    GRUtils::setEnabledWithNodeAllChildren(taskCard_->getSubNode("taskBar"), enabled);
    if (DQLayer* around = taskCard_->getSubLayer("taskTouchLayer")) around->setEnabled(enabled, true);
}

void P002::playerMessageDialogShowCallBack() { autoChangeTaskFrameState(kSmallState, kCardSeconds, false); }

// ---- The big card at rest ----

void P002::setAllGotoButtonBreatheAni(bool breathing) {
    for (const MiniGame game : hub::kTaskGames) {
        DQSprite* button = cardSprite(game, "Button");
        if (!button) continue;
        // Stopping first keeps repeated calls from running two pulses on one button. It may leave
        // the scale in mid-breath, which is why it is set back to 1 before breathing again.
        button->stopAllActions();
        if (!breathing) continue;
        button->setScale(1);
        GRUtils::playAniWithBigSmallScale(button, 1, kBreathScale, kBreathSeconds, -1);
    }
}

void P002::playTaskPriceActiveAni() {
    std::vector<Node*> tags;
    for (const MiniGame game : kSwingOrder) tags.push_back(cardSprite(game, "PriceBg"));
    // When a swing is over, the callback enters this method again. The tags are looked up afresh
    // each round, so the list does not hold on to sprites of a replaced card.
    ReplayTags::swingOne(tags, [this] { playTaskPriceActiveAni(); });
}

void P002::stopTaskPriceActiveAni() {
    for (const MiniGame game : hub::kTaskGames) {
        DQSprite* tag = cardSprite(game, "PriceBg");
        if (!tag) continue;
        tag->stopAllActions();
        // A swing may be stopped halfway, so the tag is straightened by hand.
        tag->setRotation(0);
    }
}

// ---- A new card, and new stars ----

void P002::playLivelyActionWithTaskLayer(bool enableAtEnd) {
    if (!taskCard_) return;

    // Touches stay off during the entrance, so a tap cannot shrink the card or start a game while
    // its pieces are still popping in.
    setTouchesEnabled(false);
    runAction(after(kEntranceSeconds, [this, enableAtEnd] {
        // Breathing stops a button's other actions, so it has to wait until the pops are over.
        setAllGotoButtonBreatheAni(true);
        if (enableAtEnd) setTouchesEnabled(true);
    }));
    Common::sound.play("Task:007");

    int column = 0;
    for (const MiniGame game : kEntranceOrder) {
        // The start is taken before column goes up, so the first icon starts at 0.2 seconds and
        // the third at 0.2 + 2 * 0.6 = 1.4. The trails count from 1, hence the increment inside
        // the next call.
        const float start = kFirstIconDelay + kIconInterval * static_cast<float>(column);
        GRUtils::playParticleWithScene(taskCard_, trailName(++column));
        playLivelyAniWithTaskIcon(cardSprite(game, "Icon"), start);
        for (int number = 1; number <= kStarsPerGame; ++number)
            playLivelyAniWithStar(starSlot(game, number), start + kStarAfterIcon * static_cast<float>(number));
        playLivelyAniWithGotoButton(cardSprite(game, "Button"), start + kButtonAfterIcon);
    }
    playLivelyAniWithGotoButton(taskCard_->getSubSprite("completeButton"), kEntranceSeconds);
}

void P002::playLivelyAniWithTaskIcon(DQSprite* icon, float delay) { popIn(icon, delay, rotateBy(kPopSeconds, 360)); }

void P002::playLivelyAniWithStar(DQSprite* star, float delay) { popIn(star, delay); }

void P002::playLivelyAniWithGotoButton(DQSprite* button, float delay) { popIn(button, delay); }

void P002::playNewGetStarAni() {
    // Taking the value out means the same stars are not celebrated twice. None, or a game that has
    // no place on the card, ends at the check below.
    const MiniGame game = std::exchange(newStarMiniGame_, MiniGame::None);
    if (std::ranges::count(hub::kTaskGames, game) == 0) return;

    for (int number = 1; number <= std::min(starsOf(game), kStarsPerGame); ++number) {
        DQSprite* slot = starSlot(game, number);
        if (!slot) continue;

        // The picture is swapped at the peak of the growth, under the particles. The star then
        // shrinks from 1.2 * 0.35 = 0.42 to the size of the other earned ones.
        const auto light = [slot] {
            for (const char* file :
                 {"particles/starjingzhi001.plist", "particles/dianji001.plist", "particles/diamon.plist"})
                GRUtils::playPartilce(file, slot->getParent(), slot->getPosition(), kOverlayZ);
            Common::sound.play("Task:001");
            showAsEarned(slot, 1.2f * kEarnedStarScale);
        };
        // The third star waits 0.6 seconds and settles at 1.0, well within the two seconds that
        // enterFromMiniGame() allows before the card changes.
        slot->runAction(sequence(delay(kNewStarInterval * static_cast<float>(number)), sineOut(scaleTo(0.2f, 2)),
                                 call(light), scaleTo(0.2f, kEarnedStarScale)));
    }
    // The stored note is removed at once, while the star actions have merely been queued.
    PlayerData::getInstance()->removeNewGetStarState();
}
