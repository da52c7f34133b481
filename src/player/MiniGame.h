#pragma once

/// A mini-game's place in the stored lists of stars and scores.
enum class MiniGame : int { Spa = 0, Hair = 1, Nail = 2, Makeup = 3, Dressup = 4, None = 5 };

inline constexpr int kMiniGameCount = 5;

/// The style that a competition asks for. It picks the tool table's weight column; `None` weighs everything 1.
enum class MatchStyle : int { Normal = 0, Lovely = 1, Dark = 2, Nature = 3, None = 4 };
