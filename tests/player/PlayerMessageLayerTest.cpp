/*
 * Drives the gold and experience badges, and the dialogs that hang from them, through a running
 * game. Most tests follow one path: change the stored player data, ask the bar to refresh, let
 * game time pass, then compare labels, stored values and the count of sounds. The waits matter,
 * because what the bar shows lags behind what is stored. Rewards and thresholds are read from the
 * level table, so the expected sums are worked out from the same rows that the bar pays from.
 */
#include "app/config/ConfigLanguageSetting.h"
#include "app/config/Tables.h"
#include "engine/core/Text.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/TextInput.h"
#include "engine/scene/Label.h"
#include "framework/DQSprite.h"
#include "player/BarTest.h"
#include "player/BuyAddGoldLayer.h"
#include "player/Stored.h"

using namespace engine;

namespace {

const LevelUpExpCount& levelRow(int level) {
    // The level is padded with zeros to three digits, so level 1 looks up the key "level001".
    return ConfigDataTemplateXml<LevelUpExpCount>::require(format("level%03i", level));
}

// ---- The badges ----

using Bar = BarTest;

TEST_F(Bar, BadgesMoveWithTheSceneAndComeBackToTheHub) {
    startWithGold(0);
    const Vec2 inHub = bar().getGoldPicWorldPos();
    goTo(GameNumber::Hair);
    const Vec2 inGame = bar().getGoldPicWorldPos();
    EXPECT_FALSE(shows("modelInfo"));
    goTo(GameNumber::Dressup);
    // The two games may place the badges anywhere as long as the places differ; the return to the
    // hub is compared exactly, so no offset may be left over from the moves.
    EXPECT_NE(inGame, inHub);
    EXPECT_NE(bar().getGoldPicWorldPos(), inGame);
    goTo(GameNumber::Hub);
    EXPECT_EQ(bar().getGoldPicWorldPos(), inHub);

    bar().setVisibleWithGoldAndExpFrame(false);
    game.wait(0.4);
    EXPECT_FALSE(shows("gold") || shows("levelBg"));
    bar().setVisibleWithGoldAndExpFrame(true);
    game.wait(0.4);
    // The scale must be back at exactly 1, or repeated hiding and showing would leave the badge a
    // different size.
    EXPECT_FLOAT_EQ(game.find("gold")->getScale(), 1);
}

TEST_F(Bar, GoldRingsOnlyWhenItRisesAndAlwaysEndsOnTheStoredAmount) {
    startWithGold(100);
    // A fall from 100 to 70 is refreshed with animation asked for, and still must not ring.
    player().addPlayerGoldCount(-30);
    bar().refreshPlayerGoldMessage(true);
    expectGold(70);
    EXPECT_EQ(timesHeard("Common:007"), 0);

    // The fall to 40 comes one second after the rise to 500. Whatever the first refresh started
    // must not overwrite the later amount, whether the second refresh is animated or not.
    for (const bool secondIsAnimated : {true, false}) {
        player().setPlayerGoldCount(500, true);
        bar().refreshPlayerGoldMessage(true);
        game.wait(1);
        player().setPlayerGoldCount(40, true);
        bar().refreshPlayerGoldMessage(secondIsAnimated);
        expectGold(40);
    }
    // One ring for each rise, first from 70 to 500 and then from 40 to 500; the two falls add
    // none.
    EXPECT_EQ(timesHeard("Common:007"), 2);
}

TEST_F(Bar, ExperienceCountsUpInTenSteps) {
    startWithGold(0);
    player().addPlayerExpCount(25);
    // False means that no level was gained; the new experience is still counted up on the label.
    EXPECT_FALSE(bar().refreshPlayerEXPMessage(true));
    game.wait(0.45);
    // Ten steps for 25 points are 2.5 each. After 0.45 s four steps of 0.1 s have passed, and 4 x
    // 2.5 is 10; after 1.05 s all ten are done.
    EXPECT_EQ(textOf("levelOne"), "10");
    game.wait(0.6);
    EXPECT_EQ(textOf("levelOne"), "25");
    EXPECT_EQ(textOf("levelTwo"), std::to_string(levelRow(1).expCount));
}

TEST_F(Bar, ALevelWithoutARowIsNeverLeft) {
    // No table row gives a threshold for level 0, so the refresh must neither report a rise nor
    // change the stored level.
    player().setPlayerLevelCount(0, true);
    startWithGold(0);
    EXPECT_FALSE(bar().refreshPlayerEXPMessage(true));
    EXPECT_EQ(player().getPlayerLevelCount(), 0);
    // Lookups that find no row are reported as events, so the list is emptied before the test
    // ends.
    game.takeEvents();
}

// ---- Rising a level ----

class LevelUp : public BarTest {
protected:
    // The 10 gold given here is the 10 in the expected totals of these tests. The callback counts
    // closings, which shows whether one dialog was closed twice.
    LevelUp() {
        startWithGold(10);
        bar().setLevelUpClosedCallBack([this] { ++closes; });
    }

