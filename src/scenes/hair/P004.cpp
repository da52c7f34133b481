/*
 * Sets the salon scene up, moves it between its steps and ends it. init() builds from the layout,
 * then the doll; a missing part makes it return false before any play. From then on stepName_
 * steers control: the arrow and a swipe both end in rotateModel(), while the next and back buttons
 * go through showPanelsFor() or finish(). The touch layer over the whole screen also steers the
 * colour brush whenever that is shown. The small node and finger helpers at the end hold the
 * coordinate rules that the tools depend on.
 */
#include "scenes/hair/P004.h"

#include <algorithm>

#include "app/Common.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "app/config/Tables.h"
#include "bridge/DQUtils.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/scene/ParticleEmitter.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "player/PlayerData.h"
#include "scenes/common/SideBar.h"
#include "scenes/doll/ModelLayer.h"
#include "scenes/doll/TaskModelLayer.h"

using namespace engine;

namespace {

// Ties the Hair game number to the static functions below, which therefore have to work without a
// scene object.
const PLoader loader(GameNumber::Hair, &P004::createSceneNode, &P004::asyncLoadSceneResource, &P004::picturesOfScene);

constexpr const char* kLayout = "game/json/p004_hair.json";

/// Each node shows the picture of its name in this folder, in the first shade.
constexpr const char* kHeadFolder = "game/p004_hair/head/";
// The part of a picture's name that washHeadPictures() exchanges for the shade of the customer's
// hair.
constexpr const char* kFirstShade = "001";
constexpr const char* kHeadPictures[] = {"clean001",       "clean001_s",     "dirty001",
                                         "dirty001_s",     "hair001",        "hair001_dry001",
                                         "hair001_dry002", "hair001_wet001", "hair001_wet002"};
constexpr const char* kHands[] = {"handFive", "hand01", "handMove01", "hand02", "handMove02", "hand03", "handMove03"};
/// With the hands, what a photo leaves out.
constexpr const char* kControls[] = {"arrow", "scrollBg006", "scrollBg007", "applie02", "highlights"};
/// Of trays, spots and drops, none has a higher number.
constexpr int kLargestFamily = 6;

// Shared by all taps on the arrow: one that comes within a second of an accepted tap is dropped.
constexpr int kArrowThrottleMs = 1000;
constexpr float kSwipeAlong = 20, kSwipeAcross = 50, kSwipeDistance = 10;
constexpr float kStepChangeSeconds = 1;

constexpr int kHeldToolZ = 1000;
constexpr float kPickUpSeconds = 0.1f;

}  // namespace

Node* P004::createSceneNode(void* sceneData) { return createScreen<P004>(sceneData); }

void P004::asyncLoadSceneResource() { preloadLayouts({kLayout, TaskModelLayer::kLayout, ModelLayer::kLayout}); }

// Uses the same list that changeModelWashHairState() loads from later, so the pictures named here
// are the ones that the scene will show.
std::vector<std::string> P004::picturesOfScene() {
    std::vector<std::string> pictures = picturesOfDolls<GameNumber::Hair, ModelStyle::Half>();
    for (const HeadPicture& head : washHeadPictures()) pictures.push_back(head.path);
    return pictures;
}

// rotateModel() starts the wash only from this step, so the scene has to begin in it.
P004::P004() { stepName_ = kStepWaiting; }

P004::~P004() = default;

// ---- Set-up ----

bool P004::init() {
    // The order matters: the layout must be loaded before its nodes can be checked, and the checks
    // must pass before the set-up uses those nodes without null tests.
    if (!PBase::init()) return false;
    initSceneJson(kLayout);
    if (!hasRequiredNodes()) return false;

    initWithSceneThing();
    // The canvas was created by the call above. Without it the doll is not even added, and the
    // scene fails.
    return conditionerCanvas_ && initWithModel();
}

// Lists the nodes that other code uses without a null test. Particles, hands and trays are not in
// it, so code that touches those has to cope with their absence.
bool P004::hasRequiredNodes() const {
    const auto hasSprite = [this](const char* name) { return sceneJson_->getSubSprite(name) != nullptr; };
    const auto hasLayer = [this](const char* name) { return sceneJson_->getSubLayer(name) != nullptr; };
    const auto sprites = {"model",          "apron",         kArrow,    "shampooCheckPoint",
                          kConditioner,     kShampoo,        kShower,   kApplicator,
                          kDryer,           kComb,           kBrush,    kBrushGlow,
                          kStylePanel,      kColorPanel,     "hair001", "hair001_wet002",
                          "hair001_dry001", "hair001_dry002"};
    const auto layers = {"screenTouchLayer", "hairTouchLayer", "selectHairShowLayer", "drawnHairShowLayer"};
    // sceneJson_ is tested first, because both lambdas dereference it and run only inside all_of.
    return sceneJson_ && std::ranges::all_of(sprites, hasSprite) && std::ranges::all_of(layers, hasLayer);
}

