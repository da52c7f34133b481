#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class Camera;

/// The root of what the director shows.
class Scene : public Layer {
public:
    static Scene* create();

    /// What models are seen through, unless they are meant for a camera among the children. Made on first use.
    Camera* getDefaultCamera();
    void visit(Renderer& renderer, const Affine& parentToTarget) override;

private:
    Ref<Camera> defaultCamera_;
};

}  // namespace engine
