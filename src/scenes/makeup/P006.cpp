// Setting the table, walking its steps, and the end of the game.

#include "scenes/makeup/P006.h"

#include <algorithm>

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
#include "scenes/common/SideBar.h"
#include "scenes/doll/ModelLayer.h"
#include "scenes/doll/TaskModelLayer.h"

using namespace engine;

namespace {

// Registers the make-up screen with its loader, puts the layout into its opening state and drives
// the player through the steps. init() loads the layout, hides the props and only then adds the
// doll. After that, "next" and "back" both go through beforeStepChange() and changeStep(), which
// moves stepName_ and runs the old step's exit and the new step's entry. "next" on the last step
// saves the doll instead, then either opens the dialog with her stars or, in match mode, stores
// her percentage and leaves for the competition. Both results are worked out from getLook().
const PLoader loader(GameNumber::Makeup, &P006::createSceneNode, &P006::asyncLoadSceneResource,
                     &P006::picturesOfDolls<GameNumber::Makeup, ModelStyle::Half>);

constexpr const char* kLayout = "game/json/p006_makeup.json";

/// In order. Each also names the layout's group of that step's nodes.
constexpr std::string_view kSteps[] = {"eye", "liner", "shadow", "lip", "jewelry"};
constexpr std::string_view kFirstStep = kSteps[0];
constexpr std::string_view kLastStep = kSteps[std::size(kSteps) - 1];

constexpr const char* kHands[] = {"hand01", "hand02", "hand03"};
constexpr const char* kHandTargets[] = {"handMove01", "handMove02", "handMove03"};
constexpr const char* kProps[] = {"linerApplier",   "lashApplier",   "mascara",      "blusherBox",
                                  "blusherApplier", "trayShadow",    "shadowChoose", "shadowBox",
                                  "trayLip",        "jewelryChoose", "eyeUi"};
constexpr const char* kNumberedProps[] = {"eyeThum",   "eyeBox",        "makeupChoose",
                                          "useButton", "shadowApplier", "lipStick"};
constexpr const char* kParticles[] = {"changeParticle01", "changeParticle02",    "changeParticle03",
                                      "changeParticle04", "earringsParticle001", "earringsParticle002"};

constexpr float kStepChangeSeconds = 1;
constexpr float kTagRemovalSeconds = 0.1f;

// Goes through PBase instead of just hiding the sprite, because later code such as raisePalette()
// and playHintUnless() reads saved positions.
void putAway(DQSprite* sprite) { PBase::savedSpritePropertiesAndVisible(sprite, false); }

}  // namespace

// ---- Setting the table ----

Node* P006::createSceneNode(void* sceneData) { return createScreen<P006>(sceneData); }

void P006::asyncLoadSceneResource() { preloadLayouts({kLayout, TaskModelLayer::kLayout, ModelLayer::kLayout}); }

bool P006::init() {
    if (!initWithLayout(kLayout, kFirstStep)) return false;

    initWithSceneThing();
    return initWithModel();
}

void P006::initWithSceneThing() {
    for (const char* name : kProps) putAway(findSprite(name));
    // Runs to 12, the largest of the tool counts, so one loop covers every numbered prop. It
    // therefore also asks for names past kEyeCount and kLipstickCount, such as eyeThum07.
    for (int number = 1; number <= kShadowCount; ++number) {
        putAway(findSprite(format("eyeBox%02i_s", number)));
        for (const char* stem : kNumberedProps) putAway(findSprite(format("%s%02i", stem, number)));
    }
    for (const char* name : kHands) putAway(findSprite(name));
    for (const char* name : kHandTargets) putAway(findSprite(name));
    for (const char* name : kParticles) GRUtils::stopParticleWithScene(sceneJson_, name);
    SideBar::dock(sprite("jewelryChoose"));

    // Both layers are optional: without them the palette is not clipped, or the tool in hand gets
    // no touches from the rest of the screen.
    if (DQLayer* pans = sceneJson_->getSubLayer("shadowChooseLayer")) pans->setClipArea(pans->getBoundingBox(), true);
    if (DQLayer* screen = sceneJson_->getSubLayer("screenTouchLayer")) {
        screen->setOnTouchAble(std::bind_front(&P006::screenTouchLayerOnTouchAble, this));
        screen->setOnWillMoveTo(std::bind_front(&P006::screenTouchLayerOnWillMoveTo, this));
        screen->setOnTouchEnded(std::bind_front(&P006::screenTouchLayerOnTouchEnded, this));
    }
}

bool P006::initWithModel() {
    modelLayer_ = addDoll(ModelStyle::Half);
    if (!modelLayer_) return false;

    modelLayer_->setModelCanvasStyle(ModelCanvasStyle::Makeup);
    modelLayer_->changeModelHairToMatchDefault();

    // Even the competition doll starts with the eyes and jewellery that the customer came in with.
    const std::string row = format("customer%03i", PlayerData::getInstance()->getCustomerModelNoInt());
    const InitModelState& customer = ConfigDataTemplateXml<InitModelState>::require(row);
    // The table counts items from 1 and the doll from 0, so an entry of 3 becomes index 2, and an
    // entry of 0 would become -1, the value of kNone. Each item is both put on and recorded as the
    // saved one.
    modelLayer_->changeModelEye(customer.eye - 1, false);
    modelLayer_->setModelSavedDressNo(ModelDressStyle::kEye, customer.eye - 1);
    modelLayer_->changeModelEarrings(customer.earrings - 1, false);
    modelLayer_->setModelSavedDressNo(ModelDressStyle::kEarrings, customer.earrings - 1);
    modelLayer_->changeModelNecklace(customer.necklace - 1, false);
    modelLayer_->setModelSavedDressNo(ModelDressStyle::kNecklace, customer.necklace - 1);
    return true;
}

