/*
 * Prepares a mini-game's screen and times its start. Reading the layout also fills the gold and
 * level bar, the tool table, the corner buttons and the task picture. startGame then blocks input
 * and schedules the start, or just schedules an earlier one when there is no picture. The pending
 * start is a tagged action, and a flag marks it as settled, so that the timer, a hastened start
 * and a direct call do not begin the game twice.
 */
#include "scenes/common/MiniGameBase.h"

#include <algorithm>
#include <iterator>

#include "bridge/DQUtils.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "player/PlayerData.h"
#include "player/PlayerMessageLayer.h"
#include "player/UnlockUtils.h"
#include "scenes/doll/ModelLayer.h"
#include "scenes/doll/TaskModelLayer.h"

using namespace engine;

namespace {

constexpr float kOpeningSeconds = 5;
constexpr float kShortOpeningSeconds = 1;
constexpr float kTagRemovalSeconds = 0.1f;

/// In a competition's mini-game, the doll is the player's entry.
int dollNumber(bool isMatch) {
    return isMatch ? PlayerData::getInstance()->getMatchSelectModelNoInt() : ModelLayer::kCustomer;
}

}  // namespace

void MiniGameBase::asyncLoadSceneResource() { preloadLayouts({kPlayerMessageLayout}); }

MiniGameBase::MiniGameBase() : isMatchMode_(PlayerData::getInstance()->isMatchGame()) {}

MiniGameBase::~MiniGameBase() { UnlockUtils::removeNowLock(false, 0, kTagRemovalSeconds); }

bool MiniGameBase::initWithLayout(const char* file, std::string_view firstStep) {
    if (!PBase::init()) return false;

    // Set before the layout is read, so that an override of initSceneJson already sees the first
    // step.
    stepName_ = firstStep;
    initSceneJson(file);
    // initSceneJson returns nothing, so a layout that failed shows only as a null sceneJson_.
    return sceneJson_ != nullptr;
}

DQSprite* MiniGameBase::findSprite(std::string_view name) const {
    return sceneJson_ ? sceneJson_->findSubNode<DQSprite>(name) : nullptr;
}

std::vector<std::string> MiniGameBase::picturesOfDollsIn(GameNumber game, ModelStyle style) {
    // Being static, this has no isMatchMode_ to use and reads the same flag itself; both must
    // agree, or the list would name another doll than addDoll makes.
    const bool isMatch = PlayerData::getInstance()->isMatchGame();
    std::vector<std::string> pictures = ModelLayer::picturesOfStoredLook(style, dollNumber(isMatch));
    // A competition's mini-game shows no task picture.
    if (!isMatch) std::ranges::copy(TaskModelLayer::picturesOfWish(game), std::back_inserter(pictures));
    return pictures;
}

ModelLayer* MiniGameBase::addDoll(ModelStyle style) {
    // sceneJson_ is used without a test, so this may be called only after initWithLayout has
    // succeeded.
    Node* placeholder = sceneJson_->getSubNode("model");
    ModelLayer* doll = placeholder ? ModelLayer::create(style, true, dollNumber(isMatchMode_)) : nullptr;
    if (doll) doll->standInFor(placeholder);
    return doll;
}

std::vector<int> MiniGameBase::getLockTypes(int group) const {
    if (group >= 0 && group < std::ssize(toolStateTable_)) return toolStateTable_[group];
    log("GR : no tool states for group %i", group);
    return {};
}

void MiniGameBase::initSceneJson(const char* file) {
    // A second call would set up the menu and the task picture twice.
    if (sceneJson_) return;
    PBase::initSceneJson(file);

    // The hub turns experience into levels at a moment of its own.
    if (getGameNumber() != GameNumber::Hub) playerMessageLayer_->refreshPlayerEXPMessage(false);
    playerMessageLayer_->refreshPlayerGoldMessage(false);
    playerMessageLayer_->setVisibleWithGoldAndExpFrame(true);
    toolStateTable_ = PlayerData::getInstance()->getMiniGameMakeToolUseCount(getGameNumber());
    initNewPopMenu();
    initTaskPicture();
}

void MiniGameBase::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    reportPlayEvent("gameIn");
}

void MiniGameBase::startGame() {
    PBase::startGame();
    DQSprite* picture = findSprite(kTaskPicture);
    if (!picture) return scheduleStart(kShortOpeningSeconds);

    // Started first, the block also ends first: whatever the game disables as it starts stays disabled.
    autoResumeScene(kOpeningSeconds);
    presentTaskPicture(picture);
    scheduleStart(kOpeningSeconds);
}

void MiniGameBase::scheduleStart(float delay) {
    // Drops the start still pending, so that a new delay moves it rather than adding a second one.
    stopActionByTag(kPendingStartTag);
    runAction(tagged(kPendingStartTag, after(delay, [this] { startMiniGame(); })));
}

// Two seconds into the opening, this moves the start from second 5 to second 3. The flag is set at
// once, so further calls are ignored. The base's startMiniGame will then return early, but an
// override, reached because the call is virtual, still begins its play.
void MiniGameBase::hastenStart() {
    if (isMiniGameStarted_) return;
    isMiniGameStarted_ = true;
    scheduleStart(kShortOpeningSeconds);
}

void MiniGameBase::startMiniGame() {
    if (isMiniGameStarted_) return;
    isMiniGameStarted_ = true;
    stopActionByTag(kPendingStartTag);
}

void MiniGameBase::autoResumeScene(float seconds) {
    // The cast follows the multiplication so that fractions count: 0.5 s becomes 500 ms, not 0.
    if (!DQUtils::canClick("autoResumeScene", static_cast<std::int64_t>(seconds * 1000))) return;

    // Cancels the release of an earlier block, which would otherwise enable input in the middle of
    // this one.
    stopActionByTag(kInputBlockTag);
    setEnabled(false, true);
    runAction(tagged(kInputBlockTag, after(seconds, [this] { setEnabled(true, true); })));
}

std::string MiniGameBase::playEventName(const std::string& event) const {
    // "gameIn" becomes "gameIn_pack" in hair and "gameIn_free" in make-up. A screen not listed
    // gets an empty name, for which reportPlayEvent sends nothing.
    switch (getGameNumber()) {
        case GameNumber::SpaTreatment:
        case GameNumber::Hair:
        case GameNumber::Nail: return event + "_pack";
        case GameNumber::Makeup:
        case GameNumber::Dressup:
        case GameNumber::Designer: return event + "_free";
        default: return {};
    }
}

void MiniGameBase::reportPlayEvent(const char* event) const {
    if (const std::string name = playEventName(event); !name.empty()) DQUtils::umengEvent0(name);
}
