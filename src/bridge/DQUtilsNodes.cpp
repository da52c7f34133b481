#include "bridge/DQUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/FadeTransition.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

Node* findDescendant(const Node* node, const std::function<bool(const Node*)>& matches) {
    for (Node* child : node->getChildren()) {
        if (matches(child)) return child;
    }
    for (const Node* child : node->getChildren()) {
        if (Node* found = findDescendant(child, matches)) return found;
    }
    return nullptr;
}

}  // namespace

void DQUtils::showScene(Scene* scene, float fadeSeconds) {
    showScene(fadeSeconds == 0 ? scene : FadeTransition::create(fadeSeconds, scene));
}

void DQUtils::showScene(Scene* transition) { Director::instance().runScene(transition); }

Rect DQUtils::calculateAABBInWorld(Node* node) {
    const Node* parent = node->getParent();
    return parent ? parent->getNodeToWorld().apply(node->getBoundingBox()) : node->getBoundingBox();
}

Rect DQUtils::combineAABBInWorld(const Rect& rect, Node* node) { return rect.unitedWith(calculateAABBInWorld(node)); }

Rect DQUtils::boxAroundNodes(std::initializer_list<Node*> nodes) {
    std::optional<Rect> box;
    for (Node* node : nodes) {
        if (!node) break;
        box = box ? combineAABBInWorld(*box, node) : calculateAABBInWorld(node);
    }
    return box.value_or(Rect());
}

void DQUtils::setNodeAnchorPoint(Node* node, Vec2 anchor) {
    const Vec2 shift = anchor - node->getAnchorPoint();
    const Size size = node->getContentSize();
    node->setPosition(node->getPosition() +
                      Vec2(shift.x * size.width * node->getScaleX(), shift.y * size.height * node->getScaleY()));
    node->setAnchorPoint(anchor);
}

void DQUtils::setNodeAnchorPoint2(Node* node, Vec2 anchor) {
    if (!node->ignoresAnchor()) {
        const Size size = node->getContentSize();
        node->setPosition(node->getNodeToParent().apply(Vec2(size.width * anchor.x, size.height * anchor.y)));
    }
    node->setAnchorPoint(anchor);
}

bool DQUtils::isVisibleInParent(Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

Node* DQUtils::findChildByTag(Node* node, int tag) {
    return findDescendant(node, [tag](const Node* child) { return child->getTag() == tag; });
}

Node* DQUtils::findChildByNameStartWith(Node* node, std::string_view prefix) {
    return findDescendant(node, [prefix](const Node* child) { return startWith(child->getName(), prefix); });
}

Vec2 DQUtils::getNodeToWorldScale(Node* node) {
    Vec2 scale(1, 1);
    for (; node; node = node->getParent()) scale = {scale.x * node->getScaleX(), scale.y * node->getScaleY()};
    return scale;
}

float DQUtils::getNodeToWorldRotation(Node* node) { return getNodeToWorldRotationXY(node).x; }

Vec2 DQUtils::getNodeToWorldRotationXY(Node* node) {
    Vec2 rotation;
    for (; node; node = node->getParent()) rotation += {node->getRotationSkewX(), node->getRotationSkewY()};
    return rotation;
}
