#pragma once

// The calls into a later layer that do not go through the scene registry.

#include "engine/io/Store.h"

/// Sets up the player's progress on her first run. Defined in player/PlayerData.cpp.
void initPlayerProgress();

/// The most bytes of what the game writes under each key of the store. Defined in player/Stored.cpp.
engine::Store::Budget storedBudget();

/// Opens the developer menu. Only a DEBUG_APP build calls it. Defined in scenes/common/TestGameMenu.cpp.
void showDeveloperMenu();
