/*
 * Tells the time, draws random numbers and limits how often a click passes. Dates and the random
 * seed come from the wall clock in whole seconds, click intervals from a separate clock.
 */
#include <array>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <map>

#include "bridge/DQUtils.h"
#include "bridge/DQUtilsTimer.h"
#include "engine/core/Clock.h"

using namespace engine;

namespace {

constexpr double kMsPerSecond = 1000;

/// By key, the steady time at which it last passed: the wall clock can be set back or on while the game runs.
std::map<std::string, std::int64_t, std::less<>> s_canClickLastTimeMap;

}  // namespace

std::int64_t DQUtils::millisecond() { return Clock::milliseconds(); }

std::string DQUtils::getSystemYMD() { return getSystemYMDHMS().substr(0, std::string_view("YYYYmmdd").size()); }

std::string DQUtils::getSystemYMDHMS() {
    const std::time_t now = Clock::unixTime();
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> digits{};
    return {digits.data(), std::strftime(digits.data(), digits.size(), "%Y%m%d%H%M%S", &local)};
}

// Seeding twice within one second starts the same sequence again.
void DQUtils::randomize() { std::srand(static_cast<unsigned>(Clock::unixTime())); }

// For a positive `n` the result is from 0 to n - 1; 0 is caught because the remainder would be
// undefined.
int DQUtils::randomInt(int n) { return n == 0 ? 0 : std::rand() % n; }

bool DQUtils::canClick(std::string_view key, std::int64_t intervalMs) {
    const std::int64_t now = std::llround(Clock::seconds() * kMsPerSecond);
    const auto last = s_canClickLastTimeMap.find(key);
    if (last == s_canClickLastTimeMap.end()) {
        s_canClickLastTimeMap.emplace(key, now);
        return true;
    }
    // A refused click does not move the stored time. With an interval of 500, after a pass at 0,
    // clicks at 300 and 500 fail and one at 501 passes.
    if (now - last->second <= intervalMs) return false;
    last->second = now;
    return true;
}

void DQUtils::delayExecute(float delay, std::function<void(float)> callback) {
    DQUtilsTimer::delayExecute(delay, std::move(callback));
}
