/*
 * Tests the dress-up scoring and the list of items shown to the judges, without starting the game.
 * Looks are vectors indexed by slot that hold item numbers from 0, while wishes count from 1.
 */
#include "scenes/dressup/DressupRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "app/config/Tables.h"
#include "player/ModelDressStyle.h"

using namespace ModelDressStyle;
using testing::ElementsAre;

namespace {

// Slots that aren't listed hold -1, for nothing worn.
std::vector<int> wearing(const std::map<Slot, int>& items) {
    std::vector<int> look(kCount, -1);
    for (const auto& [slot, item] : items) look[slot] = item;
    return look;
}

TEST(DressupRules, StarsWeighTheDressAndTheTiaraAboveTheRest) {
    PlayerTask wish;
    wish.dress = wish.tiara = wish.veil = wish.shoe = wish.glove = wish.handFlowers = 3;

    // A wish for 3 is met by item 2. In the first row the dress is item 3 and so misses, and shoes
    // and veil alone earn no star.
    const std::pair<std::map<Slot, int>, int> cases[] = {
        {{{kDress, 3}, {kShoe, 2}, {kVeil, 2}}, 0},
        {{{kTiara, 2}}, 1},
        {{{kDress, 2}}, 1},
        {{{kDress, 2}, {kGlove, 2}}, 2},
        {{{kDress, 2}, {kTiara, 2}, {kHandFlowers, 2}, {kShoe, 2}}, 2},
        {{{kDress, 2}, {kTiara, 2}, {kHandFlowers, 2}, {kVeil, 2}}, 3},
    };
    for (const auto& [items, stars] : cases)
        EXPECT_EQ(DressupRules::starsFor(wearing(items), wish), stars) << testing::PrintToString(items);
}

TEST(DressupRules, AWishForNothingIsMetByNothingOrTheFirstItem) {
    PlayerTask wish;
    wish.dress = 5;
    wish.glove = wish.veil = wish.handFlowers = 2;

    EXPECT_EQ(DressupRules::starsFor(wearing({}), wish), 1);
    EXPECT_EQ(DressupRules::starsFor(wearing({{kTiara, 0}}), wish), 1);
    EXPECT_EQ(DressupRules::starsFor(wearing({{kTiara, 1}}), wish), 0);
}

TEST(DressupRules, TheJudgesSeeWhatSheWearsAndTheChosenPartsOfHerDesign) {
    // In a design, 207 means hundreds 2 and rest 7, giving 003_007; -1 is left out, and so is the
    // hair.
    EXPECT_THAT(DressupRules::judgedTools(wearing({{kShoe, 3}, {kHandFlowers, 0}, {kHair, 2}}), {1, 207, -1}),
                ElementsAre("shoeButtom004", "handFlower001", "dress01Buttom001_001", "dress02Buttom003_007"));
}

}  // namespace
