/*
 * Merges one coverage map into another at an offset, keeping the larger value of each pixel, so
 * that overlapping shapes cannot add up past 255.
 */
#include "engine/render/Coverage.h"

#include <algorithm>

namespace engine {

void Coverage::add(const Coverage& shape, int x, int y) {
    const PixelBox& from = shape.box_;
    for (int line = from.y; line < from.y + from.height; ++line) {
        const uint8_t* source = shape.row(line);
        // With from.x 2, x 3 and box_.x 1, the target starts at column 4.
        uint8_t* target = row(line + y) + (from.x + x - box_.x);
        std::transform(source, source + from.width, target, target,
                       [](uint8_t a, uint8_t b) { return std::max(a, b); });
    }
}

}  // namespace engine
