#pragma once

#include "engine/render/CellSet.h"
#include "engine/render/PixelBox.h"

namespace engine {

class Image;

/// What is known of a texture's pixels without reading them back: where they are transparent black, and where opaque.
/// The renderer leaves out the first, and whatever lies under the second.
class InkMap {
public:
    /// Knows nothing: there may be ink anywhere, and none of it need be opaque.
    InkMap(int width, int height);
    explicit InkMap(const Image& image);

    /// Every pixel outside this box is transparent black.
    const PixelBox& getBounds() const { return bounds_; }
    /// Every pixel outside these cells is transparent black.
    const CellSet& getInkedCells() const { return inked_; }
    const CellSet& getOpaqueCells() const { return opaque_; }
    bool isAllOpaque() const { return allOpaque_; }

    // For a texture that is drawn into, of which no part counts as opaque.

    void clear();
    void addInk(const Rect& pixels);

private:
    Rect whole_;
    PixelBox bounds_;
    CellSet inked_;
    CellSet opaque_;
    bool allOpaque_ = false;
};

}  // namespace engine
