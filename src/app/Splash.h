#pragma once

#include <cstdint>

#include "engine/scene/Scene.h"

/// The first three seconds, behind which the player's progress is set up and the welcome screen is built. The engine
/// scene that it makes for that screen stays the running scene for the rest of the run.
class Splash : public engine::Layer {
public:
    static engine::Scene* createScene();

    bool init() override;
    void onEnterTransitionDidFinish() override;

private:
    void onCreateNextScene(float dt);
    void onGotoNextScene(float dt);

    std::int64_t startTime_ = 0;
    engine::Ref<engine::Scene> nextScene_;
};
