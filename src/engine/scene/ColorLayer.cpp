/*
 * Fills a node's rectangle with one flat colour, drawn as a single untextured quad. Colour and
 * opacity are kept in the node and read again at each draw, so a fade needs no other update.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

ColorLayer* ColorLayer::create(Color4 color) {
    auto* layer = make<ColorLayer>();
    return layer->initWithColor(color) ? layer : nullptr;
}

ColorLayer* ColorLayer::create(Color4 color, float width, float height) {
    ColorLayer* layer = create(color);
    if (layer) layer->setContentSize({width, height});
    return layer;
}

bool ColorLayer::initWithColor(Color4 color) {
    setColor(color.rgb());
    setOpacity(color.a);
    return Layer::init();
}

void ColorLayer::draw(Renderer& renderer, const Affine& nodeToTarget) {
    // The uv rectangle is empty because no texture is given. White at opacity 128 goes out as
    // (128, 128, 128, 128).
    const Quad quad =
        Quad::covering({{}, getContentSize()}, {}, premultiplied(getDisplayedColor(), getDisplayedOpacity()));
    renderer.addQuad(quad, {.blend = blend_}, nodeToTarget, getGlobalZOrder());
}

}  // namespace engine
