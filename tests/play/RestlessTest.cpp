// A child let loose on each screen: nothing she does may break the game or leave it stuck. VELANDRA_MONKEY_SEED and
// VELANDRA_MONKEY_SECONDS ask for other and longer runs than the short one.

#include <cstdlib>
#include <string>

#include "host/Game.h"
#include "host/headless/Monkey.h"
#include "play/PlayTest.h"

namespace {

constexpr unsigned kSeed = 1;
constexpr double kShortRun = 20;
constexpr int kTurnsHome = 60;
/// Whatever a screen or its dialogs show to carry on, or to go home by; a question's second answer is to leave.
constexpr const char* kWaysOn[] = {"playSk", "bottom02", "signOkButton", "okButton", "talkTouchLayer", "bottom01"};

double fromEnvironment(const char* name, double fallback) {
    const char* value = std::getenv(name);
    return value ? std::atof(value) : fallback;
}

class Restless : public PlayTest, public testing::WithParamInterface<GameNumber> {
protected:
    static bool isInTheHub() { return currentGameScene() == static_cast<int>(GameNumber::Hub) && !isGameLoading(); }

    std::vector<std::string> visibleNames() const {
        std::vector<std::string> names;
        for (const engine::NodeInfo& node : game.nodes()) names.push_back(node.name);
        return names;
    }

    /// As a sensible player would: she answers whatever is on top, and presses the back key when nothing is.
    bool findTheWayToTheHub() {
        for (int turn = 0; turn < kTurnsHome; ++turn) {
            for (const char* name : kWaysOn) {
                if (isInTheHub()) return true;
                if (game.tap(name)) game.wait(kDialogSeconds);
            }
            game.back();
            game.wait(kDialogSeconds);
        }
        return isInTheHub();
    }
};

TEST_P(Restless, CannotBreakOrLockTheScreen) {
    const auto seed = static_cast<unsigned>(fromEnvironment("VELANDRA_MONKEY_SEED", kSeed));
    // Half the children come back to a shop they know, the others start afresh.
    if (seed % 2 == 0) becomeReturningPlayer();
    startIn(GetParam());

    Monkey(game, seed * 100 + static_cast<unsigned>(GetParam()))
        .play(fromEnvironment("VELANDRA_MONKEY_SECONDS", kShortRun));
    ASSERT_TRUE(findTheWayToTheHub()) << "seed " << seed << ", stuck in scene " << currentGameScene() << " showing "
                                      << testing::PrintToString(visibleNames());
    game.wait(kDialogSeconds);
    EXPECT_TRUE(isInTheHub());
}

INSTANTIATE_TEST_SUITE_P(EachScreen, Restless,
                         testing::Values(GameNumber::Welcome, GameNumber::Hub, GameNumber::SpaSelection,
                                         GameNumber::SpaTreatment, GameNumber::Hair, GameNumber::Nail,
                                         GameNumber::Makeup, GameNumber::Dressup, GameNumber::Designer,
                                         GameNumber::Competition),
                         [](const testing::TestParamInfo<GameNumber>& info) {
                             return "Scene" + std::to_string(static_cast<int>(info.param));
                         });

}  // namespace
