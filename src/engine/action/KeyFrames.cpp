/*
 * Carries the values of keys over to nodes and events over to the timeline. PropertyKeyFrame calls
 * set with its own value on show, and with a blended one between two keys if the property has a
 * blend.
 */
#include "engine/action/KeyFrames.h"

#include <algorithm>

#include "engine/action/Timeline.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {
namespace property {

void Position::set(Node& node, Vec2 position) { node.setPosition(position); }
void Scale::set(Node& node, Vec2 scale) { node.setScale(scale.x, scale.y); }
void Skew::set(Node& node, Vec2 degrees) { node.setRotationSkew(degrees.x, degrees.y); }
void Anchor::set(Node& node, Vec2 anchor) { node.setAnchorPoint(anchor); }
void Color::set(Node& node, Color3 color) { node.setColor(color); }
void Opacity::set(Node& node, std::uint8_t opacity) { node.setOpacity(opacity); }
void Visible::set(Node& node, bool visible) { node.setVisible(visible); }
void ZOrder::set(Node& node, int z) { node.setLocalZOrder(z); }

// The cast drops the fraction, so 127.5 becomes 127.
std::uint8_t Opacity::blend(std::uint8_t from, std::uint8_t to, float fraction) {
    // Easings overshoot, and a byte must not wrap round.
    return static_cast<std::uint8_t>(std::clamp(mix<float>(from, to, fraction), 0.0f, float{kOpaque}));
}

// Each channel is blended and clamped on its own.
Color3 Color::blend(Color3 from, Color3 to, float fraction) {
    return {Opacity::blend(from.r, to.r, fraction), Opacity::blend(from.g, to.g, fraction),
            Opacity::blend(from.b, to.b, fraction)};
}

// Does nothing for a node that is not a sprite, or for an empty name. A sprite frame takes
// precedence over a file of the same name, and if neither is found the old picture stays.
void Picture::set(Node& node, const std::string& name) {
    auto* sprite = dynamic_cast<Sprite*>(&node);
    if (!sprite || name.empty()) return;

    if (SpriteFrame* frame = SpriteFrameCache::instance().findFrame(name)) {
        sprite->setSpriteFrame(frame);
    } else if (Texture* texture = TextureCache::instance().addImage(name)) {
        // The rectangle is set to the whole image, since an earlier sprite frame may have left a
        // smaller one.
        sprite->setTexture(texture);
        sprite->setTextureRect({Vec2{}, texture->getContentSize()});
    }
}

}  // namespace property

void EventKeyFrame::onReached(Timeline& timeline, Node* node, int /*currentFrame*/) {
    timeline.emitFrameEvent(event_, node);
}

}  // namespace engine
