/*
 * Changes screens behind a curtain, in three phases that gotoPhase starts and doLoading carries
 * out. Sliding in ends by asking for the load phase, which empties the scene, frees caches, waits
 * for layouts and then pictures, and builds the new screen. Showing that screen starts the slide
 * out, whose end removes the curtain. The curtain stays the same node throughout and is found
 * again by its tag. The static s_isLoading refuses a second change until onExit clears it.
 */
#include "app/Loading.h"

#include <utility>

#include "app/Common.h"
#include "app/PLoader.h"
#include "bridge/DQUtils.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/model/Camera.h"
#include "engine/render/PicturesAhead.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "layout/DQLayerJson.h"
#include "layout/DQLayerJsonPreload.h"
#include "layout/DQSkeletonDataCache.h"
#include "layout/KVToolbar.h"

using namespace engine;

namespace {

constexpr const char* kOverlayLayout = "game/json/loading.json";
constexpr int kOverlayKind = 3;
constexpr int kCurtainTag = 36214;
constexpr int kCurtainZ = 99999;
constexpr float kFallingStretch = 1.3f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kReleaseDelay = 0.1f;
constexpr std::int64_t kShortestLoadMs = 500;

constexpr int kWatchdogTag = 1287;
constexpr float kWatchdogSeconds = 1;
constexpr int kWatchdogPatience = 9;

constexpr const char* kPicturesTimer = "pictures";

Scene* runningScene() { return Director::instance().getRunningScene(); }

EventDispatcher& events() { return Director::instance().events(); }

}  // namespace

void Loading::gotoScene(GameNumber number, void* sceneData, bool /*showAds*/) {
    // Tested before anything is stopped, so an unregistered number leaves the current screen and
    // its sounds as they are.
    if (!PLoader::getLoader(number)) return log("Loading: there is no scene %d", static_cast<int>(number));

    DQUtils::stopBackgroundMusic();
    Common::sound.stopAllExcept("Common:001", "Common:002", "Common:011", "Main:011");
    s_loadingType = kOverlayKind;
    gotoPhase(number, sceneData, Phase::SlideIn);
}

Loading* Loading::gotoPhase(GameNumber number, void* sceneData, Phase phase) {
    Scene* scene = runningScene();
    if (!scene || (phase == Phase::SlideIn && s_isLoading)) return nullptr;

    // Only sliding in makes a curtain; the later phases need the one that is already in the scene.
    auto* curtain = phase == Phase::SlideIn ? makeAndInit<Loading>(number, sceneData, phase)
                                            : dynamic_cast<Loading*>(scene->getChildByTag(kCurtainTag));
    if (!curtain) return nullptr;
    // Set only once there is a curtain, because its onExit is what clears the flag again. Set
    // earlier, a failed init would block later changes.
    s_isLoading = true;
    KVToolbar::setBackKeyEnabled(false);

    if (phase == Phase::SlideIn) {
        scene->addChild(curtain, kCurtainZ, kCurtainTag);
        // No doLoading here: the curtain starts it from onEnterTransitionDidFinish, once it is on
        // stage.
        return curtain;
    }
    // All leave the scene before any is destroyed: they point at each other.
    const std::vector<Ref<Node>> children = scene->getChildren();
    // The curtain must stay to run the remaining phases, and cameras are kept for the next screen.
    // The references in the copied list end when this method returns, so the old nodes can go
    // before releaseResources runs after its delay.
    for (Node* child : children)
        if (phase == Phase::Load && child != curtain && !dynamic_cast<Camera*>(child)) scene->removeChild(child);
    curtain->phase_ = phase;
    curtain->doLoading();
    return curtain;
}

Node* Loading::createNextSceneNode(GameNumber number, void* sceneData) {
    const PLoader* loader = PLoader::getLoader(number);
    return loader ? loader->getCreateSceneSelector()(sceneData) : nullptr;
}

