#pragma once

#include <cstdint>

namespace engine {

/// A small repeatable generator. The engine never touches `rand()`: that sequence belongs to the game.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    /// The generator of particles and other engine effects.
    static Random& shared();

    void seed(std::uint64_t value) { state_ = value; }
    std::uint32_t next();
    /// From 0 up to but not including `count`; 0 when `count` is not positive.
    int below(int count);
    /// From `low` up to but not including `high`.
    float between(float low, float high);

private:
    std::uint64_t state_;
};

}  // namespace engine
