/*
 * Pins two rules of the hair scene with small tables: the stars a style and colour earn for a
 * wish, and which bubbles a shower at the finger rinses.
 */
#include <gtest/gtest.h>

#include "scenes/hair/HairRules.h"

using namespace HairRules;

TEST(HairRules, AColourEarnsItsStarOnlyOnTheWishedStyle) {
    // Picks run one below the wish's numbers, so style 2 with colour 3 meets a wish for 3 and 4.
    const struct {
        int style, color, stars;
    } cases[] = {{2, 3, 2}, {2, 1, 1}, {2, kNone, 1}, {3, 3, 0}, {3, 4, 0}, {kNone, kNone, 0}};
    for (const auto& [style, color, stars] : cases)
        EXPECT_EQ(starsForWish(style, color, 3, 4), stars) << style << ", " << color;
}

TEST(HairRules, WaterFallsAwayToTheLeftOfTheFinger) {
    const struct {
        engine::Vec2 finger, bubble;
        bool rinsed;
    } cases[] = {{{700, 500}, {700, 622}, true},  {{700, 500}, {701, 500}, false}, {{700, 500}, {260, 420}, true},
                 {{700, 500}, {440, 421}, false}, {{700, 500}, {150, 0}, true},    {{700, 500}, {600, 100}, false},
                 {{700, 150}, {200, -20}, false}, {{700, 150}, {200, 0}, false}};
    for (const auto& [finger, bubble, rinsed] : cases)
        EXPECT_EQ(isUnderShower(finger, bubble), rinsed) << bubble.x << ", " << bubble.y;
}