void P004::initWithSceneThing() {
    hideUntilNeeded();
    // Stays hidden and disabled until pickStyle() has put a style on the doll.
    setButtonOffered("next", false);
    initTouchLayers();
    for (const char* name : {"dryerParticle", kSparkle, "combParticle", "hairShuaziParticle", "hairFinishParticle"})
        setAutoPlayOrStopParticle(sceneJson_->getSubParticle(name));
    createConditionerCanvas();
    SideBar::dock(findSprite(kStylePanel));
    SideBar::dock(findSprite(kColorPanel));

    // Bound now, because a swipe can start the wash before the arrow has ever blinked.
    DQSprite* arrow = findSprite(kArrow);
    arrow->noClickMoveEffect();
    // A touch on the arrow also goes on to what lies below, so a swipe may begin on the arrow.
    arrow->setTouchSwallowsTouches(false);
    arrow->setOnClick([this](Node* sender, DQTouchEvent* event) { rotateModelArrowOnClick(sender, event); });
}

void P004::hideUntilNeeded() {
    const auto hideSprite = [this](std::string_view name) {
        DQSprite* sprite = findSprite(name);
        // Saved while each sprite still stands where the layout put it. The water drops and the
        // brush are later sent back with restoreSavedPosition(), so nothing may move them before
        // this.
        savedSpritePropertiesAndVisible(sprite, false);
        return sprite;
    };
    for (const char* name : kControls) hideSprite(name);
    for (const char* name : kHands)
        if (DQSprite* hand = hideSprite(name)) hand->setUserString("");
    for (const char* name : {"apronBack", "hair001", "hair001_wet001", "hair001_wet002", "hair001_dry001",
                             "hair001_dry002", kConditioner, "hair_water", "conditioner", kApplicator, kShower,
                             kShampoo, "shampoo_s", "shampooCheckPoint", kDryer, kComb, "useButton01", "useButton02"})
        hideSprite(name);

    // The trays are numbered with three digits and the rest with two: 6 gives scrollBg006, which
    // is also the style panel, but hair_water06 and shampoo06.
    for (int number = 1; number <= kLargestFamily; ++number) {
        hideSprite(format("scrollBg%03i", number));
        hideSprite(format("hair_water%02i", number));
        const Spot spot{hideSprite(format("shampoo%02i", number)), hideSprite(format("shampooPrompt%02i", number))};
        // Only complete pairs are kept, so the loops over spots_ can use both pointers without
        // testing them.
        if (spot.blob && spot.mark) spots_.push_back(spot);
    }
}

void P004::initTouchLayers() {
    DQLayer* screen = sceneJson_->getSubLayer("screenTouchLayer");
    screen->setOnTouchAble(
        [this](Node* node, DQTouchEvent* event) { return screenTouchLayerOnTouchAble(node, event); });
    screen->setOnWillMoveTo(
        [this](Node* node, DQTouchEvent* event) { return screenTouchLayerOnWillMoveTo(node, event); });
    screen->setOnTouchEnded([this](Node* node, DQTouchEvent* event) { screenTouchLayerOnTouchEnded(node, event); });

    hairLayer_ = sceneJson_->getSubLayer("hairTouchLayer");
    // Off for now: the layer takes part only when the hair is there to be rubbed.
    hairLayer_->setEnabled(false, true);
    hairLayer_->noClickMoveEffect();
    // The screen layer has to see the same touches.
    hairLayer_->setTouchSwallowsTouches(false);
    // Or its hit area would shrink to the bubbles that it holds.
    hairLayer_->setCustomizeTouchRect({{}, hairLayer_->getContentSize()}, true);
    hairLayer_->setOnWillMoveTo(
        [this](Node* node, DQTouchEvent* event) { return hairTouchLayerOnWillMoveTo(node, event); });
}

bool P004::initWithModel() {
    doll_ = addDoll(ModelStyle::Half);
    if (!doll_) return false;

    doll_->setModelCanvasStyle(ModelCanvasStyle::DrawnHair);
    // The pictures of the back of her head show the hair during the wash, so the doll's own must
    // not appear with them.
    doll_->setVisibleWithModelHair(false);
    // So that the first pick is a change, even when it is the style that she came in.
    doll_->setModelSavedDressNo(ModelDressStyle::kHair, HairRules::kNone);
    changeModelWashHairState();
    return true;
}

