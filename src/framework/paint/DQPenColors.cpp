/*
 * Chooses stamp colours, either at random or along a round through colors_. round_ marks the place
 * by a colour's index and the steps taken towards the next one. getNextSmoothPenColor advances it,
 * setSmoothPenColor jumps, and smoothColor mixes the pair.
 */
#include <algorithm>
#include <cstdlib>

#include "bridge/DQUtils.h"
#include "framework/paint/DQPen.h"

using namespace engine;

namespace {

std::uint8_t randomChannel() { return static_cast<std::uint8_t>(DQUtils::randomInt(256)); }

}  // namespace

Color3 DQPen::getPenRandomColor() const {
    if (colors_.empty()) return {randomChannel(), randomChannel(), randomChannel()};
    return colors_[DQUtils::randomInt(static_cast<int>(colors_.size()))];
}

void DQPen::randomPenColor() {
    if (smoothColors_)
        randomSmoothPenColor();
    else
        setPenColor(getPenRandomColor());
}

void DQPen::setSmoothPenColorEveryPoint(bool smooth, int steps) {
    smoothColors_ = smooth;
    // At least 1, because the mix divides by it.
    smoothSteps_ = std::max(steps, 1);
    if (smooth) randomSmoothPenColor();
}

void DQPen::randomSmoothPenColor() {
    round_ = {DQUtils::randomInt(static_cast<int>(colors_.size())), DQUtils::randomInt(smoothSteps_)};
}

Color3 DQPen::getNextSmoothPenColor() {
    if (colors_.empty()) return kWhite;
    // With 4 steps the fractions run 0, 0.25, 0.5, 0.75, 1, and then the next pair starts at 0.
    // After the last colour the round returns to the first.
    if (++round_.step > smoothSteps_) round_ = {(round_.index + 1) % static_cast<int>(colors_.size()), 0};
    return smoothColor();
}

void DQPen::setSmoothPenColor(std::int64_t index, std::int64_t step) {
    if (colors_.empty()) return;
    if (std::abs(step) > smoothSteps_) {
        // With 10 steps per pair, index 0 and step 25 become index 2 and step 5.
        index += step / smoothSteps_;
        step %= smoothSteps_;
        if (step <= 0) step += smoothSteps_;
    }
    const std::int64_t count = std::ssize(colors_);
    // Adding the count brings negative indexes into range: -1 of 3 colours becomes 2.
    round_ = {static_cast<int>((index % count + count) % count), static_cast<int>(step)};
    setPenColor(smoothColor());
}

Color3 DQPen::smoothColor() const {
    // Wrapped again, since setPenColorArray may have put in a shorter list without moving round_.
    const Color3 from = colors_[round_.index % colors_.size()];
    const Color3 to = colors_[(round_.index + 1) % colors_.size()];
    const float fraction = static_cast<float>(round_.step) / static_cast<float>(smoothSteps_);
    const auto channel = [fraction](float a, float b) {
        return static_cast<std::uint8_t>(std::clamp(mix(a, b, fraction), 0.0f, 255.0f));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

void DQPen::restorePenColor() {
    setPenColor(backup_.color);
    // The place goes back along with the colour, so the following stamps repeat the same sequence.
    round_ = backup_.round;
}
