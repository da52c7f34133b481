// A mini-game played by a young child's loose hand, for one wish of the task table, from a fresh save with gold enough
// to buy all that the wish asks for. `scripts/endure loose` runs it for each mini-game and each wish, and counts the
// stars.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/config/Tables.h"
#include "engine/action/Scheduler.h"
#include "engine/core/Clock.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "play/PlayTest.h"
#include "scenes/hub/HubGames.h"
#include "scenes/spa/SpaTreatment.h"
#include "support/players/LoosePlayer.h"

using namespace engine;

namespace {

constexpr const char* kGameVariable = "VELANDRA_LOOSE_GAME";
constexpr const char* kSeedVariable = "VELANDRA_LOOSE_SEED";
constexpr const char* kTaskVariable = "VELANDRA_LOOSE_TASK";
/// How far she misses, in points; the hand's own when unset.
constexpr const char* kAimVariable = "VELANDRA_LOOSE_AIM";
/// How long she may play, in seconds of the game's own clock, so that a busy machine ends no run early.
constexpr const char* kLimitVariable = "VELANDRA_LOOSE_LIMIT";
/// Longer by half than the longest of her runs takes.
constexpr float kDefaultLimit = 300;
/// More than all the priced items of any wish cost together.
constexpr int kPlentyOfGold = 1000;
/// Longer than the spa's clock, and than any game's ending.
constexpr double kLongestEnding = 90;

/// How one of her runs ended.
struct Outcome {
    int stars = 0;
    double seconds = 0;
    bool wentOn = false;
    bool ended = false;
    bool byTheClock = false;
};

class Loose : public PlayTest {
protected:
    int secondsLeftOnTheClock() const {
        const std::string tens = textOf("tenNumber"), ones = textOf("oneNumber");
        return tens.empty() || ones.empty() ? -1 : std::stoi(tens + ones);
    }

    /// From the shop, with gold enough, she plays the mini-game for the wish, which the seed chooses the spa's style
    /// for as well. A run still going at the limit goes no further: it prints that it never ended, and ends the
    /// process, leaving its save folder behind.
    Outcome play(MiniGame miniGame, unsigned seed, int task, float aim, float limit) {
        const hub::Game& entry = hub::gameOf(miniGame);
        options.seed = seed;
        // As for any spa after a program's first: the seed chooses its style.
        g_randomSpaStyleInt = -1;
        becomeReturningPlayer();
        player().setPlayerTaskModelNoInt(task, true);
        player().setPlayerGoldCount(kPlentyOfGold, true);
        startIn(GameNumber::Hub);
        Outcome run;
        [&] {
            ASSERT_NO_FATAL_FAILURE(hub.playFromCard(entry.name));
            ASSERT_NO_FATAL_FAILURE(waitForScene(entry.scene));
            ASSERT_EQ(player().getPlayerTaskModelNoInt(), task) << "the table holds no such wish";
        }();
        if (HasFatalFailure()) return run;
        const PlayerTask wish = ConfigDataTemplateXml<PlayerTask>::require(format("task%03i", task));

        const double start = Clock::seconds();
        Director::instance().scheduler().scheduleOnce(this, "limit", limit, [=](float) {
            std::printf("loose %s seed %u: task %i, 0 stars in %.1f s, never ended within the limit\n", entry.name,
                        seed, task, Clock::seconds() - start);
            std::fflush(stdout);
            std::_Exit(EXIT_FAILURE);
        });
        LoosePlayer child(game, seed, aim);
        run.wentOn = child.play(miniGame, wish);
        run.ended = game.waitUntil([this] { return shows("spaEnd") || shows("gameEnd") || shows("faildedEnd"); },
                                   kLongestEnding);
        Director::instance().scheduler().unschedule(this, "limit");
        run.seconds = Clock::seconds() - start;
        run.byTheClock = miniGame == MiniGame::Spa && run.ended && secondsLeftOnTheClock() == 0;
        run.stars = run.ended ? player().getPlayerTaskStar(miniGame) : 0;
        return run;
    }
};

MiniGame miniGameNamed(const std::string& name) {
    for (const MiniGame miniGame : hub::kTaskGames)
        if (name == hub::gameOf(miniGame).name) return miniGame;
    return MiniGame::None;
}

/// The number that the setting gives: `unset` when there is none, and none when it is not a number from `least` to
/// under `beyond`, so that a mistyped setting plays no run rather than one that nobody asked for. Read as the float
/// that the run takes, so that no number just under `beyond` becomes `beyond` itself.
std::optional<float> numberOf(const char* setting, float unset, float least, float beyond) {
    if (!setting || !*setting) return unset;
    char* end = nullptr;
    const float number = std::strtof(setting, &end);
    if (*end != '\0' || !std::isfinite(number) || number < least || number >= beyond) return std::nullopt;
    return number;
}

}  // namespace

/// Prints "loose GAME seed N: task W, S stars in T s" and, for a spa that ran out of time, "by the clock"; for a game
/// that never showed its ending, "never ended".
TEST_F(Loose, DISABLED_PlaysOneMiniGame) {
    const char* name = std::getenv(kGameVariable);
    const char* seed = std::getenv(kSeedVariable);
    const char* wished = std::getenv(kTaskVariable);
    ASSERT_TRUE(name && seed && wished) << "only scripts/endure loose plays this";
    const char* aimed = std::getenv(kAimVariable);
    const std::optional<float> aim = numberOf(aimed, LooseHand::kMiss, 0, LooseHand::kWildest);
    ASSERT_TRUE(aim) << "\n"
                     << kAimVariable << " is not a number of points from 0 to under " << LooseHand::kWildest << ": "
                     << aimed;
    const char* limited = std::getenv(kLimitVariable);
    const std::optional<float> limit = numberOf(limited, kDefaultLimit, 1, HUGE_VALF);
    ASSERT_TRUE(limit) << "\n" << kLimitVariable << " is not a number of seconds from 1: " << limited;
    const MiniGame miniGame = miniGameNamed(name);
    ASSERT_NE(miniGame, MiniGame::None) << name;
    const int task = std::atoi(wished);

    const Outcome run = play(miniGame, static_cast<unsigned>(std::atoi(seed)), task, *aim, *limit);
    ASSERT_FALSE(HasFatalFailure());
    snap(format("loose-%s-%s", name, seed));
    std::printf("loose %s seed %s: task %i, %i stars in %.1f s%s%s%s\n", name, seed, task, run.stars, run.seconds,
                run.byTheClock ? ", by the clock" : "", run.wentOn ? "" : ", stuck", run.ended ? "" : ", never ended");
    EXPECT_TRUE(run.ended);
}

// Her first tap at the narrow gown falls on a clear pixel beside it, which the carousel ignores: she sees no light on
// it and no offer, and taps again, rather than wear the dress that she had on.
TEST_F(Loose, TapsAgainWhenHerTapAtAnItemBringsNothing) {
    constexpr unsigned kSeed = 3041;
    constexpr int kNarrowGownWish = 41;
    constexpr float kWideAim = 40;
    const Outcome run = play(MiniGame::Dressup, kSeed, kNarrowGownWish, kWideAim, kDefaultLimit);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(run.wentOn);
    EXPECT_EQ(run.stars, 3);
}
