/*
 * Reads layout values out of JSON with fixed fallbacks, and adjusts nodes after they have been
 * built. Points, sizes and scale factors all go through cutNumber, and colours through byte, so a
 * change to either reaches each of those readers. The node functions recognise the kind of layer
 * by a cast, and none of the code here keeps state.
 */
#include "layout/LayoutReading.h"

#include <cmath>

#include "bridge/DQUtils.h"
#include "engine/io/Json.h"
#include "framework/DQVScrollLayer.h"

using namespace engine;

namespace reading {

float cutNumber(const Json& object, std::string_view name, float fallback) {
    // For example 12.349 becomes 1234.9, then 1234, then 12.34. A product too large for a float is
    // not finite and gives the fallback.
    const float hundredths = object.getFloat(name, fallback) * 100.0f;
    return std::isfinite(hundredths) ? std::trunc(hundredths) / 100.0f : fallback;
}

Vec2 point(const Json& object) { return {cutNumber(object, "X"), cutNumber(object, "Y")}; }

Size size(const Json& object) { return {cutNumber(object, "X"), cutNumber(object, "Y")}; }

Vec2 factors(const Json& object, float fallback) {
    return {cutNumber(object, "ScaleX", fallback), cutNumber(object, "ScaleY", fallback)};
}

std::uint8_t byte(const Json& object, std::string_view name) {
    return static_cast<std::uint8_t>(object.getInt(name, kOpaque));
}

Color3 color(const Json& object, const std::string& prefix) {
    return {byte(object, prefix + "R"), byte(object, prefix + "G"), byte(object, prefix + "B")};
}

std::string path(const Json& object, std::string_view name) { return object[name].getString("Path"); }

std::string atlasOf(const std::string& skeletonFile) {
    return DQUtils::replace(skeletonFile.c_str(), ".json", ".atlas");
}

int countNodes(const Json& node, std::string_view children) {
    // The node itself counts as one: a node with two children, one of which has a child of its
    // own, gives 4.
    int count = 1;
    for (const Json& child : node[children]) count += countNodes(child, children);
    return count;
}

Node* cascading(Node* node) {
    if (node) {
        node->setCascadesColor(true);
        node->setCascadesOpacity(true);
    }
    return node;
}

void pullItemsIntoList(Node* list) {
    if (!dynamic_cast<DQVScrollLayer*>(list) || list->getChildren().empty()) return;

    const Node* first = list->getChildren().front();
    // The top edge, whatever the anchor: at y 380, with height 100 and anchor 0.5, it is 430. In a
    // list 400 high the excess is 30, and each item moves down by 30, which keeps the spacing.
    const float top = first->getPositionY() + first->getContentSize().height * (1 - first->getAnchorPoint().y);
    const float excess = top - list->getContentSize().height;
    if (excess <= 0) return;

    for (Node* item : list->getChildren()) {
        item->setPositionY(item->getPositionY() - excess);
        if (auto* base = dynamic_cast<DQBase*>(item)) base->saveCurrentPosition();
    }
}

void collectScrollItems(Node* node) {
    if (auto* list = dynamic_cast<DQScrollLayer*>(node)) list->initWithSubNodes(list->isClipAreaEnabled());
}

}  // namespace reading
