#pragma once

#include "player/PlayerMessageLayer.h"
#include "scenes/common/PBase.h"
#include "support/GameTest.h"
#include "support/players/HubPlayer.h"

/// The gold and level bar, in the hub of a returning player.
class BarTest : public GameTest {
protected:
    /// Long enough for the bar to count to any amount.
    static constexpr double kCountSeconds = 2.5;

    static PlayerMessageLayer& bar() { return *PlayerMessageLayer::getInstance(); }

    void startWithGold(int gold) {
        becomeReturningPlayer();
        player().setPlayerGoldCount(gold, true);
        startIn(GameNumber::Hub);
        HubPlayer(game).settle();
    }

    /// Checks the store and, once it has finished counting, the bar.
    void expectGold(int gold) {
        game.wait(kCountSeconds);
        EXPECT_EQ(player().getPlayerGoldCount(), gold);
        EXPECT_EQ(textOf("goldLabel"), std::to_string(gold));
    }
};
