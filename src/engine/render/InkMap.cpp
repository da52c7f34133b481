/*
 * Keeps track of where a picture has ink, as one enclosing pixel box and as coarse sets of square
 * cells, with a second set for cells that are opaque throughout. Built from an image, it scans the
 * pixels row by row in cell-wide runs; built from a size alone, it counts the whole area as inked.
 * Later ink only widens the box and the inked cells, and leaves the opaque ones as they were.
 */
#include "engine/render/InkMap.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/render/Image.h"

namespace engine {
namespace {

// Cast from a colour in memory order, so the mask fits the words that PixelRow reads on either
// byte order.
constexpr uint32_t kAlphaBits = std::bit_cast<uint32_t>(Color4{0, 0, 0, kOpaque});

/// One row of an image, a word for each pixel.
struct PixelRow {
    const uint8_t* bytes;

    uint32_t operator[](ptrdiff_t x) const {
        uint32_t pixel = 0;
        std::memcpy(&pixel, bytes + x * Image::kBytesPerPixel, sizeof pixel);
        return pixel;
    }
};

// An empty box adds nothing; otherwise its position would stretch the result towards it.
PixelBox enclosing(const PixelBox& a, const PixelBox& b) {
    if (a.isEmpty() || b.isEmpty()) return a.isEmpty() ? b : a;
    const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x, std::max(a.y + a.height, b.y + b.height) - y};
}

}  // namespace

InkMap::InkMap(int width, int height) : whole_(0, 0, width, height), inked_(width, height), opaque_(width, height) {
    addInk(whole_);
}

InkMap::InkMap(const Image& image) : InkMap(image.getWidth(), image.getHeight()) {
    // Starts with every cell that the picture touches taken as opaque; the scan then strikes out
    // those that are not.
    opaque_ = inked_;
    inked_.clear();
    bounds_ = {};

    const int side = inked_.getCellSide();
    for (int y = 0; y < image.getHeight(); ++y) {
        const PixelRow row{image.getData() + ptrdiff_t{y} * image.getWidth() * Image::kBytesPerPixel};
        for (int start = 0; start < image.getWidth(); start += side) {
            // The last run may be shorter: 10 pixels in cells of 4 give runs from 0, 4 and 8, the
            // last 2 wide.
            int first = start, end = std::min(start + side, image.getWidth());
            uint32_t any = 0, all = kAlphaBits;
            for (int x = first; x < end; ++x) {
                any |= row[x];
                all &= row[x];
            }
            const CellSet::Row cell = CellSet::Row{1} << (start / side);
            // One row with a pixel that is not fully opaque rules out the cell for good, as no
            // later row sets it again.
            if (all != kAlphaBits) opaque_[y / side] &= ~cell;
            // Ink is any non-zero byte, so colour with zero alpha counts too. Past this check the
            // run holds such a pixel, which stops both trimming loops below.
            if (any == 0) continue;

            inked_[y / side] |= cell;
            while (row[first] == 0) ++first;
            while (row[end - 1] == 0) --end;
            bounds_ = enclosing(bounds_, {first, y, end - first, 1});
        }
    }
    allOpaque_ = opaque_.contains(opaque_.touchedBy(whole_));
}

void InkMap::clear() {
    bounds_ = {};
    inked_.clear();
    opaque_.clear();
    allOpaque_ = false;
}

void InkMap::addInk(const Rect& pixels) {
    if (!pixels.intersects(whole_)) return;

    const Rect box = pixels.intersection(whole_);
    // Rounds outwards to whole pixels: 2.5 to 4.2 becomes 2 to 5, so 3 wide. The cast rounds down
    // because the clipped box has no negative sides.
    const auto x = static_cast<int>(box.minX()), y = static_cast<int>(box.minY());
    const auto right = static_cast<int>(std::ceil(box.maxX())), top = static_cast<int>(std::ceil(box.maxY()));
    bounds_ = enclosing(bounds_, {x, y, right - x, top - y});
    inked_.add(inked_.touchedBy(box));
}

}  // namespace engine
