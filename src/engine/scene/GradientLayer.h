#pragma once

#include "engine/scene/ColorLayer.h"

namespace engine {

/// A colour layer that runs from its node colour to an end colour along a vector.
class GradientLayer : public ColorLayer {
public:
    /// As large as the window; by default from top to bottom.
    static GradientLayer* create(Color4 start, Color4 end, Vec2 along = Vec2(0, -1));

    Color3 getStartColor() const { return getColor(); }
    void setStartColor(Color3 color) { setColor(color); }
    Color3 getEndColor() const { return endColor_; }
    void setEndColor(Color3 color) { endColor_ = color; }

    /// The opacities of the two ends, both multiplied by the layer's own.
    uint8_t getStartOpacity() const { return startOpacity_; }
    void setStartOpacity(uint8_t opacity) { startOpacity_ = opacity; }
    uint8_t getEndOpacity() const { return endOpacity_; }
    void setEndOpacity(uint8_t opacity) { endOpacity_ = opacity; }

    /// Only its direction counts.
    Vec2 getVector() const { return along_; }
    void setVector(Vec2 along) { along_ = along; }

    void draw(Renderer& renderer, const Affine& nodeToTarget) override;

private:
    Color4 colorAtCorner(float x, float y) const;

    Color3 endColor_;
    uint8_t startOpacity_ = 255;
    uint8_t endOpacity_ = 255;
    Vec2 along_;
};

}  // namespace engine
