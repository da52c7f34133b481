#pragma once

// What one screen leaves for the next to find. None of it is stored.

/// A mini-game has ended without a star. The hub reads it for the customer's mood, and clears it.
inline bool g_isMiniGameFaild = false;
/// The dress designer was opened from dress-up, and so leads back there.
inline bool g_isFromDressSceneToDIY = false;
/// The dress designer has saved a design that the hub has yet to present.
inline bool g_isSavedDIYDress = false;
