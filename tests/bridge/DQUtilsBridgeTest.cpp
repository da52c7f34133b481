/*
 * Drives the game's calls to the platform and feeds reports back the other way, while the test
 * moves the clock and the frames itself. Callbacks and event listeners write what they receive
 * into one shared list of texts, so a single comparison checks content, order and absence
 * together. Most reports wait for a frame or a short delay, which is why many tests look at the
 * list once before and once after they let time pass. The video tests also check when the frame
 * loop stands still, and the service tests compare the exact code and text that each call sends.
 */
#include "bridge/DQUtils.h"
#include "bridge/PlatformLayer.h"
#include "engine/core/Clock.h"
#include "engine/core/Value.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/Store.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Bridge : public EngineTest {
protected:
    /// A callback that notes "name:result:text".
    DQUtils::ActionCallback note(const std::string& name) {
        // Holds the fixture by pointer, so the callback must not be called after the test has
        // ended. The text is joined to a string and therefore must not be null.
        return [this, name](int result, const char* text) {
            heard.push_back(name + ':' + std::to_string(result) + ':' + text);
        };
    }

    /// Notes "event" or "event=value" whenever the event arrives.
    void listen(const std::string& event) {
        // The data arrives without a type and is read as a Value, with null standing for an event
        // that carries nothing. An event that sends something else needs a listener of its own, as
        // the one for more games below.
        director().events().addCustomListener(event, [this, event](const void* data) {
            heard.push_back(data ? event + '=' + static_cast<const Value*>(data)->asString() : event);
        });
    }

    // Listening to the four events at once lets one list show their order and which of them stayed
    // away.
    void listenToVideo() {
        for (const char* event : {BridgeEvent::kVideoInterruptsTouches, BridgeEvent::kVideoStarted,
                                  BridgeEvent::kVideoRewarded, BridgeEvent::kVideoClosed}) {
            listen(event);
        }
    }

    // Filled in order of arrival by the callbacks and listeners of a test, and not cleared between
    // its steps.
    std::vector<std::string> heard;
};

TEST_F(Bridge, TheThrottleCountsFromTheLastAcceptedClick) {
    const std::int64_t start = DQUtils::millisecond();
    // The interval has to be exceeded, not just reached: 500 is refused and 501 accepted. Refused
    // clicks do not count as a start, or the one at 300 would still block 501. From 501 on, 900 is
    // 399 later and refused, 1002 is 501 later and accepted.
    const std::pair<int, bool> clicks[] = {{0, true},   {300, false}, {500, false},
                                           {501, true}, {900, false}, {1002, true}};
    for (const auto& [time, accepted] : clicks) {
        while (DQUtils::millisecond() < start + time) Clock::advance(0.0002);
        EXPECT_EQ(DQUtils::canClick("k", 500), accepted) << time;
    }
    // Each key has its own interval, so a click just accepted for "k" does not hold up another
    // key.
    EXPECT_TRUE(DQUtils::canClick("another", 500));
}

TEST_F(Bridge, TheThrottleBlocksNoLongerThanItsIntervalWhereverTheClockIsSet) {
    constexpr std::int64_t kHourMs = 3'600'000;
    // With a plain difference of wall clock times, an hour back would block the button for that
    // hour, and an hour ahead would let the second click through at once.
    for (const std::int64_t moved : {-kHourMs, kHourMs}) {
        const std::string key = "moved by " + std::to_string(moved);
        EXPECT_TRUE(DQUtils::canClick(key, 500));
        Clock::moveWallClock(moved);
        EXPECT_FALSE(DQUtils::canClick(key, 500)) << key;
        // 510 milliseconds, just past the interval of 500, however far the wall clock was moved.
        Clock::advance(0.51);
        EXPECT_TRUE(DQUtils::canClick(key, 500)) << key;
    }
}

TEST_F(Bridge, DeferredCallsRunOnceEachAndNeverAtOnce) {
    // Even a delay of zero waits for a frame, and calls that are due together run in the order
    // they were asked for.
    for (const char* name : {"a", "b"}) DQUtils::delayExecute(0, [this, name](float) { heard.emplace_back(name); });
    DQUtils::delayExecute(0.5, [this](float) { heard.emplace_back("late"); });
    EXPECT_THAT(heard, IsEmpty());
    game.wait(0.4);
    EXPECT_THAT(heard, ElementsAre("a", "b"));
    game.wait(1);
    // The first two had ample time to run again, so their single entries show that a deferred call
    // does not repeat.
    EXPECT_THAT(heard, ElementsAre("a", "b", "late"));
}

