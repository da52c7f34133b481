/*
 * Turns a posed skeleton into coloured, textured triangles and passes the animator's notices on to
 * callbacks. Each update advances animator_, which was given pose_ to work on; draw then reads the
 * slots from that pose in draw order, so it shows whatever was posed last. Within draw, positions_
 * is scratch that must be refilled for a slot before its area is measured or its vertices are
 * built.
 */
#include "engine/skeleton/SkeletonNode.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Atlas.h"

namespace engine {

using skeleton::Notice;
using skeleton::SlotBlend;

namespace {

// Expects colours that already hold their alpha, as vertexColor makes them. Multiply with a stored
// 0.25 at alpha 0.5 over 0.8 gives 0.25 * 0.8 + 0.8 * 0.5 = 0.6.
BlendFunc blendFuncOf(SlotBlend blend) {
    switch (blend) {
        case SlotBlend::Additive: return {BlendFactor::One, BlendFactor::One};
        case SlotBlend::Multiply: return {BlendFactor::DstColor, BlendFactor::OneMinusSrcAlpha};
        case SlotBlend::Screen: return {BlendFactor::One, BlendFactor::OneMinusSrcColor};
        case SlotBlend::Normal: break;
    }
    return kBlendPremultiplied;
}

/// An overshooting curve can carry a share beyond 0 or 1.
std::uint8_t dimmed(std::uint8_t level, float share) {
    // Unclamped, a share of 1.2 on 255 would give 306, which wraps to 50 in eight bits.
    return static_cast<std::uint8_t>(std::lround(level * std::clamp(share, 0.0f, 1.0f)));
}

/// Calls a copy, which stays whole when the callback replaces itself.
template <class Callback, class... Arguments>
void callIfSet(const Callback& callback, const Arguments&... arguments) {
    if (const Callback copy = callback) copy(arguments...);
}

}  // namespace

// Members are built in the order the class declares them, so pose_ is ready when animator_
// receives it. The lambda calls the virtual onNotice, so an override in a subclass gets the
// notices.
SkeletonNode::SkeletonNode(const skeleton::Rig& rig)
    : pose_(rig), animator_(pose_, [this](const Notice& notice) { onNotice(notice); }) {}

bool SkeletonNode::setSkin(std::string_view name) {
    const skeleton::Skin* skin = rig().findSkin(name);
    if (skin) {
        pose_.setSkin(skin);
    } else {
        reportMissing(std::string(name));
    }
    return skin != nullptr;
}

const skeleton::Clip* SkeletonNode::requireClip(std::string_view name) const {
    const skeleton::Clip* clip = rig().findClip(name);
    if (!clip) reportMissing(std::string(name));
    return clip;
}

Rect SkeletonNode::getBoundingBox() const {
    // Scaling applies first, so the position itself is not scaled: an extent from -10 to 10 at
    // scale 2 and position 100 runs from 80 to 120.
    return (Affine::translation(getPosition()) * Affine::scaling(getScaleX(), getScaleY())).apply(getExtent());
}

void SkeletonNode::describe(NodeInfo& info) const {
    Node::describe(info);
    info.box = getNodeToWorld().apply(getExtent());
}

void SkeletonNode::onEnter() {
    scheduleUpdate();
    Node::onEnter();
}

void SkeletonNode::update(float dt) { animator_.advance(dt * timeScale_); }

void SkeletonNode::onNotice(const Notice& notice) {
    // The pool holds the node until the animator and whoever called it are done with it.
    retain();
    // Balances the retain once the pool drains. Until then a listener that removes the node cannot
    // destroy it, and the switch below still reads its members.
    autorelease();

    // Read first, because the listener may stop or replace the animation before the node's own
    // callback needs the number.
    const int track = notice.playback.track();
    callIfSet(notice.playback.listener(), notice);
    switch (notice.kind) {
        case Notice::Kind::Start: return callIfSet(onStart_, track);
        case Notice::Kind::End: return callIfSet(onEnd_, track);
        case Notice::Kind::Complete: return callIfSet(onComplete_, track);
        case Notice::Kind::Event: return callIfSet(onEvent_, track, *notice.event);
    }
}

// Multiplies three tints: a node level of 200 with 0.5 from the slot and 0.5 from the attachment
// gives 50. The slot must have an attachment, which draw checks beforehand.
Color4 SkeletonNode::vertexColor(const skeleton::Slot& slot) const {
    const Color3 node = getDisplayedColor();
    const Color4F& own = slot.attachment->color;
    const Color3 tint{dimmed(node.r, slot.color.r * own.r), dimmed(node.g, slot.color.g * own.g),
                      dimmed(node.b, slot.color.b * own.b)};
    return premultiplied(tint, dimmed(getDisplayedOpacity(), slot.color.a * own.a));
}

double SkeletonNode::coveredArea(const skeleton::Slot& slot, const Affine& nodeToTarget) const {
    const Rect screen = Director::instance().getVisibleRect();
    const std::vector<std::uint16_t>& corners = slot.attachment->triangles;
    double covered = 0;
    // An incomplete triple at the end is ignored: 8 indices make two triangles.
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        const Vec2 a = nodeToTarget.apply(positions_[corners[i]]);
        const Vec2 b = nodeToTarget.apply(positions_[corners[i + 1]]);
        const Vec2 c = nodeToTarget.apply(positions_[corners[i + 2]]);
        // Half the cross product of two edges; abs makes the winding irrelevant. Corners (0,0),
        // (10,0) and (0,10) give 50.
        const double triangle = std::abs(double{b.x - a.x} * (c.y - a.y) - double{c.x - a.x} * (b.y - a.y)) / 2;
        // No more than the part of the screen that its box lies over.
        const double width =
            std::min(std::max({a.x, b.x, c.x}), screen.maxX()) - std::max(std::min({a.x, b.x, c.x}), screen.minX());
        const double height =
            std::min(std::max({a.y, b.y, c.y}), screen.maxY()) - std::max(std::min({a.y, b.y, c.y}), screen.minY());
        // Off the screen a side comes out negative. Each is raised to 0 before multiplying, or -20
        // by -30 would count as 600.
        covered += std::min(triangle, std::max(width, 0.0) * std::max(height, 0.0));
    }
    return covered;
}

