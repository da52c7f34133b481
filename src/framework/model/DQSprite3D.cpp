/*
 * Loads a 3D model, plays its animations and tests touches against its box. The hit test and the
 * debug lines both start from getTouchAABB, which is in the model's space: the hit test carries
 * the box to world space, while the lines are a child node and so follow the model's transform.
 * The file names are kept after a load because clone and the animation lookup start from them.
 */
#include "framework/model/DQSprite3D.h"

#include <glm/geometric.hpp>

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/model/DrawNode3D.h"

using namespace engine;

namespace {

constexpr Color4F kDebugGreen{0, 1, 0, 1};

}  // namespace

DQSprite3D* DQSprite3D::create(const std::string& modelFile, Camera* camera) {
    auto* sprite = make<DQSprite3D>();
    if (!sprite->initWithFile(modelFile, camera)) return nullptr;
    sprite->setContentSize(sprite->getBoundingBox().size);
    return sprite;
}

DQSprite3D* DQSprite3D::create(const std::string& modelFile, const std::string& textureFile, Camera* camera) {
    DQSprite3D* sprite = create(modelFile, camera);
    if (!sprite) return nullptr;
    sprite->setTexture(textureFile);
    sprite->textureFile_ = textureFile;
    return sprite;
}

bool DQSprite3D::initWithFile(const std::string& modelFile, Camera* camera) {
    setCamera3d(camera);
    if (!initWithModel(modelFile)) return false;
    modelFile_ = modelFile;
    return true;
}

Action* DQSprite3D::playAnimation(const std::string& modelFile, const std::string& name, float fromTime, float duration,
                                  int repeats, bool stopOthers) {
    // Looked up before anything stops, so that an unknown animation leaves the running actions as
    // they are.
    Action* once = animateModel(modelFile.empty() ? modelFile_ : modelFile, name, fromTime, duration);
    if (!once) return nullptr;
    // Has to come before runAction, or the new action would be stopped with the others.
    if (stopOthers) stopAllActions();
    return runAction(repeats < 1 ? repeatForever(once) : repeat(once, repeats));
}

Action* DQSprite3D::playAnimation(float fromTime, float duration, int repeats, bool stopOthers) {
    return playAnimation("", "", fromTime, duration, repeats, stopOthers);
}

bool DQSprite3D::containsTouchLocation(const Touch* touch) const {
    const Director& director = Director::instance();
    Scene* scene = director.getRunningScene();
    const Camera* camera = camera_ || !scene ? camera_.get() : scene->getDefaultCamera();
    if (!camera) return false;

    // Depths 0 and 1 are the two ends of the camera's depth range, so the points give a ray from
    // the near plane through the finger.
    const Vec3 nearest = camera->unproject(touch->location, 0, director.getWindowSize());
    const Vec3 farthest = camera->unproject(touch->location, 1, director.getWindowSize());
    return Ray{nearest, glm::normalize(farthest - nearest)}.intersects({getTouchAABB(), toSpace(getNodeToWorld())});
}

void DQSprite3D::setDebugDrawEnabled(bool enabled) {
    if (enabled == isDebugDrawEnabled()) return;
    removeChild(debugLines_);
    debugLines_ = enabled ? DrawNode3D::create() : nullptr;
    if (!debugLines_) return;
    addChild(debugLines_);
    scheduleUpdate();
}

// Rebuilds the lines on each tick, since the box can change with the visible meshes or a custom
// box.
void DQSprite3D::update(float /*dt*/) {
    if (!debugLines_) return;
    debugLines_->clear();
    const Box3D box = getTouchAABB();
    if (!box.isEmpty()) debugLines_->drawCube(box.corners(), kDebugGreen);
}

Rect DQSprite3D::getContentRectInWorld() const {
    // The bounding box is in the parent's space, so without a parent it already serves as the
    // world box.
    return getParent() ? getParent()->getNodeToWorld().apply(getBoundingBox()) : getBoundingBox();
}

DQSprite3D* DQSprite3D::clone(bool withCallbacks, bool withPlainChildren) {
    DQSprite3D* copy = textureFile_.empty() ? create(modelFile_) : create(modelFile_, textureFile_, nullptr);
    if (!copy) return nullptr;
    copyProperties(this, copy, withCallbacks);
    copy->setOpacity(getOpacity());
    copy->setColor(getColor());
    cloneSubNodes(this, copy, withCallbacks, withPlainChildren);
    return copy;
}
