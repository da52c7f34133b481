#pragma once

#include <array>
#include <vector>

#include "engine/model/Geometry3D.h"
#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"

/// Coloured lines in space, for debugging. They stay until `clear`, and go to the device only when they have changed.
class DrawNode3D : public engine::Node {
public:
    /// Null when the device refuses its program.
    static DrawNode3D* create();
    bool init() override;
    ~DrawNode3D() override;

    void drawLine(engine::Vec3 from, engine::Vec3 to, engine::Color4F color);
    /// The twelve edges between corners in the order of `Box3D::corners`.
    void drawCube(const std::array<engine::Vec3, 8>& corners, engine::Color4F color);
    void clear();

    const engine::BlendFunc& getBlendFunc() const { return blend_; }
    void setBlendFunc(const engine::BlendFunc& blend) { blend_ = blend; }

    /// Makes room for that many more vertices, at least doubling it.
    void ensureCapacity(int more);
    int getCapacity() const { return static_cast<int>(vertices_.size()); }

    void draw(engine::Renderer& renderer, const engine::Affine& nodeToTarget) override;
    void onDraw(const engine::Mat4& nodeToClip);

private:
    struct Vertex {
        engine::Vec3 position{0};
        engine::Color4 color;
    };

    void remakeBuffer();

    std::vector<Vertex> vertices_;
    int count_ = 0;
    unsigned buffer_ = 0;
    bool dirty_ = false;
    engine::BlendFunc blend_;
};
