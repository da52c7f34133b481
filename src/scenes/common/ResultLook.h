#pragma once

// What the result dialog and the all-tasks dialog both do to their layouts.

class DQLayerJson;

/// Loads the picture that goes with 0 to 3 stars into the named sprite.
void showStarWords(DQLayerJson* layout, const char* spriteName, int stars);
/// Stops the confetti, when there is nothing to celebrate.
void stopCelebration(DQLayerJson* layout);
