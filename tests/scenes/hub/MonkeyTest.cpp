#include "framework/DQBase.h"
#include "host/Game.h"
#include "host/headless/Monkey.h"
#include "scenes/hub/HubTest.h"

using namespace engine;

namespace {

/// The monkey is let loose at some moment of a flow; afterwards a sensible player must be able to go on.
class HubMonkey : public HubTest, public testing::WithParamInterface<int> {
protected:
    bool isInHub() const { return currentGameScene() == static_cast<int>(GameNumber::Hub) && !isGameLoading(); }

    /// False when it has left the hub.
    bool letLoose(int seconds) {
        Monkey monkey(game, static_cast<unsigned>(GetParam()));
        for (int i = 0; i < 4 * seconds && isInHub(); ++i) monkey.play(0.25);
        return isInHub();
    }

    /// Answers whatever is on top, until `done`.
    bool carryOn(const std::function<bool()>& done) {
        for (int turn = 0; turn < 60 && !done(); ++turn) {
            // The back key closes any dialog, or else opens a question that the first of these takes back.
            game.back();
            game.wait(1);
            for (const char* name : {"bottom01", "signOkButton", "okButton", "talkTouchLayer"})
                if (game.tap(name)) game.wait(1);
        }
        return done();
    }
};

TEST_P(HubMonkey, CannotLockTheFirstVisit) {
    startIn(GameNumber::Hub);
    if (!letLoose(6 + 5 * (GetParam() % 6))) return;
    ASSERT_TRUE(carryOn([&] { return shows("guideHand"); }));
    hub.followGuide();
}

TEST_P(HubMonkey, CannotLockTheEndOfATask) {
    giveStars({3, 3, 3, 3, 3});
    open();
    hub.openCard();
    tap("completeButton");
    hub.tapWhenReady("button");
    game.wait(GetParam() % 4 * 4);
    if (!letLoose(25)) return;
    game.wait(2);  // It may just have paid for a replay.
    if (!isInHub()) return;

    ASSERT_TRUE(carryOn([&] {
        if (!shows("taskBar")) return false;
        if (isCardBig()) game.tap("closeButton");
        const float before = shopX();
        const float way = before < -1000 ? 300.0f : -300.0f;
        game.drag({700, 20}, {700 + way, 20}, 0.3);
        return std::abs(shopX() - before) > 250;
    }));
}

INSTANTIATE_TEST_SUITE_P(Seeds, HubMonkey, testing::Range(1, 31));

}  // namespace
