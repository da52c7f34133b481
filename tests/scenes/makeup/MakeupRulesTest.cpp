/*
 * Checks how a finished look is turned into stars and into the tool keys that a competition
 * scores. Both functions are called directly with plain values, so no scene is needed.
 */
#include "scenes/makeup/MakeupRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/config/Tables.h"

using namespace MakeupRules;

namespace {

PlayerTask wish(int eye, int lip, int shadow, int earrings, int necklace) {
    PlayerTask task;
    task.eye = eye;
    task.lip = lip;
    task.shadow = shadow;
    task.earrings = earrings;
    task.necklace = necklace;
    return task;
}

TEST(MakeupRules, StarsCountWishesThriceAndTheBasicsOnce) {
    // Eyes and jewellery are worn by numbers from 0 and wished for from 1, so wish 2 is met by eye
    // 1. Colours carry the same number on both sides. Two wishes and two basics make 2 * 3 + 2 = 8
    // points and one star; two stars start at 9 and three at 15. A wish for 0 is met by -1, not by
    // earrings taken off, which leaves 4 * 3 = 12.
    const PlayerTask full = wish(2, 3, 4, 5, 6);
    const struct {
        const char* what;
        Look look;
        PlayerTask task;
        int stars;
    } cases[] = {
        {"two basics: 2", {0, -1, -1, {0, -1, -1, 0, -1}}, full, 0},
        {"all basics, wrong colours: 3", {0, -1, -1, {0, 4, 3, 0, 0}}, full, 1},
        {"two wishes, two basics: 8", {1, 4, -1, {0, -1, -1, -1, 0}}, full, 1},
        {"three wishes: 9", {0, -1, 5, {-1, 3, 4, -1, -1}}, full, 2},
        {"four wishes, two basics: 14", {1, 4, 5, {0, 3, -1, 0, -1}}, full, 2},
        {"four wishes, all basics: 15", {1, 4, 5, {0, 3, -1, 0, 0}}, full, 3},
        {"nothing wished, nothing done: 15", {1, -1, -1, kUnpainted}, wish(2, -1, -1, 0, -1), 3},
        {"earrings taken off are not none: 12", {1, 0, -1, kUnpainted}, wish(2, -1, -1, 0, -1), 2},
    };
    for (const auto& c : cases) EXPECT_EQ(stars(c.look, c.task), c.stars) << c.what;
}

TEST(MakeupRules, ACompetitionScoresWhatSheHasOn) {
    EXPECT_THAT(toolKeys({}), testing::IsEmpty());
    // The index 14 becomes necklace 015, while colours 9 and 12 keep their numbers. The entry at
    // -1 yields no key.
    EXPECT_THAT(toolKeys({0, 0, 14, {0, 9, 12, -1, 0}}),
                testing::ElementsAre("makeupEye001", "makeupLash", "makeupBlusher", "makeupShadow012", "makeupLip009",
                                     "makeupEarrings001", "makeupNecklace015"));
}

}  // namespace
