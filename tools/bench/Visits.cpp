/*
 * Holds a table of visits, one function per screen, that play the game by touch through a Driver.
 * Most hand the work to a player class for that screen and then wait, so that the closing
 * animation is drawn as well. Each step is chained with &&, so the first one that fails ends the
 * visit with false. prepareForVisits() stores the same task that the visits read their wishes
 * from, and a match that is ready for the stage.
 */
#include "Visits.h"

#include "app/config/Tables.h"
#include "engine/core/Text.h"
#include "framework/DQBase.h"
#include "host/headless/Driver.h"
#include "player/PlayerData.h"
#include "player/Stored.h"
#include "support/players/CompetitionPlayer.h"
#include "support/players/DesignerPlayer.h"
#include "support/players/DressupPlayer.h"
#include "support/players/HairPlayer.h"
#include "support/players/MakeupPlayer.h"
#include "support/players/NailPlayer.h"
#include "support/players/SpaPlayer.h"

using namespace engine;

namespace {

constexpr int kTask = 77;
constexpr int kGold = 9000;
constexpr int kVisitAfterPrompts = 3;
/// Long enough for a dialog to come in and celebrate.
constexpr double kDialogSeconds = 4;
// Given to the game before a tap, as a person would take a moment to react.
constexpr double kReactionSeconds = 1;

PlayerData& player() { return *PlayerData::getInstance(); }

// Looks the task up by the constant, not through the stored player, so both must use kTask. The
// key is padded to three digits: 77 gives "task077".
const PlayerTask& wish() { return ConfigDataTemplateXml<PlayerTask>::require(format("task%03i", kTask)); }

// Always true, so that it can close a chain of && after the steps that may fail.
bool watch(Driver& game) {
    game.wait(kDialogSeconds);
    return true;
}

// Waits for a button that exists, is enabled and has a width, since one that is scaled to nothing
// cannot be hit. The name is looked up afresh at each check and again for the tap, so no node
// pointer is kept while the game runs on.
bool press(Driver& game, const char* name) {
    const auto isUsable = [&] {
        const DQBase* button = DQBase::convertToDQBase(game.find(name));
        return button && button->isEnabled() && button->nodeInstance()->getScaleX() > 0;
    };
    if (!game.waitUntil(isUsable)) return false;
    game.wait(kReactionSeconds);
    return game.tap(name);
}

bool playWelcome(Driver& game) { return press(game, "info") && watch(game); }

/// Scrolls the shop to and fro, and hands in the task for its reward and postcard.
bool playHub(Driver& game) {
    // The task dialog is not always there. Its absence is no failure, but a dialog that cannot be
    // closed is.
    if (game.find("bigTaskShowLayer") && !press(game, "closeButton")) return false;
    game.wait(kReactionSeconds);
    const Vec2 left(250, 40), right(1100, 40);
    // Both swipes one way come before both swipes back, so the shop is scrolled further than a
    // single swipe would take it.
    for (int swipe = 0; swipe < 2; ++swipe) game.drag(right, left, 1.5);
    for (int swipe = 0; swipe < 2; ++swipe) game.drag(left, right, 1.5);

    if (!game.tap("taskBar") || !press(game, "completeButton")) return false;
    game.wait(kReactionSeconds);
    game.tap("bottom02");  // With stars missing, she is asked whether she is sure.
    return press(game, "button") && press(game, "preserveButton") && watch(game);
}

bool playSpaSelection(Driver& game) { return SpaPlayer(game).chooseTools(); }

bool playSpaTreatment(Driver& game) { return SpaPlayer(game).play() && watch(game); }

// Hair, nails, make-up and dress are all played towards the wishes of the one task that
// prepareForVisits() stores.
bool playHair(Driver& game) { return HairPlayer(game).play(wish().hair, wish().hairColor) && watch(game); }

bool playNail(Driver& game) { return NailPlayer(game).play(NailPlayer::wishOf(wish())) && watch(game); }

bool playMakeup(Driver& game) { return MakeupPlayer(game).play(MakeupPlayer::wishOf(wish())) && watch(game); }

bool playDressup(Driver& game) { return DressupPlayer(game).grant(wish()) && watch(game); }

bool playDesigner(Driver& game) { return DesignerPlayer(game).make({1, 102, 409}); }

// The order is that of the screen: start the match, go on stage, vote in the duels, then use the
// closing button. It ends without the extra wait that other visits have.
bool playCompetition(Driver& game) {
    CompetitionPlayer her(game);
    return her.waitToUse("matchButton01") && her.goOnStage() && her.voteInEveryDuel() && her.waitToUse("button");
}

/// Its four mini-games are measured as screens of their own, so they count as played.
void storeMatchReadyForStage() {
    stored::write(stored::kIsFirstMatchVisit, false);
    player().setRandomThreeMatchStyle({1, 2, 4});
    player().setMatchNoInt(1, true);
    player().getMatchModelDressVectorInt();
    player().setMatchSelectModelNoInt(1, true);
    player().setMatchMessageKey("match001:1");
    player().setMatchStyle(MatchStyle::Lovely);
    // All four get full marks.
    for (MiniGame game : {MiniGame::Hair, MiniGame::Nail, MiniGame::Makeup, MiniGame::Dressup}) {
        player().setMatchMiniGameScorePercentage(game, 100);
    }
}

// The order matters to whoever plays the table from top to bottom, as later screens use what
// earlier ones leave behind. main() also searches it to check the number given with --screen, so a
// screen is accepted there only if it has a row here.
constexpr Visit kVisits[] = {
    {GameNumber::Welcome, "welcome", playWelcome},
    {GameNumber::SpaSelection, "spa_selection", playSpaSelection},
    {GameNumber::SpaTreatment, "spa_treatment", playSpaTreatment},
    {GameNumber::Hair, "hair", playHair},
    {GameNumber::Nail, "nail", playNail},
    {GameNumber::Makeup, "makeup", playMakeup},
    {GameNumber::Dressup, "dressup", playDressup},
    {GameNumber::Designer, "designer", playDesigner},
    {GameNumber::Competition, "competition", playCompetition},
    {GameNumber::Hub, "hub", playHub},  // Last: handing in the task clears the doll and the match.
};

}  // namespace

// The span points into a constant array that lives as long as the program, so it can be kept.
std::span<const Visit> allVisits() { return kVisits; }

void prepareForVisits() {
    stored::write(stored::kIsFirstHubVisit, false);
    stored::write(stored::kHubVisit, kVisitAfterPrompts);
    player().setPlayerGoldCount(kGold, true);
    player().setPlayerTaskModelNoInt(kTask, true);
    // The returned text is not needed; the call is made for the draw. It comes after the task is
    // stored.
    player().getPlayerModelDressString();  // Draws a customer.
    storeMatchReadyForStage();
}
