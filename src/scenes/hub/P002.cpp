/*
 * Brings the hub up from its layout, places the customer in it and keeps her moving with the shop.
 * Loading goes through the loader object, which hands the scene's factory and preloading functions
 * to PLoader. init reads the player's data, then the layout, then binds shop, host and bar, and
 * only after that adds customer, card and photos, since these use what came before. Once the
 * transition is over, onEnterTransitionDidFinish chooses between the first visit and a usual one.
 * From then on update ties the customer's layer to the scrolling.
 */
#include "scenes/hub/P002.h"

#include <cmath>

#include "app/Common.h"
#include "app/PLoader.h"
#include "framework/DQScrollLayer.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "layout/KVModalDialog.h"
#include "layout/KVPopupMenu.h"
#include "player/PlayerData.h"
#include "player/PlayerMessageLayer.h"
#include "player/ShowIsSureDialogLayer.h"
#include "player/Stored.h"
#include "scenes/common/SceneFlags.h"
#include "scenes/doll/ModelLayer.h"

using namespace engine;

namespace {

constexpr const char* kLayout = "game/json/p002_main.json";

constexpr float kWideBackgroundX = -110;
// How far the shop scrolls on past its last entry.
constexpr float kExtraLength = 559;
constexpr float kWideExtraLength = 30;
constexpr float kDragMargin = 20;

constexpr float kCustomerFromLeft = 250;
constexpr float kCustomerSlide = 150;

/// The customer, as she stands in the shop.
std::vector<std::string> picturesOfCustomer() {
    return ModelLayer::picturesOfStoredLook(ModelStyle::Whole, ModelLayer::kCustomer);
}

// Never named again: constructing it at program start is what does the work.
const PLoader loader(GameNumber::Hub, &P002::createSceneNode, &P002::asyncLoadSceneResource, picturesOfCustomer);

// A new kind of dialog has to be added here, or setTouchesEnabled(false) would lock it together
// with the rest of the scene.
bool isDialog(Node* node) { return dynamic_cast<KVModalDialog*>(node) || dynamic_cast<ShowIsSureDialogLayer*>(node); }

}  // namespace

Node* P002::createSceneNode(void* sceneData) { return createScreen<P002>(sceneData); }

void P002::asyncLoadSceneResource() { preloadLayouts({kLayout, kPlayerMessageLayout, ModelLayer::kLayout}); }

P002::P002() = default;
P002::~P002() = default;

bool P002::init() {
    if (!PBase::init()) return false;

    PlayerData::getInstance()->setIsMatchGameState(false);
    g_isFromDressSceneToDIY = false;
    initWithVariables();
    initSceneJson(kLayout);
    // The layout is tested first because initWithSceneThing uses it without a check.
    if (!sceneJson_ || !initWithSceneThing()) return false;

    initWithCustomerModel();
    initWithTaskMenu();
    initPhotoLayer(false, nullptr);
    return true;
}

void P002::initWithVariables() {
    const PlayerData* player = PlayerData::getInstance();
    taskStars_ = player->getPlayerTaskStarVectorInt();
    // starsOf indexes this list without a check, so a shorter stored list is filled up with zeros
    // to one entry for each game.
    taskStars_.resize(kMiniGameCount);
    newStarMiniGame_ = player->getNewGetStarMiniGame();
}

bool P002::initWithSceneThing() {
    bgScrollLayer_ = sceneJson_->getSubScrollLayer("bgScrollLayer");
    customerLayer_ = sceneJson_->getSubLayer("customerModelLayer");
    host_ = sceneJson_->getSubSkeleton("modelSpine");
    if (!bgScrollLayer_ || !customerLayer_ || !host_) return false;

    // initWithCustomerModel returns the layer to this place, since update keeps moving it.
    customerLayer_->saveCurrentProperties();
    initBackground();
    initEntries();
    playerMessageLayer_->setChangeMallModelInfoDialogClosedCallBack([this] { changeMallModelStateCallBack(); });
    playerMessageLayer_->setPlayerMessageThingDialogShowCallBack([this] { playerMessageDialogShowCallBack(); });
    initHost();
    initScreenTouchLayer();
    showMiniGameSignAni();
    initShowWindowDressStyle();
    initLittleThingEvent();
    return true;
}

