/*
 * Builds the spa room from its layout and takes one visit from the countdown to the stars. `init`
 * prepares the style, the tool list and the parts, `startMiniGame` runs the intro and the
 * sparkle's flight, and `startTreatment` starts the clock and brings in the first tool. The visit
 * then ends through `winTreatment` or when the time runs out, and both ways meet in
 * `finishedAllSpaGames`. Delays that must wait behind the pause dialog run on `heldClock_`, which
 * `setHeld` stops and releases.
 */
#include "scenes/spa/P003SpaMakeIt.h"

#include <algorithm>

#include "app/Common.h"
#include "app/GRUtils.h"
#include "app/PLoader.h"
#include "app/config/Tables.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/ParticleEmitter.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "player/PlayerData.h"
#include "scenes/common/CountdownLayer.h"
#include "scenes/spa/SpaTreatment.h"

using namespace engine;

namespace {

const PLoader loader(GameNumber::SpaTreatment, &P003SpaMakeIt::createSceneNode, &P003SpaMakeIt::asyncLoadSceneResource);

constexpr const char* kLayout = "game/json/p003_spa.json";

constexpr int kTotalSeconds = 70;
constexpr int kCountdownZ = 900;
constexpr int kFirstNumber = 3;
/// By the number shown; 0 is "go".
constexpr const char* kNumberSounds[] = {"Spa:004", "Spa:003", "Spa:002", "Spa:001"};
// Swelling, shrinking and resting take 0.45 + 0.45 + 0.1 seconds, so a number lasts one second,
// and the sparkle sets out four seconds after the 3 appears.
constexpr float kNumberSwellSeconds = 0.45f;
constexpr float kNumberRestSeconds = 0.1f;
constexpr float kNumberSmallScale = 0.5f;
constexpr float kGoScale = 1.3f;
constexpr float kFlightSeconds = 1;

constexpr float kCureSeconds = 1;
constexpr float kWinDelay = 2;
constexpr int kAllStars = 3;
constexpr int kMostPieces = 8;

struct Complaint {
    const char* picture;
    const char* shownFor;
};
constexpr Complaint kComplaints[] = {
    {"red", SpaTool::kIce}, {"coarse", SpaTool::kOil}, {"dry", SpaTool::kStone}, {"dull", SpaTool::kMilk}};

}  // namespace

Node* P003SpaMakeIt::createSceneNode(void* sceneData) { return createScreen<P003SpaMakeIt>(sceneData); }

void P003SpaMakeIt::asyncLoadSceneResource() { preloadLayouts({kLayout}); }

bool P003SpaMakeIt::init() {
    if (!PBase::init()) return false;

    // The order matters: the reset empties the tool list, the style must be drawn before
    // `initWithSceneThing` fills that list from it, and the layout must be loaded before its parts
    // are looked up.
    initWithVariables();
    SpaTreatment::drawStyleUnlessChosen();
    initSceneJson(kLayout);
    if (!sceneJson_ || !initWithSceneThing()) return false;
    log("GR : spa style No : %i", g_randomSpaStyleInt);
    return true;
}

void P003SpaMakeIt::initSceneJson(const char* file) {
    MiniGameBase::initSceneJson(file);
    GRUtils::setApplicationDidEnterBackgroundCallBack(this, [this] { spaGamePlayingOnEnterBackground(); });
}

void P003SpaMakeIt::onExit() {
    MiniGameBase::onExit();
    // The style is global and outlives this screen; if it stayed set, `drawStyleUnlessChosen`
    // would keep it for the next visit.
    g_randomSpaStyleInt = -1;
    GRUtils::removeApplicationDidEnterBackgroundCustomEvent();
}

// ---- The room ----

void P003SpaMakeIt::initWithVariables() {
    stoneNumber_ = 1;
    attarStrokeCount_ = milkStrokeCount_ = enteredToolCount_ = 0;
    spaToolNames_.clear();
    oilCanvas_ = nullptr;
    movingSmallTool_ = nullptr;
    countdownLayer_ = nullptr;
    countdownNumber_ = kFirstNumber;
    timeParticle_ = nullptr;
    hasTouchedTool_ = hasWon_ = false;
    touchMoveParticle_ = nullptr;
}

void P003SpaMakeIt::initSpaToolSequence() {
    if (spaToolNames_.empty()) spaToolNames_ = SpaTreatment::toolsOfCurrentStyle();
}

