/*
 * Carries the scripted player from the hub into a mini game and back. One errand runs from the
 * card in the hub through the game that the task calls for to the star count and the button that
 * leads home. The steps must come in that order, since each waits for the scene or button that the
 * one before brings up.
 */
#include "play/PlayTest.h"

#include "app/config/Tables.h"
#include "engine/core/Text.h"
#include "scenes/hub/HubGames.h"
#include "support/players/DressupPlayer.h"
#include "support/players/HairPlayer.h"
#include "support/players/MakeupPlayer.h"
#include "support/players/NailPlayer.h"
#include "support/players/SpaPlayer.h"

using namespace engine;

void PlayTest::pressPlay() {
    hub.tapWhenReady("playSk");
    waitForScene(GameNumber::Hub);
}

void PlayTest::grantWish(MiniGame miniGame) {
    const hub::Game& entry = hub::gameOf(miniGame);
    ASSERT_NO_FATAL_FAILURE(waitForScene(entry.scene));
    ASSERT_TRUE(playOnShow(miniGame)) << entry.name << ", task " << player().getPlayerTaskModelNoInt();
    const char* carryOn = miniGame == MiniGame::Spa ? "spaStartWin" : "startWin";
    ASSERT_NO_FATAL_FAILURE(waitFor(carryOn));
    game.wait(2);
    snapNext(entry.node("-won"));
    EXPECT_EQ(player().getPlayerTaskStar(miniGame), 3) << entry.name << ", task " << player().getPlayerTaskModelNoInt();
    returnToShop(carryOn);
}

bool PlayTest::playOnShow(MiniGame miniGame) {
    // The wish is looked up by the task's number, padded to three digits: task 7 reads the row
    // "task007". The Spa game is played without it.
    const PlayerTask wish =
        ConfigDataTemplateXml<PlayerTask>::require(format("task%03i", player().getPlayerTaskModelNoInt()));
    switch (miniGame) {
        case MiniGame::Spa: return SpaPlayer(game).play();
        case MiniGame::Hair: return HairPlayer(game).play(wish.hair, wish.hairColor);
        case MiniGame::Nail: return NailPlayer(game).play(NailPlayer::wishOf(wish));
        case MiniGame::Makeup: return MakeupPlayer(game).play(MakeupPlayer::wishOf(wish));
        case MiniGame::Dressup: return DressupPlayer(game).grant(wish);
        default: return false;
    }
}

void PlayTest::returnToShop(const std::string& button) {
    hub.tapWhenReady(button);
    waitForScene(GameNumber::Hub);
    hub.settle();
}

void PlayTest::playForThreeStars(MiniGame miniGame) {
    ASSERT_NO_FATAL_FAILURE(hub.playFromCard(hub::gameOf(miniGame).name));
    grantWish(miniGame);
}

// The counter goes up before it is used, so the first picture is "play-01-" and its name.
void PlayTest::snapNext(const std::string& name) { snap(format("play-%02i-%s", ++snaps_, name.c_str())); }
