#include "app/BuildOptions.h"

#include "bridge/BridgeCodes.h"

#include "support/GameTest.h"
#include "support/players/HubPlayer.h"

// These run in the ordinary builds, where every option is off; in the `options` preset, where all are on; and in the
// `developer` and `audit` presets, where only DEBUG_APP or only IS_CHINA_AUDIT is on. The review build hides two of the
// developer menu's ways in, so only `developer` shows that they open it.

namespace {

class BuildOptions : public GameTest {
protected:
    void openAScene() {
        startIn(GameNumber::Makeup);
        game.wait(7);
    }
    void tapTheLevelBadge() {
        openAScene();
        tap("levelFrame");
        game.wait(1);
    }
};

TEST_F(BuildOptions, ChangeWhatANewPlayerGets) {
    EXPECT_EQ(player().getPlayerGoldCount(), DEBUG_NO_GOLD_LOCK ? 90000 : 0);
    EXPECT_EQ(player().isGoldUnlock("dressButtom036"), DEBUG_NO_GOLD_LOCK);
    EXPECT_EQ(player().getPlayerTaskModelNoInt() == 1, DEBUG_WITH_SHOW_ALL_TASK);
}

TEST_F(BuildOptions, TheAuditBuildHasNoOutsideLinks) {
    launch();
    snap("options-welcome");
    EXPECT_EQ(shows("forParents"), !IS_CHINA_AUDIT);
    if (IS_CHINA_AUDIT) return;

    tap("forParents");
    game.wait(1);
    EXPECT_EQ(shows("P002Main"), DEBUG_APP);
}

TEST_F(BuildOptions, OnlyADeveloperBuildHasAWayIntoTheMenu) {
    tapTheLevelBadge();
    ASSERT_EQ(shows("P002Main"), DEBUG_APP);
    if (!DEBUG_APP) return;
    snap("options-menu");

    const int gold = player().getPlayerGoldCount();
    for (const char* cheat : {"AddGold : 100", "AddEXP : 10", "AddLevel : 1"}) {
        tap(cheat);
        tap(cheat);
        game.wait(1.6);
    }
    EXPECT_EQ(player().getPlayerGoldCount(), gold + 100);
    EXPECT_EQ(player().getPlayerExpCount(), 10);
    EXPECT_EQ(player().getPlayerLevelCount(), 2);

    tap("Back");
    game.wait(1);
    EXPECT_FALSE(shows("P002Main"));
    tap("levelFrame");
    game.wait(1);
    tap("P003Spa");
    waitForScene(GameNumber::SpaTreatment);
}

TEST_F(BuildOptions, TheHubsMenuOpensTheDeveloperMenuOnlyInADeveloperBuild) {
    game.platform().setAnswer(ActionCode::kIsMoreGamesEnabled, "1");
    becomeReturningPlayer();
    startIn(GameNumber::Hub);
    game.wait(7);
    ASSERT_EQ(shows("menuMoreGames"), !IS_CHINA_AUDIT);
    if (IS_CHINA_AUDIT) return;

    tap("menuMoreGames");
    game.wait(1);
    EXPECT_EQ(shows("P002Main"), DEBUG_APP);
}

}  // namespace
