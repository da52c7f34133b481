#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/Animator.h"
#include "engine/skeleton/Pose.h"

namespace engine {

/// Shows a skeleton with its origin at the node's position, and plays its animations while the node is active.
/// The name of a skin or animation that the skeleton lacks changes nothing and is reported with `reportMissing`.
class SkeletonNode : public Node {
public:
    using TrackCallback = std::function<void(int track)>;
    using EventCallback = std::function<void(int track, const skeleton::Event& event)>;

    /// The rig must outlive the node.
    explicit SkeletonNode(const skeleton::Rig& rig);

    const skeleton::Rig& rig() const { return pose_.rig(); }
    skeleton::Pose& pose() { return pose_; }
    skeleton::Animator& animator() { return animator_; }
    const skeleton::Animator& animator() const { return animator_; }

    bool setSkin(std::string_view name);
    /// Leaves only what the default skin holds.
    void clearSkin() { pose_.setSkin(nullptr); }
    /// Animations go on, and pose what they key again in the next frame.
    void setToSetupPose() { pose_.reset(); }

    /// The speed of every track: 0 pauses, below 0 runs backwards.
    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    // A callback may start or stop animations, replace itself or remove the node.

    void setOnAnimationStart(TrackCallback callback) { onStart_ = std::move(callback); }
    /// When an animation leaves its track, for whatever reason.
    void setOnAnimationEnd(TrackCallback callback) { onEnd_ = std::move(callback); }
    /// When an animation has played to its end; a looping one on every pass.
    void setOnAnimationComplete(TrackCallback callback) { onComplete_ = std::move(callback); }
    void setOnAnimationEvent(EventCallback callback) { onEvent_ = std::move(callback); }

    /// The rectangle round the pictures as they are posed now, in the node's own space.
    Rect getExtent() const { return pose_.extent(); }
    /// The extent scaled and moved like the node, but not turned.
    Rect getBoundingBox() const override;
    void describe(NodeInfo& info) const override;

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& nodeToTarget) override;

    /// The screens' worth of pixels that one skeleton may cover in a frame, each triangle counted for the part of the
    /// screen it can reach, however many lie over one another. The pack's largest covers about one. A file that lays
    /// thousands of large triangles over one another would hold a software renderer for seconds a frame: the slots
    /// that it draws past this are left out, and the file is named once.
    static constexpr double kMostScreensDrawn = 16;

protected:
    /// The file that the skeleton was read from, for the log; empty when it is not known.
    virtual std::string sourceFile() const { return {}; }
    /// Null, and reported, for an unknown name.
    const skeleton::Clip* requireClip(std::string_view name) const;
    /// Passes a notice to the playback's own listener and then to the node's callback.
    virtual void onNotice(const skeleton::Notice& notice);

private:
    Color4 vertexColor(const skeleton::Slot& slot) const;
    /// The pixels that the slot's triangles, as posed now, can cover in a target the size of the screen.
    double coveredArea(const skeleton::Slot& slot, const Affine& nodeToTarget) const;

    skeleton::Pose pose_;
    skeleton::Animator animator_;
    float timeScale_ = 1;
    TrackCallback onStart_, onEnd_, onComplete_;
    EventCallback onEvent_;
    bool hasSaidOverdrawn_ = false;

    // Kept between frames so that drawing does not allocate.
    std::vector<Vec2> positions_;
    std::vector<Vertex> vertices_;
};

}  // namespace engine
