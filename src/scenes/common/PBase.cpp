/*
 * Gives the screens their common start and end. Setting up measures the window, builds the two
 * interface layers and takes over the shared gold and level bar; the concrete screen then loads
 * its layout. Music and game wait until the transition has finished, and leaving the screen takes
 * its callbacks off the bar. The rest are helpers for nodes and for turning a laid-out layer of
 * sprites into a scrolling list.
 */
#include "scenes/common/PBase.h"

#include "app/Common.h"
#include "bridge/DQUtils.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "framework/DQHScrollLayer.h"
#include "framework/DQSprite.h"
#include "framework/DQVScrollLayer.h"
#include "layout/DQLayerJson.h"
#include "layout/DQLayerJsonPreload.h"
#include "layout/DQSkeletonDataCache.h"
#include "layout/KVToolbar.h"
#include "player/PlayerMessageLayer.h"

using namespace engine;

namespace {

constexpr Vec2 kTouchOffset{-40, 40};
constexpr float kPurgeDelay = 0.1f;
constexpr std::uint8_t kPressedItemOpacity = 180;

// The spa's selection and treatment screens share a track, and screens not named here get the
// default one.
const char* musicOf(GameNumber screen) {
    switch (screen) {
        case GameNumber::SpaSelection:
        case GameNumber::SpaTreatment: return "BGM:002";
        case GameNumber::Nail: return "BGM:003";
        case GameNumber::Dressup: return "BGM:004";
        case GameNumber::Makeup: return "BGM:005";
        case GameNumber::Hair: return "BGM:006";
        case GameNumber::Designer: return "BGM:007";
        case GameNumber::Competition: return "BGM:008";
        default: return "BGM:001";
    }
}

DQLayer* addInterfaceLayer(Node* screen) {
    DQLayer* layer = DQLayer::create();
    layer->saveCurrentPosition();
    screen->addChild(layer, PBase::kOverlayZ);
    return layer;
}

// Builds the list from the layer's direct children. It needs a parent to put the list into, and
// answers null for a null or detached layer. The layer is hidden and not removed, so pointers to
// it and its sprites stay good, but what the player sees and touches are the copies.
template <class List>
List* replaceWithList(DQLayer* layer, float spacing) {
    if (!layer || !layer->getParent()) return nullptr;

    DQScrollItem::List items;
    for (Node* child : layer->getChildren()) {
        // Children of other types are passed over and do not appear in the list.
        if (auto* sprite = dynamic_cast<DQSprite*>(child)) {
            const Size size = sprite->getContentSize();
            items.emplace_back(DQScrollItem::create(sprite->clone(false, false), size.width, size.height));
        }
    }
    List* list = List::create();
    list->initWithItems(items, layer->getBoundingBox(), nullptr, /*lazyPages=*/false, kPressedItemOpacity, kGray,
                        /*clickAble=*/true, /*itemTouchRects=*/false, /*clip=*/true, spacing, /*leadingOffset=*/0);
    // Takes the layer's position and joins the same parent, so that it lands where the layer was.
    list->setPosition(layer->getPosition());
    layer->getParent()->addChild(list, PBase::kScrollListZ);
    layer->setVisible(false);
    return list;
}

}  // namespace

PBase* PBase::current() {
    // Looks only at the direct children of the running scene and answers the first that is a
    // screen.
    if (const Scene* scene = Director::instance().getRunningScene()) {
        for (Node* child : scene->getChildren())
            if (auto* screen = dynamic_cast<PBase*>(child)) return screen;
    }
    return nullptr;
}

void PBase::preloadLayouts(std::initializer_list<const char*> files) {
    for (const char* file : files) DQLayerJsonPreload::getInstance()->asyncPreload(file);
}

std::string PBase::getGameName() const { return Common::getGameName(getGameNumber()); }

