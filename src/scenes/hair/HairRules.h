#pragma once

#include <string>

#include "engine/core/Geometry.h"

/// The salon's rules that need no screen. Styles and colours are indices from 0; a wish counts them from 1.
namespace HairRules {

/// No style, or no colour.
inline constexpr int kNone = -1;

/// The stars beyond the one for the wash: one for the wished style and, only on that style, one for the wished colour.
int starsForWish(int style, int color, int wishedStyle, int wishedColor);

/// The shade in which a customer's own hair is shown during the wash: 1 brown, 2 blonde, 3 black.
int washShadeOf(int ownHair);

/// Whether the water of a shower held at `finger` reaches a point. It falls away to the left.
bool isUnderShower(engine::Vec2 finger, engine::Vec2 point);

/// Keys of the tool table.
std::string styleKey(int style);
std::string colorKey(int style, int color);
/// What the keys of a style's colours begin with.
std::string colorGroup(int style);

}  // namespace HairRules
