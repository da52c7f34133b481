/*
 * Computes vector lengths, box unions and overlaps, and the boxes and inverses of transforms.
 * Boxes are combined by their edges, then turned back into a corner and a size.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const { return std::sqrt(dot(*this)); }

Vec2 Vec2::normalized() const {
    const float size = length();
    return size > 0 ? *this / size : *this;
}

Rect Rect::unitedWith(const Rect& other) const {
    const Vec2 low{std::min(minX(), other.minX()), std::min(minY(), other.minY())};
    return {low, {std::max(maxX(), other.maxX()) - low.x, std::max(maxY(), other.maxY()) - low.y}};
}

Rect Rect::intersection(const Rect& other) const {
    // Without this test, boxes that are apart would give negative sides. Boxes that only touch
    // pass it and give a side of 0.
    if (!intersects(other)) return {};
    const Vec2 low{std::max(minX(), other.minX()), std::max(minY(), other.minY())};
    return {low, {std::min(maxX(), other.maxX()) - low.x, std::min(maxY(), other.maxY()) - low.y}};
}

// Transforms the two sides as vectors; their negative parts lead from the moved origin to the
// lowest corner. A quarter turn (a 0, b 1, c -1, d 0) of a 2 by 1 box at the origin gives sides
// (0, 2) and (-1, 0), so the result starts at (-1, 0) and measures 1 by 2.
Rect Affine::apply(const Rect& box) const {
    const Vec2 across{a * box.size.width, b * box.size.width};
    const Vec2 up{c * box.size.height, d * box.size.height};
    const Vec2 toLowest{std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
                        std::min(across.y, 0.0f) + std::min(up.y, 0.0f)};
    return {apply(box.origin) + toLowest, {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Affine Affine::inverse() const {
    constexpr float kFlat = 1e-12f;
    constexpr float kFarAway = 1e7f;

    const float determinant = a * d - b * c;
    if (std::abs(determinant) < kFlat) return {0, 0, 0, 0, kFarAway, kFarAway};
    const float k = 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace engine
