/*
 * Checks the scoring rules as plain functions, without starting a scene. One table compares
 * finished hands with a wish through starsFor, and a second test checks which tool names
 * judgedTools lists for a hand.
 */
#include "scenes/nail/NailRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/config/Tables.h"

using namespace NailRules;

namespace {

TEST(NailRules, StarsAddUpShapePolishDecorationAndRing) {
    struct Case {
        const char* what;
        int wishedDecoration, wishedRing;
        Manicure hand;
        int stars;
    };
    // Four parts can match, yet the result stops at 3, so a fault may stay hidden. A second ring
    // costs nothing on the complete hand, but without the polish it lowers 2 stars to 1. Both -1
    // and -2 stand for no wish.
    const Case cases[] = {
        {"everything", 3, 4, {kSquare, 5, 3, 4}, 3},
        {"a second ring", 3, 4, {kSquare, 5, 3, 4, true}, 3},
        {"a second ring, and no polish", 3, 4, {kSquare, kNone, 3, 4, true}, 1},
        {"all but the polish", 3, 4, {kSquare, kNone, 3, 4}, 2},
        {"polish and decoration", 3, 4, {kPointed, 5, 3}, 2},
        {"only the shape", 3, 4, {kSquare}, 1},
        {"nothing", 3, 4, {kPointed, 1, 1, 1}, 0},
        {"the shape, and no wish for more", -1, -2, {kSquare}, 2},
        {"other fingers' rings, and no wish for one", -2, -1, {kSquare, kNone, kNone, kNone, true}, 2},
        {"what she did not wish for", -1, -1, {kPointed, kNone, 3, 4}, 0},
    };
    for (const Case& each : cases) {
        PlayerTask wish;
        wish.nailStyle = kSquare;
        wish.nailPolish = 5;
        wish.nailDecorate = each.wishedDecoration;
        wish.nailRing = each.wishedRing;
        EXPECT_EQ(starsFor(each.hand, wish), each.stars) << each.what;
    }
}

TEST(NailRules, TheJudgesSeeOnlyWhatIsThere) {
    // Numbers are padded to three digits, so 12 gives "012" and 4 gives "004". The missing
    // decoration leaves no entry behind.
    EXPECT_THAT(judgedTools({kSquare, 12, kNone, 4}),
                testing::ElementsAre("squareNail", "nailBottle012", "nailRing004"));
    EXPECT_THAT(judgedTools({}), testing::IsEmpty());
}

}  // namespace