void P002::initBackground() {
    const bool wide = Common::isWideScreenDevice();
    if (Node* garden = sceneJson_->getSubNode("bgLayer"))
        garden->setPosition(wide ? kWideBackgroundX : visibleOrigin_.x, 0);

    const float extra = wide ? kWideExtraLength : 2 * visibleOrigin_.x + kExtraLength;
    // With the last page at -2000, a window 960 wide and an origin of 0, a normal screen gets 2000
    // + 960 + 559 = 3519.
    bgScrollLayer_->setScrollContentLength(std::abs(bgScrollLayer_->getLastPagePosition().x) + winSize_.width + extra);
    bgScrollLayer_->setLimitScroll(true, kDragMargin, kDragMargin);
    // A wide window shows more of the shop than the layout's own box.
    bgScrollLayer_->setCustomizeTouchRect({{}, winSize_}, false);
    bgScrollLayer_->setOnTouchAble([](Node* shop, DQTouchEvent*) {
        // A finger on the shop ends the automatic scroll at once, so the two do not pull against
        // each other.
        shop->stopActionByTag(kAutoScrollTag);
        return true;
    });
}

void P002::initWithCustomerModel() {
    // Must come before her x is worked out below. With the shop half scrolled the layer stands at
    // -75, and she would be placed 75 too far to the right in it.
    customerLayer_->restoreSavedPosition();
    scheduleUpdate();

    Node* placeholder = sceneJson_->getSubNode("customerModel");
    // Without a placeholder there is no customer, and the hub goes on without her.
    customerModel_ = placeholder ? ModelLayer::create(ModelStyle::Whole, true, ModelLayer::kCustomer) : nullptr;
    if (!customerModel_) return;
    customerModel_->standInFor(placeholder);

    DQSprite* body = customerModel_->getBodySprite();
    // The distance is measured from the left edge of what is visible, then converted to the space
    // of her parent, in which positions are set.
    body->setPositionX(body->getParent()->toNodeSpace({visibleRect_.minX() + kCustomerFromLeft, 0}).x);
    // Lets a drag that starts on her reach the shop behind as well.
    body->setTouchSwallowsTouches(false);
    setOnQuietClick(body, [this](Node* sender, DQTouchEvent* event) { customerModelOnClick(sender, event); });
}

void P002::onEnterTransitionDidFinish() {
    MiniGameBase::onEnterTransitionDidFinish();
    if (!stored::read(stored::kIsFirstHubVisit)) return enterWithoutInstall();

    // Touches are off and the menu is hidden before the first visit's opening takes over.
    sceneJson_->setEnabled(false, true);
    setVisibleWithNode(popupMenu_, false);
    enterWithInstall();
}

void P002::onExit() {
    // The bar outlives the hub, and would call back at the next level-up.
    playerMessageLayer_->removeLevelUpClosedCallBack();
    MiniGameBase::onExit();
    g_isMiniGameFaild = false;
}

// The share runs from 0 to 1, so the layer goes from 0 over -75 in the middle to -150 at the far
// end, more slowly than the shop itself.
void P002::update(float /*dt*/) { customerLayer_->setPosition(-kCustomerSlide * getScrolledShare(), 0); }

void P002::onSnapshotBefore() {
    MiniGameBase::onSnapshotBefore();
    hideForSnapshot(taskCard_);
}

void P002::setTouchesEnabled(bool enabled) {
    setEnabled(enabled);
    for (Node* child : getChildren()) {
        DQBase* part = convertToDQBase(child);
        // Children that are no DQBase convert to null and are passed over.
        if (part && !isDialog(child)) part->setEnabled(enabled, true);
    }
    // The layer around the big card must not go on covering the shop.
    if (enabled && isTaskCardSmall()) setTaskCardContentEnabled(false);
}

DQBase* P002::setOnQuietClick(DQBase* node, const TouchCallback& onClick) {
    // A missing node is passed through as null, so a caller may bind an optional part without
    // testing it first.
    if (node) node->noClickMoveEffect()->setOnClick(onClick);
    return node;
}
