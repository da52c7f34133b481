#pragma once

// The calls into a later layer that do not go through the scene registry.

/// Sets up the player's progress on her first run. Defined in player/PlayerData.cpp.
void initPlayerProgress();

/// Opens the developer menu. Only a DEBUG_APP build calls it. Defined in scenes/common/TestGameMenu.cpp.
void showDeveloperMenu();
