#pragma once

#include <string>

#include "player/MiniGame.h"

class Driver;

/// Plays the competition by touches alone, from the moment its screen is on show. Each operation answers whether it
/// could be done. Offers and bodies count from 1.
///
///     CompetitionPlayer her(game);
///     ASSERT_TRUE(her.enter(1, 2) && her.prepareDoll() && her.goOnStage() && her.voteInEveryDuel() && her.claim());
class CompetitionPlayer {
public:
    explicit CompetitionPlayer(Driver& game) : game_(game) {}

    /// An offer and then a body. On a first visit the guide allows only the first offer.
    bool enter(int offer, int body) { return chooseOffer(offer) && chooseBody(body); }
    bool chooseOffer(int offer);
    bool chooseBody(int body);

    /// Plays a mini-game that is still free, for full marks with free items, and comes back to the dialog.
    bool play(MiniGame game);
    /// All four.
    bool prepareDoll();

    bool goOnStage() { return press("matchButton02"); }
    bool vote(bool forLeft);
    bool voteInEveryDuel();
    bool skip() { return press("skip"); }
    /// Waits out the results, and collects the prize. The hub follows by itself.
    bool claim() { return press("button"); }

    /// Waits until a button can be used and has had time to settle, and taps it.
    bool press(const std::string& name);
    bool waitToUse(const std::string& name);

private:
    bool playOnShow(MiniGame game);

    Driver& game_;
};
