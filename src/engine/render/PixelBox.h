#pragma once

namespace engine {

/// A rectangle of whole pixels. On a render target y counts from the bottom; in an image or texture, from row 0.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelBox&) const = default;
};

}  // namespace engine