bool Loading::init(GameNumber number, void* sceneData, Phase phase) {
    if (!DQLayer::init()) return false;
    number_ = number;
    sceneData_ = sceneData;
    phase_ = phase;

    const Size window = Director::instance().getWindowSize();
    setClickAble(true);
    noClickMoveEffect();
    setTouchSwallowsTouches(true);
    setCustomizeTouchRect({{}, window}, false);

    overlay_ = DQLayerJson::create(kOverlayLayout);
    if (!overlay_) {
        log("Loading: \"%s\" cannot be read", kOverlayLayout);
        // An empty node stands in, so the slides and their callbacks still run and the change goes
        // through without a picture.
        overlay_ = Node::create();
    }
    overlay_->setIgnoresAnchor(false);
    // With the anchor at the bottom middle, the stretch grows upwards. In a window 640 high the
    // overlay starts at y 640, just out of sight, and slides to 0.
    overlay_->setAnchorPoint({0.5f, 0});
    overlay_->setPosition(window.width / 2, phase == Phase::SlideIn ? window.height : 0);
    overlay_->setScaleY(kFallingStretch);
    addChild(overlay_);
    return true;
}

void Loading::onEnterTransitionDidFinish() {
    DQLayer::onEnterTransitionDidFinish();
    // The request is used up here, so the notice appears on one curtain only.
    if (std::exchange(s_isShowChinaAudit, false)) Common::showChinaAuditLabel(this, {});
    doLoading();
}

Loading::Loading() = default;

// Defined here, where PicturesAhead is a complete type, as destroying the unique_ptr member
// requires; the header only declares that class.
Loading::~Loading() = default;

void Loading::onExit() {
    DQLayer::onExit();
    // Both callbacks capture this curtain, so they must not outlive its stay in the scene.
    events().removeListener(startListener_);
    events().removeListener(completionListener_);
    // However the curtain goes, the change is over.
    s_isLoading = false;
    KVToolbar::setBackKeyEnabled(true);
}

void Loading::doLoading() {
    const float x = overlay_->getPositionX();
    switch (phase_) {
        case Phase::SlideIn:
            overlay_->runAction(
                sequence(spawn(backOut(moveTo(kSlideSeconds, {x, 0})), easeIn(scaleTo(kSlideSeconds, 1), 1)),
                         call([this] { gotoPhase(number_, sceneData_, Phase::Load); })));
            break;
        case Phase::Load:
            loadStart_ = DQUtils::millisecond();
            runAction(after(kReleaseDelay, [this] {
                // Releasing comes first, or it would throw out what the next two steps load. If
                // there is nothing to wait for, loadNextSceneResources builds the screen before it
                // returns, ahead of the sounds.
                releaseResources();
                loadNextSceneResources();
                loadNextSceneSound();
            }));
            break;
        case Phase::SlideOut:
            overlay_->runAction(
                sequence(sineOut(moveTo(kSlideSeconds, {x, Director::instance().getWindowSize().height})),
                         call([this] { onLoadScene3StepCompleted(); })));
            break;
    }
}

void Loading::releaseResources() {
    DQSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
    DQUtils::releaseLastScreenShot();
    Director::instance().purgeCachedData(Director::Purge::Everything);
    Common::sound.clearAllExcept(nullptr);
}

void Loading::loadNextSceneResources() {
    const PLoader* loader = PLoader::getLoader(number_);
    const PLoader::AsyncLoadScene preload = loader ? loader->getAsyncLoadSceneSelector() : nullptr;
    if (!preload) return loadNextScenePictures();

    // The listeners must be in place before preload() queues its layouts, or start events sent
    // meanwhile would be missed and the count would be wrong.
    countPreloads();
    preload();
    // With nothing queued, no completion would come to move the change on.
    if (DQLayerJsonPreload::getInstance()->getTaskCount() < 1) return loadNextScenePictures();
    startWatchdog();
}

void Loading::countPreloads() {
    pendingPreloads_ = 0;
    startListener_ =
        events().addCustomListener(DQLayerJsonPreload::kStartEvent, [this](const void*) { ++pendingPreloads_; });
    completionListener_ = events().addCustomListener(DQLayerJsonPreload::kCompleteEvent, [this](const void*) {
        watchdogTicks_ = 0;
        // Two layouts take the count from 0 to 2 and back, and the second completion goes on to
        // the pictures. A completion after the watchdog has given up does no harm, because
        // sceneIsBuilt_ stops a second build.
        if (--pendingPreloads_ == 0) loadNextScenePictures();
    });
}

