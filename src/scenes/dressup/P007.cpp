// Building the dress-up room, walking its two steps, and judging the result.

#include "scenes/dressup/P007.h"

#include "app/Common.h"
#include "app/GRUtils.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "app/config/Tables.h"
#include "engine/core/Text.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "player/LayoutHelpers.h"
#include "player/PlayerData.h"
#include "player/UnlockUtils.h"
#include "scenes/common/SceneFlags.h"
#include "scenes/common/SideBar.h"
#include "scenes/doll/ModelLayer.h"
#include "scenes/doll/TaskModelLayer.h"
#include "scenes/dressup/DressupRules.h"

using namespace engine;

namespace {

// Nothing else here uses this object by name. Its constructor hands over the functions that create
// the scene, preload its layouts and supply the dolls' pictures.
const PLoader loader(GameNumber::Dressup, &P007::createSceneNode, &P007::asyncLoadSceneResource,
                     &P007::picturesOfDolls<GameNumber::Dressup, ModelStyle::Whole>);

constexpr const char* kLayout = "game/json/p007_dressup.json";
// Names of emitters in the layout. The wardrobe and the flower stand start them again by these
// same names, so a renamed emitter must change in those places too.
constexpr const char* kEmitters[] = {"changeDressParticle01", "changeDressParticle02", "changeMantillaParticle",
                                     "changeMittenParticle",  "changeShoeParticle",    "changeFlowerParticle"};

constexpr float kStepChangeSeconds = 1;
constexpr float kTagsLeaveSeconds = 0.1f;

}  // namespace

Node* P007::createSceneNode(void* sceneData) { return createScreen<P007>(sceneData); }

void P007::asyncLoadSceneResource() { preloadLayouts({kLayout, TaskModelLayer::kLayout, ModelLayer::kLayout}); }

// The layout comes first because every later step looks up nodes in `sceneJson_`. Without a layout
// or a doll the scene reports failure and the tabs are never bound.
bool P007::init() {
    if (!initWithLayout(kLayout, kDressUpStep)) return false;

    initWithSceneThing();
    if (!initWithModel()) return false;
    initWithUILayer();
    return true;
}

void P007::initWithSceneThing() {
    savedSpritePropertiesAndVisible(sceneJson_->getSubSprite("tray"), false);
    setNodeVisible(sceneJson_, "bottomBar", false);
    setNodeVisible(sceneJson_, "DIYRemoveButton", false);
    for (const char* emitter : kEmitters) GRUtils::stopParticleWithScene(sceneJson_, emitter);
    // Counts from 1 up to and including `kFlowerCount`, as the flowers are numbered. They stay
    // hidden and untouchable until the second step drops them onto the stand.
    for (int number = 1; number <= kFlowerCount; ++number) {
        setVisibleWithNode(getFlower(number), false);
        setEnabledWithSprite(getFlower(number), false);
    }
    setOkButtonState(false);
    SideBar::dock(sceneJson_->getSubSprite("bottomBar"));
}

bool P007::initWithModel() {
    modelLayer_ = addDoll(ModelStyle::Whole);
    if (!modelLayer_) return false;

    modelLayer_->changeModelHairToMatchDefault();
    DQSprite* body = modelLayer_->getBodySprite();
    // Saved before the move, so the stored position is her original one and not the centred one.
    body->saveCurrentProperties();
    body->setPosition(SideBar::centreStage(body));
    // The doll counts bouquets from 0 and the stand from 1, so her bouquet 4 lights picture 5, and
    // -1 would become 0, which selects none.
    setSelectedStateWithHandFlower(getLook()[ModelDressStyle::kHandFlowers] + 1);
    return true;
}

void P007::initWithUILayer() {
    SideBar::bindTabs(sceneJson_->getSubNode("bottomScrollLayer"), std::bind_front(&P007::dressupBottomOnClick, this));
}

void P007::onSnapshotBefore() {
    MiniGameBase::onSnapshotBefore();
    // A sprite that is missing or disabled is passed over, so only what is in use gets hidden for
    // the picture.
    for (DQSprite* sprite : {sceneJson_->getSubSprite("bottomBar"), getFlower(kFlowerCount)})
        if (sprite && sprite->isEnabled()) hideForSnapshot(sprite);
}

