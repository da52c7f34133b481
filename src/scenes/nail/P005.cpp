// Setting up the nail salon, walking its four steps, and judging the result.

#include "scenes/nail/P005.h"

#include "app/Common.h"
#include "app/GRUtils.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "app/config/Tables.h"
#include "engine/core/Text.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "player/PlayerData.h"
#include "player/UnlockUtils.h"
#include "scenes/doll/TaskModelLayer.h"

using namespace engine;

namespace {

const PLoader loader(GameNumber::Nail, &P005::createSceneNode, &P005::asyncLoadSceneResource);

constexpr const char* kLayout = "game/json/p005_nail.json";

// clang-format off
constexpr const char* kHiddenSprites[] = {
    "nailTray01", "clippersSprite", "nailTray02", "nailTray03",
    "thumsquare", "thumpointed", "thumcircular", "circular", "pointed", "square",
    "nailPolishTray01", "nailPolishTray01_s", "nailPolishTray02", "nailPolishTray02_s",
    "nailPolishTray03", "nailPolishTray03_s", "nailPolishSprite", "pgUp", "pgDown",
    "decorateSprite", "handRingPos", "ringBox01Change", "ringBox02Change", "hand01", "handMove01"};
// clang-format on
constexpr const char* kHiddenFamilies[] = {"nailApplier", "nailBottle", "decorateTray",
                                           "ringBox",     "ring",       "handRingPos"};
/// These are numbered with three digits.
constexpr const char* kTagPlaces[] = {"decoratePrice", "decorateGetFree", "ringPrice", "ringGetFree"};
// Read by both snapshot handlers, so a name added here is hidden before the photo and looked at
// again after it.
constexpr const char* kKeptOutOfPhotos[] = {"hand01", "pgUp", "pgDown"};

constexpr float kFirstShowSeconds = 4;
constexpr float kTagsLeaveSeconds = 0.1f;

// Changes sight and touch together, so that a button put away cannot still be pressed.
void setUsable(DQSprite* button, bool usable) {
    PBase::setVisibleWithNode(button, usable);
    MiniGameBase::setEnabledWithSprite(button, usable);
}

}  // namespace

Node* P005::createSceneNode(void* sceneData) { return createScreen<P005>(sceneData); }

void P005::asyncLoadSceneResource() { preloadLayouts({kLayout, TaskModelLayer::kLayout}); }

// The order matters: the layout has to be loaded before the second call looks up its sprites, and
// is not followed by it when loading fails.
bool P005::init() { return initWithLayout(kLayout, kNailStep) && initWithSceneThing(); }

bool P005::initWithSceneThing() {
    hideTools();
    for (int finger = 1; finger <= kFingerCount; ++finger) {
        GRUtils::stopParticleWithScene(sceneJson_, format("agnailParticle%02i", finger));
        GRUtils::stopParticleWithScene(sceneJson_, format("ringParticle%02i", finger));
    }
    GRUtils::stopParticleWithScene(sceneJson_, "clippersSpriteParticle");
    setUsable(findSprite("next"), false);
    // Without a canvas the whole scene fails to initialise, and the steps below are not run.
    if (!initPolishCanvas()) return false;

    initBackground();
    for (const char* hint : {"hand01", "handMove01"}) setEnabledWithSprite(getSprite(hint), false);
    setFingerRingEvent();
    return true;
}

void P005::hideTools() {
    // The loops below ask for numbers up to 15 in each family, also in smaller ones: handRingPos06
    // is asked for although a hand has five fingers. Hence findSprite, and not getSprite, which
    // reports what is missing.
    const auto putAway = [this](const std::string& name) { savedSpritePropertiesAndVisible(findSprite(name), false); };
    for (const char* name : kHiddenSprites) putAway(name);
    // No family is larger than the polishes.
    for (int number = 1; number <= kPolishCount; ++number) {
        for (const char* family : kHiddenFamilies) putAway(format("%s%02i", family, number));
        for (const char* family : kTagPlaces) putAway(format("%s%03i", family, number));
    }
}

void P005::initBackground() {
    const PlayerData* player = PlayerData::getInstance();
    const std::string customer = format("customer%03i", player->getCustomerModelNoInt());
    // A competition has its own chosen model, whose number is the skin itself. Otherwise the skin
    // comes from the customer's table row, which for customer 7 is "customer007".
    const int skin = isMatchMode_ ? player->getMatchSelectModelNoInt()
                                  : ConfigDataTemplateXml<InitModelState>::require(customer).skin;
    // Without a skin to go by, the layout's own hand stays.
    if (skin > 0) showPicture(getSprite("bg_nail01"), format("game/p005_nail/bg_nail%02i.png", skin));
}

DQSprite* P005::getSprite(std::string_view name) const { return sceneJson_->getSubSprite(name); }

DQSprite* P005::getSprite(std::string_view family, int number) const {
    // Two digits: "ring" and 4 give "ring04". The price tag places have three and cannot be
    // reached through this.
    return getSprite(std::string(family) + format("%02i", number));
}

// A missing sprite counts as not shown, so loops over nails and fingers simply pass it by.
bool P005::isShown(std::string_view family, int number) const {
    const DQSprite* sprite = getSprite(family, number);
    return sprite && sprite->isVisible();
}

void P005::showPicture(DQSprite* sprite, const std::string& file) {
    // Lets callers hand over the result of getSprite unchecked.
    if (!sprite) return;
    sprite->loadSpriteTexture(file);
    sprite->setVisible(true);
}

void P005::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    for (const char* name : kKeptOutOfPhotos) setVisibleWithNode(getSprite(name), false);
}

