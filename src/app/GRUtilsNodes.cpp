/*
 * Answers questions about scene nodes and changes their visibility, enabling and parent. For a
 * null node the queries give a zero value, null or false. Hit testing comes in two grades:
 * isContainsPoint compares a world point with the bounding box, while isAlphaWithThisPos loads the
 * sprite's picture file and looks at one pixel.
 */
#include "app/GRUtils.h"
#include "bridge/DQGraphics.h"
#include "bridge/DQUtils.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "framework/DQSprite.h"
#include "framework/Reparent.h"

using namespace engine;

Vec2 GRUtils::getNodeToWorldScale(Node* node) { return node ? DQUtils::getNodeToWorldScale(node) : Vec2{}; }

float GRUtils::getNodeToWorldRotation(Node* node) { return node ? DQUtils::getNodeToWorldRotation(node) : 0; }

void GRUtils::reorderNodeToOtherParent(Node* node, Node* newParent) { reparentInPlace(node, newParent); }

Vec2 GRUtils::getNodeContentCenterPos(Node* node) { return node ? node->getContentSize().middle() : Vec2{}; }

Vec2 GRUtils::getWinSizeMidPos() { return Director::instance().getWindowSize().middle(); }

void GRUtils::setVisibleWithNode(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void GRUtils::setVisibleAndSavedCurrentPropertiesWithNode(Node* node, bool visible) {
    setVisibleWithNode(node, visible);
    // Saved after the change, so that the saved state is taken with the new visibility. A node
    // without the mixin is just shown or hidden.
    if (DQBase* mixin = DQBase::convertToDQBase(node)) mixin->saveCurrentProperties();
}

void GRUtils::setEnabledWithNodeAllChildren(Node* node, bool enabled) {
    if (!node) return;
    for (Node* child : node->getChildren())
        if (DQBase* mixin = DQBase::convertToDQBase(child)) mixin->setEnabled(enabled, true);
}

Node* GRUtils::findChildByNameEndWith(Node* node, const std::string& suffix) {
    if (!node) return nullptr;
    // Direct children are tried before any subtree, so a shallow match wins over a deeper one
    // under an earlier sibling. After that, the first child's whole subtree is searched before the
    // second's.
    for (Node* child : node->getChildren())
        if (DQUtils::endWith(child->getName(), suffix)) return child;
    for (Node* child : node->getChildren())
        if (Node* found = findChildByNameEndWith(child, suffix)) return found;
    return nullptr;
}

bool GRUtils::isContainsPoint(Node* node, Vec2 worldPoint) {
    if (!node) {
        log("GR : GRUtils::isContainsPoint, no find node by key!!!");
        return false;
    }
    // The bounding box is in the parent's coordinates, so the world point is converted to them
    // too. A node without a parent contains no point.
    return node->getParent() && node->getBoundingBox().contains(node->getParent()->toNodeSpace(worldPoint));
}

bool GRUtils::isFileExists(const std::string& path) { return DQUtils::fileExists(path); }

bool GRUtils::isAlphaWithThisPos(DQSprite* sprite, Vec2 worldPoint, int threshold) {
    if (!sprite) {
        log("No CheckSprite!");
        return false;
    }
    const Size size = sprite->getContentSize();
    const Vec2 point = sprite->toNodeSpace(worldPoint);
    const auto column = static_cast<int>(point.x);
    // Image rows count from the top and node coordinates from the bottom: in a sprite 100 high, y
    // 30 is row 70.
    const auto row = static_cast<int>(size.height - point.y);
    if (column < 0 || column >= size.width || row < 0 || row >= size.height) {
        log("checkPos No in ckeckSprite!");
        return false;
    }

    const std::string& file = sprite->getSpriteFileName();
    const Ref<Image> picture = isFileExists(file) ? Image::load(file) : nullptr;
    if (!picture) return false;

    // Column and row index the picture file directly, which relies on one pixel for each unit of
    // the sprite's content size.
    const bool isSolid = DQGraphics::getImagePointColor(picture, column, row).a > threshold;
    log(isSolid ? "this pixel more than %i" : "this pixel no more tham %i", threshold);
    return isSolid;
}
