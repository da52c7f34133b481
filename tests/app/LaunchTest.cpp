/*
 * Starts the whole game with a recorded platform and checks what a launch, a return from the
 * background or a change of device settings makes it do. The messages sent over the bridge are the
 * main evidence, and currentGameScene tells which screen is up. Options, stored values and
 * platform answers are read during the start, so each test sets them before it calls restart or
 * launch. Time is simulated by wait and by moving the clock.
 */
#include <filesystem>

#include "app/CGMovie.h"
#include "app/Common.h"
#include "app/GRUtils.h"
#include "app/config/Tables.h"
#include "bridge/Settings.h"
#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "host/Game.h"
#include "support/GameTest.h"

using namespace engine;
using namespace ActionCode;
using testing::ElementsAre;

namespace {

class Launch : public GameTest {
protected:
    // Taking the events also clears them, so each call answers only what was sent since the last
    // one, in the order of sending. Codes outside kShellCodes are dropped to keep unrelated
    // messages from breaking the exact lists.
    std::vector<int> takeCodes() {
        std::vector<int> codes;
        for (const auto& [code, text] : game.takeEvents().bridge) codes.push_back(code);
        std::erase_if(codes, [](int code) { return !testing::Value(code, testing::AnyOfArray(kShellCodes)); });
        return codes;
    }

    void stayAway(double seconds) {
        game.background();
        // One frame of 1/60 s is taken off, so stayAway(89.9) advances the clock itself by about
        // 89.883 s.
        Clock::advance(seconds - 1 / 60.0);
        game.foreground();
    }

