/*
 * Draws a colour gradient as one quad with a separate colour at each corner, leaving the points
 * between to interpolation. The start colour is the node's own, so tinting the node changes that
 * end alone, while the node's opacity scales both ends.
 */
#include "engine/scene/GradientLayer.h"

#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {

GradientLayer* GradientLayer::create(Color4 start, Color4 end, Vec2 along) {
    auto* layer = make<GradientLayer>();
    layer->startOpacity_ = start.a;
    layer->endColor_ = end.rgb();
    layer->endOpacity_ = end.a;
    layer->along_ = along;
    // The start's alpha is left out here: in the node's opacity it would fade the far end as well.
    return layer->initWithColor(withAlpha(start.rgb())) ? layer : nullptr;
}

/// `x` and `y` are -1 or 1. The corners furthest along the vector and furthest against it take the two end colours.
Color4 GradientLayer::colorAtCorner(float x, float y) const {
    // This is the largest dot product a corner can reach, so the share stays within 0 and 1
    // whatever the vector's length. For (0, -1) the top corners get 0 and the bottom ones 1; for
    // (1, 1) the bottom right gets 0.5. A zero vector gives the start colour everywhere.
    const float reach = std::abs(along_.x) + std::abs(along_.y);
    const float share = reach > 0 ? (along_.dot({x, y}) / reach + 1) / 2 : 0;
    const auto between = [share](float start, float end) {
        return static_cast<uint8_t>(std::lround(mix(start, end, share)));
    };

    const Color3 start = getDisplayedColor();
    const Color3 color{between(start.r, endColor_.r), between(start.g, endColor_.g), between(start.b, endColor_.b)};
    return premultiplied(color, between(startOpacity_, endOpacity_) * getDisplayedOpacity() / kOpaque);
}

void GradientLayer::draw(Renderer& renderer, const Affine& nodeToTarget) {
    Quad quad = Quad::covering({{}, getContentSize()}, {}, {});
    quad.bottomLeft.color = colorAtCorner(-1, -1);
    quad.bottomRight.color = colorAtCorner(1, -1);
    quad.topLeft.color = colorAtCorner(-1, 1);
    quad.topRight.color = colorAtCorner(1, 1);
    renderer.addQuad(quad, {.blend = getBlendFunc()}, nodeToTarget, getGlobalZOrder());
}

}  // namespace engine
