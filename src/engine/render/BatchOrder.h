#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Material.h"
#include "engine/render/PixelBox.h"

namespace engine {

/// Every change of texture, program or blending costs a software renderer as much as drawing thousands of pixels, and
/// a list of items alternates its frame and its picture from one item to the next. So shapes that do not overlap need
/// not wait for one another: a shape moves back to join the last one of its material and clip when nothing drawn in
/// between comes near it. Where shapes overlap, their order stays, so the pixels are those of the order given.
class BatchOrder {
public:
    struct Shape {
        Material material;
        std::optional<PixelBox> clip;
        Rect bounds;  ///< In the target's points.
        /// Joins no other shape, and no other joins it: how it is drawn depends on what it is batched with.
        bool keepsItsBatch = false;

        bool mayJoin(const Shape& other) const {
            return !keepsItsBatch && !other.keepsItsBatch && material == other.material && clip == other.clip;
        }
    };

    /// The indices of `shapes`, in the order to draw them.
    const std::vector<size_t>& of(std::span<const Shape> shapes);

private:
    struct Run {
        size_t first, last;  ///< Indices of shapes, chained through `next_`.
        Rect bounds;
    };

    std::vector<Run> runs_;
    std::vector<size_t> next_;
    std::vector<size_t> order_;
};

}  // namespace engine