// The order matters: the corner menu is placed by visibleRect_ and added to topUILayer_, so both
// must be ready before initPopupMenu. getGameNumber is virtual and pure here, which is why this
// work is done in init and not in a constructor.
bool PBase::init() {
    if (!DQLayer::init()) return false;

    DQUtils::randomize();
    winSize_ = Director::instance().getWindowSize();
    visibleRect_ = Common::getVisibleRect();
    visibleSize_ = visibleRect_.size;
    visibleOrigin_ = visibleRect_.origin;
    touchOffset_ = kTouchOffset;
    topUILayer_ = addInterfaceLayer(this);
    bottomUILayer_ = addInterfaceLayer(this);

    if (getGameNumber() == GameNumber::Welcome)
        addChild(KVToolbar::createBackKey([] { DQUtils::callaction_void(ActionCode::kLeave); }));
    if (getGameNumber() == GameNumber::Hub) initPopupMenu();
    initPlayerMessageLayer();
    return true;
}

void PBase::initPlayerMessageLayer() {
    const GameNumber screen = getGameNumber();
    // One instance serves the screens in turn. Enabled state, position, picture and visibility are
    // therefore set anew each time, or the bar would keep those of the screen before.
    playerMessageLayer_ = PlayerMessageLayer::getInstance();
    playerMessageLayer_->moveOnto(this);
    playerMessageLayer_->setEnabled(true, true);
    playerMessageLayer_->setExpAndGoldPos(screen);
    playerMessageLayer_->setVisibleWithModelInfoPic(screen == GameNumber::Hub);
    playerMessageLayer_->setVisible(screen != GameNumber::Welcome);
}

void PBase::initSceneJson(const char* file) {
    // A second call changes nothing once a layout is loaded; after a failed load it tries again.
    if (sceneJson_) return;

    // Kept before loading, so that logUnbuilt can name the file even when it could not be read.
    layoutFile_ = file;
    sceneJson_ = DQLayerJson::create(file);
    if (!sceneJson_) return log("%s: \"%s\" cannot be read", getGameName().c_str(), file);
    sceneJson_->setIgnoresAnchor(false);
    sceneJson_->setAnchorPoint(kAnchorMiddle);
    // With the anchor in the middle and no longer ignored, this centres the layout whatever its
    // size.
    sceneJson_->setPosition(winSize_.middle());
    addChild(sceneJson_, kLayoutZ);
}

void PBase::logUnbuilt() const {
    // An empty name means that init failed before it came to initSceneJson.
    if (layoutFile_.empty()) return log("%s: the screen cannot be built", getGameName().c_str());
    log("%s: the screen cannot be built from \"%s\"", getGameName().c_str(), layoutFile_.c_str());
}

void PBase::onEnterTransitionDidFinish() {
    DQLayer::onEnterTransitionDidFinish();
    playGameBgMusic();
    startGame();
    // Runs 0.1 s after startGame has returned, so that what the game takes into use there is held
    // before the caches are cleared.
    runAction(after(kPurgeDelay, [] {
        DQSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
        Director::instance().purgeCachedData();
    }));
}

void PBase::onExit() {
    // The bar outlives the screen, and callbacks left on it could reach a screen that is gone.
    playerMessageLayer_->removePlayerMessageAllCallBack();
    DQLayer::onExit();
}

void PBase::playGameBgMusic() { Common::sound.playBackgroundMusic(musicOf(getGameNumber())); }

void PBase::setVisibleWithNode(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void PBase::removeNode(Node* node) {
    if (node) node->removeFromParent();
}

void PBase::setAutoPlayOrStopParticle(ParticleEmitter* particle) {
    if (!particle) return;
    // Calling this again on the same emitter switches it back, so it works as a toggle.
    if (particle->isActive())
        particle->stopEmitting();
    else
        particle->resetSystem();
}

void PBase::savedSpritePropertiesAndVisible(DQSprite* sprite, bool visible) {
    if (!sprite) return;
    sprite->saveCurrentProperties();
    sprite->setVisible(visible);
}

DQVScrollLayer* PBase::replaceLayerToVScrollLayer(DQLayer* layer, float spacing) {
    auto* list = replaceWithList<DQVScrollLayer>(layer, spacing);
    if (!list) return nullptr;
    for (const DQScrollItem* item : list->getItems()) {
        // An item whose sprite has no children is left as it is; otherwise only the first child
        // moves.
        const auto& children = item->getContentNode()->getChildren();
        if (!children.empty()) children.front()->setLocalZOrder(-1);
    }
    return list;
}

DQHScrollLayer* PBase::replaceLayerToHScrollLayer(DQLayer* layer, float spacing) {
    return replaceWithList<DQHScrollLayer>(layer, spacing);
}