TEST_F(Bridge, TheFirstRunLastsUntilTheSecondStart) {
    EXPECT_TRUE(DQUtils::isInstallRun());
    DQUtils::start();
    // Starting twice within one run must not use up the first run. After the restart the two
    // questions part: it is no longer the run of the installation, yet still the first run after
    // it.
    DQUtils::start();
    restart();
    EXPECT_FALSE(DQUtils::isInstallRun());
    EXPECT_TRUE(DQUtils::isFirstRunAfterInstall());
}

TEST_F(Bridge, TheSecondLaunchIsNoFirstRun) {
    // Writing the flag straight into the store stands for a launch that has already taken place.
    Store::instance().setBool("isFirstRunAfterInstall2", false);
    DQUtils::start();
    EXPECT_FALSE(DQUtils::isFirstRunAfterInstall());
}

TEST_F(Bridge, TheLatestCallbackGetsTheLatestReportOnTheNextFrame) {
    game.platform().setAnswer(ActionCode::kAskYesNo);
    DQUtils::showMessageYesNo("first?", 1, note("first"));
    DQUtils::showMessageYesNo("second?", 2, note("second"));
    // There is one place for a callback and one for a report until the next frame, so "first" and
    // "one" are both displaced. The report about sound is dealt with on its own and must not
    // displace "two".
    PlatformLayer::report(1, "one", ActionCode::kAskYesNo);
    PlatformLayer::report(2, "two", ActionCode::kAskYesNo);
    PlatformLayer::report(2, "handled, so not delivered", ReportType::kRestoreSound);
    EXPECT_THAT(heard, IsEmpty());
    game.wait(0.1);
    EXPECT_THAT(heard, ElementsAre("second:2:two"));

    // The callback stays in place after it was called and also hears a type that it did not ask
    // for. It takes clearActionCallback to silence it, after which a report is dropped rather than
    // kept for the next callback.
    PlatformLayer::report(3, "foreign", 999);
    game.step();
    DQUtils::clearActionCallback();
    PlatformLayer::report(4, "dropped", 999);
    game.step();
    EXPECT_THAT(heard, ElementsAre("second:2:two", "second:3:foreign"));
}

TEST_F(Bridge, ACallbackMayReplaceItself) {
    game.platform().setDialogButton(DialogButton::kSecond);
    // The callback is replaced while it is still running. If the stored object itself were being
    // run, its captured string would be destroyed by the inner call, so the string is read
    // afterwards; a hundred characters make it too long to be stored inside the string object in
    // the usual libraries. The last character is the "x" in the list.
    DQUtils::showMessageYesNo("sure?", 1, [this, owned = std::string(100, 'x')](int, const char*) {
        DQUtils::showMessageYesNo("really?", 2, note("again"));
        heard.push_back(owned.substr(99));
    });
    game.wait(0.1);
    EXPECT_THAT(heard, ElementsAre("x", "again:1:"));
}

TEST_F(Bridge, LowMemoryOnlyPurgesWhateverTheType) {
    TextureCache::instance().addImage(*Image::create(1, 1), "unused");
    game.step();
    // The result decides here, whatever the type says. The type belongs to a started video, yet
    // the frame loop must go on running.
    PlatformLayer::report(kLowMemoryResult, "", ReportType::kVideoStarted);
    EXPECT_EQ(TextureCache::instance().getTextureForKey("unused"), nullptr);
    EXPECT_TRUE(director().isFrameLoopRunning());
}