void P007::celebrateAt(const char* emitter) {
    GRUtils::playParticleWithScene(sceneJson_, emitter);
    playParticleOver(sceneJson_->getSubNode(emitter), "particles/head.plist");
}

// ---- The steps ----

void P007::startMiniGame() {
    MiniGameBase::startMiniGame();
    startDressUp();
}

void P007::startDressUp() {
    // The return from the designer replaces the usual opening: `savedDIYDressEnter` brings in the
    // bar, the carousel and the doll itself, so running both would do everything twice.
    if (g_isSavedDIYDress) return savedDIYDressEnter();

    playDressupBottomBarEnterOrExitAni(true);
    createSelectUILayer(bottomIndex_);
    returnDollToRest();
}

void P007::returnDollToRest() { SideBar::makeRoom(modelLayer_->getBodySprite(), SideBar::Slide::Back); }

void P007::nextButtonOnClick(Node* /*sender*/, DQTouchEvent* /*event*/) {
    // The player may tap next before the delayed start has run. Left pending, it would bring the
    // side bar in over the flower step.
    stopActionByTag(kPendingStartTag);
    isMiniGameStarted_ = true;
    beginStepChange();
    // Must be tested before `enterStep` changes `stepName_`. The first tap finds "dressUp" and
    // moves to the flowers; the second finds "handFlower" and ends the game.
    if (stepName_ == kHandFlowerStep) return finish();

    enterStep(kHandFlowerStep);
    returnDollToRest();
    playDressupBottomBarEnterOrExitAni(false);
    playHandFlowerEnterOrExitAni(true);
}

void P007::lastButtonOnClick(Node* /*sender*/, DQTouchEvent* /*event*/) {
    beginStepChange();
    if (stepName_ != kHandFlowerStep) return;

    enterStep(kDressUpStep);
    playHandFlowerEnterOrExitAni(false);
    playDressupBottomBarEnterOrExitAni(true);
    // `bottomIndex_` is untouched by the flower step, so the player finds the tab she left, with a
    // newly built carousel.
    createSelectUILayer(bottomIndex_);
}

// Shared by next, back and the finish. The lock tags of the step being left are cleared here,
// before the other step puts up its own.
void P007::beginStepChange() {
    autoResumeScene(kStepChangeSeconds);
    Common::sound.play("Common:002");
    UnlockUtils::removeNowLock(false, 0, kTagsLeaveSeconds);
}

void P007::enterStep(const char* step) {
    stepName_ = step;
    const bool isLast = stepName_ == kHandFlowerStep;
    setOkButtonState(isLast);
    setVisibleWithNode(findSprite("back"), isLast);
    setEnabledWithSprite(findSprite("back"), isLast);
}

// ---- The end ----

std::vector<int> P007::getLook() const {
    std::vector<int> look;
    // Element n must belong to slot n, since callers index the result by `ModelDressStyle`.
    // Skipping an empty slot would shift all the later ones.
    for (int slot = 0; slot < ModelDressStyle::kCount; ++slot)
        look.push_back(modelLayer_->getModelDressNoByDressStyle(static_cast<ModelDressStyle::Slot>(slot)));
    return look;
}

void P007::finish() {
    // Saved ahead of the branch, so that both endings keep the doll, including the one that leaves
    // for another scene.
    modelLayer_->savedModelState(isMatchMode_);
    if (!isMatchMode_) return showGameEndedDialog(getPlayerTaskStartCount());

    matchFinished();
    Loading::gotoScene(GameNumber::Competition);
}

int P007::getPlayerTaskStartCount() const {
    // The number is padded to three digits, so task 7 is looked up as "task007".
    const std::string task = format("task%03i", PlayerData::getInstance()->getPlayerTaskModelNoInt());
    return DressupRules::starsFor(getLook(), ConfigDataTemplateXml<PlayerTask>::require(task));
}

void P007::matchFinished() const {
    const std::vector<int> look = getLook();
    // Item 0 of the designs' carousel is the way to the designer, so design 1 is stored at index
    // 0, hence the subtraction.
    const PlayerData::Design design =
        PlayerData::getInstance()->getDIYDressIntVectorByDIYNo(look[ModelDressStyle::kDesignedDress] - 1);
    storeMatchPercentage(DressupRules::judgedTools(look, design));
}