    // Works only with enough experience for at least one level, since it expects the refresh to
    // report a rise.
    static void earn(int exp) {
        player().addPlayerExpCount(exp);
        EXPECT_TRUE(bar().refreshPlayerEXPMessage(true));
    }

    int closes = 0;
};

TEST_F(LevelUp, TwoLevelsAtOnceMakeOneDialogThatPaysBothOnce) {
    // A level pays the reward of the row that is being left, so going from 1 to 3 pays rows 1 and
    // 2.
    const int reward = levelRow(1).goldCount + levelRow(2).goldCount;
    earn(levelRow(1).expCount + levelRow(2).expCount + 7);
    // The level is stored at once, long before the dialog opens.
    EXPECT_EQ(player().getPlayerLevelCount(), 3);
    game.wait(0.9);
    EXPECT_FALSE(bar().isShowLevelUp());
    game.wait(1);
    EXPECT_EQ(textOf("levelLable"), "2");

    // This tap comes while the dialog is still too young to be closed by hand, and must be
    // ignored. The wait then takes it past that time.
    tap("levelLable");
    game.wait(3.3);
    EXPECT_TRUE(bar().isShowLevelUp()) << "a tap in the first four seconds closed it";
    EXPECT_EQ(textOf("levelLable"), "3");
    EXPECT_EQ(textOf("golaLable"), std::to_string(reward));
    // The gold is still the old amount here, because the reward is paid when the dialog closes.
    EXPECT_EQ(player().getPlayerGoldCount(), 10);

    tap("levelLable");
    EXPECT_FALSE(bar().isShowLevelUp());
    // A second tap on the closed dialog, and eight seconds in which a leftover timer could close
    // it again, must not pay a second time.
    tap("levelLable");
    game.wait(8);
    expectGold(10 + reward);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(textOf("levelNumber"), "3");
    EXPECT_EQ(textOf("levelOne"), "7");
    EXPECT_FALSE(shows("levelLable"));
}

TEST_F(LevelUp, TheBackKeyPaysInFullWhileTheBarIsStillCounting) {
    // 70 on top of the starting 10 makes 80, and its counting is still under way when the level-up
    // begins. The final total must include both amounts.
    player().addPlayerGoldCount(70);
    bar().refreshPlayerGoldMessage(true);
    earn(levelRow(1).expCount);
    game.wait(1.1);
    game.back();
    expectGold(80 + levelRow(1).goldCount);
    // Exactly the needed experience was earned, so nothing carries over into the new level.
    EXPECT_EQ(textOf("levelOne"), "0");
    EXPECT_EQ(closes, 1);
}

TEST_F(LevelUp, ItOpensAndClosesByItselfAcrossChangesOfScreen) {
    earn(levelRow(1).expCount);
    goTo(GameNumber::Designer);
    waitFor("levelLable", 1);
    game.wait(2);
    goTo(GameNumber::SpaSelection);
    EXPECT_TRUE(bar().isShowLevelUp());
    // Nobody taps here: the dialog has to outlive both changes of screen and then close on its own
    // timer.
    EXPECT_TRUE(game.waitUntil([] { return !bar().isShowLevelUp(); }, 6));
    expectGold(10 + levelRow(1).goldCount);
}

TEST_F(LevelUp, ALevelGainedUnderAnOpenDialogIsPaidOnce) {
    int gold = 10;
    // The first pass goes from level 1 to 3 and lets the dialog close by itself; the second goes
    // from 3 to 5 and closes the first dialog with the back key before the wait.
    for (const bool firstIsClosedInTime : {false, true}) {
        const int level = player().getPlayerLevelCount();
        earn(levelRow(level).expCount);
        game.wait(2);
        earn(levelRow(level + 1).expCount);
        if (firstIsClosedInTime) game.back();
        game.wait(10);
        gold += levelRow(level).goldCount + levelRow(level + 1).goldCount;
        expectGold(gold);
    }
}

// ---- Naming the shop ----

class Shop : public BarTest {
protected:
    void typeName(const std::string& name) {
        press("shopNameButton");
        game.type(name);
        press("signOkButton");
    }
};

TEST_F(Shop, OkStoresTheNameAndTheHost) {
    startWithGold(0);
    int opens = 0, closes = 0;
    bar().setPlayerMessageThingDialogShowCallBack([&] { ++opens; });
    bar().setChangeMallModelInfoDialogClosedCallBack([&] { ++closes; });

    press("modelInfo");
    // The percent signs must come back unchanged, which fails if the name is ever used as a format
    // string.
    typeName("Mia's %s 100%");
    // Confirming an empty text leaves the name typed before it in place, as the checks after
    // okButton show.
    typeName("");
    // Neither the confirmed text nor the tapped model is stored until the dialog's own okButton is
    // pressed.
    tap("model002");
    EXPECT_EQ(player().getPlayerMallName(), "");
    press("okButton");

    EXPECT_EQ(player().getPlayerMallName(), "Mia's %s 100%");
    EXPECT_EQ(player().getMallModelNoInt(), 2);
    EXPECT_EQ(textOf("modelNameLabel"), "Mia's %s 100%");
    EXPECT_EQ(static_cast<DQSprite*>(game.find("modelInfo"))->getSpriteFileName(), "game/ui/infor002.png");
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(shows("okButton"));
}

TEST_F(Shop, ALongNameIsCutBetweenCharactersToWhatFits) {
    startWithGold(0);
    press("modelInfo");
    typeName("iiiiiiiiiiiiiiiiiiii");
    // Twenty narrow letters are cut to the fourteen that fit.
    EXPECT_EQ(textOf("shopNameLabel"), "iiiiiiiiiiiiii");

    const std::string wide = "가나다라마바사아자차카타";
    typeName(wide);
    const std::string shown = textOf("shopNameLabel");
    // Each of these Korean syllables takes three bytes in UTF-8, so a length that is not a
    // multiple of three would mean a cut inside a character.
    EXPECT_TRUE(!shown.empty() && shown != wide && wide.starts_with(shown) && shown.size() % 3 == 0) << shown;
    press("okButton");
    EXPECT_LT(Driver::boxOf(game.find("modelNameLabel")).maxX(), Driver::boxOf(game.find("modelInfo")).maxX());
}

TEST_F(Shop, TheBackKeyIsNotHeardOnTheFirstVisit) {
    startIn(GameNumber::Hub);
    // The dialog opens here without a press, and the back key must not get the player past it.
    waitFor("okButton");
    game.wait(kDialogSeconds);
    pressBackKey();
    EXPECT_TRUE(shows("okButton"));
}

TEST_F(Shop, TheBackKeyStoresNothing) {
    startWithGold(0);
    press("modelInfo");
    tap("model003");
    press("shopNameTouchLayer");
    game.type("Lily");
    pressBackKey();
    EXPECT_FALSE(shows("okButton"));
    // The text input is shared by the whole program, so closing the dialog has to end it too, or
    // it would go on taking keys.
    EXPECT_FALSE(TextInput::instance().isActive());
    EXPECT_EQ(player().getMallModelNoInt(), 1);
    EXPECT_EQ(textOf("modelNameLabel"), "Velandra");
}

TEST_F(Shop, OnlyTheDefaultNameFollowsTheLanguage) {
    const struct {
        Language language;
        const char *stored, *expected;
    } cases[] = {{Language::Chinese, "Velandra", "薇兰朵"},
                 {Language::English, "薇兰朵", "Velandra"},
                 {Language::Korean, "Velandra", "Velandra"},
                 {Language::Chinese, "Lily", "Lily"}};
    for (const auto& [language, name, expected] : cases) {
        // The name is adapted while the bar is being created, so the old instance has to go first
        // and the language and name have to be set before bar() builds the next.
        PlayerMessageLayer::releaseInstance();
        ConfigLanguageSetting::instance()->setCurLanguage(static_cast<int>(language));
        player().setPlayerMallName(name, true);
        bar();
        EXPECT_EQ(player().getPlayerMallName(), expected);
    }
    // The last case leaves the shared setting on Chinese, which would otherwise carry over into
    // later tests.
    ConfigLanguageSetting::release();
}

// ---- Topping up ----

class TopUp : public BarTest {
protected:
    TopUp() { startWithGold(5); }

