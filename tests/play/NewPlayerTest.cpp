// One child's first afternoon. She starts with an empty save folder, and all she does is touch the screen.

#include "play/PlayTest.h"
#include "player/Stored.h"
#include "support/players/CompetitionPlayer.h"
#include "support/players/DesignerPlayer.h"
#include "support/players/DressupPlayer.h"

using testing::Each;
using testing::ElementsAre;

namespace {

// The three numbers the designer is given to make the dress. The last check of the test expects
// the same three back from the save, as the one design stored.
const std::vector<int> kFreeDesign{1, 102, 203};
/// In dress-up it comes after the sign that leads to the designer.
constexpr int kFirstDesign = 1;

// Each helper is one chapter of the afternoon and starts where the one before it left the game, in
// the hub, so their order matters: the design must exist before it can be worn, and all the stars
// must be won before the bride can leave.
class NewPlayer : public PlayTest {
protected:
    // Set before the first launch, since the options say where the game keeps its save.
    NewPlayer() { options.saveFolder = saveFolder.path("untouched"); }

    // Ends with the wish for make-up granted, because the guide leads there first. That is why the
    // test itself plays only the other four mini-games.
    void openTheShop() {
        launch();
        pressPlay();
        hub.chooseHost(2);
        hub.waitFor("task001");
        snapNext("first-customer");
        hub.welcomeCustomer();
        game.wait(1);
        snapNext("guide");
        hub.followGuide();
        ASSERT_NO_FATAL_FAILURE(grantWish(MiniGame::Makeup));
        snapNext("made-up");
    }

    // Reads what the running game holds before it launches again, then compares it with what came
    // back from the save. The host is the 2 chosen in the first visit.
    void quitAndComeBack() {
        const int customer = player().getCustomerModelNoInt();
        const std::string look = player().getPlayerModelDressString();
        const std::vector<int> stars = player().getPlayerTaskStarVectorInt();
        launch();
        pressPlay();
        hub.settle();
        snapNext("after-restart");
        EXPECT_EQ(player().getMallModelNoInt(), 2);
        EXPECT_EQ(player().getCustomerModelNoInt(), customer);
        EXPECT_EQ(player().getPlayerModelDressString(), look);
        EXPECT_EQ(player().getPlayerTaskStarVectorInt(), stars);
    }

    // Needs three stars in every mini-game, make-up included.
    void seeTheBrideOff() {
        snapNext("bride");
        hub.openCard();
        snapNext("full-card");
        EXPECT_THAT(player().getPlayerTaskStarVectorInt(), Each(3));
        // A new player has no gold unless DEBUG_NO_GOLD_LOCK is on, so this also shows that the
        // mini-games so far have paid nothing.
        EXPECT_EQ(player().getPlayerGoldCount(), 0);

        tap("completeButton");
        hub.waitFor("button");
        snapNext("reward");
        tap("button");
        waitFor("golaLable");
        game.wait(3.5);
        snapNext("level-up");
        waitFor("preserveButton");
        game.wait(1);
        snapNext("postcard");
        EXPECT_EQ(player().getPlayerLevelCount(), 2);
        EXPECT_EQ(player().getPlayerGoldCount(), 160 + 30);  // The task's reward, and the first level's.

        hub.keepPostcard();
        game.wait(2);
        snapNext("photo-wall");
        hub.waitFor("task001");
        snapNext("next-customer");
        hub.welcomeCustomer();
        // The stars belong to the customer, so the next one starts again from none.
        EXPECT_THAT(player().getPlayerTaskStarVectorInt(), Each(0));
    }

    void designADress() {
        hub.playFromShop("diy");
        waitForScene(GameNumber::Designer);
        ASSERT_TRUE(DesignerPlayer(game).make(kFreeDesign));
        waitForScene(GameNumber::Hub);
        snapNext("new-design");
        EXPECT_TRUE(shows("newDesign"));
    }

    // Wears the dress that designADress() saved. The round ends in the failed ending, yet the game
    // still returns to the shop.
    void putItOnTheCustomer() {
        hub.playFromShop("dressup");
        waitForScene(GameNumber::Dressup);
        DressupPlayer her(game);
        ASSERT_TRUE(her.waitForSideBar() && her.wear(P007::kDesigns, kFirstDesign));
        game.wait(1);
        snapNext("design-tried-on");
        ASSERT_TRUE(her.goToFlowers() && her.finish());

        // It is not what the customer wished for.
        waitFor("startFailded");
        game.wait(2);
        snapNext("not-her-wish");
        returnToShop("startFailded");
        snapNext("design-worn");
    }

    // The steps are joined by && so that the first one to fail ends the chapter. The size of the
    // prize is left open: only a rise in gold is checked.
    void winACompetition() {
        const int gold = player().getPlayerGoldCount();
        hub.playFromShop("match");
        waitForScene(GameNumber::Competition);
        CompetitionPlayer her(game);
        ASSERT_TRUE(her.enter(1, 2) && her.prepareDoll());
        game.wait(2);
        snapNext("ready-for-the-stage");
        ASSERT_TRUE(her.goOnStage() && her.waitToUse("pkBottomLeft"));
        snapNext("duel");
        ASSERT_TRUE(her.voteInEveryDuel() && her.waitToUse("button"));
        snapNext("prize");
        ASSERT_TRUE(her.claim());
        waitForScene(GameNumber::Hub);
        snapNext("back-from-the-stage");
        hub.settle();
        EXPECT_GT(player().getPlayerGoldCount(), gold);
        EXPECT_FALSE(stored::read(stored::kIsInMatch));
    }
};

// An ASSERT in a helper leaves only that helper, so each call is wrapped to stop the whole test at
// the first chapter that fails.
TEST_F(NewPlayer, GoesFromHerFirstCustomerToTheCompetitionsPrize) {
    ASSERT_NO_FATAL_FAILURE(openTheShop());
    ASSERT_NO_FATAL_FAILURE(playForThreeStars(MiniGame::Spa));
    ASSERT_NO_FATAL_FAILURE(playForThreeStars(MiniGame::Hair));
    ASSERT_NO_FATAL_FAILURE(quitAndComeBack());
    ASSERT_NO_FATAL_FAILURE(playForThreeStars(MiniGame::Nail));
    ASSERT_NO_FATAL_FAILURE(playForThreeStars(MiniGame::Dressup));
    ASSERT_NO_FATAL_FAILURE(seeTheBrideOff());

    ASSERT_NO_FATAL_FAILURE(designADress());
    ASSERT_NO_FATAL_FAILURE(putItOnTheCustomer());
    ASSERT_NO_FATAL_FAILURE(winACompetition());

    // The second restart comes after the postcard, the design and the prize, so the checks below
    // read them from the save.
    ASSERT_NO_FATAL_FAILURE(quitAndComeBack());
    EXPECT_TRUE(shows("photo001"));
    EXPECT_THAT(player().getAllDIYDressIntVector(), ElementsAre(kFreeDesign));
    EXPECT_EQ(textOf("goldLabel"), std::to_string(player().getPlayerGoldCount()));
}

}  // namespace
