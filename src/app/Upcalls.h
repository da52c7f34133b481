#pragma once

// The shell's one call into a later layer that does not go through the scene registry.

/// Sets up the player's progress on her first run. Defined in player/PlayerData.cpp.
void initPlayerProgress();
