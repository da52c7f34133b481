/*
 * Shows a part of a sprite's quad, either as one smaller quad or as a fan of triangles. The shape
 * is worked out first in shares of the picture, from (0, 0) at the lower left to (1, 1) at the
 * upper right, and `Quad::at` then turns each share into a vertex. The action at the end changes
 * only the percentage, through `setPercentage`, and the next draw picks it up.
 */
#include "engine/scene/ProgressNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/action/Action.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kFull = 100;
constexpr float kFullTurn = 2 * kPi;

/// The part of the picture that a bar shows, as shares of it.
Rect barArea(float filled, Vec2 midpoint, Vec2 changeRate) {
    // A rate of 0 keeps an axis at its full length and a rate of 1 makes it follow `filled`.
    const Size size(mix(1.0f, filled, changeRate.x), mix(1.0f, filled, changeRate.y));
    // Centred on the midpoint, then pushed back inside.
    const auto start = [](float middle, float length) {
        // With a length of 0.25, a midpoint of 0 starts at 0, 0.5 starts at 0.375 and 1 starts at
        // 0.75, so the bar grows from the left, the middle or the right.
        return std::max(0.0f, std::min(middle - length / 2, 1 - length));
    };
    return {{start(midpoint.x, size.width), start(midpoint.y, size.height)}, size};
}

/// Where a ray from `midpoint`, `angle` radians clockwise from straight up, leaves the unit square.
Vec2 rimPoint(Vec2 midpoint, float angle) {
    const Vec2 direction(std::sin(angle), std::cos(angle));
    const auto reach = [](float from, float step) {
        // A ray that runs along an axis never meets the sides across it, so the other axis
        // decides. The direction has length 1, so both steps cannot be this small.
        if (std::abs(step) < 1e-6f) return std::numeric_limits<float>::max();
        return ((step > 0 ? 1.0f : 0.0f) - from) / step;
    };
    return midpoint + direction * std::min(reach(midpoint.x, direction.x), reach(midpoint.y, direction.y));
}

/// The outline of a sector as shares of the picture: the midpoint, then along the rim.
std::vector<Vec2> sectorOutline(float filled, Vec2 midpoint) {
    const float sweep = filled * kFullTurn;
    std::vector<Vec2> points{midpoint, {midpoint.x, 1}};
    for (Vec2 corner : {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)}) {
        // With x before y, `atan2` measures clockwise from straight up. Corners left of the
        // midpoint come out negative and gain a full turn. From the middle the corners lie at 45,
        // 135, 225 and 315 degrees, so 40 percent, a sweep of 144 degrees, passes the first two.
        const float angle = std::atan2(corner.x - midpoint.x, corner.y - midpoint.y);
        if ((angle < 0 ? angle + kFullTurn : angle) < sweep) points.push_back(corner);
    }
    points.push_back(rimPoint(midpoint, sweep));
    return points;
}

class ProgressTo : public TimedAction {
public:
    ProgressTo(float duration, float percentage) : TimedAction(duration), to_(percentage) {}

    void start(Node* target) override {
        TimedAction::start(target);
        // On any other kind of node the cast gives null and the action runs out its time without
        // effect.
        node_ = dynamic_cast<ProgressNode*>(target);
        if (node_) from_ = node_->getPercentage();
    }

    void update(float progress) override {
        if (node_) node_->setPercentage(std::lerp(from_, to_, progress));
    }

private:
    ProgressNode* node_ = nullptr;
    float from_ = 0;
    float to_;
};

}  // namespace

ProgressNode* ProgressNode::create(Sprite* sprite) {
    if (!sprite) return nullptr;

    auto* node = make<ProgressNode>();
    node->sprite_ = sprite;
    node->setAnchorPoint(kAnchorMiddle);
    // The size is taken once, here; the sprite's quad is read afresh at each draw.
    node->setContentSize(sprite->getContentSize());
    return node;
}

// Written so that NaN fails the comparison and becomes 0.
void ProgressNode::setPercentage(float percentage) { percentage_ = percentage > 0 ? std::min(percentage, kFull) : 0; }

void ProgressNode::setMidpoint(Vec2 midpoint) {
    // `rimPoint` needs a midpoint inside the unit square: from outside, the distance to a side
    // could be negative.
    midpoint_ = {std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f)};
}

void ProgressNode::draw(Renderer& renderer, const Affine& nodeToTarget) {
    if (!sprite_->getTexture()) return;

    Quad picture = sprite_->getQuad();
    // The node's own colour and opacity replace those of the sprite.
    picture.setColor(premultiplied(getDisplayedColor(), getDisplayedOpacity()));
    const Material material{sprite_->getTexture(), getProgram(), sprite_->getBlendFunc()};
    const float filled = percentage_ / kFull;

    // A full radial node needs no fan: at 1, `barArea` gives the whole picture whatever the
    // midpoint and rates.
    if (type_ == Type::Bar || filled == 1) {
        const Rect area = barArea(filled, midpoint_, barChangeRate_);
        const Quad bar{picture.at(area.minX(), area.minY()), picture.at(area.maxX(), area.minY()),
                       picture.at(area.minX(), area.maxY()), picture.at(area.maxX(), area.maxY())};
        renderer.addQuad(bar, material, nodeToTarget, getGlobalZOrder());
        return;
    }

    std::vector<Vertex> vertices;
    std::vector<uint16_t> fan;
    for (Vec2 point : sectorOutline(filled, midpoint_)) {
        const auto index = static_cast<uint16_t>(vertices.size());
        // Each point from the third on closes a triangle with the midpoint and the point before
        // it, so five points give 0 1 2, 0 2 3 and 0 3 4.
        if (index >= 2) fan.insert(fan.end(), {0, static_cast<uint16_t>(index - 1), index});
        vertices.push_back(picture.at(point.x, point.y));
    }
    renderer.addTriangles(vertices, fan, material, nodeToTarget, getGlobalZOrder());
}

Action* progressTo(float duration, float percentage) { return make<ProgressTo>(duration, percentage); }

}  // namespace engine
