/*
 * Answers the hosts' questions about the running game and passes on their scene requests, by way
 * of the current screen and the loading screen.
 */
#include "host/Game.h"

#include "app/GameApplication.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "scenes/common/PBase.h"

std::unique_ptr<engine::Application> createGame() { return GameApplication::create(); }

int currentGameScene() {
    const PBase* screen = PBase::current();
    return static_cast<int>(screen ? screen->getGameNumber() : GameNumber::None);
}

bool isGameLoading() { return Loading::isLoading(); }

bool goToGameScene(int number) {
    const auto scene = static_cast<GameNumber>(number);
    // Scene 0 alone does not prove a splash, so the loading screen is asked too.
    const bool isStartingUp = currentGameScene() == 0 && !Loading::isLoading();
    if (!PLoader::getLoader(scene) || isStartingUp) return false;
    Loading::gotoScene(scene);
    return true;
}
