#pragma once

#include "engine/action/KeyFrames.h"

/// The key frame that starts the animation of a nested layout.
///
/// It acts only when the outer clock lands on its very frame. The nested animation is cut short to what is left of the
/// outer timeline.
class DQInnerActionFrame : public engine::NestedKeyFrame {
public:
    /// The animation name that stands for all frames of the nested layout.
    static constexpr const char* kWholeTimeline = "-- ALL --";

    static DQInnerActionFrame* create();

    engine::KeyFrame* clone() const override;
    void onReached(engine::Timeline& timeline, engine::Node* node, int currentFrame) override;
};