// Static, since it is needed both before the scene exists, to list the pictures, and within it, to
// load them.
std::vector<P004::HeadPicture> P004::washHeadPictures() {
    const PlayerData* player = PlayerData::getInstance();
    const int customer = player->getCustomerModelNoInt();
    const bool isMatch = player->isMatchGame();
    // Outside a competition the shade comes from the customer. Without one the list is empty, and
    // the nodes keep the pictures that the layout gave them.
    if (!isMatch && customer == PlayerData::kNone) return {};
    // A lambda, so that the table is asked only outside a competition; inside one there may be no
    // customer whose row could be required.
    const auto customersShade = [customer] {
        const std::string key = format("customer%03i", customer);
        return getChangeWashHairColorInt(ConfigDataTemplateXml<InitModelState>::require(key).hair);
    };
    // A competition takes the number of the chosen model as the shade directly. Shade 2 becomes
    // "002", which turns clean001_s into game/p004_hair/head/clean002_s.png, while the node is
    // still called clean001_s.
    const std::string shade = format("%03i", isMatch ? player->getMatchSelectModelNoInt() : customersShade());

    std::vector<HeadPicture> pictures;
    for (const char* name : kHeadPictures)
        pictures.push_back({name, kHeadFolder + DQUtils::replace(name, kFirstShade, shade) + ".png"});
    return pictures;
}

void P004::changeModelWashHairState() {
    for (const HeadPicture& picture : washHeadPictures())
        if (DQSprite* head = findSprite(picture.node)) head->loadSpriteTexture(picture.path);
}

// ---- The arrow and the screen ----

void P004::startMiniGame() {
    MiniGameBase::startMiniGame();
    startMakeHair();
}

void P004::startMakeHair() { playMakeToolPromptAni(findSprite(kArrow), 0); }

void P004::rotateModelArrowOnClick(Node* /*sender*/, DQTouchEvent* /*event*/) {
    // A tap that comes too soon is dropped before the sound, so the player hears only taps that
    // count.
    if (!DQUtils::canClick("rotateModelClick", kArrowThrottleMs)) return;
    Common::sound.play("Common:011");
    rotateModel();
}

// Arrow and swipe share this. In the other steps it does nothing, so a wide drag with a tool or
// the brush cannot turn her round.
void P004::rotateModel() {
    if (stepName_ == kStepWaiting)
        startMakeHairWithArrow();
    else if (stepName_ == kStepWashed)
        washHairFinished();
}

bool P004::screenTouchLayerOnTouchAble(Node* /*layer*/, DQTouchEvent* event) {
    // With the brush out, a touch anywhere on the screen picks it up; the player need not hit the
    // brush itself.
    if (isBrushShown()) drawnHairBrushOnTouchAble(colorBrush_, event);
    return true;
}

bool P004::screenTouchLayerOnWillMoveTo(Node* /*layer*/, DQTouchEvent* event) {
    // Tested whether or not the brush is out, as the step decides in rotateModel() if the swipe
    // means anything.
    if (event->isDragOutRight(kSwipeAlong, kSwipeAcross, kSwipeDistance)) rotateModel();
    if (isBrushShown()) {
        // The finger is on the layer and not on the brush, so the brush has to be moved by hand.
        // The offset is the one that pickUp() uses, which keeps it from jumping after the pick-up.
        colorBrush_->setPosition(fingerBeside(colorBrush_, event) + touchOffset_);
        drawnHairBrushWillMoveTo(colorBrush_, event);
    }
    return false;
}

void P004::screenTouchLayerOnTouchEnded(Node* /*layer*/, DQTouchEvent* event) {
    if (isBrushShown()) drawnHairBrushOnTouchEnded(colorBrush_, event);
}

// ---- Next and back ----

void P004::nextButtonOnClick(Node* /*sender*/, DQTouchEvent* /*event*/) {
    // Comes before the step is tested, so it also runs for a press that is then ignored.
    autoResumeScene(kStepChangeSeconds);
    if (stepName_ != kStepStyle && stepName_ != kStepColor) return;

    Common::sound.play("Common:002");
    if (stepName_ == kStepStyle)
        showPanelsFor(kStepColor);
    else
        finish();
}

void P004::lastButtonOnClick(Node* /*sender*/, DQTouchEvent* /*event*/) {
    autoResumeScene(kStepChangeSeconds);
    Common::sound.play("Common:002");
    // From the colours the way leads back to the styles; in any other step a press only makes its
    // sound.
    if (stepName_ == kStepColor) showPanelsFor(kStepStyle);
}

