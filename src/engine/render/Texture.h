#pragma once

#include <cstdint>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/InkMap.h"
#include "engine/render/PixelBox.h"

namespace engine {

class Image;
struct Quad;

/// A picture on the graphics device, one point a pixel, filtered linearly and clamped at its edges. Main thread only.
/// Files come through the TextureCache.
class Texture : public Object {
public:
    /// What of a picture the device holds.
    enum class Storage {
        Whole,
        /// Only the box around its ink and a border of transparent black, when that saves much. It is drawn the same:
        /// clamped at its edges, the border stands for all the rest.
        InkOnly,
    };

    /// Null when the image is empty or larger than the device allows.
    static Texture* create(const Image& image, Storage storage = Storage::Whole);
    /// A texture to be drawn into. Its pixels are undefined until then.
    static Texture* createTarget(int width, int height);
    /// The longest side the device allows.
    static int getMaxSize();
    /// How many textures exist, for finding leaks.
    static int liveCount();
    /// Makes mipmaps once for a tiny picture of each kind of sides, powers of two or not. A software device builds
    /// its code for making them the first time it meets each kind, which holds up that frame for a tenth of a second.
    static void prepareMipmapping();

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
    /// Overwrites the whole texture with the pixels of `box` in the framebuffer that is bound, which must be of its
    /// size.
    bool copyFromFramebuffer(const PixelBox& box);
    /// Swaps the device's texture for a new one holding `image`, which must be of this texture's size. A render
    /// texture that draws into this one needs its `dq_renderTextureChanged()` afterwards.
    void dq_replaceTextureFromImage(const Image& image);

    /// How a smooth texture is read.
    enum class Reading {
        Filtered,
        /// Each of its pixels falls on one of the target's. Filtering would change nothing and double the cost.
        PixelForPixel,
        /// At a fraction of its size: through mipmaps, which are made at the first need if the device can make them.
        Shrunk,
    };
    /// Binds the whole picture, first bringing back to the device what it left out.
    void bind(Reading reading = Reading::Filtered);
    /// Binds what the device holds, for a drawer that maps its texture coordinates through `toStored`.
    void bindStored(Reading reading);
    /// Whether the device holds only part of the picture.
    bool isPartlyStored() const;
    /// Texture coordinates of the whole picture as those of the part that the device holds.
    Vec2 toStored(Vec2 uv) const;
    /// Makes the device hold the whole picture.
    void storeWhole();
    /// Whether a quad shows it so small that thin lines would break up without mipmaps.
    bool isShrunkOn(const Quad& quad, float pixelsPerPoint) const;

    const InkMap& getInk() const { return ink_; }
    /// Changes whenever its pixels, or how they are read, may have changed. No two textures ever share one.
    uint64_t getContentsStamp() const { return contentsStamp_; }

    // Whoever changes its pixels behind its back, as a render target's are changed, says how.

    void noteCleared();
    /// In pixels from the start of its first row.
    void noteDrawnIn(const Rect& pixels);
    /// Nothing is known of them any more.
    void forgetContents();

    /// The GL texture name, of what the device holds.
    unsigned getHandle() const { return handle_; }

private:
    void allocate(const void* pixels);
    void stampContents();
    void upload(const Image& image, Storage storage);

    int width_;
    int height_;
    unsigned handle_ = 0;
    bool smooth_ = true;
    bool repeating_ = false;
    bool hasMipmaps_ = false;
    Reading reading_ = Reading::Filtered;
    PixelBox stored_;  ///< In pixels from the top left.
    InkMap ink_;
    uint64_t contentsStamp_ = 0;
};

}  // namespace engine
