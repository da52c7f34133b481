/*
 * Builds the view and projection matrices that place models in the same window as flat nodes, and
 * visits a scene on behalf of one camera at a time. The camera being filmed is shared state, set
 * only while its visit lasts.
 */
#include "engine/model/Camera.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_projection.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <utility>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr float kFieldOfView = toRadians(60);
constexpr float kNearest = 10;
constexpr float kFarthest = 10000;

/// Maps a rectangle onto -1 to 1, and leaves depth alone.
Mat4 toClipSpace(const Rect& area) {
    // With 1 and -1 as the depth range, the z factor is -2 / (-1 - 1) = 1 and the offset 0.
    return glm::ortho(area.minX(), area.maxX(), area.minY(), area.maxY(), 1.0f, -1.0f);
}

}  // namespace

Camera* Camera::create(std::uint16_t flag) {
    const Size window = Director::instance().getWindowSize();
    const Vec2 middle = window.middle();
    auto* camera = make<Camera>();
    camera->flag_ = flag;
    camera->projection_ = glm::perspective(kFieldOfView, window.width / window.height, kNearest, kFarthest);
    // Half the window's height over tan 30° is the distance at which the view is just as high as
    // the window: about 520 for a height of 600.
    camera->lookFrom({middle.x, middle.y, middle.y / std::tan(kFieldOfView / 2)}, {middle.x, middle.y, 0});
    return camera;
}

Camera* Camera::drawing() {
    if (drawing_) return drawing_;
    Scene* scene = Director::instance().getRunningScene();
    return scene ? scene->getDefaultCamera() : nullptr;
}

// Calls must not nest: the inner one would clear the drawing camera for the rest of the outer
// visit.
void Camera::film(Renderer& renderer, Node& scene, const Affine& sceneToTarget) {
    drawing_ = this;
    setDrawingCamera(flag_);
    scene.Node::visit(renderer, sceneToTarget);
    setDrawingCamera(kDefaultCamera);
    drawing_ = nullptr;
}

// The line of sight must not be vertical, or no sideways axis can be derived from it.
void Camera::lookFrom(Vec3 eye, Vec3 target) { view_ = glm::lookAt(eye, target, {0, 1, 0}); }

Vec3 Camera::unproject(Vec2 windowPoint, float depth, Size window) const {
    return glm::unProject({windowPoint.x, windowPoint.y, depth}, view_, projection_,
                          glm::vec4{0, 0, window.width, window.height});
}

Mat4 Camera::getWorldToClip(const Rect& targetArea) const {
    // Read from right to left: world to clip space, back to window points, then to the target's
    // own clip space. For a target that shows the whole window the last two steps cancel out.
    const Mat4 clipToWindow = glm::inverse(toClipSpace({{}, Director::instance().getWindowSize()}));
    return toClipSpace(targetArea) * clipToWindow * projection_ * view_;
}

}  // namespace engine