// Sends one side bar out and brings the other in. Both calls are made each time with opposite
// answers, so the two bars never stay in together.
void P004::showPanelsFor(const char* step) {
    stepName_ = step;
    const bool colouring = stepName_ == kStepColor;
    setButtonOffered("back", colouring);
    // Must be forgotten with the old panel. Otherwise a brush that was hidden with the colour bar
    // would come out over the styles, as soon as the style bar was folded away and opened again.
    isBrushHiddenWithPanel_ = false;
    playSelectHairStyleEnterOrExitAni(!colouring);
    playDrawnHairEnterOrExitAni(colouring);
    setOkButtonState(colouring);
}

void P004::finish() {
    doll_->savedModelState(isMatchMode_);
    if (isMatchMode_) {
        matchFinished();
        Loading::gotoScene(GameNumber::Competition);
    } else {
        // The scene stays visible behind the dialog, so the brush has to go first.
        putBrushAway();
        showGameEndedDialog(getPlayerTaskStartCount());
    }
}

int P004::getPlayerTaskStartCount() {
    const std::string task = format("task%03i", PlayerData::getInstance()->getPlayerTaskModelNoInt());
    const PlayerTask& wish = ConfigDataTemplateXml<PlayerTask>::require(task);
    // The painted colour counts here, not the one on the brush. Picks count from 0 and wishes from
    // 1: style 4 with colour 2 fulfils a wish for style 5 and colour 3, and adds two stars.
    starCount_ += HairRules::starsForWish(selectedStyle_, appliedColor_, wish.hair, wish.hairColor);
    return starCount_;
}

void P004::matchFinished() {
    std::vector<std::string> picks;
    // kNone is -1, so a pick that was never made adds no key. The colour key needs the style too,
    // which is why pickStyle() drops the colour when the style changes.
    if (selectedStyle_ >= 0) picks.push_back(HairRules::styleKey(selectedStyle_));
    if (selectedColor_ >= 0) picks.push_back(HairRules::colorKey(selectedStyle_, selectedColor_));
    storeMatchPercentage(picks);
}

// ---- The camera ----

void P004::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    for (const char* name : kHands) hideForSnapshot(findSprite(name));
    for (const char* name : kControls) hideForSnapshot(findSprite(name));
}

// Goes through the same two lists as onSnapshotBefore(), so a name added to either list is both
// hidden and looked at again. Each node is checked rather than simply shown, since some were
// hidden before the photo.
void P004::onSnapshotClosed() {
    PBase::onSnapshotClosed();
    for (const char* name : kHands) checkIsShowState(findSprite(name));
    for (const char* name : kControls) checkIsShowState(findSprite(name));
}

// ---- Nodes and fingers ----

void P004::setButtonOffered(const char* name, bool offered) {
    // Both are set together, so that a hidden button takes no presses.
    setVisibleWithNode(findSprite(name), offered);
    setEnabledWithSprite(findSprite(name), offered);
}

void P004::setShown(std::initializer_list<const char*> names, bool shown) {
    for (const char* name : names) setVisibleWithNode(findSprite(name), shown);
}

void P004::restartParticle(const char* name) {
    // Emitters are not among the required nodes, so a layout without one merely lacks the effect.
    if (ParticleEmitter* emitter = sceneJson_->getSubParticle(name)) emitter->resetSystem();
}

void P004::stopParticle(const char* name) {
    if (ParticleEmitter* emitter = sceneJson_->getSubParticle(name)) emitter->stopEmitting();
}

// Positions and bounding boxes are given in the space of the parent, so the finger is converted to
// that and not to the node's own space. The node must have a parent.
Vec2 P004::fingerBeside(const Node* node, const DQTouchEvent* event) {
    return node->getParent()->toNodeSpace(event->touch->location);
}

bool P004::isOver(const Node* node, const DQTouchEvent* event, Vec2 reach) {
    // With the finger at (300, 200) and a reach of (-146, 70), the point tested is (154, 270).
    return node->getBoundingBox().contains(fingerBeside(node, event) + reach);
}

void P004::pickUp(DQSprite* tool, const DQTouchEvent* event) const {
    tool->setLocalZOrder(kHeldToolZ);
    // Stops first whatever still moves the tool, such as a jump that invites the player, as two
    // movements would pull it to different places.
    tool->stopAllActions();
    tool->runAction(moveTo(kPickUpSeconds, fingerBeside(tool, event) + touchOffset_));
}

void P004::pickUp(DQSprite* tool, const DQTouchEvent* event, float angle) const {
    // Has to come first: it stops all actions, and would cancel the turn if that had been started
    // already. Move and turn then run side by side.
    pickUp(tool, event);
    tool->runAction(rotateTo(kPickUpSeconds, angle));
}
