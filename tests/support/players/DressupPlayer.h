#pragma once

#include "player/MiniGame.h"
#include "scenes/dressup/P007.h"

class Driver;
struct PlayerTask;

/// Plays dress-up by touches alone, from the moment its screen is on show. She buys what she needs. Each operation
/// answers whether it could be done.
class DressupPlayer {
public:
    explicit DressupPlayer(Driver& game) : game_(game) {}

    /// Dresses the bride as she wishes, which is worth three stars, and finishes.
    bool grant(const PlayerTask& wish);
    /// Dresses the competition doll in the best that costs nothing, which is worth full marks, and finishes.
    bool compete(MatchStyle style);

    bool waitForSideBar();
    bool open(P007::Category category);
    /// Has her wear the item of that index, which she may be wearing already.
    bool wear(P007::Category category, int item);
    /// Presses "next", and waits for the flowers to land.
    bool goToFlowers();
    /// Carries a bouquet, numbered from 1, to her hands.
    bool giveFlower(int number);
    bool finish();

private:
    Driver& game_;
};