    static constexpr double kVideoSeconds = 20;
};

TEST_F(TopUp, EachWatchedVideoPaysOnceAndOneClosedEarlyPaysNothing) {
    press("gold");
    press("getFreeButton");
    // Going back before the video is over counts as closing it early.
    game.back();
    expectGold(5);

    // Each video pays 100: 5 becomes 105, then 205.
    for (const int gold : {105, 205}) {
        press("getFreeButton");
        game.wait(kVideoSeconds);
        // The wait already covers the whole video, so this event reports its closing once more and
        // must not pay again.
        director().events().dispatchCustom(BridgeEvent::kVideoClosed);
        expectGold(gold);
        EXPECT_EQ(textOf("gold_nowNumber"), std::to_string(gold));
    }
}

TEST_F(TopUp, TheVideoButtonWaitsForAVideoEvenAcrossAChangeOfScreen) {
    game.platform().setAnswer(ActionCode::kIsRewardVideoReady, "0");
    press("gold");
    EXPECT_TRUE(shows("connecting") && !shows("getFree"));
    // The button can still be pressed while no video is ready, but no request to play may reach
    // the platform.
    press("getFreeButton");
    EXPECT_THAT(game.platform().textsSent(ActionCode::kPlayRewardVideo), testing::IsEmpty());

    goTo(GameNumber::Designer);
    game.platform().setAnswer(ActionCode::kIsRewardVideoReady, "1");
    // The open dialog keeps asking whether a video is ready, so the new answer shows within about
    // a second, even on the next screen.
    game.wait(1.1);
    EXPECT_TRUE(shows("getFree") && !shows("connecting"));
}

TEST_F(TopUp, ThereIsOneDialogAtATimeHoweverItWasClosed) {
    int opens = 0;
    bar().setPlayerMessageThingDialogShowCallBack([&] { ++opens; });
    press("gold");
    // Asking for the dialog while it is open neither opens another nor calls the callback.
    bar().showBuyAddGoldDialog();
    EXPECT_EQ(opens, 1);

    pressBackKey();
    EXPECT_FALSE(shows("continueButton"));
    press("gold");
    press("continueButton");
    EXPECT_FALSE(shows("continueButton"));
    EXPECT_EQ(opens, 2);

    // The back key, continueButton and a change of screen are three ways to close. After each one
    // the dialog must be able to open again, which fails if one of them leaves it marked as open.
    press("gold");
    tap("getMoreButton");
    waitForScene(GameNumber::Competition);
    EXPECT_FALSE(shows("continueButton"));
    press("gold");
    EXPECT_TRUE(shows("continueButton"));
}

}  // namespace
