#include "engine/render/BatchOrder.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// How far back a shape looks for its batch, in batches: enough for a long list, few enough to cost nothing.
constexpr size_t kRunsLookedBack = 32;
/// In points, about every edge: rounding must not let two shapes that share a pixel pass for apart.
constexpr float kMargin = 1;
constexpr size_t kNone = static_cast<size_t>(-1);

Rect grown(const Rect& rect) {
    return {rect.minX() - kMargin, rect.minY() - kMargin, rect.size.width + 2 * kMargin,
            rect.size.height + 2 * kMargin};
}

}  // namespace

const std::vector<size_t>& BatchOrder::of(std::span<const Shape> shapes) {
    runs_.clear();
    next_.assign(shapes.size(), kNone);
    for (size_t index = 0; index < shapes.size(); ++index) {
        const Shape& shape = shapes[index];
        const Rect bounds = grown(shape.bounds);
        Run* joined = nullptr;
        for (size_t back = 1; back <= std::min(runs_.size(), kRunsLookedBack); ++back) {
            Run& run = runs_[runs_.size() - back];
            if (shape.mayJoin(shapes[run.first])) {
                joined = &run;
                break;
            }
            // Drawn after something it overlaps, it stays after it.
            if (run.bounds.intersects(bounds)) break;
        }
        if (!joined) {
            runs_.push_back({index, index, bounds});
            continue;
        }
        next_[std::exchange(joined->last, index)] = index;
        joined->bounds = joined->bounds.unitedWith(bounds);
    }

    order_.clear();
    for (const Run& run : runs_) {
        for (size_t index = run.first; index != kNone; index = next_[index]) order_.push_back(index);
    }
    return order_;
}

}  // namespace engine
