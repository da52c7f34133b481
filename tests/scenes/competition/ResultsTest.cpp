/*
 * Checks how a competition ends: which place and prize the marks earn, that the prize is paid
 * once, and what is kept when the program is closed on the way. Most tests start from four given
 * marks with resume(), walk to the prize, and compare the labels and the player's gold and
 * experience with the first offer. Two of them swap a data file through scratch, for a table with
 * an empty prize or for half a layout. The rank rule is tested by itself first, as the later tests
 * choose their marks by it.
 */
#include "engine/io/Files.h"
#include "scenes/competition/CompetitionTest.h"
#include "scenes/competition/P009.h"

using namespace engine;
using namespace testing;

namespace {

TEST(CompetitionRank, GoesByTheGamesWithFullMarks) {
    // The class falls by one for each mark of exactly 100, from 4 for none to 0 for four. {100,
    // 99.9, 100, 100} has three full marks, so it is class 1 and second place. The ranges of
    // places follow on from each other with no gap.
    const struct {
        std::vector<float> scores;
        int rankClass, best, worst;
    } cases[] = {
        {{100, 100, 100, 100}, 0, 1, 1}, {{100, 99.9f, 100, 100}, 1, 2, 2}, {{0, 100, 0, 100}, 2, 3, 10},
        {{90, 90, 100, 90}, 3, 11, 29},  {{0, 5, 0, 0}, 4, 30, 79},
    };
    for (const auto& [scores, rankClass, best, worst] : cases) {
        EXPECT_EQ(match::rankClass(P009::getFullGameCount(scores)), rankClass);
        EXPECT_THAT(match::placesOf(rankClass), FieldsAre(best, worst));
    }
}

TEST_F(Competition, PoorMarksWinALowPlaceAndItsSmallPrize) {
    // No mark is full, not even 99.9, so this is class 4: a place from 30 to 79 and the offer's
    // fields that end in 4.
    resume({0, 5, 0, 99.9f});
    skipToPrize();
    EXPECT_THAT(std::stoi(textOf("matchNumber")), AllOf(Ge(30), Le(79)));
    EXPECT_EQ(textOf("matchName"), firstOffer().getTitle4);
    EXPECT_EQ(textOf("goldNumber"), std::to_string(firstOffer().getGoldCount4));
    EXPECT_EQ(textOf("lvNumber"), std::to_string(firstOffer().getExpCount4));
    EXPECT_THAT(pictureOf("modelHair"), EndsWith("hiar01/011.png"));
    // Showing the prize does not pay it; the gold must still be 0 here.
    EXPECT_EQ(player().getPlayerGoldCount(), 0);

    // The second tap must add nothing: the sums below equal one prize.
    tap("button");
    tap("button");
    waitForScene(GameNumber::Hub);
    EXPECT_EQ(player().getPlayerGoldCount(), firstOffer().getGoldCount4);
    EXPECT_EQ(player().getPlayerExpCount(), firstOffer().getExpCount4);
    expectNoMatch();
    EXPECT_THAT(player().getRandomThreeMatchStyle(), IsEmpty());
}

TEST_F(Competition, APrizeOfNothingIsNotTheLayoutsPlaceholder) {
    // Class 2 wins nothing in this row while class 0 wins 9, so a 0 on the labels can only come
    // from the right pair of columns.
    scratch.write("configXml/MatchMeassage.xml", R"(<XML_TABLE>
        <Row Key="match001:1" matchStyle="1" getGoldCount0="9" getExpCount0="9" getGoldCount2="0" getExpCount2="0"/>
    </XML_TABLE>)");
    launch();
    // The table may already be in memory, so it is dropped to have the row above read.
    ConfigDataTemplateXml<MatchMeassage>::Release();
    // Two full marks make class 2.
    resume({100, 0, 0, 100});
    skipToPrize();
    EXPECT_EQ(textOf("goldNumber"), "0");
    EXPECT_EQ(textOf("lvNumber"), "0");

    tap("button");
    game.wait(1);
    EXPECT_EQ(player().getPlayerGoldCount(), 0);
    EXPECT_EQ(player().getPlayerExpCount(), 0);
    // The table outlives the test, so it is dropped again, or later tests would find the zero
    // prizes.
    ConfigDataTemplateXml<MatchMeassage>::Release();
}

TEST_F(Competition, ThePrizeIsPaidOnceHoweverSheLeaves) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"quitting at once", [&] { launch(); }},
        {"the back key at once", [&] { game.back(), waitForScene(GameNumber::Hub); }},
        {"a tap once it has arrived",
         [&] {
             game.wait(0.8);
             tap("matchMark01");
             // The match must be over in the player's data as soon as she taps, before the hub has
             // come up.
             EXPECT_FALSE(player().isMatchGame());
             waitForScene(GameNumber::Hub);
         }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        // The ways share one player, so her gold goes back to 0 each time; otherwise the prizes
        // would add up and hide a double payment.
        player().setPlayerGoldCount(0, true);
        resume({100, 0, 0, 0});
        skipToPrize();
        tap("button");
        leave();

        // Coming back shows both faults that leaving early could cause: a match that is still
        // open, and a prize paid twice or not at all.
        goTo(GameNumber::Competition);
        waitFor("matchBottom003");
        expectNoMatch();
        EXPECT_EQ(player().getPlayerGoldCount(), firstOffer().getGoldCount3);
    }
}

