#pragma once

#include <string>

#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"

namespace engine {

class RenderTarget;

/// A picture that nodes can be drawn into, one pixel a point with the origin at its lower left, whatever the window:
///
///     canvas->beginWithClear(0, 0, 0, 0);
///     doll->visit(renderer, Affine());
///     canvas->end();
///
/// It can be drawn into at any time, hidden or outside any scene. As a node it has no size and shows its picture
/// centred on its position. Its texture holds the bottom row first, so other sprites show it upside down.
class RenderTexture : public Node {
public:
    enum class DepthStencil { None, Depth24Stencil8 };

    /// Starts transparent. A side below one pixel counts as one; null when the device refuses the size.
    static RenderTexture* create(int width, int height, DepthStencil depthStencil = DepthStencil::None);

    explicit RenderTexture(RenderTarget* target);
    ~RenderTexture() override;

    /// The sprite that shows the picture, for its blend function, opacity or program. It is not among the children.
    Sprite* getSprite() const { return sprite_.get(); }
    /// Lives on for as long as someone holds it.
    Texture* getTexture() const;

    /// Nodes visited between `begin` and `end` are drawn into the picture. Colours run from 0 to 1.
    void begin();
    void beginWithClear(float red, float green, float blue, float alpha);
    void end();
    void clear(float red, float green, float blue, float alpha);

    /// A whole pass in one call: the node is in the picture, over what was there, when this returns.
    void drawNode(Node* node, const Affine& parentToPicture = {});

    /// On (the default), `begin`, `end` and the clears take effect when the renderer next renders. Off, they and the
    /// drawing between them take effect at once.
    void setQueueRenderMode(bool queued) { queued_ = queued; }
    bool isQueueRenderMode() const { return queued_; }

    // Reading and saving render the queue first, so they see everything drawn so far.

    /// The picture in a new image: top row first when `upright`, else bottom row first.
    Ref<Image> newImage(bool upright = true);
    /// Fills an existing image from the lower left corner, bottom row first.
    void readImage(Image& image);
    /// Writes the upright picture into the writable folder, as `Image::saveToFile` does. True when it is on disk.
    bool saveToFile(const std::string& fileName, bool dropAlpha = false);

    /// Draws into the texture's new storage from now on; call it after `Texture::dq_replaceTextureFromImage`.
    void dq_renderTextureChanged();

    void draw(Renderer& renderer, const Affine& nodeToTarget) override;

private:
    Ref<RenderTarget> target_;
    Ref<Sprite> sprite_;
    bool queued_ = true;
};

}  // namespace engine
