#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/PixelBox.h"

namespace engine {

class Image;

/// A picture on the graphics device, one point a pixel, filtered linearly and clamped at its edges. Main thread only.
/// Files come through the TextureCache.
class Texture : public Object {
public:
    /// Null when the image is empty or larger than the device allows.
    static Texture* create(const Image& image);
    /// A texture to be drawn into. Its pixels are undefined until then.
    static Texture* createTarget(int width, int height);
    /// The longest side the device allows.
    static int getMaxSize();

    Texture(int width, int height);
    ~Texture() override;

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    Size getContentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    /// The texture coordinates of a rectangle given in pixels from the top left.
    Rect toTextureCoordinates(const Rect& pixels) const;

    /// Linear filtering (the default), or nearest-pixel.
    void setSmooth(bool smooth);
    /// Tiles the picture outside 0..1 instead of clamping. Its sides must be powers of two.
    void setRepeating(bool repeating);

    /// Overwrites part of the texture with `image`, whose first pixel lands in column x, row y.
    /// False, changing nothing, when it does not fit.
    bool updateRegion(const Image& image, int x, int y);
    /// Swaps the device's texture for a new one holding `image`, which must be of this texture's size. A render
    /// texture that draws into this one needs its `dq_renderTextureChanged()` afterwards.
    void dq_replaceTextureFromImage(const Image& image);

    /// Binds it for drawing. When it is `shrunk` to a fraction of its size it is read through mipmaps, which are made
    /// at the first need, unless it is not smooth or the device cannot make them.
    void bind(bool shrunk);
    /// Tells it that its pixels are changing behind its back, as a render target's do.
    void outdateMipmaps() { hasMipmaps_ = false; }

    /// The GL texture name.
    unsigned getHandle() const { return handle_; }
    /// True when every pixel is known to be opaque.
    bool isOpaque() const { return opaque_; }
    /// Every pixel outside this box is known to be transparent black.
    const PixelBox& getInkBounds() const { return inkBounds_; }

private:
    void allocate(const void* pixels);
    void forgetContents();

    int width_;
    int height_;
    unsigned handle_ = 0;
    bool opaque_ = false;
    bool smooth_ = true;
    bool hasMipmaps_ = false;
    bool readsMipmaps_ = false;
    PixelBox inkBounds_;
};

}  // namespace engine
