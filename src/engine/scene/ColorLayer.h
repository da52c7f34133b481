#pragma once

#include "engine/render/BlendFunc.h"
#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with its node colour at its opacity.
class ColorLayer : public Layer {
public:
    /// As large as the window.
    static ColorLayer* create(Color4 color = {});
    static ColorLayer* create(Color4 color, float width, float height);

    bool initWithColor(Color4 color);

    /// The colour is drawn multiplied by the opacity, like a sprite's.
    const BlendFunc& getBlendFunc() const { return blend_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }

    void draw(Renderer& renderer, const Affine& nodeToTarget) override;

private:
    BlendFunc blend_;
};

}  // namespace engine
