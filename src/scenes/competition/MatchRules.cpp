/*
 * Builds the key of a match's table row, and turns the number of full-mark games into a rank class
 * and its places.
 */
#include "scenes/competition/MatchRules.h"

#include <algorithm>

#include "engine/core/Text.h"

namespace match {

namespace {

constexpr std::array<Places, 5> kPlaces{{{1, 1}, {2, 2}, {3, 10}, {11, 29}, {30, 79}}};
constexpr int kLastClass = static_cast<int>(kPlaces.size()) - 1;

}  // namespace

std::string keyOf(int offer, MatchStyle style) {
    return engine::format("match%03i:%01i", offer, static_cast<int>(style));
}

// Four full games give 4 - 4 = 0, one gives 3, and more than four stay at 0.
int rankClass(int fullGames) { return fullGames < 0 ? -1 : std::max(kLastClass - fullGames, 0); }

Places placesOf(int rankClass) {
    // A class outside the table, such as the -1 of rankClass, gets zero for both places.
    return rankClass < 0 || rankClass > kLastClass ? Places{} : kPlaces[static_cast<std::size_t>(rankClass)];
}

}  // namespace match
