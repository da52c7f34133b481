/*
 * Draws a layer inside an optional clip area, measures the box around its children and passes
 * picture loading on to them. For clipping, visit() queues one change before the contents and one
 * after; these run when the renderer reaches them, and the clip found by the first is kept for the
 * second to restore. Boxes are gathered in world space and converted to the layer's own space on
 * request.
 */
#include "framework/DQLayer.h"

#include <algorithm>

#include "engine/render/Renderer.h"

using namespace engine;

// The header declares these instantiations extern, so they must be made here once, or other users
// of the templates would fail to link.
template class DQNode<Layer>;
template class DQProtectedHost<Layer>;

namespace {

/// Further out than anything on a screen: where the bounds of no content at all lie.
constexpr float kFar = 99999;

PixelBox wholePixels(const Rect& rect) {
    // The casts cut towards zero: 10.9 becomes 10.
    return {static_cast<int>(rect.origin.x), static_cast<int>(rect.origin.y), static_cast<int>(rect.size.width),
            static_cast<int>(rect.size.height)};
}

}  // namespace

DQLayer* DQLayer::create() { return makeAndInit<DQLayer>(); }

DQLayer* DQLayer::clone(bool withCallbacks, bool withPlainChildren) {
    DQLayer* copy = DQLayer::create();
    if (!copy) return nullptr;

    copy->setContentSize(getContentSize());
    copy->setIgnoresAnchor(ignoresAnchor());
    copyProperties(this, copy, withCallbacks);
    cloneContentsTo(copy, withCallbacks, withPlainChildren);
    return copy;
}

// ---- Clipping ----

void DQLayer::setClipArea(const Rect& rect, bool inParentSpace) {
    clipRect_ = rect;
    clipInParentSpace_ = inParentSpace;
    clipEnabled_ = true;
}

void DQLayer::visit(Renderer& renderer, const Affine& parentToTarget) {
    // A hidden layer queues no scissor changes.
    if (!clipEnabled_ || !isVisible()) return DQProtectedHost::visit(renderer, parentToTarget);

    // The area takes the same road as the pictures, so it fits them on the screen and in a capture alike.
    const Rect area = (clipInParentSpace_ ? parentToTarget : parentToTarget * getNodeToParent()).apply(clipRect_);
    // The queued changes run later, so they hold a reference that keeps the layer alive even if it
    // is removed before then.
    const Ref<DQLayer> self(this);
    renderer.addScissorChange([self, &renderer, area] { self->beginClip(renderer, area); }, getGlobalZOrder());
    DQProtectedHost::visit(renderer, parentToTarget);
    renderer.addScissorChange([self, &renderer] { self->endClip(renderer); }, getGlobalZOrder());
}

void DQLayer::beginClip(Renderer& renderer, const Rect& areaInTarget) {
    Rect pixels = renderer.toTargetPixels(areaInTarget);
    // Cleared at each drawing, or a clip left from an earlier one could be restored by endClip.
    enclosingClip_.reset();
    if (renderer.isScissorEnabled()) {
        const PixelBox& outer = enclosingClip_.emplace(renderer.getScissorBox());
        // If the outer clip spans 0 to 100 and this one 50 to 150, 50 to 100 remains.
        pixels = pixels.intersection({outer.x, outer.y, outer.width, outer.height});
    }
    renderer.setScissorBox(wholePixels(pixels));
    renderer.setScissorEnabled(true);
}

void DQLayer::endClip(Renderer& renderer) const {
    if (enclosingClip_) {
        // Clipping stays on for the layer around this one, with its own box.
        renderer.setScissorBox(*enclosingClip_);
    } else {
        renderer.setScissorEnabled(false);
    }
}

// ---- Rectangles ----

Rect DQLayer::getSelfRectInWorld() const { return getNodeToWorld().apply(getSelfRectInNode()); }

Rect DQLayer::getContentRectInWorld() const {
    if (getChildren().empty()) return getSelfRectInWorld();

    Vec2 low{kFar, kFar};
    Vec2 high{-kFar, -kFar};
    // A subclass sets its edges first, and the children can then only push them outwards.
    initContentRectInWorldEdge(&low.x, &low.y, &high.x, &high.y);
    forEachMixinChild([&](const DQBase& child) {
        const Rect box = child.getContentRectInWorld();
        // Children spanning 10 to 60 and 40 to 120 give 10 to 120, a width of 110.
        low = {std::min(low.x, box.minX()), std::min(low.y, box.minY())};
        high = {std::max(high.x, box.maxX()), std::max(high.y, box.maxY())};
    });
    // An untouched low.x means that neither a subclass nor a child with the mixin gave any bounds,
    // so the layer's own box is used.
    return low.x == kFar ? getSelfRectInWorld() : Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

Rect DQLayer::getContentRectInNode() const { return getWorldToNode().apply(getContentRectInWorld()); }

// ---- Pictures ----

void DQLayer::spriteTexture(bool visible, bool async) {
    setVisible(visible);
    // async matters for loading; unloading does not take it.
    forEachMixinChild([&](DQBase& child) { visible ? child.loadSpriteTexture(async) : child.unloadSpriteTexture(); });
}

void DQLayer::loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& fileName, bool async) {
    forEachMixinChild([&](DQBase& child) { child.loadSpriteTextureAddSuffix(suffix, fileName, async); });
}

void DQLayer::loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) {
    forEachMixinChild([&](DQBase& child) { child.loadSpriteTextureRemoveSuffix(suffix, async); });
}
