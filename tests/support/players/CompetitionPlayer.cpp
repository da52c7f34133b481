/*
 * Plays a competition from the offer to the prize by waiting for buttons and tapping them. Nearly
 * every step goes through waitToUse, which looks for an enabled button of full size and then
 * pauses. A mini-game is entered from the dialog, handed to the player class for that game, and
 * left again once the competition scene and its button are back. Calls are chained with &&, so the
 * first step that fails stops the rest and is answered as false.
 */
#include "support/players/CompetitionPlayer.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "framework/DQBase.h"
#include "host/Game.h"
#include "host/headless/Driver.h"
#include "player/PlayerData.h"
#include "player/Stored.h"
#include "player/UnlockUtils.h"
#include "scenes/common/MiniGameBase.h"
#include "scenes/competition/MatchRules.h"
#include "support/players/DressupPlayer.h"
#include "support/players/HairPlayer.h"
#include "support/players/MakeupPlayer.h"
#include "support/players/NailPlayer.h"

using namespace engine;

namespace {

constexpr double kReactionSeconds = 0.6;
/// Less than this across, a button is still popping in.
constexpr float kFingerWidth = 60;

bool waitForScene(Driver& game, GameNumber scene) {
    return game.waitUntil([scene] { return currentGameScene() == static_cast<int>(scene) && !isGameLoading(); });
}

/// The style and the colour.
std::pair<int, int> bestFreeHair(MatchStyle style) {
    // Stays the answer when no free pair scores above 0.
    std::pair best{1, 2};
    float bestScore = 0;
    for (int hair = 1; hair <= 10; ++hair) {
        for (int color = 2; color <= 4; ++color) {
            const std::string cut = format("hairStyle%03i", hair);
            const std::string dye = format("hairColor%03i_%03i", hair, color);
            // The cut and the dye are priced separately, and both must be free.
            if (UnlockUtils::getToolPrice(cut) > 0 || UnlockUtils::getToolPrice(dye) > 0) continue;

            const float score =
                MiniGameBase::getToolMatchScore(cut, style) + MiniGameBase::getToolMatchScore(dye, style);
            // Only a strictly better score replaces the best, so the first of equal pairs wins.
            if (score > bestScore) std::tie(best, bestScore) = std::pair(std::pair(hair, color), score);
        }
    }
    return best;
}

}  // namespace

// The name is looked up anew on every check, because the node may not exist yet. The pause follows
// a timeout too, and the answer tells which of the two happened.
bool CompetitionPlayer::waitToUse(const std::string& name) {
    const bool isReady = game_.waitUntil([&] {
        Node* node = game_.find(name);
        return node && DQBase::convertToDQBase(node)->isEnabled() && Driver::boxOf(node).size.width >= kFingerWidth;
    });
    game_.wait(kReactionSeconds);
    return isReady;
}

bool CompetitionPlayer::press(const std::string& name) { return waitToUse(name) && game_.tap(name); }

bool CompetitionPlayer::chooseOffer(int offer) {
    const std::string name = format("matchBottom%03i", offer);
    // While the first visit is still stored as such, the guide's hand is the sign that the offer
    // takes a tap, so the offer itself is not waited for.
    if (!stored::read(stored::kIsFirstMatchVisit)) return press(name);
    return waitToUse("guideHand") && game_.tap(name);
}

bool CompetitionPlayer::chooseBody(int body) { return press(format("model%03i", body)) && waitToUse("matchButton01"); }

bool CompetitionPlayer::play(MiniGame game) {
    // The result is used without a check for the end, so the game must be one of the entries in
    // Match_Node_Keys.
    const match::Game& entry = *std::ranges::find(Match_Node_Keys, game, &match::Game::miniGame);
    return press(entry.node("Button")) && waitForScene(game_, entry.scene) && playOnShow(game) &&
           waitForScene(game_, GameNumber::Competition) && waitToUse("matchButton02");
}

// Needs the mini-game's screen on show already. The match style is read from the player's data, so
// an offer must have been chosen before.
bool CompetitionPlayer::playOnShow(MiniGame game) {
    const MatchStyle style = PlayerData::getInstance()->getMatchStyle();
    switch (game) {
        case MiniGame::Hair: {
            const auto [hair, color] = bestFreeHair(style);
            return HairPlayer(game_).play(hair, color);
        }
        case MiniGame::Nail: return NailPlayer(game_).play(NailPlayer::bestFor(style));
        case MiniGame::Makeup: return MakeupPlayer(game_).play(MakeupPlayer::bestFor(style));
        case MiniGame::Dressup: return DressupPlayer(game_).compete(style);
        default: return false;
    }
}

bool CompetitionPlayer::prepareDoll() {
    // Follows the order of the table and stops at the first game that fails.
    return std::ranges::all_of(Match_Node_Keys, [this](const match::Game& game) { return play(game.miniGame); });
}

bool CompetitionPlayer::vote(bool forLeft) { return press(forLeft ? "pkBottomLeft" : "pkBottomRight"); }

bool CompetitionPlayer::voteInEveryDuel() {
    // Odd duels go to the left and even ones to the right, so both buttons get used once there are
    // two duels.
    for (int duel = 1; duel <= match::kDuels; ++duel)
        if (!vote(duel % 2 == 1)) return false;
    return true;
}
