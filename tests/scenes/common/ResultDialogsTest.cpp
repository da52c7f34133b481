/*
 * Ends mini-games and checks what the result dialogs show, store, report and charge. The Result
 * tests set stars or gold, end a game through finish(), then press the dialog's buttons and follow
 * them to the hub or back into the game. The AllTasks tests open the layer that adds up the stars
 * of all tasks. Waits matter throughout, because stars, sounds and numbers arrive over time.
 */
#include "app/Common.h"
#include "app/config/Tables.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/RenderTexture.h"
#include "framework/DQSprite.h"
#include "host/Game.h"
#include "scenes/common/AllTaskFinishedLayer.h"
#include "scenes/common/FrameTest.h"
#include "scenes/common/SceneFlags.h"

using namespace engine;
using namespace testing;

namespace {

class Result : public FrameTest {
protected:
    // The flag is a global that outlives the fixture, so a test that ends on a lost game would
    // otherwise hand the loss on to the next test in the same process.
    ~Result() override { g_isMiniGameFaild = false; }

    static int price() { return ConfigDataTemplateXml<MiniGameGoldAndExp>::require("hair").playAgainGold; }

    /// Ends a game, and waits until all of the dialog is in.
    MiniGameBase& finish(GameNumber number, int stars) {
        MiniGameBase& played = visit(number);
        played.showGameEndedDialog(stars);
        game.wait(3);
        return played;
    }
};

TEST_F(Result, AWinIsStoredReportedOnceAndLeadsToTheHub) {
    player().setPlayerTaskStar(MiniGame::Makeup, 1, true);
    // The second call, with 1 star, must change nothing: the exact list of three reports and the
    // stored 3 stars both belong to the first call.
    finish(GameNumber::Makeup, 3).showGameEndedDialog(1);

    const std::string name = "," + Common::getGameName(GameNumber::Makeup);
    EXPECT_THAT(analytics(), ElementsAre("gameFinish_free" + name, "gameWin_free" + name, "game3star" + name));
    EXPECT_EQ(player().getPlayerTaskStar(MiniGame::Makeup), 3);
    EXPECT_EQ(timesHeard("Common:013"), 3);
    EXPECT_EQ(game.find("nowShowRect")->getChildCount() + game.find("taskShowRect")->getChildCount(), 2);
    EXPECT_FALSE(shows("home") || g_isMiniGameFaild);

    game.back();
    waitForScene(GameNumber::Hub);
}

TEST_F(Result, FewerStarsThanTheBestAreShownButNotStored) {
    player().setPlayerTaskStar(MiniGame::Spa, 3, true);
    finish(GameNumber::SpaTreatment, 2);
    EXPECT_TRUE(shows("star102") && !shows("star103") && !shows("gameEnd"));
    EXPECT_EQ(timesHeard("Common:013"), 0);
    EXPECT_EQ(player().getPlayerTaskStar(MiniGame::Spa), 3);
    EXPECT_TRUE(logged("not saved star count data"));

    tap("spaStartWin");
    waitForScene(GameNumber::Hub);
}

TEST_F(Result, TheFinishedPictureLeavesOutTheCape) {
    play(GameNumber::Hair);
    auto* picture = dynamic_cast<RenderTexture*>(screen->getNowFinishedLayer()->getChildren().front().get());
    const auto image = picture->newImage(false);
    EXPECT_EQ(image->getPixel(640, 450), withAlpha(kWhite));
    EXPECT_EQ(image->getPixel(1000, 700).a, 0);
    EXPECT_TRUE(shows("cape"));
}

TEST_F(Result, AReplayIsFreeOnlyUntilTheGameHasAStar) {
    player().setPlayerGoldCount(0, true);
    finish(GameNumber::Hair, 0);
    EXPECT_TRUE(g_isMiniGameFaild);
    EXPECT_FALSE(shows("priceTagFailded"));
    tap("againFailded");
    EXPECT_THAT(analytics(), Contains("gameFail_gold"));
    ASSERT_TRUE(game.waitUntil(isGameLoading, 1.6));
    waitForScene(GameNumber::Hair);

    // The first replay began with 0 gold because no star was stored. With 2 stars the price
    // applies, and price() - 1 is the largest sum that does not cover it, so the replay must
    // neither load nor take gold.
    player().setPlayerTaskStar(MiniGame::Hair, 2, true);
    player().setPlayerGoldCount(price() - 1, true);
    finish(GameNumber::Hair, 0);
    EXPECT_EQ(textOf("priceNumberFailded"), std::to_string(price()));
    press("againFailded");
    EXPECT_FALSE(shows("numLabel"));
    press("bottom01");
    EXPECT_FALSE(game.waitUntil(isGameLoading, 2));
    EXPECT_EQ(player().getPlayerGoldCount(), price() - 1);
}

TEST_F(Result, APaidReplayIsPlayedWhateverIsPressedNext) {
    player().setPlayerGoldCount(price(), true);
    finish(GameNumber::Hair, 1);
    press("againWin");
    press("bottom01");
    EXPECT_EQ(player().getPlayerGoldCount(), price());

    // Gold equals the price exactly, so accepting leaves 0. The back key and the other button
    // follow straight after the purchase and must not divert her from the game she paid for.
    press("againWin");
    press("bottom02");
    game.back();
    tap("startWin");
    ASSERT_TRUE(game.waitUntil(isGameLoading, 1));
    waitForScene(GameNumber::Hair);
    waitFor("goldLabel");
    EXPECT_EQ(player().getPlayerGoldCount(), 0);
    EXPECT_EQ(textOf("goldLabel"), "0");
}

TEST_F(Result, ADialogThatCannotBeReadEndsTheGameAsIfItHadBeenClosed) {
    constexpr const char* kLayout = "game/json/p103_taskEnd.json";
    const std::string whole = Files::instance().read(kLayout, Files::kMostLayoutBytes).value();
    // Half of the JSON text cannot be parsed, so the dialog fails to load, while the stars, the
    // report and the way to the hub must still go through.
    scratch.write(kLayout, whole.substr(0, whole.size() / 2));

    MiniGameBase& played = visit(GameNumber::Makeup);
    played.showGameEndedDialog(2);
    EXPECT_TRUE(logged(std::string("\"") + kLayout + '"'));
    EXPECT_EQ(player().getPlayerTaskStar(MiniGame::Makeup), 2);
    EXPECT_THAT(analytics(), Contains("game2star," + Common::getGameName(GameNumber::Makeup)));
    waitForScene(GameNumber::Hub);
    EXPECT_THAT(game.takeEvents().missing, Contains(kLayout));
}

class AllTasks : public GameTest {
protected:
    AllTaskFinishedLayer* open(const std::vector<int>& stars) {
        // The position in the list is the number of the mini-game: {3, 0, 0, 0, 0} gives 3 stars
        // to game 0 and none to the other four.
        for (int i = 0; const int count : stars) player().setPlayerTaskStar(static_cast<MiniGame>(i++), count, true);
        return add(AllTaskFinishedLayer::create());
    }
    std::string pictureOf(const std::string& name) const {
        return dynamic_cast<DQSprite*>(game.find(name))->getSpriteFileName();
    }
};

TEST_F(AllTasks, TheSumOfTheStarsDecidesTheTier) {
    const struct {
        std::vector<int> stars;
        int tier;
        const char* words;
    } cases[] = {{{0, 0, 1, 1, 0}, 0, "010.png"}, {{3, 0, 0, 0, 0}, 1, "007.png"}, {{3, 3, 1, 0, 0}, 1, "007.png"},
                 {{3, 3, 2, 0, 0}, 2, "008.png"}, {{3, 3, 3, 3, 0}, 2, "008.png"}, {{3, 3, 3, 3, 1}, 3, "009.png"}};
    // The rows sit on the edges of the tiers: sums of 2, 3, 7, 8, 12 and 13 give 0, 1, 1, 2, 2 and
    // 3. A dialog is removed before the next one opens, since nodes are looked up by name.
    for (const auto& [stars, tier, words] : cases) {
        AllTaskFinishedLayer* dialog = open(stars);
        game.wait(kDialogSeconds);
        EXPECT_EQ(dialog->getAllGameStarCount(), tier);
        EXPECT_THAT(pictureOf("taskWords"), EndsWith(words));
        EXPECT_EQ(dynamic_cast<ParticleEmitter*>(game.find("endWin001"))->isActive(), tier > 0);
        dialog->removeFromParent();
    }
}

TEST_F(AllTasks, StarsLightTheRewardCountsUpAndOkLeavesTheRestToTheOwner) {
    const int gold = player().getPlayerGoldCount();
    AllTaskFinishedLayer* dialog = open({3, 3, 3, 3, 2});
    int oks = 0;
    dialog->setOkButtonOnClickCallBack([&] { ++oks; });
    // After 9.7 seconds all 14 stars (3 + 3 + 3 + 3 + 2) have been heard, but the button does not
    // answer yet; it does 1.7 seconds later.
    game.wait(0.5 + 9.2);
    tap("button");
    EXPECT_EQ(oks, 0);
    EXPECT_EQ(timesHeard("Task:001"), 14);
    EXPECT_EQ(timesHeard("Common:013"), 3);
    EXPECT_EQ(pictureOf("dressupStar002"), "game/ui/task/star004.png");
    EXPECT_NE(pictureOf("dressupStar003"), "game/ui/task/star004.png");

    game.wait(1.7);
    const Reward reward = ConfigDataTemplateXml<MiniGameGoldAndExp>::require("allTaskGame").rewardOfTier(3);
    EXPECT_THAT(dialog->getGoldAndExp(), ElementsAre(reward.gold, reward.exp));
    EXPECT_EQ(textOf("goldNumber"), std::to_string(reward.gold));
    EXPECT_EQ(textOf("lvNumber"), std::to_string(reward.exp));
    EXPECT_TRUE(Driver::boxOf(game.find("lv")).contains(dialog->getExpButtonWorldPos()));

    press("button");
    EXPECT_EQ(oks, 1);
    EXPECT_TRUE(shows("taskWords") && !shows("button"));
    // OK only calls back and hides the button: no gold is paid here, and the words stay until the
    // owner calls closeDialog().
    EXPECT_EQ(player().getPlayerGoldCount(), gold);
    dialog->setEnabled(false, true);
    dialog->closeDialog();
    game.wait(kDialogSeconds);
    EXPECT_FALSE(shows("taskWords"));
}

TEST_F(AllTasks, TheBackKeyMayCloseItBeforeItsOwnerDoes) {
    AllTaskFinishedLayer* dialog = open({1, 1, 1, 1, 1});
    game.wait(1);
    pressBackKey();
    EXPECT_EQ(dialog->getChildCount(), 0);
    // The wait lets any step still pending come due. The layer is empty but still alive, so a late
    // closeDialog() must be harmless and a position asked of it is Vec2().
    game.wait(10);
    dialog->closeDialog();
    EXPECT_EQ(dialog->getGoldButtonWorldPos(), Vec2());
    EXPECT_EQ(timesHeard("Match:014"), 0);
}

}  // namespace