bool P003SpaMakeIt::initWithSceneThing() {
    // Both nodes come first because the steps below call `part`, which falls back on `standIn_`.
    heldClock_ = Node::create();
    addChild(heldClock_);
    standIn_ = DQSprite::create();
    addChild(standIn_);

    initSpaToolSequence();
    // This hides "coarse" too, so `initWithModelSkinState` has to come later; in the opposite
    // order a treatment with oil would start without that complaint.
    hideToolsAndTheirMarks();
    if (isCreateGRCanvasLayer() && !initOilCanvas()) return false;
    if (isShowModelStateByToolName(SpaTool::kNeedle)) showSpots();
    initWithModelSkinState();
    if (!initCountdown()) return false;
    showCustomer();
    for (const char* name : {"hand01", "handMove01", "handFive"}) {
        part(name)->setUserString("");
        savedSpritePropertiesAndVisible(part(name), false);
    }
    return true;
}

void P003SpaMakeIt::hideToolsAndTheirMarks() {
    const auto hideIfThere = [this](const std::string& name) {
        setVisibleWithNode(sceneJson_->findSubNode(name), false);
    };
    for (const char* name : {"towelDown", "towelUp", "towel001", "coarse", "oil002", "oil003", "needleCheckPoint",
                             "pimpleOilCheckPoint", "countdown", "spaChoose"})
        hideIfThere(name);

    for (const char* mark : {"MovePos", "Image"}) {
        for (const std::string key : SpaTool::kAll) hideIfThere(key + mark);
        hideIfThere(std::string(SpaTool::kOilOther) + mark);
    }
    setAutoPlayOrStopParticle(sceneJson_->getSubParticle("pimpleOilParticle"));

    for (const char* prefix : {"milk", "ice", "iceChoose", "india", "attar", "stone", "stoneChoose"})
        for (int number = 1; number <= kMostPieces; ++number) hideIfThere(format("%s%03i", prefix, number));
}

bool P003SpaMakeIt::initCountdown() {
    countdownLayer_ = CountdownLayer::create();
    if (!countdownLayer_) return false;

    addChild(countdownLayer_, kCountdownZ);
    countdownLayer_->setTotalTime(kTotalSeconds);
    countdownLayer_->setTimeEndCallBack([this] { timeEndedCallBack(); });
    countdownLayer_->setPauseButtonOnClickCallBack([this] { pauseButtonClickCallBack(); });
    countdownLayer_->setResumeButtonOnClickCallBack([this] { resumeButtonClickCallBack(); });
    return true;
}

void P003SpaMakeIt::showCustomer() {
    const std::string key = format("customer%03i", PlayerData::getInstance()->getCustomerModelNoInt());
    const InitModelState* customer = ConfigDataTemplateXml<InitModelState>::get(key);
    if (!customer) return log("GR : no \"%s\", the spa shows the customer of its layout", key.c_str());
    // The customer's number only finds the record, and the picture goes by its `skin`: customer 4
    // reads "customer004", and a skin of 2 there loads "model/002".
    part("modelBg")->loadSpriteTexture(SpaTreatment::picture(format("model/%03i", customer->skin)));
}

void P003SpaMakeIt::initWithModelSkinState() {
    for (const auto& [picture, tool] : kComplaints) part(picture)->setVisible(isShowModelStateByToolName(tool));
}

bool P003SpaMakeIt::isShowModelStateByToolName(const std::string& key) const {
    return std::ranges::find(spaToolNames_, key) != spaToolNames_.end();
}

void P003SpaMakeIt::fadeOutWithModelSkinState(const std::string& name) {
    DQSprite* complaint = part(name);
    complaint->stopAllActions();
    complaint->runAction(sequence(fadeOut(kCureSeconds), hide()));
}

// ---- The start ----

void P003SpaMakeIt::startMiniGame() {
    MiniGameBase::startMiniGame();
    heldClock_->runAction(call([this] { startSpaMakeIt(); }));
}

void P003SpaMakeIt::startSpaMakeIt() {
    showCountdownAni([this] { flySparkleIntoTimer(); });
}

