/*
 * Follows a player from choosing an offer and a body to the dialog of the running match, and
 * checks what is stored when she closes it, gives up or replays a game. The tests reach a running
 * match either by playing through the choices or by resume(), which writes one to the store first.
 * The store is the main witness, with the bars and pictures on screen beside it.
 */
#include <set>

#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "scenes/competition/CompetitionTest.h"

using namespace engine;
using namespace testing;

namespace {

TEST_F(Competition, AFirstVisitIsLedToTheFirstOffer) {
    // The fixture marks the guide as seen, so this must be undone before the scene starts.
    stored::reset(stored::kIsFirstMatchVisit);
    player().setPlayerLevelCount(10, true);
    startIn(GameNumber::Competition);
    game.wait(3);
    tap("matchBottom001");
    waitFor("guideHand");
    game.wait(1.2);
    tap("matchBottom003");
    expectNoMatch();

    tap("matchBottom001");
    game.wait(2);
    EXPECT_EQ(player().getMatchMessageKey(), "match001:1");
    EXPECT_FALSE(shows("guideHand"));
    EXPECT_FALSE(stored::read(stored::kIsFirstMatchVisit));

    ASSERT_TRUE(her.press("menu_opened") && her.chooseOffer(3));
    // The key joins the offer's number and its style: the third entry of kOffers is 4, hence
    // "match003:4".
    EXPECT_EQ(player().getMatchMessageKey(), "match003:4");
}

TEST_F(Competition, AnOfferOpensAtItsLevel) {
    player().setPlayerLevelCount(5, true);
    startIn(GameNumber::Competition);
    // Level 5 is too low for the third offer but enough for the second, which is entered further
    // down.
    ASSERT_TRUE(her.chooseOffer(3) && her.waitToUse("bottom01"));
    EXPECT_EQ(textOf("laber"), MessageTemplate::text("match:noEnoughLevel"));
    snap("level");
    tap("bottom01");
    expectNoMatch();

    ASSERT_TRUE(her.chooseOffer(3) && her.press("bottom02"));
    waitForScene(GameNumber::Hub);
    EXPECT_FALSE(player().isMatchGame());

    goTo(GameNumber::Competition);
    ASSERT_TRUE(her.enter(2, 1));
    EXPECT_EQ(player().getMatchStyle(), MatchStyle::Dark);
    EXPECT_FALSE(shows("matchButton02"));
    // With the second button absent, the first must stand in the middle, to within one unit.
    EXPECT_NEAR(Driver::boxOf(game.find("matchButton01")).midX(), director().getVisibleRect().midX(), 1);
}

TEST_F(Competition, OffersOfOneStyleShowABrideEach) {
    player().setRandomThreeMatchStyle({2, 2, 2});
    startIn(GameNumber::Competition);
    game.wait(3);
    const std::set<std::string> pictures{pictureOf("matchIcon001"), pictureOf("matchIcon002"),
                                         pictureOf("matchIcon003")};
    EXPECT_EQ(pictures.size(), 3U) << *pictures.begin();
    EXPECT_THAT(game.events().missing, IsEmpty());
}

// Any offer of any style may be drawn, so every row's picture must be in the pack, and be its own.
TEST_F(Competition, EveryContestOfEveryStyleHasAPictureOfItsOwn) {
    startIn(GameNumber::Competition);
    std::set<int> icons;
    int rows = 0;
    for (int offer = 1; offer <= match::kOffers; ++offer) {
        for (int style = 0; style <= static_cast<int>(MatchStyle::None); ++style, ++rows) {
            const std::string key = match::keyOf(offer, static_cast<MatchStyle>(style));
            const int icon = ConfigDataTemplateXml<MatchMeassage>::require(key).matchStyleIcon;
            EXPECT_TRUE(Files::instance().exists(format("game/ui/match/match003_%02i.png", icon))) << key;
            icons.insert(icon);
        }
    }
    // The set drops repeated icons, so its size equals the number of rows only if no two rows
    // share one. The loop runs up to and including MatchStyle::None, so those rows count too.
    EXPECT_EQ(static_cast<int>(icons.size()), rows);
}

TEST_F(Competition, ClosingKeepsTheOffersAndGivingUpDrawsNewOnes) {
    resume({50, 0, 100, 0});
    tap("menu_opened");
    expectNoMatch();
    EXPECT_EQ(player().getRandomThreeMatchStyle(), kOffers);
    EXPECT_TRUE(shows("home"));

    // She is quick: the third offer has not even been dealt yet.
    ASSERT_TRUE(game.waitUntil([&] { return shows("matchBottom001") && !shows("menu_opened"); }));
    game.wait(0.3);
    tap("matchBottom001");
    game.wait(0.5);
    tap("menu_opened");
    game.wait(4);
    // Closing early must not leave the deal half done: the last two offers end up 280 apart.
    EXPECT_NEAR(game.find("matchBottom003")->getPositionX() - game.find("matchBottom002")->getPositionX(), 280, 1);

    ASSERT_TRUE(her.enter(1, 2) && her.press("matchButton01"));
    expectNoMatch();
    EXPECT_THAT(player().getRandomThreeMatchStyle(), AllOf(SizeIs(3), Each(AllOf(Ge(0), Le(4))), Ne(kOffers)));
    EXPECT_THAT(game.events().bridge, Contains(Pair(_, AllOf(HasSubstr("gameBack_match"), HasSubstr("matchNo001")))));
}

TEST_F(Competition, OnlyTheNewScoreRisesBeforeHerEyes) {
    // Scores are stored in the order hair, nails, make-up, dress-up, so the 70 is the last one
    // above zero and counts as new. Its bar starts at 0, while the older 40 stands at once.
    resume({40, 0, 70, 0});
    EXPECT_EQ(barOf("hair"), 40);
    EXPECT_EQ(barOf("makeup"), 0);
    game.wait(2);
    EXPECT_EQ(barOf("makeup"), 70);
    EXPECT_EQ(barOf("nail"), 0);
    EXPECT_EQ(player().getNewFinishMatchMiniGame(), MiniGame::None);
    EXPECT_TRUE(shows("hairPriceBg") && shows("makeupPriceBg"));
    EXPECT_FALSE(shows("nailPriceBg") || shows("dressupPriceBg"));
}

TEST_F(Competition, ANewScoreRisesOnlyWhenTheDialogOpensWithHerBody) {
    // She left a match from a mini-game; the shop's next customer has cleared its number and body but not its scores.
    storeMatch({40, 0, 70, 0});
    player().removeMatchSelectModelNoInt(true);
    startIn(GameNumber::Competition);
    ASSERT_TRUE(her.chooseOffer(1) && her.press("modelBttom002") && her.waitToUse("matchButton02"));
    game.wait(2);
    EXPECT_EQ(barOf("hair"), 40);
    EXPECT_EQ(barOf("makeup"), 0);
    // The new score stays marked because its rise has not been shown; entering the scene again,
    // now with a body stored, plays it and clears the mark.
    EXPECT_EQ(player().getNewFinishMatchMiniGame(), MiniGame::Makeup);

    startIn(GameNumber::Competition);
    ASSERT_TRUE(her.waitToUse("matchButton02"));
    game.wait(2);
    EXPECT_EQ(barOf("makeup"), 70);
    EXPECT_EQ(player().getNewFinishMatchMiniGame(), MiniGame::None);
}

TEST_F(Competition, AScoredGameCostsItsReplayPriceOnce) {
    const int price = ConfigDataTemplateXml<MiniGameGoldAndExp>::require("match001").playAgainGold;
    // Enough for one replay but one short of two: at a price of 100 she has 199, pays once, and is
    // refused with 99.
    player().setPlayerGoldCount(2 * price - 1, true);
    resume({0, 0, 0, 60});
    ASSERT_TRUE(her.press("dressupButton") && her.press("bottom01"));
    EXPECT_EQ(player().getPlayerGoldCount(), 2 * price - 1);

    ASSERT_TRUE(her.press("dressupButton") && her.press("bottom02"));
    // What she has paid for can be neither swapped for another game nor thrown away.
    game.wait(0.8);
    snap("paid");
    tap("makeupButton");
    tap("matchButton01");
    game.back();
    waitForScene(GameNumber::Dressup);
    EXPECT_EQ(player().getPlayerGoldCount(), price - 1);

    // Leaving the paid game unfinished gives no gold back and keeps the old score of 60.
    ASSERT_TRUE(her.press("home") && her.press("bottom02"));
    waitForScene(GameNumber::Competition);
    ASSERT_TRUE(her.press("dressupButton") && her.waitToUse("bottom02"));
    EXPECT_EQ(textOf("label"), MessageTemplate::text("noEnoughGold:message"));
    EXPECT_EQ(player().getPlayerGoldCount(), price - 1);
    EXPECT_EQ(barOf("dressup"), 60);
}

}  // namespace
