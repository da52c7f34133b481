/*
 * Carries flat transforms into space and does the box arithmetic for models, up to testing a ray
 * against a turned box. An empty box has its min above its max, and the methods that combine or
 * convert boxes check for that first.
 */
#include "engine/model/Geometry3D.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/matrix.hpp>

namespace engine {

Mat4 toSpace(const Affine& flat) {
    // The square root of the area's scale: factors of 2 and 8 give a depth factor of 4.
    const float depth = std::sqrt(std::abs(flat.a * flat.d - flat.b * flat.c));
    return {{flat.a, flat.b, 0, 0}, {flat.c, flat.d, 0, 0}, {0, 0, depth, 0}, {flat.tx, flat.ty, 0, 1}};
}

void Box3D::include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Box3D::include(const Box3D& other) {
    // The extreme values of an empty box would otherwise stretch this one over the whole range of
    // floats.
    if (other.isEmpty()) return;
    include(other.min);
    include(other.max);
}

Box3D Box3D::transformed(const Mat4& transform) const {
    Box3D around;
    if (isEmpty()) return around;
    // All eight corners are needed, as a rotation can make any of them the outermost. The w of the
    // result is dropped, so the transform must hold no perspective.
    for (const Vec3 corner : corners()) around.include(Vec3(transform * glm::vec4(corner, 1)));
    return around;
}

Rect Box3D::flattened() const { return isEmpty() ? Rect{} : Rect{min.x, min.y, max.x - min.x, max.y - min.y}; }

std::array<Vec3, 8> Box3D::corners() const {
    return {Vec3{min.x, max.y, max.z}, {min.x, min.y, max.z}, {max.x, min.y, max.z}, {max.x, max.y, max.z},
            {max.x, max.y, min.z},     {max.x, min.y, min.z}, {min.x, min.y, min.z}, {min.x, max.y, min.z}};
}

bool Ray::intersects(const OrientedBox& target) const {
    if (target.box.isEmpty() || glm::determinant(target.toWorld) == 0) return false;

    // In the box's own space, the ray is inside it while it is between all three pairs of faces.
    const Mat4 toBox = glm::inverse(target.toWorld);
    const Vec3 start = toBox * glm::vec4(origin, 1);
    // A w of 0 keeps the box's position out of the direction.
    const Vec3 heading = toBox * glm::vec4(direction, 0);
    // Starting at 0 rules out boxes behind the origin, yet lets a ray that starts inside hit.
    float enters = 0;
    float leaves = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float toLow = target.box.min[axis] - start[axis];
        const float toHigh = target.box.max[axis] - start[axis];
        // Parallel to these faces, the ray is between them everywhere or nowhere, and dividing
        // would give infinity or NaN.
        if (heading[axis] == 0) {
            if (toLow > 0 || toHigh < 0) return false;
            continue;
        }
        enters = std::max(enters, std::min(toLow / heading[axis], toHigh / heading[axis]));
        leaves = std::min(leaves, std::max(toLow / heading[axis], toHigh / heading[axis]));
    }
    // Inside from 2 to 3 on one axis and from 5 to 7 on another means never inside both: 5 > 3.
    return enters <= leaves;
}

}  // namespace engine
