// Copying a node with its settings and children.

#include "engine/scene/GradientLayer.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "framework/DQBase.h"

using namespace engine;

namespace {

void copyPlace(const Node& source, Node& target) {
    target.setRotationSkew(source.getRotationSkewX(), source.getRotationSkewY());
    target.setAnchorPoint(source.getAnchorPoint());
    target.setPosition(source.getPosition());
    target.setVisible(source.isVisible());
}

Sprite* rebuild(const Sprite& source) {
    Sprite* copy = source.getTexture() ? Sprite::createWithTexture(source.getTexture()) : Sprite::create();
    copy->setBlendFunc(source.getBlendFunc());
    return copy;
}

Node* rebuild(const GradientLayer& source) {
    Node* copy = GradientLayer::create(withAlpha(source.getStartColor(), source.getStartOpacity()),
                                       withAlpha(source.getEndColor(), source.getEndOpacity()), source.getVector());
    copy->setContentSize(source.getContentSize());
    return copy;
}

Node* rebuild(const ColorLayer& source) {
    const Size size = source.getContentSize();
    return ColorLayer::create(withAlpha(source.getColor(), source.getOpacity()), size.width, size.height);
}

Node* rebuild(const NineSlice& source) {
    if (!source.getSprite()) return nullptr;
    NineSlice* copy = NineSlice::createWithSprite(rebuild(*source.getSprite()), Rect(), source.getCapInsets());
    copy->setContentSize(source.getContentSize());
    copy->setScale9Enabled(source.isScale9Enabled());
    return copy;
}

/// Null for a kind of node that cannot be rebuilt.
Node* rebuildByKind(const Node& source) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&source)) return rebuild(*sprite);
    // A gradient layer is also a colour layer, so it is asked for first.
    if (const auto* gradient = dynamic_cast<const GradientLayer*>(&source)) return rebuild(*gradient);
    if (const auto* layer = dynamic_cast<const ColorLayer*>(&source)) return rebuild(*layer);
    if (const auto* slice = dynamic_cast<const NineSlice*>(&source)) return rebuild(*slice);
    return nullptr;
}

Node* clonePlainNode(const Node& source) {
    Node* copy = rebuildByKind(source);
    if (!copy) return nullptr;
    copy->setScale(source.getScale());
    copyPlace(source, *copy);
    return copy;
}

}  // namespace

DQBase* DQBase::cloneToNode(Node* parent, int z, bool withCallbacks, bool withPlainChildren) {
    DQBase* copy = clone(withCallbacks, withPlainChildren);
    if (!copy) return nullptr;

    const Vec2 scale = getScaleInNode(parent);
    copy->node_->setPosition(getPositionInNode(parent));
    copy->node_->setRotation(getRotationInNode(parent));
    copy->node_->setScale(scale.x, scale.y);
    parent->addChild(copy->node_, z == kOwnZOrder ? node_->getLocalZOrder() : z);
    return copy;
}

void DQBase::cloneSubNodes(Node* source, Node* target, bool withCallbacks, bool withPlainChildren) {
    for (Node* child : source->getChildren()) {
        Node* copy = nullptr;
        if (DQBase* mixin = convertToDQBase(child)) {
            if (const DQBase* mixinCopy = mixin->clone(withCallbacks, withPlainChildren)) copy = mixinCopy->node_;
        } else if (withPlainChildren) {
            copy = clonePlainNode(*child);
        }
        if (copy) target->addChild(copy, child->getLocalZOrder(), child->getTag());
    }
}

void DQBase::copyProperties(const DQBase* source, DQBase* target, bool withCallbacks) {
    if (withCallbacks) target->copyCallbacksFrom(*source);
    if (!source->userString_.empty()) target->userString_ = source->userString_;

    const Node& node = *source->node_;
    target->node_->setScale(node.getScaleX(), node.getScaleY());
    copyPlace(node, *target->node_);
    target->node_->setName(node.getName());

    if (withCallbacks) target->copyGestureSettingsFrom(*source);
    if (source->hasTouchRect_) target->setCustomizeTouchRect(source->touchRect_, source->touchRectInNodeSpace_);
    target->selectedVariant_ = source->selectedVariant_;
    target->loadsSelectedAsync_ = false;
    target->setIsSelected(source->selected_);
    // Only now, so that being copied does not count as being selected.
    if (withCallbacks) target->onSelected_ = source->onSelected_;

    target->relativeMove_ = source->relativeMove_;
    target->enabled_ = source->enabled_;
    target->invisibleTouchAble_ = source->invisibleTouchAble_;
    target->userTag_ = source->userTag_;
}

void DQBase::copyCallbacksFrom(const DQBase& source) {
    setOnTouchAble(source.onTouchAble_);
    setOnClick(source.onClick_);
    setOnDoubleClick(source.onDoubleClick_);
    setOnMoveEnded(source.onMoveEnded_);
    setOnTouchEnded(source.onTouchEnded_);
    setOnMoving(source.onMoving_);
    setOnWillMoveTo(source.onWillMoveTo_);
}

void DQBase::copyGestureSettingsFrom(const DQBase& source) {
    clickAble_ = source.clickAble_;
    moveAble_ = source.moveAble_;
    horizontalMove_ = source.horizontalMove_;
    verticalMove_ = source.verticalMove_;
    zoomAble_ = source.zoomAble_;
    rotateAble_ = source.rotateAble_;
    zoomMinScale_ = source.zoomMinScale_;
    zoomMaxScale_ = source.zoomMaxScale_;
    touchPriority_ = source.touchPriority_;
    swallowsTouches_ = source.swallowsTouches_;

    clickEffect_ = source.clickEffect_;
    moveEffect_ = source.moveEffect_;
    effectColor_ = source.effectColor_;
    effectColorEnabled_ = source.effectColorEnabled_;
    effectOpacity_ = source.effectOpacity_;
    effectOpacityEnabled_ = source.effectOpacityEnabled_;
}
