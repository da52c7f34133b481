#pragma once

#include <optional>

#include "engine/model/Camera.h"
#include "engine/model/ModelSprite.h"
#include "framework/DQNode.h"

class DrawNode3D;

/// A touchable 3D model. A finger hits it when the ray from the camera through the finger meets its box.
class DQSprite3D : public DQNode<engine::ModelSprite> {
public:
    /// Null when the model cannot be loaded. Without a camera, hit tests use the running scene's default one.
    static DQSprite3D* create(const std::string& modelFile, engine::Camera* camera = nullptr);
    static DQSprite3D* create(const std::string& modelFile, const std::string& textureFile, engine::Camera* camera);
    virtual bool initWithFile(const std::string& modelFile, engine::Camera* camera);

    const std::string& getModelFileName() const { return modelFile_; }
    const std::string& getModelTextureFileName() const { return textureFile_; }
    virtual engine::Camera* getCamera3d() const { return camera_; }
    virtual void setCamera3d(engine::Camera* camera) { camera_ = camera; }

    /// Plays part of an animation `repeats` times, or forever when that is below 1. An empty file is the model's own,
    /// and an empty name its first animation. Null, and nothing changes, when there is no such animation.
    virtual engine::Action* playAnimation(const std::string& modelFile, const std::string& name, float fromTime,
                                          float duration, int repeats, bool stopOthers);
    virtual engine::Action* playAnimation(float fromTime, float duration, int repeats, bool stopOthers);

    /// In the model's space: the box around its visible meshes, unless another was given.
    engine::Box3D getTouchAABB() const { return customBox_ ? *customBox_ : getModelBox(); }
    void setCustomizeTouchAABB(const engine::Box3D& box) { customBox_ = box; }
    void cancelCustomizeTouchAABB() { customBox_.reset(); }
    bool containsTouchLocation(const engine::Touch* touch) const override;

    /// Shows that box in green lines.
    void setDebugDrawEnabled(bool enabled);
    bool isDebugDrawEnabled() const { return debugLines_ != nullptr; }
    void update(float dt) override;

    engine::Size getContentScaleSize() const override { return getBoundingBox().size; }
    engine::Rect getContentRectInWorld() const override;
    engine::Rect getContentRectInNode() const override { return getWorldToNode().apply(getContentRectInWorld()); }

    /// A model has no picture variants.
    void loadSpriteTexture(bool /*async*/) override {}
    void unloadSpriteTexture() override {}
    void loadSpriteTextureAddSuffix(const std::string& /*suffix*/, const std::string& /*fileName*/,
                                    bool /*async*/) override {}
    void loadSpriteTextureRemoveSuffix(const std::string& /*suffix*/, bool /*async*/) override {}

    /// The copy has no camera of its own.
    DQSprite3D* clone(bool withCallbacks, bool withPlainChildren) override;
    DQInstanceType getDQInstanceType() const override { return DQInstanceType::Sprite3D; }

private:
    std::string modelFile_;
    std::string textureFile_;
    engine::Ref<engine::Camera> camera_;
    std::optional<engine::Box3D> customBox_;
    engine::Ref<DrawNode3D> debugLines_;
};
