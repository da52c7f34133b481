#pragma once

#include <array>
#include <string>

#include "app/GameNumber.h"
#include "player/MiniGame.h"

/// What a competition is made of, and how it is judged.
namespace match {

inline constexpr int kOffers = 3;
inline constexpr int kBodies = 3;
inline constexpr int kDuels = 5;
inline constexpr float kFullMarks = 100;

/// One of the mini-games that prepare the doll. Its layout nodes start with its key: "hairButton", "hairBar02".
struct Game {
    const char* key;
    MiniGame miniGame;
    GameNumber scene;

    std::string node(const char* ending) const { return std::string(key) + ending; }
};

inline constexpr Game kHair{"hair", MiniGame::Hair, GameNumber::Hair};
inline constexpr Game kNail{"nail", MiniGame::Nail, GameNumber::Nail};
inline constexpr Game kMakeup{"makeup", MiniGame::Makeup, GameNumber::Makeup};
inline constexpr Game kDressup{"dressup", MiniGame::Dressup, GameNumber::Dressup};

/// The key of the `MatchMeassage` row of an offer, counted from 1, in a style.
std::string keyOf(int offer, MatchStyle style);

/// From 0, the best, to 4: one class down for each mini-game short of full marks. -1 for a negative count.
int rankClass(int fullGames);

/// The places, both included, that a class can come in.
struct Places {
    int best;
    int worst;
};
Places placesOf(int rankClass);

}  // namespace match

/// In the order of `MiniGame`, which is also that of the score bars.
inline constexpr std::array Match_Node_Keys{match::kHair, match::kNail, match::kMakeup, match::kDressup};