DQSprite* P006::sprite(std::string_view name) const { return sceneJson_->getSubSprite(name); }

// Numbers start at 1 and are padded, so "eyeBox", 3 and "_s" find eyeBox03_s.
DQSprite* P006::numbered(const char* stem, int number, const char* suffix) const {
    return sprite(format("%s%02i%s", stem, number, suffix));
}

void P006::playParticle(const char* name) const { GRUtils::playParticleWithScene(sceneJson_, name); }

// ---- The steps ----

void P006::startMiniGame() {
    MiniGameBase::startMiniGame();
    startMakeup();
}

void P006::nextButtonOnClick(Node* /*sender*/, DQTouchEvent* /*event*/) {
    // Pressed during the opening, it must not be followed by the eyes coming in.
    stopActionByTag(kPendingStartTag);
    isMiniGameStarted_ = true;

    beforeStepChange();
    // Must return here: one step further would read kSteps[5], past the end of the array.
    if (stepName_ == kLastStep) return finishGame();
    changeStep(+1);
}

void P006::lastButtonOnClick(Node* /*sender*/, DQTouchEvent* /*event*/) {
    beforeStepChange();
    // Only the move is guarded, as index -1 does not exist; the preparations above run on the
    // first step too.
    if (stepName_ != kFirstStep) changeStep(-1);
}

void P006::beforeStepChange() {
    autoResumeScene(kStepChangeSeconds);
    Common::sound.play("Common:002");
    stopNewPlayerGuideAni(sprite("hand01"));
    stopNewPlayerGuideAni(sprite("hand02"));
    // The screen's touch layer forwards touches to this tool from anywhere, so it has to be let go
    // before its step slides away.
    currentTool_ = nullptr;
    // Tags do not leave with their tools. The next entry hangs its own as its nodes arrive.
    UnlockUtils::removeNowLock(false, 0, kTagRemovalSeconds);
}

void P006::changeStep(int distance) {
    // Must stay in the order of kSteps, since one index serves both arrays. The assertion below
    // compares only their lengths.
    static constexpr void (P006::*kEnterOrExit[])(bool) = {
        &P006::playEyeEnterOrExitAni, &P006::playLinerEnterOrExitAni, &P006::playShadowEnterOrExitAni,
        &P006::playLipEnterOrExitAni, &P006::playJewelryEnterOrExitAni};
    static_assert(std::size(kEnterOrExit) == std::size(kSteps));

    // Relies on stepName_ being one of kSteps. From "liner", index 1, a distance of +1 gives
    // "shadow", index 2; callers keep the result in range.
    const auto from = std::ranges::find(kSteps, stepName_) - std::begin(kSteps);
    const auto to = from + distance;
    stepName_ = kSteps[to];
    // "back" changes only on a move to or from the first step: eye to liner shows it, while liner
    // to shadow leaves it alone.
    if (kSteps[from] == kFirstStep || kSteps[to] == kFirstStep) {
        setVisibleWithNode(sprite("back"), stepName_ != kFirstStep);
        setEnabledWithSprite(sprite("back"), stepName_ != kFirstStep);
    }
    (this->*kEnterOrExit[from])(false);
    (this->*kEnterOrExit[to])(true);
    setOkButtonState(stepName_ == kLastStep);
}

// ---- The end ----

void P006::finishGame() {
    // Comes before the branch, so the doll is saved whether the game ends in the dialog or in the
    // competition.
    modelLayer_->savedModelState(isMatchMode_);
    if (!isMatchMode_) return showGameEndedDialog(getPlayerTaskStartCount());

    matchFinished();
    Loading::gotoScene(GameNumber::Competition);
}

// Eyes and jewellery are read from the doll as she is now. Paint comes from the record of finished
// parts, so a part that is only partly painted counts as kNone.
MakeupRules::Look P006::getLook() const {
    return {.eye = modelLayer_->getModelDressNoByDressStyle(ModelDressStyle::kEye),
            .earrings = modelLayer_->getModelDressNoByDressStyle(ModelDressStyle::kEarrings),
            .necklace = modelLayer_->getModelDressNoByDressStyle(ModelDressStyle::kNecklace),
            .paint = playerSelectedDrawnIntVector_};
}

int P006::getPlayerTaskStartCount() const {
    const std::string task = format("task%03i", PlayerData::getInstance()->getPlayerTaskModelNoInt());
    return MakeupRules::stars(getLook(), ConfigDataTemplateXml<PlayerTask>::require(task));
}

void P006::matchFinished() const { storeMatchPercentage(MakeupRules::toolKeys(getLook())); }

// ---- The camera ----

void P006::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    // Takes all five groups, not just the current one, as the things of the step just left may
    // still be sliding out.
    for (const std::string_view step : kSteps) hideForSnapshot(sceneJson_->findSubNode(step));
    for (const char* hand : kHands) setVisibleWithNode(findSprite(hand), false);
}

void P006::onSnapshotClosed() {
    PBase::onSnapshotClosed();
    for (const char* hand : kHands) checkIsShowState(findSprite(hand));
}
