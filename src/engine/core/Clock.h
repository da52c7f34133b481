#pragma once

#include <cstdint>

namespace engine {

/// The one source of time: frames, throttles, the end of a sound and the seed of `rand()` all read it. It follows the
/// machine until a headless host takes it over and steps it by hand.
class Clock {
public:
    /// Seconds from an arbitrary moment in the past; never runs backwards.
    static double seconds();
    /// Wall-clock milliseconds since 1970.
    static std::int64_t milliseconds();
    /// Wall-clock seconds since 1970, as `time()` would answer.
    static std::int64_t unixTime() { return milliseconds() / 1000; }

    /// Stops following the machine. The wall clock then starts at a date that depends on the seed alone.
    static void useStepped(unsigned seed = 0);
    static bool isStepped();
    /// Moves a stepped clock on.
    static void advance(double elapsedSeconds);
    /// Sets a stepped wall clock forward or back, as a player who changes the machine's time; `seconds` goes on as
    /// it was.
    static void moveWallClock(std::int64_t milliseconds);
};

}  // namespace engine
