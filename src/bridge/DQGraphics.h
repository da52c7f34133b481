#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {
class Image;
}

/// Pixel tools for RGBA images in memory. Row 0 is the top row.
class DQGraphics {
public:
    DQGraphics() = delete;

    /// Multiplies each pixel's colour by its alpha.
    static void blendAlpha(engine::Image* image);
    /// Divides each pixel's colour by its alpha. Only meaningful once, on a premultiplied image.
    static void unblendAlpha(engine::Image* image);

    /// Outside the image a pixel reads as transparent black, and a write does nothing.
    static engine::Color4 getImagePointColor(const engine::Image* image, int x, int y);
    static void getImagePointColor(const engine::Image* image, int x, int y, engine::Color4& color);
    static void setImagePointColor(engine::Image* image, int x, int y, engine::Color4 color);

    /// Paints outwards from `seed` up to the pixels within `tolerance` (the sum of the four channel differences) of a
    /// boundary colour. The fill does not spread into the image's outermost rows and columns.
    static void fillColor(engine::Image* image, engine::Vec2 seed, engine::Color4 fill,
                          const std::vector<engine::Color4>& boundaries, int tolerance);
    static void fillColor(engine::Image* image, engine::Vec2 seed, engine::Color4 fill, engine::Color4 boundary,
                          int tolerance);

    /// One step of the fill: pushes the rightmost pixel of each run still to be painted on row `y`.
    static void searchNewSeed(const engine::Image* image, std::vector<engine::Vec2>& seeds, int left, int right, int y,
                              engine::Color4 fill, const std::vector<engine::Color4>& boundaries, int tolerance);
};
