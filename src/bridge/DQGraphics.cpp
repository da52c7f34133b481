/*
 * Changes the pixels of an image in place: it converts colours to and from premultiplied alpha,
 * and flood-fills an area. The fill keeps a stack of seeds; it paints the whole horizontal run
 * around one seed, then has `searchNewSeed()` push seeds for the rows above and below, until none
 * is left.
 */
#include "bridge/DQGraphics.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "engine/render/Image.h"

using namespace engine;

namespace {

/// Replaces each red, green and blue byte by `convert(byte, its pixel's alpha from 0 to 1)`.
template <class Convert>
void convertColors(Image& image, Convert convert) {
    const std::span bytes(image.getData(), image.getDataLength());
    for (size_t pixel = 0; pixel < bytes.size(); pixel += Image::kBytesPerPixel) {
        const float alpha = static_cast<float>(bytes[pixel + 3]) / kOpaque;
        for (std::uint8_t& channel : bytes.subspan(pixel, 3)) {
            // The fraction is dropped: 200 at alpha 128 blends to 100.39 and is stored as 100.
            // Going through unsigned makes a result above 255 wrap, where a direct cast from float
            // would be undefined: 100 divided by alpha 51 gives 500, stored as 244.
            channel = static_cast<std::uint8_t>(static_cast<unsigned>(convert(static_cast<float>(channel), alpha)));
        }
    }
}

// Alpha counts like a colour, so opaque and transparent black are 255 apart.
int distance(Color4 a, Color4 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a);
}

bool isBoundary(Color4 color, const std::vector<Color4>& boundaries, int tolerance) {
    return std::ranges::any_of(boundaries, [=](Color4 boundary) { return distance(color, boundary) <= tolerance; });
}

}  // namespace

void DQGraphics::blendAlpha(Image* image) {
    convertColors(*image, [](float channel, float alpha) { return channel * alpha; });
}

void DQGraphics::unblendAlpha(Image* image) {
    convertColors(*image, [](float channel, float alpha) {
        // Dividing by 0 would give infinity or NaN, which cannot be converted to an integer.
        if (alpha == 0) return channel == 0 ? 0.0f : 255.0f;
        return channel / alpha;
    });
}

Color4 DQGraphics::getImagePointColor(const Image* image, int x, int y) { return image->getPixel(x, y); }

void DQGraphics::getImagePointColor(const Image* image, int x, int y, Color4& color) { color = image->getPixel(x, y); }

void DQGraphics::setImagePointColor(Image* image, int x, int y, Color4 color) { image->setPixel(x, y, color); }

void DQGraphics::fillColor(Image* image, Vec2 seed, Color4 fill, const std::vector<Color4>& boundaries, int tolerance) {
    const int lastColumn = image->getWidth() - 1;
    const int lastRow = image->getHeight() - 1;
    // An empty image would also give `std::clamp` below an upper limit under its lower one, which
    // is undefined.
    if (lastColumn < 0 || lastRow < 0) return;

    const auto paint = [&](int x, int y) {
        if (isBoundary(image->getPixel(x, y), boundaries, tolerance)) return false;
        image->setPixel(x, y, fill);
        return true;
    };

    std::vector<Vec2> seeds{{std::clamp(seed.x, 0.0f, static_cast<float>(lastColumn)),
                             std::clamp(seed.y, 0.0f, static_cast<float>(lastRow))}};
    while (!seeds.empty()) {
        const int x = static_cast<int>(seeds.back().x);
        const int y = static_cast<int>(seeds.back().y);
        seeds.pop_back();

        int left = x;
        while (left > 1 && paint(left - 1, y)) --left;
        // Starts one short of the seed, so that this loop paints the seed itself. With boundaries
        // in columns 2 and 8 and the seed in 5, `left` ends at 3 and `right` at 7.
        int right = x - 1;
        while (right + 1 < lastColumn && paint(right + 1, y)) ++right;

        searchNewSeed(image, seeds, left, right, y - 1, fill, boundaries, tolerance);
        searchNewSeed(image, seeds, left, right, y + 1, fill, boundaries, tolerance);
    }
}

void DQGraphics::fillColor(Image* image, Vec2 seed, Color4 fill, Color4 boundary, int tolerance) {
    fillColor(image, seed, fill, std::vector{boundary}, tolerance);
}

void DQGraphics::searchNewSeed(const Image* image, std::vector<Vec2>& seeds, int left, int right, int y, Color4 fill,
                               const std::vector<Color4>& boundaries, int tolerance) {
    if (y <= 0 || y >= image->getHeight() - 1) return;

    bool inRun = false;
    for (int x = left; x <= right; ++x) {
        const Color4 color = image->getPixel(x, y);
        // Leaving out pixels that already have the fill colour is what ends the fill; otherwise
        // neighbouring rows would keep seeding each other.
        const bool fillable = color != fill && !isBoundary(color, boundaries, tolerance);
        // One seed per run is enough, as the fill widens it again. For columns 3 to 7 with a
        // boundary in 5, the seeds are 4 and 7.
        if (inRun && !fillable) seeds.emplace_back(x - 1, y);
        inRun = fillable;
    }
    // A run that reaches `right` has no pixel after it to close it in the loop.
    if (inRun) seeds.emplace_back(right, y);
}