// Calls itself again after each picture. The calls that find 3, 2, 1 and 0 show something; the
// fifth finds -1, hides the numeral and calls `onGo`. The chain runs on the numeral's own actions
// and not on `heldClock_`, which is why `setHeld` has to pause that node as well.
void P003SpaMakeIt::showCountdownAni(const Callback& onGo) {
    DQSprite* numeral = part("countdown");
    numeral->setVisible(countdownNumber_ >= 0);
    if (countdownNumber_ < 0) return onGo();

    const int number = countdownNumber_--;
    // Only the 3 grows from nothing; each later picture starts at the 0.5 to which the one before
    // it shrank.
    if (number == kFirstNumber) numeral->setScale(0);
    Common::sound.play(kNumberSounds[number]);
    numeral->loadSpriteTexture(SpaTreatment::picture(number > 0 ? format("number%03i", number) : "go"));
    numeral->runAction(sequence(sineOut(scaleTo(kNumberSwellSeconds, number > 0 ? 1 : kGoScale)),
                                sineIn(scaleTo(kNumberSwellSeconds, kNumberSmallScale)),
                                after(kNumberRestSeconds, [this, onGo] { showCountdownAni(onGo); })));
}

void P003SpaMakeIt::flySparkleIntoTimer() {
    timeParticle_ = GRUtils::playPartilce("particles/time001.plist", this, nullptr, kOverlayZ, /*autoRemove=*/true,
                                          /*atCentre=*/false, GRUtils::getWinSizeMidPos());
    if (timeParticle_) timeParticle_->runAction(moveTo(kFlightSeconds, countdownLayer_->getTimerWorldPos()));
    // The game must begin even without the particle file.
    heldClock_->runAction(after(kFlightSeconds, [this] { startTreatment(); }));
}

void P003SpaMakeIt::startTreatment() {
    countdownLayer_->startTimer();
    playSpaToolEnterSceneSequence(true, "first spa tool", 0);
    // The sparkle was made to remove itself once it has died out, so the pointer is dropped now,
    // before `setHeld` could reach a node that is gone.
    if (timeParticle_) timeParticle_->stopEmitting();
    timeParticle_ = nullptr;
}

// ---- Pausing ----

void P003SpaMakeIt::pauseButtonClickCallBack() { setHeld(true); }

void P003SpaMakeIt::resumeButtonClickCallBack() {
    setHeld(false);
    // The dialog has set the count going again, and it could still run out on a game that is won.
    if (hasWon_) countdownLayer_->pauseCountdown();
}

void P003SpaMakeIt::spaGamePlayingOnEnterBackground() {
    log("spa make it scene enter back ground....");
    // The callback is set along with the layout, before `initCountdown` has run, so the layer can
    // still be null here.
    if (!countdownLayer_ || taskFinishedLayer_) return;
    countdownLayer_->showPauseDialog();
    setHeld(true);
}

void P003SpaMakeIt::setHeld(bool held) {
    for (Node* node : std::initializer_list<Node*>{heldClock_, part("countdown"), timeParticle_}) {
        if (node) held ? node->pause() : node->resume();
    }
}

// ---- The end ----

void P003SpaMakeIt::winTreatment() {
    // The count stops before the two-second wait, or the time could run out meanwhile and end the
    // game a second time. The flag lets `resumeButtonClickCallBack` stop it again after a pause.
    hasWon_ = true;
    countdownLayer_->pauseCountdown();
    stopTimerWithNewPlayerGuide();
    heldClock_->runAction(after(kWinDelay, [this] { finishedAllSpaGames(kAllStars); }));
}

void P003SpaMakeIt::timeEndedCallBack() { finishedAllSpaGames(kStarsByProgress); }

// Takes a number of stars or `kStarsByProgress`: a win passes 3, which is shown as it is, while -1
// is replaced by the stars for the tools entered so far.
void P003SpaMakeIt::finishedAllSpaGames(int stars) {
    countdownLayer_->pauseCountdown();
    stopTimerWithNewPlayerGuide();
    showGameEndedDialog(stars == kStarsByProgress ? getPlayerTaskStartCount() : stars);
}

int P003SpaMakeIt::getPlayerTaskStartCount() const { return SpaTreatment::starsAtTimeOut(enteredToolCount_); }

// ---- The layout's nodes ----

DQSprite* P003SpaMakeIt::part(std::string_view name) const {
    DQSprite* sprite = sceneJson_->getSubSprite(name);
    return sprite ? sprite : standIn_;
}

DQSprite* P003SpaMakeIt::part(const std::string& prefix, int number) const {
    return part(prefix + format("%03i", number));
}

std::vector<DQSprite*> P003SpaMakeIt::parts(const std::string& prefix, int count) const {
    std::vector<DQSprite*> sprites;
    for (int number = 1; number <= count; ++number) sprites.push_back(part(prefix, number));
    return sprites;
}

std::string P003SpaMakeIt::keyOf(const Node* node) const {
    // A node without a key gives null, and a `std::string` must not be built from that.
    const char* key = sceneJson_->getSubKeyByNode(node);
    return key ? key : "";
}