void Loading::startWatchdog() {
    watchdogTicks_ = 0;
    runActionRepeatForever(kWatchdogSeconds, [this] {
        // Ticks 1 to 9 pass and the tenth gives up, about ten seconds after the last completed
        // layout. The screen is then built with whatever has arrived.
        if (++watchdogTicks_ <= kWatchdogPatience) return;
        logTagged("DQUtils", "%s: %s", __func__, "loading error, wait async callback timeout.");
        createAndShowNextScene();
    })->setTag(kWatchdogTag);
}

// Its layouts are in by now, which is what the scene needs to name its other pictures cheaply.
void Loading::loadNextScenePictures() {
    const PLoader* loader = PLoader::getLoader(number_);
    const PLoader::PicturesOfScene pictures = loader ? loader->getPicturesOfScene() : nullptr;
    if (sceneIsBuilt_ || !pictures) return createAndShowNextScene();

    picturesAhead_ = std::make_unique<PicturesAhead>();
    picturesAhead_->add(pictures());
    if (!picturesAhead_->isWaiting()) return createAndShowNextScene();
    // A watchdog left from the layouts goes on, its count just reset by the last completion.
    // Arriving pictures do not reset it, so they share one time limit.
    if (!getActionByTag(kWatchdogTag)) startWatchdog();
    schedule(kPicturesTimer, 0, [this](float) { buildOncePicturesArrive(); });
}

void Loading::buildOncePicturesArrive() {
    if (picturesAhead_ && picturesAhead_->isWaiting()) return;
    unschedule(kPicturesTimer);
    createAndShowNextScene();
}

void Loading::loadNextSceneSound() { Common::loadCommonEffect(); }

void Loading::createAndShowNextScene() {
    // Completions, the pictures timer and the watchdog can all lead here; only the first call
    // builds.
    if (std::exchange(sceneIsBuilt_, true)) return;
    stopActionByTag(kWatchdogTag);
    unschedule(kPicturesTimer);
    // Held while the screen is built, so that no purge takes the pictures decoded ahead before the
    // screen has picked them up.
    Director::instance().holdPurges();
    const Built built = createSceneNodeOrFallback(number_, sceneData_);
    // A fallback was built without the caller's data, so the pointer is dropped as well.
    if (built.number != number_) sceneData_ = nullptr;
    number_ = built.number;
    // The new screen has no parent yet; this reference keeps it alive through the wait below.
    pendingScene_ = built.screen;
    // What the scene shows, it holds now; the rest may go with the next purge.
    picturesAhead_.reset();
    Director::instance().releasePurges();

    // Capped, because the wall clock can be set back.
    const std::int64_t waitMs = std::min(loadStart_ + kShortestLoadMs - DQUtils::millisecond(), kShortestLoadMs);
    if (waitMs <= 0) return showNextScene(pendingScene_);
    runAction(after(static_cast<float>(waitMs) / 1000, [this] { showNextScene(pendingScene_); }));
}

Loading::Built Loading::createSceneNodeOrFallback(GameNumber number, void* sceneData) {
    Built built{createNextSceneNode(number, sceneData), number};
    for (const GameNumber fallback : {GameNumber::Hub, GameNumber::Welcome}) {
        // If Hair fails, Hub is tried and then Welcome; if Hub itself was asked for, only Welcome
        // is left. Once a screen exists, the remaining fallbacks are skipped.
        if (built.screen || fallback == number) continue;
        log("Loading: %s cannot be shown; going on to %s", Common::getGameName(built.number).c_str(),
            Common::getGameName(fallback).c_str());
        built = {createNextSceneNode(fallback, nullptr), fallback};
    }
    if (!built.screen) log("Loading: no screen can be built");
    return built;
}

void Loading::showNextScene(Node* screen) {
    // Added at 0, far below kCurtainZ, so it stays covered until the curtain rises. With no screen
    // the curtain still leaves, which ends the change and frees the back key.
    if (screen) runningScene()->addChild(screen, 0);
    gotoPhase(number_, sceneData_, Phase::SlideOut);
    pendingScene_ = nullptr;
}

// Leaving the scene triggers onExit, which ends the change.
void Loading::onLoadScene3StepCompleted() { removeFromParent(); }
