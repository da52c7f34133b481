#pragma once

#include <memory>

#include "engine/platform/Application.h"

// All that the hosts know of the game they run.

/// Makes the application. Called once, before anything else.
std::unique_ptr<engine::Application> createGame();

/// The number of the scene on show; 0 when there is none.
int currentGameScene();

/// Whether the loading screen is up.
bool isGameLoading();

/// Asks the loading screen for a scene; during a change it ignores that. False when the game has no scene of that
/// number, or is still behind its splash.
bool goToGameScene(int number);
