#pragma once

#include "engine/scene/Scene.h"

/// An intro movie on black, played by the platform, after which the welcome screen comes. Nothing opens it.
class CGMovie : public engine::Layer {
public:
    static engine::Scene* createScene();

    bool init() override;
    void onEnterTransitionDidFinish() override;

    /// The movie can be skipped, except on the first run.
    void playCGMovie();
    void gotoNextScene();
};
