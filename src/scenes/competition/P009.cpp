// A visit to the competition: what it opens with, and the animations that all its stages share.

#include "scenes/competition/P009.h"

#include "app/GRUtils.h"
#include "app/PLoader.h"
#include "app/config/Tables.h"
#include "engine/action/Actions.h"
#include "engine/scene/ProgressNode.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "player/PlayerData.h"
#include "player/Stored.h"

using namespace engine;

namespace {

const PLoader loader(GameNumber::Competition, &P009::createSceneNode, &P009::asyncLoadSceneResource);

constexpr const char* kLayout = "game/json/p102_match.json";
constexpr float kStartDelay = 1;
constexpr int kStageLayoutZ = 100;
constexpr float kPopSeconds = 0.3f;

}  // namespace

Node* P009::createSceneNode(void* sceneData) { return createScreen<P009>(sceneData); }

void P009::asyncLoadSceneResource() { preloadLayouts({kLayout}); }

P009::P009() = default;
P009::~P009() = default;

PlayerData& P009::player() { return *PlayerData::getInstance(); }

bool P009::init() {
    if (!PBase::init()) return false;

    player().setIsMatchGameState(true);
    initWithVariable();
    initSceneJson(kLayout);
    if (!sceneJson_) return false;

    dropUnfinishableMatch();
    initWithSceneThing();
    // Even in a match the mini-games look up the customer. This draws one when the last has only just left.
    player().getPlayerModelDressString();
    return true;
}

void P009::initWithVariable() {
    matchThingJson_ = matchShowJson_ = matchEndJson_ = nullptr;
    skipButton_ = showCameraButton_ = nullptr;
    isReplayPaid_ = false;
    pkCount_ = 0;
    pkShowModels_.clear();
    dropNextDuel();
}

void P009::onEnterTransitionDidFinish() {
    // Not the frame's hook: entering the competition is no analytics event.
    PBase::onEnterTransitionDidFinish();  // NOLINT(bugprone-parent-virtual-call)
    if (stored::read(stored::kIsFirstMatchVisit)) sceneJson_->setEnabled(false, true);

    // In place of the frame's own start, which has nothing to do here and cancels this tag.
    stopActionByTag(kPendingStartTag);
    runAction(tagged(kPendingStartTag, after(kStartDelay, [this] { startMatchGame(); })));
}

bool P009::hasStoredMatch() {
    return player().getMatchNoInt() != PlayerData::kNone || player().getMatchSelectModelNoInt() != PlayerData::kNone;
}

void P009::clearMatchProgress() {
    player().removeMatchMiniGameScorePercentage();
    player().removeMatchStyle();
    player().setMatchMessageKey("");
}

void P009::dropUnfinishableMatch() {
    // Quitting just after a claim leaves the number and the body of a match that has been paid.
    if (!hasStoredMatch() || ConfigDataTemplateXml<MatchMeassage>::get(player().getMatchMessageKey())) return;
    player().removeMatchSelectModelNoInt(true);
    clearMatchProgress();
}

void P009::startMatchGame() {
    if (!hasStoredMatch()) return presentOffers();
    showMatchThingDialog(player().getMatchMessageKey(), player().getMatchNoInt(), player().getMatchStyle(),
                         player().getMatchSelectModelNoInt());
}

DQLayerJson* P009::addStageLayout(const char* file) {
    DQLayerJson* layout = DQLayerJson::create(file);
    if (!layout) return nullptr;
    layout->setIgnoresAnchor(false);
    layout->setAnchorPoint(kAnchorMiddle);
    layout->setPosition(GRUtils::getNodeContentCenterPos(sceneJson_));
    sceneJson_->addChild(layout, kStageLayoutZ);
    return layout;
}

void P009::playButtonShowAni(DQSprite* sprite, float wait, float scale) {
    if (!sprite) return;
    sprite->stopAllActions();
    sprite->setScale(0);
    sprite->setVisible(true);
    sprite->runAction(sequence(delay(wait), backOut(scaleTo(kPopSeconds, scale))));
}

void P009::playScaleToBigShowAni(DQSprite* sprite, float wait) {
    if (!sprite) return;
    sprite->stopAllActions();
    sprite->setScale(0);
    sprite->runAction(sequence(delay(wait), show(), backOut(scaleTo(kPopSeconds, 1))));
}

void P009::playScaleToSmallHideAni(DQSprite* sprite, float wait) {
    if (!sprite) return;
    sprite->stopAllActions();
    sprite->runAction(sequence(delay(wait), scaleTo(0.1f, 1.2f), scaleTo(kPopSeconds, 0), hide()));
}
