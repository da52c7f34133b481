/*
 * Finds the stretch between two keys in which a frame lies, sets the held value on entering it and
 * blends on every call. The search is binary, so the keys must stay sorted, which addKey sees to.
 */
#include "engine/action/KeyTrack.h"

#include <algorithm>

namespace engine {
namespace {

auto firstKeyAfter(const std::vector<Ref<KeyFrame>>& keys, double frame) {
    return std::partition_point(keys.begin(), keys.end(),
                                [frame](const KeyFrame* key) { return key->getFrameIndex() <= frame; });
}

}  // namespace

void KeyTrack::bind(Node* node) {
    node_ = node;
    rewind();
}

// A key goes behind those already at its frame, so the last one added is the one shown.
void KeyTrack::addKey(KeyFrame* key) { keys_.insert(firstKeyAfter(keys_, key->getFrameIndex()), key); }

void KeyTrack::trim(int first, int last) {
    std::erase_if(keys_,
                  [=](const KeyFrame* key) { return key->getFrameIndex() < first || key->getFrameIndex() > last; });
    rewind();
}

KeyTrack* KeyTrack::clone() const {
    auto* copy = make<KeyTrack>(actionTag_);
    for (const KeyFrame* key : keys_) copy->addKey(key->clone());
    return copy;
}

void KeyTrack::show(double frame) {
    if (!node_ || keys_.empty()) return;

    const auto next = firstKeyAfter(keys_, frame);
    const KeyFrame* key = next == keys_.begin() ? *next : *(next - 1);
    const auto stretch = static_cast<int>(next - keys_.begin());
    // Needed before a tween too, because showBetween does nothing for equal values or kinds
    // without a blend.
    if (stretch != shownStretch_) key->show(*node_);
    shownStretch_ = stretch;

    if (next == keys_.begin() || next == keys_.end() || !key->isTween()) return;
    const double from = key->getFrameIndex();
    // With keys at 10 and 20, frame 15 gives 0.5. The next key lies strictly after the frame, so
    // the divisor is above 0.
    const double progress = (frame - from) / ((*next)->getFrameIndex() - from);
    key->showBetween(*node_, **next, key->bend(static_cast<float>(progress)));
}

}  // namespace engine
