#pragma once

#include "engine/scene/Scene.h"

namespace engine {

/// Shown in place of a scene, it fades the running one to black and the new one in, then hands over to the new one.
/// Both scenes run meanwhile, but no touch reaches them.
class FadeTransition : public Scene {
public:
    static FadeTransition* create(float duration, Scene* incoming);
    FadeTransition(float duration, Scene* incoming);

    /// The director passes the scene that was running, which the transition then ends.
    void takeOver(Scene* outgoing);
    Scene* getIncoming() const { return incoming_; }

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const Affine& parentToTarget) override;

private:
    float duration_;
    Ref<Scene> incoming_;
    Ref<Scene> outgoing_;
    Scene* shown_ = nullptr;
};

}  // namespace engine
