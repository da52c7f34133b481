#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/GameNumber.h"
#include "player/MiniGame.h"

/// The games that the hub leads to. Every layout node that belongs to one starts with its name: "spaLayer" in the shop,
/// "spaButton" on the task card.
namespace hub {

struct Game {
    const char* name;
    GameNumber scene;
    const char* sign;

    std::string node(const char* ending) const { return std::string(name) + ending; }
};

/// Those of a task come first, by `MiniGame`. Their names are also the keys of their replay prices.
inline constexpr std::array<Game, 7> kGames{{
    {"spa", GameNumber::SpaTreatment, "spaSign"},
    {"hair", GameNumber::Hair, "hairSign"},
    {"nail", GameNumber::Nail, "nailSign"},
    {"makeup", GameNumber::Makeup, "makeupSign"},
    {"dressup", GameNumber::Dressup, "dressupSign"},
    {"diy", GameNumber::Designer, "sign06"},
    {"match", GameNumber::Competition, "sign07"},
}};

inline constexpr std::array kTaskGames{MiniGame::Spa, MiniGame::Hair, MiniGame::Nail, MiniGame::Makeup,
                                       MiniGame::Dressup};

constexpr const Game& gameOf(MiniGame game) { return kGames[static_cast<std::size_t>(game)]; }

/// The game that a node of this name belongs to, or null.
constexpr const Game* gameOf(std::string_view nodeName) {
    for (const Game& game : kGames)
        if (nodeName.starts_with(game.name)) return &game;
    return nullptr;
}

}  // namespace hub
