/*
 * Starts a nested layout's animation when the outer timeline reaches the key. It runs a clone of
 * the nested timeline, so the layout's own one keeps its state, and then either holds one frame or
 * plays a range.
 */
#include "layout/DQInnerActionFrame.h"

#include <algorithm>

#include "layout/DQActionTimeline.h"
#include "layout/DQLayerJson.h"

using namespace engine;

namespace {

Timeline::Range rangeOf(const NestedKeyFrame::Cue& cue, const Timeline& nested) {
    if (cue.byName) {
        if (cue.animationName == DQInnerActionFrame::kWholeTimeline) return {0, nested.getFrameCount()};
        if (const Timeline::Range* named = nested.findRange(cue.animationName)) return *named;
    }
    // Also reached by a name the nested timeline does not know.
    return {cue.startFrame, cue.endFrame};
}

}  // namespace

DQInnerActionFrame* DQInnerActionFrame::create() { return make<DQInnerActionFrame>(); }

KeyFrame* DQInnerActionFrame::clone() const {
    DQInnerActionFrame* copy = create();
    copy->setCue(getCue());
    return withSameTiming(copy);
}

void DQInnerActionFrame::onReached(Timeline& timeline, Node* node, int currentFrame) {
    auto* layout = dynamic_cast<DQLayerJson*>(node);
    if (!layout || currentFrame != getFrameIndex() || !layout->getActionTimeline()) return;

    DQActionTimeline* nested = layout->getActionTimeline()->clone();
    layout->runAction(nested);

    const Cue& cue = getCue();
    if (cue.mode == Mode::SingleFrame) {
        nested->gotoFrameAndPause(cue.singleFrame);
        return;
    }
    Timeline::Range range = rangeOf(cue, *nested);
    // With 60 outer frames and the key at 40, a range of 0 to 50 ends at 20. The sum is made in 64
    // bits because a large start could overflow an int.
    const std::int64_t lastThatFits = std::int64_t{range.start} + timeline.getFrameCount() - getFrameIndex();
    range.end = static_cast<int>(std::min<std::int64_t>(range.end, lastThatFits));
    nested->play(range, cue.mode == Mode::Loop);
}
