/*
 * Checks the countdown clock by letting known amounts of time pass and reading its digits, the
 * light on its dial and its sounds. The fixture sets 12 seconds but does not start the clock, and
 * its callbacks append to one string, so both their order and their number can be compared.
 */
#include "scenes/common/CountdownLayer.h"

#include "support/GameTest.h"

using namespace engine;

namespace {

class Countdown : public GameTest {
protected:
    Countdown() {
        countdown = add(CountdownLayer::create());
        countdown->setTotalTime(12);
        countdown->setTimeEndCallBack([this] { calls += "end "; });
        countdown->setPauseButtonOnClickCallBack([this] { calls += "pause "; });
        countdown->setResumeButtonOnClickCallBack([this] { calls += "resume "; });
    }

    std::string digits() const { return textOf("tenNumber") + textOf("oneNumber"); }
    /// From the dial's centre.
    Vec2 light() const { return Driver::boxOf(game.find("timeLight")).middle() - countdown->getTimerWorldPos(); }

    CountdownLayer* countdown = nullptr;
    std::string calls;
};

TEST_F(Countdown, CountsToZeroTicksTheLastNineSecondsAndEndsOnce) {
    // Setting the total time does not start the clock, so the digits stay at 12.
    game.wait(2);
    EXPECT_EQ(digits(), "12");

    countdown->startTimer();
    // Three of twelve seconds are a quarter of the dial; the extra 0.05 s puts the check safely
    // past the change of digit.
    game.wait(3.05);
    EXPECT_EQ(digits(), "09");
    EXPECT_GT(light().x, 40) << "a quarter of the way round, clockwise";
    // 11.95 s have passed now, just short of the end.
    game.wait(8.9);
    EXPECT_EQ(calls, "");

    game.wait(3);
    EXPECT_EQ(digits(), "00");
    EXPECT_EQ(calls, "end ");
    EXPECT_EQ(timesHeard("Spa:006"), 9);
    EXPECT_EQ(timesHeard("Spa:005"), 1);
}

TEST_F(Countdown, ThePauseDialogHoldsItMidSecondUntilPlayIsPressed) {
    countdown->startTimer();
    game.wait(1.5);
    tap("stop");
    const Vec2 heldAt = light();
    // The dialog is already open, so this second request must not add another "pause" or a second
    // dialog.
    countdown->showPauseDialog();
    game.wait(20);
    EXPECT_EQ(digits(), "11");
    EXPECT_EQ(light(), heldAt);

    pressBackKey();
    press("playButton");
    EXPECT_FALSE(shows("playButton"));
    // It was held at 1.5 s with half a second left of the 11, and only that half runs off after
    // play is pressed.
    EXPECT_EQ(digits(), "10");
    EXPECT_EQ(calls, "pause resume ");

    press("stop");
    tap("homeButton");
    waitForScene(GameNumber::Hub);
}

}  // namespace
