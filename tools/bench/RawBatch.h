#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

/// The yardstick: copies of one picture, blended onto a cleared window in a single GL call, with nothing of the
/// engine's renderer involved.
class RawBatch {
public:
    /// See-through but inked from edge to edge, so that a renderer has no pixel and no blending to skip.
    static engine::Ref<engine::Image> makePicture(int width, int height);

    RawBatch(const engine::Image& picture, engine::Size window);
    ~RawBatch();
    RawBatch(const RawBatch&) = delete;
    RawBatch& operator=(const RawBatch&) = delete;

    /// Adds a copy to the next draw, turned clockwise about its middle.
    void add(engine::Vec2 middle, float degrees);
    void draw();

private:
    struct Corner {
        engine::Vec2 position;
        engine::Vec2 uv;
    };

    engine::Size picture_;
    engine::Size window_;
    unsigned program_;
    unsigned texture_ = 0;
    std::vector<Corner> corners_;
    std::vector<uint16_t> indices_;
};
