#pragma once

#include <cstdint>
#include <memory>

#include "app/GameNumber.h"
#include "framework/DQLayer.h"

namespace engine {
class Listener;
class PicturesAhead;
}  // namespace engine
class DQLayerJson;

/// The curtain behind which one screen becomes the next. It slides down, removes every other child of the running
/// scene, frees what they held, preloads the new screen's layouts and then the pictures that it names beyond them,
/// builds it, and slides up again. Meanwhile it takes every touch, and the back key is off.
class Loading : public DQLayer {
public:
    enum class Phase { SlideIn = 0, Load = 1, SlideOut = 2 };

    /// The way to every screen. During a change it only stops the sounds. The flag has no effect.
    static void gotoScene(GameNumber number, void* sceneData = nullptr, bool showAds = false);
    static bool isLoading() { return s_isLoading; }

    /// Starts a phase and answers the curtain; null when a change is asked for during another.
    static Loading* gotoPhase(GameNumber number, void* sceneData, Phase phase);
    /// Builds a screen through the registry; null when its number is not registered.
    static engine::Node* createNextSceneNode(GameNumber number, void* sceneData);

    /// Has the next curtain show the audit notice.
    static void setVisibleWithChinaAudit(bool visible) { s_isShowChinaAudit = visible; }

    GameNumber getDestination() const { return number_; }

    Loading();
    ~Loading() override;

    using DQLayer::init;
    bool init(GameNumber number, void* sceneData, Phase phase);
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    struct Built {
        engine::Node* screen = nullptr;  ///< Null when none could be built.
        GameNumber number = GameNumber::None;
    };
    /// The screen asked for or, when that cannot be built, the hub, and last the welcome screen: one that cannot be
    /// built must not leave the player with no screen at all. The others are given no scene data.
    static Built createSceneNodeOrFallback(GameNumber number, void* sceneData);

private:
    void doLoading();
    void releaseResources();
    void loadNextSceneResources();
    void countPreloads();
    void startWatchdog();
    void loadNextScenePictures();
    void buildOncePicturesArrive();
    void loadNextSceneSound();
    void createAndShowNextScene();
    void showNextScene(engine::Node* screen);
    void onLoadScene3StepCompleted();

    static inline int s_loadingType = 2;
    static inline bool s_isLoading = false;
    static inline bool s_isShowChinaAudit = false;

    GameNumber number_ = GameNumber::None;
    void* sceneData_ = nullptr;
    Phase phase_ = Phase::SlideIn;
    std::int64_t loadStart_ = 0;
    int pendingPreloads_ = 0;
    int watchdogTicks_ = 0;
    engine::Ref<engine::Listener> startListener_;
    engine::Ref<engine::Listener> completionListener_;
    engine::Node* overlay_ = nullptr;
    std::unique_ptr<engine::PicturesAhead> picturesAhead_;
    engine::Ref<engine::Node> pendingScene_;
    bool sceneIsBuilt_ = false;
};
