#include "host/Game.h"

#include "app/GameApplication.h"
#include "app/Loading.h"
#include "app/PLoader.h"

std::unique_ptr<engine::Application> createGame() { return GameApplication::create(); }

int currentGameScene() { return 0; }

bool isGameLoading() { return Loading::isLoading(); }

bool goToGameScene(int number) {
    const auto scene = static_cast<GameNumber>(number);
    if (!PLoader::getLoader(scene) || Loading::isLoading() || currentGameScene() == 0) return false;
    Loading::gotoScene(scene);
    return true;
}
