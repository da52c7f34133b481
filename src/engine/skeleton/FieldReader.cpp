#include "engine/skeleton/FieldReader.h"

#include <charconv>
#include <cmath>

#include "engine/core/Text.h"
#include "engine/skeleton/RigReader.h"

namespace engine::skeleton {
namespace {

/// Far beyond any sound length, angle or time, yet safe to turn into an int.
constexpr double kLargestNumber = 1e9;

struct Budget {
    std::size_t most;
    const char* words;  ///< Say what is past the budget, given it.
};

/// In the order of `Built`.
constexpr Budget kBudgets[] = {
    {kMostBones, "it has more than %zu bones"},
    {kMostSlots, "it has more than %zu slots"},
    {kMostVertices, "it has more than %zu vertices"},
    {kMostTriangles, "it has more than %zu triangles"},
    {kMostKeys, "it has more than %zu keys"},
    {kMostDeformedVertices, "its deform keys move more than %zu vertices in all"},
    {kMostOrderedSlots, "its draw-order keys place more than %zu slots in all"},
    {kMostEventText, "its event keys carry more than %zu bytes of text"},
};
// The table is indexed by `Built`, so a new kind needs its own row, and `EventText` has to remain
// the last kind.
static_assert(std::size(kBudgets) == static_cast<std::size_t>(Built::EventText) + 1);

}  // namespace

// Asks leave to build `count` more things of a kind, and must be called before they are allocated.
// Once one budget is exceeded, every later request is refused, whatever its kind.
bool FieldReader::build(Built kind, std::size_t count) {
    if (overBudget_) return false;
    std::size_t& built = built_[static_cast<std::size_t>(kind)];
    const Budget& budget = kBudgets[static_cast<std::size_t>(kind)];
    // What is built never exceeds the most, so the subtraction cannot wrap, while adding a huge
    // `count` could. With 90 of 100 built, 10 more pass and 11 do not.
    if (count <= budget.most - built) {
        built += count;
        return true;
    }
    overBudget_ = true;
    if (!failed()) error_ = format(budget.words, budget.most);
    return false;
}

// Indexes only what was added since the last call, so looking up names while the list still grows
// stays cheap. This needs a list that only grows and keeps its names, and one `Names` for each
// list. Of equal names the first wins.
template <class List>
int FieldReader::Names::find(const List& list, const std::string& name) {
    for (; indexed < list.size(); ++indexed) indices.try_emplace(list[indexed].name, static_cast<int>(indexed));
    const auto found = indices.find(name);
    return found == indices.end() ? kNoIndex : found->second;
}

void FieldReader::fail(std::string_view problem, std::string_view name) {
    if (!failed()) error_ = std::string(problem) + " \"" + std::string(name) + '"';
}

// Null passes for an absent value and is no failure; a value of another type is. The static null
// outlives the call, so the reference may be kept.
const Json& FieldReader::typed(const Json& value, Json::Type type) {
    static const Json kNothing;
    if (value.type() == type) return value;
    if (!value.isNull()) fail("wrong type of value for", value.name());
    return kNothing;
}

float FieldReader::number(const Json& value, float fallback) {
    if (!typed(value, Json::Type::Number).isNumber()) return fallback;
    // The limit is what lets callers turn the result into an int and add a slot index to it
    // without overflow.
    if (std::abs(value.asDouble()) <= kLargestNumber) return value.asFloat();
    fail("number out of range for", value.name());
    return fallback;
}

std::vector<float> FieldReader::numbers(const Json& value) {
    std::vector<float> result;
    for (const Json& element : array(value)) result.push_back(number(element));
    return result;
}

Color4F FieldReader::color(const Json& value) {
    // An absent colour is opaque white, and six digits get a full alpha: "ff8000" is read as
    // "ff8000ff", which gives 1, about 0.5, 0 and 1.
    std::string digits = value.isNull() ? "ffffff" : text(value);
    if (digits.size() == 6) digits += "ff";

    std::uint32_t packed = 0;
    const char* end = digits.data() + digits.size();
    // The digits must be used up to the last, so a stray character fails even when the length is
    // right.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, packed, 16).ptr != end) fail("bad colour", digits);
    const auto channel = [packed](int shift) { return static_cast<float>((packed >> shift) & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

// Works on its own copy of the defaults and replaces just the fields that the key states. A stated
// text counts as present even when it is empty.
Event FieldReader::event(const Json& value, Event defaults) {
    if (typed(value["int"], Json::Type::Number).isNumber()) defaults.intValue = value.getInt("int");
    defaults.floatValue = number(value["float"], defaults.floatValue);
    if (!value["string"].isNull()) {
        defaults.stringValue = text(value["string"]);
        defaults.hasString = true;
    }
    return defaults;
}

int FieldReader::boneIndex(const Rig& rig, const std::string& name) {
    const int index = bones_.find(rig.bones, name);
    // The caller still gets `kNoIndex` and must not index with it.
    if (index == kNoIndex) fail("unknown bone", name);
    return index;
}

int FieldReader::slotIndex(const Rig& rig, const std::string& name) {
    const int index = slots_.find(rig.slots, name);
    if (index == kNoIndex) fail("unknown slot", name);
    return index;
}

// Unlike the index lookups, this and `findEvent` record no failure: null leaves it to the caller
// to name the problem in its own terms.
const Skin* FieldReader::findSkin(const Rig& rig, const std::string& name) {
    const int index = skins_.find(rig.skins, name);
    return index == kNoIndex ? nullptr : &rig.skins[static_cast<std::size_t>(index)];
}

const Event* FieldReader::findEvent(const Rig& rig, const std::string& name) {
    const int index = events_.find(rig.events, name);
    return index == kNoIndex ? nullptr : &rig.events[static_cast<std::size_t>(index)];
}

}  // namespace engine::skeleton
