#pragma once

#include "engine/model/ModelData.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that shows a 3D model, unlit, one unit a point, with the model's origin at the node's.
class ModelSprite : public Node {
public:
    /// False, and logged, when the file is missing or damaged.
    bool initWithModel(const std::string& file);
    /// Wraps every mesh in this picture. One that cannot be loaded changes nothing.
    void setTexture(const std::string& file);

    int getMeshCount() const { return static_cast<int>(model_.meshes.size()); }
    /// -1 when there is none of that name.
    int findMesh(const std::string& name) const;
    bool isMeshVisible(int mesh) const { return model_.meshes.at(mesh).visible; }
    void setMeshVisible(int mesh, bool visible) { model_.meshes.at(mesh).visible = visible; }
    /// In the node's space, as it is posed now.
    Box3D getMeshBox(int mesh) const;
    /// The box around the visible meshes.
    Box3D getModelBox() const;
    Rect getBoundingBox() const override { return getNodeToParent().apply(getModelBox().flattened()); }

    /// Poses the parts that the animation names; it may come from another file.
    void pose(const ModelData::Animation& animation, float time);

    void draw(Renderer& renderer, const Affine& nodeToTarget) override;

private:
    void drawMeshes(const Mat4& modelToClip) const;

    ModelData model_;
};

/// Plays `duration` seconds of an animation in a model file from `fromTime` on, or all the rest when that is not above
/// 0. An empty name is the file's first animation. Null when there is no such animation.
Action* animateModel(const std::string& file, const std::string& name, float fromTime, float duration);

}  // namespace engine
