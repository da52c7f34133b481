/*
 * Compares the prints of a frame's first commands with those of the frame before, and decides how
 * many of them a texture copy can stand for. A frame goes through beginFrame, then add until it
 * answers false or the commands run out, then plan, and take if the plan asks for a copy. Prints
 * and copy outlive the frame, but not a change of viewport or area.
 */
#include "engine/render/StillBackdrop.h"

#include <algorithm>
#include <cstring>

#include "engine/render/Texture.h"

namespace engine {

void Print::add(uint64_t word) {
    value_ = (value_ ^ word) * 0x9e3779b97f4a7c15;
    value_ ^= value_ >> 29;
}

void Print::add(std::span<const std::byte> bytes) {
    size_t at = 0;
    for (; at + sizeof(uint64_t) <= bytes.size(); at += sizeof(uint64_t)) {
        uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        add(word);
    }
    // The last 0 to 7 bytes go in padded with zeros and mixed with the length, so one zero byte
    // adds the word 1 and two add 2.
    uint64_t rest = 0;
    if (at < bytes.size()) std::memcpy(&rest, bytes.data() + at, bytes.size() - at);
    add(rest ^ bytes.size());
}

StillBackdrop::StillBackdrop() = default;

StillBackdrop::~StillBackdrop() = default;

void StillBackdrop::beginFrame(const PixelBox& viewport, const Rect& area) {
    if (viewport != viewport_ || area != area_) {
        release();
        previous_.clear();
        framesTheSame_.clear();
        viewport_ = viewport;
        area_ = area;
    }
    prints_.clear();
    isOpen_ = true;
}

bool StillBackdrop::add(std::optional<uint64_t> print) {
    if (!isOpen_ || !print) return isOpen_ = false;
    prints_.push_back(*print);
    return true;
}

size_t StillBackdrop::sameAsBefore() const {
    size_t same = 0;
    while (same < prints_.size() && same < previous_.size() && prints_[same] == previous_[same]) ++same;
    return same;
}

StillBackdrop::Plan StillBackdrop::plan() {
    isOpen_ = false;
    const size_t same = sameAsBefore();

    // Each of the first commands has been the same for one frame longer, as long as all before it have.
    framesTheSame_.resize(prints_.size());
    for (size_t index = 0; index < framesTheSame_.size(); ++index) {
        framesTheSame_[index] = index < same ? framesTheSame_[index] + 1 : 1;
    }
    // If five commands stood at 12 frames and the third has changed, the counts are now 13, 13, 1,
    // 1, 1. They never rise along the run, so the first one below the limit ends the settled part.
    const auto unsettled = std::ranges::find_if(framesTheSame_, [](int frames) { return frames < kFramesToSettle; });
    const auto settled = static_cast<size_t>(unsettled - framesTheSame_.begin());
    previous_.swap(prints_);

    Plan plan;
    // A copy that shows even one changed command cannot be used at all; its texture stays for the
    // next take.
    if (pictured_ > same) forget();
    plan.shown = pictured_;
    const bool mayCopy = ++framesSinceCopy_ >= kFramesBetweenCopies;
    if (mayCopy && settled >= kFewestCommands && settled > plan.shown) plan.taken = settled;
    return plan;
}

void StillBackdrop::take(size_t count) {
    const bool fits = picture_ && picture_->getWidth() == viewport_.width && picture_->getHeight() == viewport_.height;
    if (!fits) picture_ = Texture::createTarget(viewport_.width, viewport_.height);
    if (!picture_ || !picture_->copyFromFramebuffer(viewport_)) return release();
    pictured_ = count;
    framesSinceCopy_ = 0;
}

void StillBackdrop::forget() { pictured_ = 0; }

void StillBackdrop::release() {
    picture_ = nullptr;
    pictured_ = 0;
}

}  // namespace engine