TEST_F(Competition, ResultsThatCannotBeReadPayThePrizeAsTheClaimWouldAndTheShopFollows) {
    constexpr const char* kLayout = "game/json/p102_matchEnd.json";
    const std::string whole = Files::instance().read(kLayout, Files::kMostLayoutBytes).value();
    // Half of the text is no complete JSON, so the results cannot be built from it.
    scratch.write(kLayout, whole.substr(0, whole.size() / 2));

    resume({100, 0, 0, 0});
    ASSERT_TRUE(her.goOnStage() && her.skip());
    // With no results to claim on, the game goes straight to the hub, and the prize must have been
    // paid by then.
    waitForScene(GameNumber::Hub);
    EXPECT_TRUE(logged(std::string("\"") + kLayout + '"'));
    EXPECT_EQ(player().getPlayerGoldCount(), firstOffer().getGoldCount3);
    EXPECT_EQ(player().getPlayerExpCount(), firstOffer().getExpCount3);
    EXPECT_THAT(game.platform().textsSent(ActionCode::kAnalyticsEvent), Contains("gameFinish_match,matchNo001"));
    expectNoMatch();
    EXPECT_THAT(player().getRandomThreeMatchStyle(), IsEmpty());
    EXPECT_THAT(game.takeEvents().missing, Contains(kLayout));
}

TEST_F(Competition, QuittingBeforeTheClaimResumesTheMatch) {
    const Scores scores{100, 30, 0, 100};
    resume(scores);
    const auto waiting = customer();
    // Each stop lies further into the match than the one before, the last being the prize with its
    // button ready but not tapped. They run in turn on one match, so each restart must leave it
    // whole for the next.
    const std::function<bool()> stops[] = {
        [] { return true; },
        [&] { return her.press("makeupButton") && her.waitToUse("camera"); },
        [&] { return her.goOnStage() && her.vote(false); },
        [&] { return her.goOnStage() && her.skip() && her.waitToUse("button"); },
    };
    for (const auto& reachStop : stops) {
        ASSERT_TRUE(reachStop());
        startIn(GameNumber::Competition);
        ASSERT_TRUE(her.waitToUse("matchButton02"));
        EXPECT_EQ(textOf("matchLaber"), firstOffer().titleBig);
        // The bars are read in the order of the stored marks: hair 100, nail 30, makeup 0, dressup
        // 100.
        EXPECT_THAT((Scores{barOf("hair"), barOf("nail"), barOf("makeup"), barOf("dressup")}), scores);
        EXPECT_EQ(player().getMatchSelectModelNoInt(), kBody);
        EXPECT_EQ(player().getPlayerGoldCount(), 0);
        EXPECT_EQ(customer(), waiting);
    }
}

TEST_F(Competition, QuittingBeforeABodyIsChosenAsksAgain) {
    startIn(GameNumber::Competition);
    ASSERT_TRUE(her.chooseOffer(1));
    // The offer is already chosen but no body is, so this restart must ask for the body and keep
    // the offer, match001:1.
    startIn(GameNumber::Competition);
    ASSERT_TRUE(her.press("modelBttom002") && her.waitToUse("hairButton"));
    EXPECT_EQ(player().getMatchSelectModelNoInt(), 2);
    EXPECT_EQ(player().getMatchMessageKey(), "match001:1");
}

}  // namespace
