#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/io/Json.h"
#include "engine/skeleton/Rig.h"

namespace engine::skeleton {

/// What a skeleton file builds, each kind within its budget (RigReader.h).
enum class Built { Bones, Slots, Vertices, Triangles, Keys, DeformedVertices, OrderedSlots, EventText };

/// Checked access to the JSON of a skeleton file, shared by the readers of its setup and of its clips.
///
/// A missing member gives its default. A wrong one gives a harmless value too, and the first such fault is kept, so
/// the readers go straight on and the rig is thrown away at the end. Only a budget, once passed, stops them building.
class FieldReader {
public:
    /// Counts `count` more of a kind before they are built. False, and a fault, when that passes the kind's budget;
    /// from then on false for every kind, so that nothing more is built.
    bool build(Built kind, std::size_t count);

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    void fail(std::string_view problem, std::string_view name);

    const Json& object(const Json& value) { return typed(value, Json::Type::Object); }
    const Json& array(const Json& value) { return typed(value, Json::Type::Array); }
    float number(const Json& value, float fallback = 0);
    std::vector<float> numbers(const Json& value);
    const std::string& text(const Json& value) { return typed(value, Json::Type::String).asString(); }
    /// "rrggbbaa" or "rrggbb"; white when missing.
    Color4F color(const Json& value);
    /// `defaults` with whichever values the object gives.
    Event event(const Json& value, Event defaults);

    /// The index of a bone or slot that must exist; `kNoIndex` and a fault when it does not.
    int boneIndex(const Rig& rig, const std::string& name);
    int slotIndex(const Rig& rig, const std::string& name);
    /// Null, with no fault, when there is none of that name.
    const Skin* findSkin(const Rig& rig, const std::string& name);
    const Event* findEvent(const Rig& rig, const std::string& name);

private:
    /// Names looked up in a list that grows as it is read: each is indexed once, and the first of a name wins.
    struct Names {
        std::unordered_map<std::string, int> indices;
        std::size_t indexed = 0;

        template <class List>
        int find(const List& list, const std::string& name);
    };

    const Json& typed(const Json& value, Json::Type type);

    std::string error_;
    std::array<std::size_t, static_cast<std::size_t>(Built::EventText) + 1> built_{};
    bool overBudget_ = false;
    Names bones_;
    Names slots_;
    Names skins_;
    Names events_;
};

}  // namespace engine::skeleton