void SkeletonNode::draw(Renderer& renderer, const Affine& nodeToTarget) {
    const Size screen = Director::instance().getVisibleSize();
    const double mostCovered = kMostScreensDrawn * screen.width * screen.height;
    double covered = 0;
    for (const int index : pose_.drawOrder()) {
        const skeleton::Slot& slot = pose_.slot(index);
        const skeleton::AtlasRegion* region = slot.attachment ? slot.attachment->region : nullptr;
        if (!region || !region->page->texture) continue;
        const Color4 color = vertexColor(slot);
        // At alpha 0 the premultiplied colour is zero too, so drawing the slot would leave the
        // target unchanged under each blend.
        if (color.a == 0) continue;

        pose_.worldVertices(slot, positions_);
        covered += coveredArea(slot, nodeToTarget);
        if (covered > mostCovered) {
            // The exchange sets the flag and answers its old value, so a node logs this once, not
            // in each frame.
            if (!std::exchange(hasSaidOverdrawn_, true)) {
                log("The skeleton \"%s\" is damaged: it covers more than %g screens over one another, and what it "
                    "draws "
                    "past them is left out",
                    sourceFile().c_str(), kMostScreensDrawn);
            }
            // The total only grows, so no later slot could fit either. Slots already added stay
            // drawn.
            return;
        }
        vertices_.clear();
        for (size_t i = 0; i < positions_.size(); ++i) {
            // Entry i of picturePoints belongs to vertex i, so the two lists must run in step.
            vertices_.push_back({positions_[i], color, region->textureCoordinate(slot.attachment->picturePoints[i])});
        }
        const Material material{region->page->texture, getProgram(), blendFuncOf(slot.setup->blend)};
        renderer.addTriangles(vertices_, slot.attachment->triangles, material, nodeToTarget, getGlobalZOrder());
    }
}

}  // namespace engine
