#include "host/Game.h"

std::unique_ptr<engine::Application> createGame() { return std::make_unique<engine::Application>(); }

int currentGameScene() { return 0; }

bool isGameLoading() { return false; }

bool goToGameScene(int /*number*/) { return false; }
