#pragma once

#include <string>

#include "support/GameTest.h"
#include "support/players/HubPlayer.h"

/// A test that plays across the screens, with the scripted player of each.
class PlayTest : public GameTest {
protected:
    /// From the welcome screen.
    void pressPlay();
    /// Waits for the game that has been asked for, does all that the customer wishes, and returns to the shop.
    void grantWish(MiniGame miniGame);
    /// From a game's result, by that button, until the hub has come to rest.
    void returnToShop(const std::string& button);
    /// The whole errand, from the task card and back to the hub.
    void playForThreeStars(MiniGame miniGame);

    /// Like `snap`, with a running number before the name, so that the pictures sort in the order of play.
    void snapNext(const std::string& name);

    HubPlayer hub{game};

private:
    bool playOnShow(MiniGame miniGame);

    int snaps_ = 0;
};
