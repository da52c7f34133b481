#pragma once

#include "engine/model/Geometry3D.h"
#include "engine/scene/Node.h"

namespace engine {

/// A perspective view of the models in a scene. Every scene has a default camera. Another one, added to the scene as a
/// child, draws the nodes whose camera mask has its flag, over everything else.
class Camera : public Node {
public:
    /// Faces the middle of the window, from where what lies at depth 0 appears just where a flat node would.
    static Camera* create(std::uint16_t flag = kDefaultCamera);

    /// The camera that the scene is being visited for; null without a scene.
    static Camera* drawing();
    /// Visits a scene for this camera.
    void film(Renderer& renderer, Node& scene, const Affine& sceneToTarget);

    std::uint16_t getFlag() const { return flag_; }
    /// y stays up.
    void lookFrom(Vec3 eye, Vec3 target);

    /// The world point under a point of the window: at depth 0 on the nearest plane in view, at 1 on the farthest.
    Vec3 unproject(Vec2 windowPoint, float depth, Size window) const;
    /// From the world to GL's clip space, for a target whose viewport shows that area of the window.
    Mat4 getWorldToClip(const Rect& targetArea) const;

private:
    static inline Camera* drawing_ = nullptr;

    std::uint16_t flag_ = kDefaultCamera;
    Mat4 view_{1};
    Mat4 projection_{1};
};

}  // namespace engine
