// A mini-game played by a young child's loose hand, from a fresh customer. `scripts/endure loose` runs it for each
// mini-game over many seeds, and counts the stars.

#include <cstdio>
#include <cstdlib>

#include "app/config/Tables.h"
#include "engine/core/Clock.h"
#include "engine/core/Text.h"
#include "play/PlayTest.h"
#include "scenes/hub/HubGames.h"
#include "scenes/spa/SpaTreatment.h"
#include "support/players/LoosePlayer.h"

using namespace engine;

namespace {

constexpr const char* kGameVariable = "VELANDRA_LOOSE_GAME";
constexpr const char* kSeedVariable = "VELANDRA_LOOSE_SEED";
/// Longer than the spa's clock, and than any game's ending.
constexpr double kLongestEnding = 90;

class Loose : public PlayTest {
protected:
    int secondsLeftOnTheClock() const {
        const std::string tens = textOf("tenNumber"), ones = textOf("oneNumber");
        return tens.empty() || ones.empty() ? -1 : std::stoi(tens + ones);
    }
};

MiniGame miniGameNamed(const std::string& name) {
    for (const MiniGame miniGame : hub::kTaskGames)
        if (name == hub::gameOf(miniGame).name) return miniGame;
    return MiniGame::None;
}

}  // namespace

/// Prints "loose GAME seed N: S stars in T s" and, for a spa that ran out of time, "by the clock".
TEST_F(Loose, DISABLED_PlaysOneMiniGame) {
    const char* name = std::getenv(kGameVariable);
    const char* seed = std::getenv(kSeedVariable);
    ASSERT_TRUE(name && seed) << "only scripts/endure loose plays this";
    const MiniGame miniGame = miniGameNamed(name);
    ASSERT_NE(miniGame, MiniGame::None) << name;
    const hub::Game& entry = hub::gameOf(miniGame);

    options.seed = static_cast<unsigned>(std::atoi(seed));
    // As for any spa after a program's first: the seed chooses its style.
    g_randomSpaStyleInt = -1;
    becomeReturningPlayer();
    startIn(GameNumber::Hub);
    ASSERT_NO_FATAL_FAILURE(hub.playFromCard(name));
    ASSERT_NO_FATAL_FAILURE(waitForScene(entry.scene));
    const int task = player().getPlayerTaskModelNoInt();
    const PlayerTask wish = ConfigDataTemplateXml<PlayerTask>::require(format("task%03i", task));

    const double start = Clock::seconds();
    const bool wentOn = LoosePlayer(game, options.seed).play(miniGame, wish);
    const bool ended =
        game.waitUntil([this] { return shows("spaEnd") || shows("gameEnd") || shows("faildedEnd"); }, kLongestEnding);
    const double seconds = Clock::seconds() - start;
    const bool byTheClock = miniGame == MiniGame::Spa && ended && secondsLeftOnTheClock() == 0;
    snap(format("loose-%s-%s", name, seed));
    std::printf("loose %s seed %s: task %i, %i stars in %.1f s%s%s\n", name, seed, task,
                ended ? player().getPlayerTaskStar(miniGame) : 0, seconds, byTheClock ? ", by the clock" : "",
                wentOn ? "" : ", stuck");
    EXPECT_TRUE(ended);
}
