#pragma once

#include <cstdint>
#include <string>

#include "engine/action/KeyFrame.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

/// The kinds of key frame.
namespace engine {

/// What a key can set on a node. A property with a `blend` is tweened; the others jump from key to key.
namespace property {

struct Pair {
    using Value = Vec2;
    static Vec2 blend(Vec2 from, Vec2 to, float fraction) { return mix(from, to, fraction); }
};
struct Position : Pair {
    static void set(Node& node, Vec2 position);
};
struct Scale : Pair {
    static void set(Node& node, Vec2 scale);
};
struct Skew : Pair {
    static void set(Node& node, Vec2 degrees);
};
struct Anchor : Pair {
    static void set(Node& node, Vec2 anchor);
};
struct Color {
    using Value = Color3;
    static Color3 blend(Color3 from, Color3 to, float fraction);
    static void set(Node& node, Color3 color);
};
struct Opacity {
    using Value = std::uint8_t;
    static std::uint8_t blend(std::uint8_t from, std::uint8_t to, float fraction);
    static void set(Node& node, std::uint8_t opacity);
};
struct Visible {
    using Value = bool;
    static void set(Node& node, bool visible);
};
struct ZOrder {
    using Value = int;
    static void set(Node& node, int z);
};
/// A sprite's picture: the name of a sprite frame, or else a file.
struct Picture {
    using Value = std::string;
    static void set(Node& node, const std::string& name);
};

}  // namespace property

/// A key that sets one property of its node.
template <class Property>
class PropertyKeyFrame final : public KeyFrame {
public:
    using Value = typename Property::Value;

    explicit PropertyKeyFrame(Value value) : value_(std::move(value)) {}

    const Value& getValue() const { return value_; }
    void setValue(Value value) { value_ = std::move(value); }

    KeyFrame* clone() const override { return withSameTiming(make<PropertyKeyFrame>(value_)); }
    void show(Node& node) const override { Property::set(node, value_); }
    void showBetween(Node& node, const KeyFrame& next, float fraction) const override {
        if constexpr (requires { Property::blend(value_, value_, fraction); }) {
            // A stretch without change leaves the node to whoever else moves it.
            const auto* to = dynamic_cast<const PropertyKeyFrame*>(&next);
            if (to && to->value_ != value_) Property::set(node, Property::blend(value_, to->value_, fraction));
        }
    }

private:
    Value value_;
};

using PositionKeyFrame = PropertyKeyFrame<property::Position>;
using ScaleKeyFrame = PropertyKeyFrame<property::Scale>;
using SkewKeyFrame = PropertyKeyFrame<property::Skew>;
using AnchorKeyFrame = PropertyKeyFrame<property::Anchor>;
using ColorKeyFrame = PropertyKeyFrame<property::Color>;
using OpacityKeyFrame = PropertyKeyFrame<property::Opacity>;
using VisibleKeyFrame = PropertyKeyFrame<property::Visible>;
using ZOrderKeyFrame = PropertyKeyFrame<property::ZOrder>;
using PictureKeyFrame = PropertyKeyFrame<property::Picture>;

/// A key that hands its text to the timeline's frame-event callback.
class EventKeyFrame final : public KeyFrame {
public:
    explicit EventKeyFrame(std::string event) : event_(std::move(event)) {}

    const std::string& getEvent() const { return event_; }

    KeyFrame* clone() const override { return withSameTiming(make<EventKeyFrame>(event_)); }
    void onReached(Timeline& timeline, Node* node, int currentFrame) override;

private:
    std::string event_;
};

/// A key that starts the timeline of the node it is bound to. Only a subclass can know where a node keeps one.
class NestedKeyFrame : public KeyFrame {
public:
    enum class Mode { Loop, Once, SingleFrame };

    /// What to play.
    struct Cue {
        Mode mode = Mode::SingleFrame;
        int singleFrame = 0;
        int startFrame = 0;
        int endFrame = 0;
        bool byName = false;  ///< The range called `animationName`, in place of the two frames above.
        std::string animationName;
    };

    const Cue& getCue() const { return cue_; }
    void setCue(Cue cue) { cue_ = std::move(cue); }

private:
    Cue cue_;
};

}  // namespace engine
