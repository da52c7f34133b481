#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine::skeleton {

struct Attachment;
class Pose;

/// A named signal that a clip sends at a keyed time, with optional values.
struct Event {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    bool hasString = false;
};

/// How a value travels from one key to the next.
struct KeyCurve {
    enum class Kind { Linear, Stepped, Bezier };

    Kind kind = Kind::Linear;
    Vec2 firstHandle, secondHandle;  ///< Of a cubic from (0, 0) to (1, 1): x is time, y the way gone.

    /// The share of the way gone after a share of the time.
    float progress(float time) const;
};

template <class Value>
struct Key {
    float time = 0;
    Value value{};
    KeyCurve curve;
};

/// The keys of one property, in order of time. Before its first key a channel changes nothing; its last key holds.
template <class Value>
struct Keyed {
    int target = 0;  ///< Index of the bone or slot.
    std::vector<Key<Value>> keys;
};

struct RotateChannel : Keyed<float> {};            ///< Degrees added to the bone's setup rotation.
struct TranslateChannel : Keyed<Vec2> {};          ///< Added to the bone's setup position.
struct ScaleChannel : Keyed<Vec2> {};              ///< Multiplies the bone's setup scale.
struct ColorChannel : Keyed<Color4F> {};           ///< Replaces the slot's colour.
struct AttachmentChannel : Keyed<std::string> {};  ///< Names what the slot shows; empty for nothing.
struct DeformChannel : Keyed<std::vector<Vec2>> {  ///< One shift for each pin of `mesh`.
    const Attachment* mesh = nullptr;
};
struct DrawOrderChannel : Keyed<std::vector<int>> {};  ///< Slot indices, back to front.
struct EventChannel : Keyed<Event> {};

using Channel = std::variant<RotateChannel, TranslateChannel, ScaleChannel, ColorChannel, AttachmentChannel,
                             DeformChannel, DrawOrderChannel, EventChannel>;

/// One named animation of a skeleton.
struct Clip {
    std::string name;
    float duration = 0;  ///< Seconds: the time of the last key.
    std::vector<Channel> channels;

    /// Moves what the clip keys towards its values at `time`: all the way at weight 1. Attachments and the draw order
    /// cannot be blended and switch at any weight.
    void apply(Pose& pose, float time, float weight) const;
};

}  // namespace engine::skeleton
