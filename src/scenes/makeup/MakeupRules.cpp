/*
 * Scores a finished make-up against the customer's task and lists the tool keys that produce a
 * given look. Both work on the same Look, in which a negative number means nothing is worn.
 */
#include "scenes/makeup/MakeupRules.h"

#include <algorithm>

#include "app/config/Tables.h"
#include "engine/core/Text.h"

using namespace engine;

namespace {

constexpr int kWishPoints = 3;
constexpr int kTouchPoints = 1;
/// The points that one, two and three stars take.
constexpr int kStarPoints[] = {3, 9, 15};

/// Any value below 0 means "none".
bool meets(int worn, int wished) { return worn == wished || (worn < 0 && wished < 0); }

}  // namespace

// The task counts eyes and jewels from 1 and the look from 0, hence the - 1. A jewel wish of 0
// becomes -1, which a bare look meets. Eye, lip and shadow met plus liner and lash give 9 + 2 = 11
// points, two stars.
int MakeupRules::stars(const Look& look, const PlayerTask& task) {
    int points = 0;
    for (const bool met :
         {look.eye == task.eye - 1, meets(look.paint[kLip], task.lip), meets(look.paint[kShadow], task.shadow),
          meets(look.earrings, task.earrings - 1), meets(look.necklace, task.necklace - 1)})
        if (met) points += kWishPoints;
    for (const Part part : {kBlusher, kLiner, kLash})
        if (look.paint[part] != kNone) points += kTouchPoints;

    return static_cast<int>(std::ranges::count_if(kStarPoints, [points](int needed) { return points >= needed; }));
}

std::vector<std::string> MakeupRules::toolKeys(const Look& look) {
    std::vector<std::string> keys;
    // Eye 0 gives "makeupEye001", whereas shadows and lipsticks keep their number unchanged.
    if (look.eye >= 0) keys.push_back(format("makeupEye%03i", look.eye + 1));
    if (look.paint[kLiner] >= 0) keys.emplace_back("makeupLiner");
    if (look.paint[kLash] >= 0) keys.emplace_back("makeupLash");
    if (look.paint[kBlusher] >= 0) keys.emplace_back("makeupBlusher");
    if (look.paint[kShadow] >= 0) keys.push_back(format("makeupShadow%03i", look.paint[kShadow]));
    if (look.paint[kLip] >= 0) keys.push_back(format("makeupLip%03i", look.paint[kLip]));
    if (look.earrings >= 0) keys.push_back(format("makeupEarrings%03i", look.earrings + 1));
    if (look.necklace >= 0) keys.push_back(format("makeupNecklace%03i", look.necklace + 1));
    return keys;
}