TEST_F(Bridge, NamedEventsComeAtOnceAndOthersAfterATenthOfASecond) {
    listen("rate");
    listen("");
    listen(BridgeEvent::kPermissionsAnswered);
    // This event carries plain characters and not a Value, so listen() would read it wrongly.
    director().events().addCustomListener(
        BridgeEvent::kMoreGames, [this](const void* data) { heard.emplace_back(static_cast<const char*>(data)); });

    // The text is split at its first comma: "rate,ok,5" is the event "rate" with the value "ok,5".
    // A text with an empty name or without a comma raises no event, or "=ok" and a second "rate"
    // entry would be in the list.
    for (const char* text : {"rate,ok,5", ",ok", "rate"}) PlatformLayer::report(0, text, 56);
    for (const int type : {68, 70, 69}) PlatformLayer::report(0, "", type);
    PlatformLayer::report(0, "N", 6002);
    // The answer "N" gives a permission event with an empty value, while this request brings back
    // its two numbers without the closing comma.
    DQUtils::requestAndroidPermission(DQUtils::str2Permission("3,12,"));
    game.wait(0.05);
    EXPECT_THAT(heard, ElementsAre("rate=ok,5"));
    game.wait(0.1);
    EXPECT_THAT(heard, ElementsAre("rate=ok,5", "show", "selected", "close",
                                   "kvAndroidPermissionNotif=", "kvAndroidPermissionNotif=3,12"));
    EXPECT_TRUE(logged("DQUtils Request Android Permission : 3,12."));
}

TEST_F(Bridge, LeavingEndsTheGame) {
    // The game ends on the next frame, so the code that asked for it can still finish its own.
    DQUtils::callaction_void(ActionCode::kLeave);
    EXPECT_FALSE(director().hasEnded());
    game.step();
    EXPECT_TRUE(director().hasEnded());
}

// ---- Rewarded videos ----

TEST_F(Bridge, AVideoFreezesTheGameAndItsEventsFollowInOrder) {
    listenToVideo();
    // Shows that timers stand still behind the video. Of its one second, about half has passed
    // when the events are compared, half a second after the video's end, and the 0.6 seconds at
    // the end of the test complete it.
    DQUtils::delayExecute(1, [this](float) { heard.emplace_back("timer"); });
    DQUtils::playGetFreeRewardVideo("gold");
    game.wait(1);
    // A request made while a video plays is ignored: its key is not unlocked by the reward of the
    // running one.
    DQUtils::playGetFreeRewardVideo("too soon");
    game.wait(LocalServices::kVideoSeconds - 1.5);
    EXPECT_FALSE(director().isFrameLoopRunning());
    EXPECT_FALSE(DQUtils::isGetFreeUnlocked("gold"));
    // Even the events about the start are held back until the game runs again.
    EXPECT_THAT(heard, IsEmpty());

    game.wait(1);
    EXPECT_TRUE(DQUtils::isGetFreeUnlocked("gold"));
    EXPECT_FALSE(DQUtils::isGetFreeUnlocked("too soon"));
    EXPECT_THAT(heard, ElementsAre("_kvGetFreeStartedDQBase", "kvGetFreeStartedNotif=", "kvGetFreeRewardNotif=1",
                                   "kvGetFreeClosedNotif="));
    game.wait(0.6);
    EXPECT_EQ(heard.back(), "timer");
}

TEST_F(Bridge, AVideoClosedEarlyEarnsNothing) {
    listenToVideo();
    DQUtils::playGetFreeRewardVideo("gold");
    game.wait(1);
    game.back();
    // A whole video's length goes by, so a reward that came late would be noticed. The closing
    // event arrives all the same.
    game.wait(LocalServices::kVideoSeconds);
    EXPECT_FALSE(DQUtils::isGetFreeUnlocked("gold"));
    EXPECT_THAT(heard, ElementsAre("_kvGetFreeStartedDQBase", "kvGetFreeStartedNotif=", "kvGetFreeClosedNotif="));
}

TEST_F(Bridge, AVideoIsLeftUnrewardedByTheWaitingCardsBackButtonAndNowhereElse) {
    listenToVideo();
    DQUtils::playGetFreeRewardVideo("gold");
    game.wait(1);
    const Rect wayBack = Driver::boxOf(game.waitingCard().getWayBack());
    // Four points off the button's lower left corner and the middle of the screen: a near miss and
    // a far one, and neither may cost the player the reward.
    for (const Vec2 miss : {wayBack.origin - Vec2{4, 4}, director().getVisibleRect().middle()}) game.tap(miss);
    EXPECT_TRUE(game.platform().isVideoPlaying());

    game.tap(wayBack.middle());
    EXPECT_FALSE(game.platform().isVideoPlaying());
    game.wait(LocalServices::kVideoSeconds);
    EXPECT_FALSE(DQUtils::isGetFreeUnlocked("gold"));
    EXPECT_THAT(heard, ElementsAre("_kvGetFreeStartedDQBase", "kvGetFreeStartedNotif=", "kvGetFreeClosedNotif="));
}

