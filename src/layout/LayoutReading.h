#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {
class Json;
class Node;
}  // namespace engine

/// What the layout readers and the timeline reader share. A missing object reads as one with no members.
namespace reading {

/// The value that a table gives a name; for any other name the zero value.
template <class Value, std::size_t kCount>
Value lookUp(const std::pair<std::string_view, Value> (&table)[kCount], std::string_view name) {
    for (const auto& [key, value] : table) {
        if (key == name) return value;
    }
    return {};
}

/// A number cut to two decimals toward zero, which hides the noise that an export leaves in coordinates.
float cutNumber(const engine::Json& object, std::string_view name, float fallback = 0);
/// "X" and "Y", cut.
engine::Vec2 point(const engine::Json& object);
engine::Size size(const engine::Json& object);
/// "ScaleX" and "ScaleY", cut.
engine::Vec2 factors(const engine::Json& object, float fallback);

/// A colour component or an opacity; 255 when it is missing.
std::uint8_t byte(const engine::Json& object, std::string_view name);
/// The members "R", "G" and "B", each with `prefix` before its name.
engine::Color3 color(const engine::Json& object, const std::string& prefix = {});

/// The "Path" of the file object called `name`; "" when there is none.
std::string path(const engine::Json& object, std::string_view name);
/// The atlas that belongs to a skeleton file.
std::string atlasOf(const std::string& skeletonFile);

/// The node object and those under it, whose lists of children go by that member's name.
int countNodes(const engine::Json& node, std::string_view children);

/// Makes the node pass its colour and opacity on to its children, and answers it. Null passes through.
engine::Node* cascading(engine::Node* node);
/// Moves the items of a vertical list down when the first one sticks out at the top. Other nodes are left alone.
void pullItemsIntoList(engine::Node* list);
/// Has a scroll layer take its children as its items. Other nodes are left alone.
void collectScrollItems(engine::Node* node);

}  // namespace reading
