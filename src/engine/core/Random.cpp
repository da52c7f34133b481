/*
 * Each draw adds a fixed odd step to the 64-bit state and scrambles a copy of it, so equal seeds
 * give equal sequences.
 */
#include "engine/core/Random.h"

namespace engine {

Random& Random::shared() {
    static Random generator;
    return generator;
}

std::uint32_t Random::next() {
    // A counter, scrambled so that neighbouring seeds share nothing.
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>(bits >> 32);
}

int Random::below(int count) { return count > 0 ? static_cast<int>(next() % static_cast<std::uint32_t>(count)) : 0; }

float Random::between(float low, float high) {
    constexpr int kFloatBits = 24;
    // A float holds 24 bits exactly, so the largest fraction stays just below 1 instead of
    // rounding up to it.
    const float fraction = static_cast<float>(next() >> (32 - kFloatBits)) / (1 << kFloatBits);
    return low + (high - low) * fraction;
}

}  // namespace engine