void P005::onSnapshotClosed() {
    PBase::onSnapshotClosed();
    // Not simply made visible again: the hint or a page button may have been hidden before the
    // photo as well.
    for (const char* name : kKeptOutOfPhotos) checkIsShowState(getSprite(name));
}

// ---- The steps ----

void P005::startMiniGame() {
    MiniGameBase::startMiniGame();
    startMakeNail();
}

void P005::startMakeNail() { playClippersEnterOrExitAni(true); }

void P005::nextButtonOnClick(Node* /*sender*/, DQTouchEvent* /*event*/) {
    stopActionByTag(kPendingStartTag);
    isMiniGameStarted_ = true;
    beginToolChange();

    // Has to be read before the step changes, because enterPolishStep clears isFirstShowPolish_.
    // Read afterwards it would be false even on the first visit, and the scene would resume after
    // 2 seconds instead of 4, in the middle of the show.
    const bool isFirstShow = stepName_ == kNailStep && isFirstShowPolish_;
    // The branches must stay one else-if chain. Each changes stepName_, so separate ifs would run
    // on from "nail" through all the later steps in one press.
    if (stepName_ == kNailStep) {
        setVisibleWithNode(findSprite("back"), true);
        playNailEnterOrExitAni(false);
        // Sets stepName_ itself, unlike the methods called in the other branches.
        enterPolishStep();
    } else if (stepName_ == kPolishStep) {
        stepName_ = kDecorateStep;
        leavePolishStep();
        playDecorateEnterOrExitAni(true);
    } else if (stepName_ == kDecorateStep) {
        stepName_ = kRingStep;
        playDecorateEnterOrExitAni(false);
        playRingEnterOrExitAni(true);
        // Reaching the last step switches the button over; lastButtonOnClick switches it back when
        // the player leaves the rings.
        setOkButtonState(true);
    } else if (stepName_ == kRingStep) {
        finish();
    }
    // The resume time covers the tools sliding out and in; the first look at the polishes takes
    // longer, as both pages are shown.
    autoResumeScene(isFirstShow ? kFirstShowSeconds : kStepChangeSeconds);
}

void P005::lastButtonOnClick(Node* /*sender*/, DQTouchEvent* /*event*/) {
    beginToolChange();
    if (stepName_ == kPolishStep) {
        stepName_ = kNailStep;
        setUsable(findSprite("back"), false);
        leavePolishStep();
        playNailEnterOrExitAni(true);
    } else if (stepName_ == kDecorateStep) {
        playDecorateEnterOrExitAni(false);
        // The first show is over by now, so page 1 slides in directly.
        enterPolishStep();
    } else if (stepName_ == kRingStep) {
        stepName_ = kDecorateStep;
        playRingEnterOrExitAni(false);
        playDecorateEnterOrExitAni(true);
        setOkButtonState(false);
    }
    autoResumeScene(kStepChangeSeconds);
}

void P005::beginToolChange() {
    Common::sound.play("Common:002");
    UnlockUtils::removeNowLock(false, 0, kTagsLeaveSeconds);
    // Forgetting the applier keeps a stroke on the bare screen from painting in the next step or
    // after a page turn.
    curNailApplier_ = nullptr;
}

void P005::enterPolishStep() {
    stepName_ = kPolishStep;
    if (isFirstShowPolish_) {
        // Cleared before the show starts, so going back and forth between steps does not repeat
        // it, even if the player leaves early.
        isFirstShowPolish_ = false;
        return playNailPolishChangeAniWithFirstShow();
    }
    playNailPolish01EnterOrExitAni(true);
    setVisibleWithChangeNailBottleButton("pgDown", true);
}

void P005::leavePolishStep() {
    // The next entry begins with page 1, so the page number must not stay at 2.
    nailBottlePage_ = 1;
    stopFirstShow();
    // Both pages are sent away whichever is out, since the first show may have been stopped
    // between them. The same goes for the two page buttons.
    playNailPolish01EnterOrExitAni(false);
    playNailPolish02EnterOrExitAni(false);
    setVisibleWithChangeNailBottleButton("pgUp", false);
    setVisibleWithChangeNailBottleButton("pgDown", false);
}

// ---- The end ----

void P005::finish() {
    // With a customer the stars go straight into the dialog, and the scene stays. A competition
    // gets no stars here: its percentage is stored first, because the competition scene comes
    // next.
    if (!isMatchMode_) return showGameEndedDialog(getPlayerTaskStartCount());

    matchFinished();
    Loading::gotoScene(GameNumber::Competition);
}

// Says that no finger but the ring finger wears a ring, so it is also true for a hand without
// rings. With rings on fingers 2 and 4 it is false, and the ring points for a wished ring are
// lost.
bool P005::isOnlyWedingRing() const {
    for (int finger = 1; finger <= kFingerCount; ++finger)
        if (finger != kRingFinger && isShown("handRingPos", finger)) return false;
    return true;
}

NailRules::Manicure P005::getManicure() const {
    // The values follow the field order of Manicure. Four of them are plain ints, so a swap would
    // compile and quietly misjudge the hand.
    return {nailNo_, nailPolishNo_, nailDecorateNo_, weddingRingNo_, !isOnlyWedingRing()};
}

int P005::getPlayerTaskStartCount() const {
    const std::string task = format("task%03i", PlayerData::getInstance()->getPlayerTaskModelNoInt());
    // The wish is read from the table when the game ends; task 12 is the row "task012".
    return NailRules::starsFor(getManicure(), ConfigDataTemplateXml<PlayerTask>::require(task));
}

void P005::matchFinished() const { storeMatchPercentage(NailRules::judgedTools(getManicure())); }
