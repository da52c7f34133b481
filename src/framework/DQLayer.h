#pragma once

#include "engine/render/PixelBox.h"
#include "engine/scene/Layer.h"
#include "framework/DQProtectedHost.h"

extern template class DQNode<engine::Layer>;
extern template class DQProtectedHost<engine::Layer>;

/// The layer that every screen, dialog and list is built on: a touchable container that can clip what it holds.
///
/// Its hit area is the box around its children that have the mixin, hidden ones included, and its own box only when
/// there are none.
class DQLayer : public DQProtectedHost<engine::Layer> {
public:
    static DQLayer* create();

    /// Draws only inside `rect`, which is in the layer's own space or in its parent's, and turns clipping on. Nested
    /// clip areas show what they have in common.
    void setClipArea(const engine::Rect& rect, bool inParentSpace);
    void setClipEnabled(bool enabled) { clipEnabled_ = enabled; }
    bool isClipAreaEnabled() const { return clipEnabled_; }

    /// The layer's own box, whatever it holds.
    virtual engine::Rect getSelfRectInNode() const { return {{}, getContentSize()}; }
    virtual engine::Rect getSelfRectInWorld() const;
    engine::Rect getContentRectInWorld() const override;
    engine::Rect getContentRectInNode() const override;
    engine::Size getContentScaleSize() const override { return getContentRectInWorld().size; }

    /// Shows the layer and loads its children's pictures, or hides it and unloads them.
    void spriteTexture(bool visible, bool async);
    void loadSpriteTexture(bool async) override { spriteTexture(true, async); }
    void unloadSpriteTexture() override { spriteTexture(false, true); }
    void loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& fileName, bool async) override;
    void loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) override;

    /// The copy is a plain DQLayer and does not clip.
    DQLayer* clone(bool withCallbacks, bool withPlainChildren) override;
    DQInstanceType getDQInstanceType() const override { return DQInstanceType::Layer; }

    void visit(engine::Renderer& renderer, const engine::Affine& parentToTarget) override;

protected:
    /// Lets a subclass widen the world bounds that the children's boxes are then added to.
    virtual void initContentRectInWorldEdge(float* /*minX*/, float* /*minY*/, float* /*maxX*/, float* /*maxY*/) const {}

private:
    void beginClip(engine::Renderer& renderer, const engine::Rect& areaInTarget);
    void endClip(engine::Renderer& renderer) const;

    engine::Rect clipRect_;
    bool clipEnabled_ = false;
    bool clipInParentSpace_ = false;
    /// The clip that was in force when this layer's began.
    std::optional<engine::PixelBox> enclosingClip_;
};