    static constexpr int kShellCodes[] = {kAnnounceNativeVersion, kReportMoreGamesEvents, kUpdateMoreGames,
                                          kCheckRating, kSplashFinished};
};

TEST_F(Launch, TellsThePlatformInOrderAndShowsTheWelcomeScreenAfterThreeSeconds) {
    restart(createGame());
    EXPECT_THAT(takeCodes(), ElementsAre(kAnnounceNativeVersion, kReportMoreGamesEvents));
    game.wait(2.9);
    EXPECT_THAT(takeCodes(), ElementsAre(kUpdateMoreGames, kCheckRating));
    EXPECT_EQ(currentGameScene(), 0);
    // This brings the total to 3.05 s, just past the three seconds after which the splash gives
    // way.
    game.wait(0.15);
    EXPECT_THAT(takeCodes(), ElementsAre(kSplashFinished));
    EXPECT_EQ(currentGameScene(), 1);
}

TEST_F(Launch, AFirstStartClearsThePaintingsBeforeTheBridgeIsStarted) {
    // An unset flag is what makes the next start count as the first one. The gold and the painting
    // are leftovers which that start has to clear.
    Store::instance().setBool("initPlayerData", false);
    player().setPlayerGoldCount(70, true);
    const std::string oldPainting = saveFolder.write("playerModelMakeupmodelLip.png", "old");
    restart(createGame());

    EXPECT_FALSE(std::filesystem::exists(oldPainting));
    EXPECT_EQ(player().getPlayerGoldCount(), 0);
    // The codes are collected here without the filter, because takeCodes would drop
    // kTemporaryFolder.
    std::vector<int> codes;
    for (const auto& [code, text] : game.takeEvents().bridge) codes.push_back(code);
    // If kTemporaryFolder had not been sent, find would answer the end of the list and the
    // comparison would fail.
    EXPECT_LT(std::ranges::find(codes, kTemporaryFolder), std::ranges::find(codes, kAnnounceNativeVersion));
}

TEST_F(Launch, OnlyALongAbsenceStartsANewSession) {
    launch();
    // Throws away the messages of the launch itself, so that the lists below hold only what the
    // returns cause.
    takeCodes();
    stayAway(89.9);
    // After a launch these messages come within three seconds, so a wait of that length is needed
    // to show that none follow.
    game.wait(3);
    EXPECT_TRUE(logged("session resume less than: 90000"));
    EXPECT_THAT(takeCodes(), ElementsAre());

    stayAway(90.1);
    game.wait(3);
    EXPECT_THAT(takeCodes(), ElementsAre(kUpdateMoreGames, kCheckRating));
}

TEST_F(Launch, OneStoreGetsNoPromotion) {
    game.platform().setAnswer(kStoreName, "Huawei_InTouch");
    launch();
    EXPECT_THAT(game.platform().textsSent(kCheckRating), ElementsAre());
}

// The design is 1363 x 768. A window of 1024 x 768 shows the middle 1024 of that width, hence the
// left edge at (1363 - 1024) / 2 = 169.5. A 2:1 window keeps the height and widens to 1536. In the
// last case the usable area is also inset, by 132 pixels at the sides and 63 at the bottom, at
// 1125 / 768 pixels to a unit.
TEST_F(Launch, FitsEachShapeOfScreen) {
    const struct {
        Size window;
        Rect usable;
        float scaleWidth;
    } screens[] = {
        {{1024, 768}, {169.5, 0, 1024, 768}, 1024 / 1363.0f},
        {{1920, 1080}, {0, 0.656, 1363, 766.688}, 1},
        {{2160, 1080}, {0, 0, 1536, 768}, 1363 / 1536.0f},
        {{2436, 1125}, {90.113, 43.008, 1482.773, 724.992}, 1363 / 1663.0f},
    };
    for (const auto& [window, usable, scaleWidth] : screens) {
        options.size = window;
        restart(createGame());
        const Rect visible = Common::getVisibleRect();
        EXPECT_THAT(visible.origin, IsAt(usable.origin));
        // Origin and middle together also fix the size.
        EXPECT_THAT(visible.middle(), IsAt(usable.middle()));
        EXPECT_NEAR(TO_SCALE_WIDTH, scaleWidth, 0.0001);
    }
}

TEST_F(Launch, TakesTheDevicesLanguageButNotChinese) {
    options.language = Language::Chinese;
    restart(createGame());
    // The default of -1 tells a stored 0 from a value that was not stored at all.
    EXPECT_EQ(Store::instance().getInt("LanguageType", -1), 0);
    const std::string english = MessageTemplate::text("pause:title");

    options.language = Language::Korean;
    restart(createGame());
    EXPECT_THAT(Files::instance().searchPaths(), testing::Contains(testing::EndsWith("/ko-kr/")));
    EXPECT_THAT(MessageTemplate::text("pause:title"), testing::AllOf(testing::Ne(english), testing::Ne("")));
}

TEST_F(Launch, AsksForARatingOnlyOnce) {
    // Drops what the start has sent, so that the request is the only message in the list.
    game.takeEvents();
    Common::showFirstTimeRate();
    EXPECT_THAT(game.takeEvents().bridge,
                ElementsAre(testing::Pair(testing::_, testing::HasSubstr(Settings::kGoogleListing.link))));
    // The restart shows that the answer is remembered in the store and not just in memory.
    restart();
    Common::showFirstTimeRate();
    EXPECT_THAT(game.events().bridge, ElementsAre());
}

TEST_F(Launch, TheBackgroundPausesTheOneNodeThatAsked) {
    launch();
    Node* first = add(Node::create());
    Node* second = add(Node::create());
    int told = 0;
    GRUtils::setApplicationDidEnterBackgroundCallBack(first, [&] { told += 10; });
    // The second registration replaces the first. The steps of 10 and 1 show who was told: 1 means
    // only the second node, which is also the only one paused.
    GRUtils::setApplicationDidEnterBackgroundCallBack(second, [&] { ++told; });

    game.background();
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(first->isActive());
    EXPECT_FALSE(second->isActive());
    game.foreground();
    EXPECT_TRUE(second->isActive());

    // Removing the node must drop its callback too, or the next trip to the background would call
    // it again.
    second->removeFromParent();
    stayAway(1);
    EXPECT_EQ(told, 1);
}

TEST_F(Launch, TheIntroMovieLeadsToTheWelcomeScreen) {
    launch();
    director().runScene(CGMovie::createScene());
    game.step();
    EXPECT_EQ(game.platform().textsSent(kPlayVideo).size(), 1);
    EXPECT_EQ(currentGameScene(), 0);
    waitForScene(GameNumber::Welcome);
}

}  // namespace