TEST_F(Bridge, TheWaitingCardHidesTheGameFromEyesAndFingers) {
    const Vec2 corner(5, 5);
    const Color4 scenery = pixel(corner);
    auto* finger = make<TouchListener>();
    finger->began = [this](const Touch&) {
        heard.emplace_back("touch");
        return true;
    };
    director().events().addListener(finger, scene());

    DQUtils::playGetFreeRewardVideo("gold");
    game.wait(1);
    game.tap(corner);
    // The card covers the corner with other pixels, and no file was reported missing while it was
    // shown.
    EXPECT_NE(pixel(corner), scenery);
    EXPECT_THAT(game.events().missing, IsEmpty());

    game.wait(LocalServices::kVideoSeconds);
    game.tap(corner);
    EXPECT_EQ(pixel(corner), scenery);
    // One entry for two taps: the tap on the card was swallowed and not saved up for the time
    // after the video.
    EXPECT_THAT(heard, ElementsAre("touch"));
}

TEST_F(Bridge, TheGameRunsNeitherBehindAVideoNorInTheBackground) {
    DQUtils::playGetFreeRewardVideo("gold");
    game.wait(1);
    game.background();
    // Coming back to the foreground must not start the loop, because the video still holds it.
    game.foreground();
    EXPECT_FALSE(director().isFrameLoopRunning());

    game.background();
    // Now the video ends while the game is in the background, and the loop must wait for the
    // foreground. The reward is kept through all this.
    game.wait(LocalServices::kVideoSeconds);
    EXPECT_FALSE(director().isFrameLoopRunning());
    game.foreground();
    EXPECT_TRUE(director().isFrameLoopRunning());
    EXPECT_TRUE(DQUtils::isGetFreeUnlocked("gold"));
}

TEST_F(Bridge, AnUnlockedKeyWaitsOutTheIntervalForItsNextVideo) {
    DQUtils::setGetFreeRewardIntervalTime(30);
    DQUtils::setGetFreeUnlocked("never", false);
    DQUtils::setGetFreeUnlocked("gold", true);
    // The interval runs from the unlocking, and locking the key again does not cut it short. The
    // key "never" was locked without having been unlocked, so it has nothing to wait for.
    DQUtils::setGetFreeUnlocked("gold", false);
    Clock::advance(29.9);
    EXPECT_FALSE(DQUtils::isGetFreeRewardVideoReady("gold"));
    EXPECT_TRUE(DQUtils::isGetFreeRewardVideoReady("never"));
    // 29.9 and 0.2 make 30.1 seconds, just past the interval.
    Clock::advance(0.2);
    EXPECT_TRUE(DQUtils::isGetFreeRewardVideoReady("gold"));

    // With the interval over, the platform's answer still counts: after this one the same key is
    // not ready.
    game.platform().setAnswer(ActionCode::kIsRewardVideoReady, "Y");
    EXPECT_FALSE(DQUtils::isGetFreeRewardVideoReady("gold"));
}

// ---- Services ----

