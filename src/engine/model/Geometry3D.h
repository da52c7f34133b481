#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <limits>

#include "engine/core/Geometry.h"

namespace engine {

/// x and y are the scene's; z points at the player.
using Vec3 = glm::vec3;
using Mat4 = glm::mat4;

/// A node's flat transform in space: depth is scaled as lengths are on average.
Mat4 toSpace(const Affine& flat);

/// A box along the axes. The default is empty.
struct Box3D {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool isEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    void include(Vec3 point);
    void include(const Box3D& other);
    /// The box around the transformed box.
    Box3D transformed(const Mat4& transform) const;
    /// What it covers of the x-y plane.
    Rect flattened() const;
    /// Round the near face, then round the far one so that corner i is joined to corner 7 - i.
    std::array<Vec3, 8> corners() const;
};

/// A box that may be turned, scaled and moved.
struct OrientedBox {
    Box3D box;
    Mat4 toWorld{1};
};

/// A half-line.
struct Ray {
    Vec3 origin;
    Vec3 direction;

    bool intersects(const OrientedBox& target) const;
};

}  // namespace engine
