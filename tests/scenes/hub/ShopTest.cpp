/*
 * Exercises the hub as a place to move about in: entering games from the stalls or the card,
 * paying for replays, scrolling, changing the host and tapping the props. Gold, stars and flags
 * are set first, then taps and waits follow, and the result is read from the loading screen's
 * destination, the shop's position or the playing animation. Many waits sit just before or just
 * after a limit in time, so changing one can make a test miss what it checks.
 */
#include "framework/DQScrollLayer.h"
#include "layout/DQSkeletonAnimation.h"
#include "scenes/common/SceneFlags.h"
#include "scenes/hub/HubTest.h"

using namespace engine;
using testing::EndsWith;

namespace {

class HubShop : public HubTest {
protected:
    // Gives null when the node is missing or is no skeleton. The callers use the result at once,
    // so the prop has to be on the scene by then.
    DQSkeletonAnimation* skeleton(const char* name) { return dynamic_cast<DQSkeletonAnimation*>(game.find(name)); }
};

TEST_F(HubShop, EachStallLeadsToItsGameAndTheDesignerAndCompetitionAreAlwaysFree) {
    const std::pair<const char*, GameNumber> stalls[] = {
        {"spa", GameNumber::SpaTreatment}, {"hair", GameNumber::Hair},       {"nail", GameNumber::Nail},
        {"makeup", GameNumber::Makeup},    {"dressup", GameNumber::Dressup}, {"diy", GameNumber::Designer},
        {"match", GameNumber::Competition}};
    // Three of the five games have a star and cost 20 each, which uses up exactly the 60 gold. The
    // other two, the designer and the competition must then cost nothing for the total to come out
    // at 0.
    giveStars({1, 0, 1, 0, 1});
    player().setPlayerGoldCount(60, true);
    for (const auto& [stall, number] : stalls) {
        open();
        hub.playFromShop(stall);
        EXPECT_EQ(destination(), number) << stall;
    }
    EXPECT_EQ(player().getPlayerGoldCount(), 0);
}

TEST_F(HubShop, AStarredGameCostsItsReplayPriceOnce) {
    giveStars({1, 0, 0, 0, 0});
    // One short of the price of 20, so the question about the price, with its numLabel, must not
    // appear.
    player().setPlayerGoldCount(19, true);
    open();
    hub.openCard();
    tap("spaButton");
    game.wait(1);
    EXPECT_FALSE(shows("numLabel"));
    hub.tapWhenReady("bottom01");
    game.wait(1);

    player().setPlayerGoldCount(20, true);
    tap("spaButton");
    hub.tapWhenReady("bottom01");
    game.wait(1);
    // Declining with enough gold costs nothing.
    EXPECT_EQ(player().getPlayerGoldCount(), 20);

    tap("spaButton");
    hub.tapWhenReady("bottom02");
    EXPECT_EQ(player().getPlayerGoldCount(), 0);
    EXPECT_THAT(pictureOf("spaButton"), EndsWith("tb002.png"));
    game.wait(1);
    // The spa has been paid for and is about to start. This tap must neither replace it nor add a
    // second change of scene.
    tap("hairButton");
    EXPECT_EQ(destination(), GameNumber::None);
    game.wait(0.6);
    EXPECT_EQ(destination(), GameNumber::SpaTreatment);
}

TEST_F(HubShop, TheCardChangesAtMostTwiceASecondAndMakesRoomForTheBarsDialogs) {
    open();
    tap("taskBar");
    game.wait(0.35);
    // The tap comes 0.35 seconds after the card grew, within the half second, and is ignored. The
    // same tap 0.65 seconds after it grew closes the card.
    game.tap(Vec2{1300, 300});
    EXPECT_TRUE(isCardBig());
    game.wait(0.3);
    game.tap(Vec2{1300, 300});
    EXPECT_FALSE(isCardBig());

    hub.openCard();
    tap("modelInfo");
    EXPECT_FALSE(isCardBig());
}

TEST_F(HubShop, LeftAloneItDriftsToItsEndAndBackUntilTouched) {
    open();
    const float start = shopX();
    const float end = dynamic_cast<DQScrollLayer*>(game.find("bgScrollLayer"))->getLastPagePosition().x;
    game.tap(Vec2{700, 30});
    // The drift begins after six seconds without a touch: at 5.9 nothing has moved, and at 16 it
    // has run for ten.
    game.wait(5.9);
    EXPECT_EQ(shopX(), start);
    game.wait(10.1);
    // The whole range takes 90 seconds, so ten seconds cover end / 9. The position falls as the
    // shop moves, which makes end negative.
    EXPECT_NEAR(shopX(), start + end / 9, 3);
    // The rest of the way to the end, then 45 seconds back, which is half the range. With start at
    // 0 this is 90 - 10 + 45 = 125 seconds.
    game.wait(90 * (1 - start / end) - 10 + 45);
    EXPECT_NEAR(shopX(), end / 2, 3);

    game.down({700, 30});
    const float held = shopX();
    // Holding for longer than six seconds must not start the drift, and the five seconds after the
    // release are too few, so the wait counts from the release.
    game.wait(8);
    game.up();
    game.wait(5);
    EXPECT_EQ(shopX(), held);
}

TEST_F(HubShop, OnlyAnotherHostBringsTheShopToHerEvenDuringTheOpeningPan) {
    // The steps of open() without its settling, because the host has to be changed while the
    // opening pan is still running.
    becomeReturningPlayer();
    startIn(GameNumber::Hub);
    tap("modelInfo");
    game.wait(0.6);
    tap("model002");
    tap("okButton");
    game.wait(1);
    // Her place in the shop plus the shop's offset is her place on the screen, here the middle of
    // the window.
    EXPECT_NEAR(game.find("modelSpine")->getPositionX() + shopX(), 1363 / 2.0, 1);
    EXPECT_EQ(skeleton("modelSpine")->getPlayingAnimationName(), "aniMood0103");

    hub.scrollTo("hairLayer");
    const float there = shopX();
    EXPECT_LT(middleOf("hairLayer").x, 1000);
    EXPECT_EQ(skeleton("modelSpine")->getPlayingAnimationName(), "aniMood0101");
    tap("modelInfo");
    hub.chooseHost(2);
    game.wait(1);
    // Choosing the host who is already there leaves the shop where it was scrolled to.
    EXPECT_EQ(shopX(), there);
}

TEST_F(HubShop, ThePlaythingsAnswerTaps) {
    player().setShowDressNoInt(3);
    open();
    tap("modelSpine");
    EXPECT_NE(skeleton("modelSpine")->getPlayingAnimationName(), "aniMood0101");

    hub.scrollTo("mainRingSpine");
    for (const char* prop : {"mainBookSpine", "mainRingSpine"}) {
        tap(prop);
        EXPECT_EQ(skeleton(prop)->getPlayingAnimationName(), "aniClick");
    }
    hub.scrollTo("dress");
    tap("dress");
    game.wait(0.4);
    tap("dress");
    snap("hub-playthings");
    EXPECT_THAT(pictureOf("dress"), EndsWith("003_2.png"));
    EXPECT_EQ(player().getShowDressNoInt(), 1);

    hub.scrollTo("billboard");
    const float ground = middleOf("billboard").y;
    tap("billboard");
    game.wait(0.2);
    // Caught in the middle of its hop, 0.2 seconds after the tap.
    EXPECT_NEAR(middleOf("billboard").y, ground + 30, 2);
}

TEST_F(HubShop, AfterAFailedGameTheCustomerAlternatesHerTwoSadFaces) {
    g_isMiniGameFaild = true;
    open();
    // Eight taps, 4.5 seconds apart, bring four bubbles.
    for (int i = 0; i < 8; ++i) {  // Every second tap is too early.
        tap("modelHair");
        game.wait(4.5);
        EXPECT_FALSE(shows("moodBubble"));
    }
    // The last character of each log line is the number of the face. Either face may come first,
    // but the two must take turns.
    std::string faces;
    for (const std::string& line : game.events().log)
        if (line.starts_with("GR : bubble emoji No ")) faces += line.back();
    EXPECT_THAT(faces, testing::AnyOf("3535", "5353"));

    goTo(GameNumber::Welcome);
    EXPECT_FALSE(g_isMiniGameFaild);
}

}  // namespace
