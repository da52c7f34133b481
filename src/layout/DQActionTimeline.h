#pragma once

#include <string_view>
#include <vector>

#include "engine/action/Timeline.h"
#include "engine/core/Geometry.h"

namespace engine {
class Json;
}

/// A layout's timeline. Started on a node, it binds each track to the descendant that has the track's action tag, and
/// it leaves that node when it has played to its end.
///
///     if (auto* timeline = layout->playAnimation("aniClose")) timeline->setLastFrameCallback([this] { leave(); });
class DQActionTimeline : public engine::Timeline {
public:
    /// Reads the "Animation" and "AnimationList" of a layout's content. Null when it has no frames.
    static DQActionTimeline* createActionTimeline(const engine::Json& content);

    /// The animation target is not copied.
    DQActionTimeline* clone() const override;
    void start(engine::Node* target) override;
    bool isDone() const override;

    /// With a node, which is not kept alive, every track animates that node from the next start on.
    void setAnimationTarget(engine::Node* node) { animationTarget_ = node; }
    /// Binds the tracks as running on `node` would, and shows frame 0.
    void gotoFrame(engine::Node* node);
    /// Stops every action of those descendants of `node` that this timeline has tracks for.
    void stopAllNodeAction(engine::Node* node) const;

    /// In seconds: of the whole timeline for an empty name, and 0 for an unknown one.
    float getAnimationDuration(std::string_view name) const;
    /// Drops the tracks whose keys all lie before or after the named range; `trim` drops every key outside it.
    void removeOtherAnimationTimeline(std::string_view name, bool trim);

    // Changing the position keys of every track.

    /// Adds the node's present position to them.
    void setPositionFrameRelative(const engine::Node* node);
    void setPositionFrameOffset(engine::Vec2 offset);
    /// Shifts only the tracks that are bound to a node of that name.
    void setPositionFrameOffset(std::string_view nodeName, engine::Vec2 offset);
    /// Makes each bound track start from where its node stands.
    void setFirstKeyframePosition();
    void setLastKeyframePosition(engine::Vec2 position);
    /// The index counts a track's position keys from 0.
    void setKeyframePosition(int index, engine::Vec2 position);

    // Reading one track object, or the value of one key-frame object.

    static engine::KeyTrack* readTimeline(const engine::Json& track);
    static engine::KeyFrame* readVisibleFrame(const engine::Json& key);
    static engine::KeyFrame* readPositionFrame(const engine::Json& key);
    static engine::KeyFrame* readScaleFrame(const engine::Json& key);
    static engine::KeyFrame* readRotationSkewFrame(const engine::Json& key);
    static engine::KeyFrame* readColorFrame(const engine::Json& key);
    static engine::KeyFrame* readEventFrame(const engine::Json& key);
    static engine::KeyFrame* readTextureFrame(const engine::Json& key);
    static engine::KeyFrame* readAlphaFrame(const engine::Json& key);
    static engine::KeyFrame* readAnchorPointFrame(const engine::Json& key);
    static engine::KeyFrame* readZOrderFrame(const engine::Json& key);
    static engine::KeyFrame* readInnerActionFrame(const engine::Json& key);
    static void readFrameEasingData(engine::KeyFrame* frame, const engine::Json& key);

private:
    std::vector<engine::KeyTrack*> getTracksOf(engine::Node* node) const;

    engine::Node* animationTarget_ = nullptr;
    /// A screen may take a node out of the layout while it is being animated.
    std::vector<engine::Ref<engine::Node>> boundNodes_;
};
