#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/PixelBox.h"

namespace engine {

/// How much of each pixel of a box a shape covers, from 0 to 255. Here y counts downwards.
class Coverage {
public:
    Coverage() = default;
    /// Nothing covered.
    explicit Coverage(const PixelBox& box) : box_(box), values_(static_cast<size_t>(box.width) * box.height) {}

    const PixelBox& getBox() const { return box_; }
    /// The values of row y, from the box's left edge.
    uint8_t* row(int y) { return values_.data() + static_cast<size_t>(y - box_.y) * box_.width; }
    const uint8_t* row(int y) const { return values_.data() + static_cast<size_t>(y - box_.y) * box_.width; }

    /// Covers also what `shape` does when it is moved by (x, y), which must leave it inside the box.
    void add(const Coverage& shape, int x, int y);

private:
    PixelBox box_;
    std::vector<uint8_t> values_;
};

}  // namespace engine
