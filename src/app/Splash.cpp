#include "app/Splash.h"

#include <algorithm>

#include "app/Loading.h"
#include "app/Upcalls.h"
#include "bridge/DQUtils.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr std::int64_t kShortestSplashMs = 3000;

}  // namespace

Scene* Splash::createScene() {
    Scene* scene = Scene::create();
    scene->addChild(makeAndInit<Splash>());
    return scene;
}

bool Splash::init() {
    if (!Layer::init()) return false;
    initPlayerProgress();
    // While nothing moves, rather than in the first frame that shows a shrunk picture of each kind.
    Texture::prepareMipmapping();
    startTime_ = DQUtils::millisecond();
    return true;
}

void Splash::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    scheduleOnce("createNextScene", 0, [this](float dt) { onCreateNextScene(dt); });
}

void Splash::onCreateNextScene(float /*dt*/) {
    nextScene_ = Scene::create();
    if (Node* screen = Loading::createSceneNodeOrFallback(GameNumber::Welcome, nullptr).screen)
        nextScene_->addChild(screen);

    // Capped, because the wall clock can be set back.
    const std::int64_t waitMs = std::min(startTime_ + kShortestSplashMs - DQUtils::millisecond(), kShortestSplashMs);
    if (waitMs <= 0) return onGotoNextScene(0);
    scheduleOnce("gotoNextScene", static_cast<float>(waitMs) / 1000, [this](float dt) { onGotoNextScene(dt); });
}

void Splash::onGotoNextScene(float /*dt*/) {
    Director::instance().runScene(nextScene_);
    DQUtils::callaction_void(ActionCode::kSplashFinished);
    nextScene_ = nullptr;
}
