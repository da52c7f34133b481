/*
 * Draws the scene as a layer first, then lets its child cameras film it, in child order.
 */
#include "engine/scene/Scene.h"

#include "engine/model/Camera.h"

namespace engine {

Scene* Scene::create() { return makeAndInit<Scene>(); }

Camera* Scene::getDefaultCamera() {
    if (!defaultCamera_) defaultCamera_ = Camera::create();
    return defaultCamera_;
}

void Scene::visit(Renderer& renderer, const Affine& parentToTarget) {
    Layer::visit(renderer, parentToTarget);
    for (Node* child : getChildren()) {
        auto* camera = dynamic_cast<Camera*>(child);
        // Only direct children are looked at, and a camera that carries the default flag is passed
        // over.
        if (camera && camera->isVisible() && camera->getFlag() != kDefaultCamera)
            camera->film(renderer, *this, parentToTarget);
    }
}

}  // namespace engine