TEST_F(Bridge, ServicesSpeakThePlatformsProtocol) {
    // Two pixels a point, and the world sticks out by 100 pixels on either side.
    director().view() = View();
    director().view().setFrameSize({1800, 1000});
    // The fit takes the larger of 1800/1000 and 1000/500, which is two. The world is then 2000
    // pixels wide on a frame of 1800, hence the 100 on either side.
    director().view().setDesignSize({1000, 500}, View::Fit::NoBorder);

    using Calls = std::vector<RecordingServices::Call>;
    using U = DQUtils;
    // Pairs a call with the codes and texts it must send. For the button, 100 points are 200
    // pixels, less twice the 100 that stick out gives 0; 74 by 70 becomes 148 by 140, and -1 is
    // passed on unscaled. Null texts become empty fields so that the separators keep their number,
    // except in the named event, where the first null ends the list and "c" is lost.
    const std::pair<void (*)(), Calls> cases[] = {
        {[] { U::showMessage(nullptr, "text"); }, {{7, "text"}}},
        {[] { U::showMessageYesNo("title", "text", 1, {}); }, {{3, "title|text"}}},
        {[] { U::showMessage3Button(nullptr, "text", "OK", nullptr, "Later", 4, {}); }, {{27, "|text|OK|Later"}}},
        {[] { U::showForParentDialog("id", "link"); }, {{63, "id|link"}}},
        {[] { U::firstTimeRating(nullptr, "", "link"); }, {{22, ",,link,0"}}},
        {[] { U::promptForRating("a", "b", "link", true); }, {{23, "a,b,link,1"}, {43, "initiativeRate"}}},
        {[] { U::showMoreGameButton(100, -1, 74, 70, "id", "link", DQAlignment::OffsetTwice, '1'); },
         {{19, "0,-1,148,140,1,id,link"}}},
        {[] { U::updateMoreGameData("", true, "id"); }, {{21, ",1,id"}}},
        {[] { U::updateMoreGameData("f", false, nullptr); }, {{7, "ERROR|please set APPID"}, {21, "f,0,"}}},
        {[] { U::sendEMail(nullptr, nullptr, nullptr, nullptr); }, {{2, "|||"}}},
        {[] { U::sharePhoto("a", "b", "c"); }, {{8, "c|a|b"}}},
        {[] { U::richSharePhoto("a", "b", "c", "d"); }, {{8, "|a|b"}}},
        {[] { U::umengEvent("name", "a", "b", nullptr, "c"); }, {{43, "name,a,b"}}},
        {[] { U::selectPhotoFromDeviceCamera(7, {}, true); }, {{30, "|0|0|0|0|0|OPEN_CAMERA,1"}}},
        {[] { U::talkingStartRecord(1, 0.5, -2, true, 3, 0, {}); }, {{45, "1.000000,0.500000,-2.000000,1,3.000000"}}},
        {[] {
             // The area is scaled by two and not shifted: x is 200 here, with nothing taken off
             // for the part outside the frame.
             U::playVideo("cg.mp4", {}, nullptr, {100, 20, 30, 40}, {});
         },
         {{90, "cg.mp4||200,40,60,80|0,0,0,0"}}},
        {[] { U::addLocalNotification("hello", 60, false, nullptr); }, {{50, "hello|60.000000|0|"}}},
    };
    for (const auto& [call, expected] : cases) {
        call();
        // Taking the events also empties the record, so each case is compared with its own calls
        // alone.
        EXPECT_EQ(game.takeEvents().bridge, expected);
    }
}

TEST_F(Bridge, DeviceFactsAreAskedForUntilTheyAreKnown) {
    // An empty answer is not remembered, so the next question goes to the platform again.
    // "iPhoneX" is remembered, and the later answer is never asked for: three questions, two texts
    // sent.
    game.platform().setAnswer(ActionCode::kDeviceType, "");
    EXPECT_FALSE(DQUtils::isSmallScreen());
    game.platform().setAnswer(ActionCode::kDeviceType, "iPhoneX");
    EXPECT_TRUE(DQUtils::isSmallScreen());
    game.platform().setAnswer(ActionCode::kDeviceType, "Android");
    EXPECT_EQ(DQUtils::getDeviceType(), "iPhoneX");
    EXPECT_EQ(game.platform().textsSent(ActionCode::kDeviceType).size(), 2u);
}

TEST_F(Bridge, OnlyTheAgreedAnswersCount) {
    EXPECT_FALSE(DQUtils::isMoreGameEnabled());
    // An empty answer is enough to enable more games, whereas with no answer set they are off.
    game.platform().setAnswer(ActionCode::kIsMoreGamesEnabled, "");
    EXPECT_TRUE(DQUtils::isMoreGameEnabled());

    for (const char* answer : {"1", "Y"}) {
        // Checked before each answer, so the second round shows that "1" did not switch the rule
        // on. "Y" does, as the check after the loop shows.
        EXPECT_FALSE(DQUtils::isUseNewAndroidAdRule());
        game.platform().setAnswer(ActionCode::kAnnounceNativeVersion, answer);
        DQUtils::setKavrelNativeAndroidVersion(2);
    }
    EXPECT_TRUE(DQUtils::isUseNewAndroidAdRule());
}

}  // namespace
