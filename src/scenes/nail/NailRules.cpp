/*
 * Judges a finished manicure against a customer's task and names the tools that were used on it.
 * Each part that matches the wish adds its points, and the sum is held against a short list of
 * thresholds to give the stars. For a competition no wish is involved: the numbers on the hand are
 * turned into tool table keys instead. Nothing is kept between calls.
 */
#include "scenes/nail/NailRules.h"

#include "app/config/Tables.h"
#include "engine/core/Text.h"

using namespace engine;

namespace {

constexpr int kShapePoints = 2;
constexpr int kPolishPoints = 3;
constexpr int kDecorationPoints = 3;
constexpr int kRingPoints = 2;
// The sum can reach 10. Polish and decoration alone make 6, so two stars; a miss on the ring alone
// leaves 8 and still earns three.
constexpr int kPointsForStar[] = {2, 6, 8};

bool areBothNone(int wished, int given) { return wished < 0 && given < 0; }

}  // namespace

int NailRules::starsFor(const Manicure& hand, const PlayerTask& wish) {
    int points = 0;
    if (hand.shape == wish.nailStyle) points += kShapePoints;
    if (hand.polish == wish.nailPolish) points += kPolishPoints;
    if (hand.decoration == wish.nailDecorate || areBothNone(wish.nailDecorate, hand.decoration))
        points += kDecorationPoints;
    // A wished ring earns nothing while another finger wears one too.
    if ((hand.ring == wish.nailRing && !hand.hasOtherRings) || areBothNone(wish.nailRing, hand.ring))
        points += kRingPoints;

    int stars = 0;
    // Each threshold reached adds one: 7 points pass 2 and 6, but not 8, and give 2.
    for (const int needed : kPointsForStar) stars += points >= needed;
    return stars;
}

std::vector<std::string> NailRules::judgedTools(const Manicure& hand) {
    std::vector<std::string> keys;
    if (const std::string shape = shapeKey(hand.shape); !shape.empty()) keys.push_back(shape);
    if (hand.polish >= 0) keys.push_back(polishKey(hand.polish));
    if (hand.decoration >= 0) keys.push_back(decorationKey(hand.decoration));
    if (hand.ring >= 0) keys.push_back(ringKey(hand.ring));
    return keys;
}

std::string NailRules::shapeKey(int shape) {
    switch (shape) {
        case kCircular: return "circularNail";
        case kSquare: return "squareNail";
        case kPointed: return "pointedNail";
        default: return {};
    }
}

std::string NailRules::polishKey(int polish) { return format("nailBottle%03i", polish); }

std::string NailRules::decorationKey(int decoration) { return format("nailDecorate%03i", decoration); }

std::string NailRules::ringKey(int ring) { return format("nailRing%03i", ring); }
