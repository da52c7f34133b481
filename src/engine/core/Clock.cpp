/*
 * Answers time from the machine's clocks until `useStepped` sets a flag, and from two stored
 * numbers after that. The stepped wall clock is the stored epoch plus the stepped seconds, so
 * `advance` moves both clocks while `moveWallClock` shifts the epoch alone. Nothing here switches
 * back to the machine.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace engine {
namespace {

constexpr std::int64_t kSteppedEpochMs = 1'700'000'000'000;
constexpr std::int64_t kMsPerSeed = 1'000'000;
// Code that remembers "never" as time 0 must find that long ago.
constexpr double kSteppedStartSeconds = 1000;

std::atomic<bool> stepped{false};
std::atomic<double> steppedSeconds{kSteppedStartSeconds};
std::atomic<std::int64_t> steppedEpochMs{kSteppedEpochMs};

}  // namespace

double Clock::seconds() {
    if (stepped) return steppedSeconds;
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::int64_t Clock::milliseconds() {
    if (stepped) return steppedEpochMs + std::llround(steppedSeconds * 1000);
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

void Clock::useStepped(unsigned seed) {
    // Stored before the flag, so a thread that sees `stepped` set also finds the seeded epoch.
    // Seed 2 first reads 1'700'003'000'000 ms: 2'000'000 from the seed and 1'000'000 from the
    // starting 1000 seconds.
    steppedEpochMs = kSteppedEpochMs + seed * kMsPerSeed;
    stepped = true;
}

bool Clock::isStepped() { return stepped; }

void Clock::advance(double elapsedSeconds) { steppedSeconds = steppedSeconds + elapsedSeconds; }

void Clock::moveWallClock(std::int64_t milliseconds) { steppedEpochMs = steppedEpochMs + milliseconds; }

}  // namespace engine
