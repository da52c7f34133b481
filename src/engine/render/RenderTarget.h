#pragma once

#include "engine/core/Object.h"
#include "engine/render/Texture.h"

namespace engine {

class Image;

/// A frame buffer over a texture. Queued passes hold it, so it may outlive the RenderTexture node that made it.
class RenderTarget : public Object {
public:
    /// Starts transparent. Null when the device refuses the size.
    static RenderTarget* create(int width, int height, bool withDepthStencil);

    RenderTarget(Texture* texture, bool withDepthStencil);
    ~RenderTarget() override;

    Texture* getTexture() const { return texture_.get(); }
    /// The GL frame buffer name.
    unsigned getHandle() const { return frameBuffer_; }

    /// Makes a new frame buffer over the texture's current GL texture. False when the device refuses it.
    bool rebuild();
    /// Fills `image` from the lower left corner, bottom row first.
    void read(Image& image) const;

private:
    Ref<Texture> texture_;
    unsigned frameBuffer_ = 0;
    unsigned depthStencil_ = 0;
};

}  // namespace engine
