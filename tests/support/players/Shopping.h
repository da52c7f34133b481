#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

class DQSprite;
class Driver;
class SelectUILayer;

/// Choosing things as a child does: swiping through the side bar's carousel, and paying for what has a price. Each
/// operation answers whether it could be done.
namespace Shopping {

/// The carousel on the screen; null when there is none.
SelectUILayer* carousel();
/// An item of the carousel on the screen, by its index; null when there is none.
DQSprite* itemAt(int index);
inline constexpr float kCloseEnough = 20;
inline constexpr int kMostSwipes = 60;

/// Swipes until the item rests within `kCloseEnough` of the middle; false when it does not after `kMostSwipes`. Each
/// is an even stroke that rests a moment at its end.
bool swipeTo(Driver& game, int index);
/// Swipes the carousel as far as it goes towards its last item, or its first, and lets it come to rest.
void swipeToEnd(Driver& game, bool last);
/// Swipes to the item and taps it once, whatever comes of that.
bool tapItem(Driver& game, int index);
/// Swipes to the item and taps it, buying it first if it has a price.
bool pickItem(Driver& game, int index);

/// Lists of one row let their neighbours peek in at both edges; there only the tags must rest whole.
enum class Checked { TagsAndItems, TagsOnly };
/// A line for each price tag on the screen, and each item of the carousel, that the window's edge or the carousel's
/// own edge cuts through: each must lie wholly inside or wholly outside what shows it. Also a line for each item that
/// lies whole in the carousel without showing its price.
std::vector<std::string> cutByAnEdge(Checked checked = Checked::TagsAndItems);

/// Makes the `attempt`. When that brings an offer to buy, she pays and makes it again. False when gold is short.
bool payingIfAsked(Driver& game, const std::function<bool()>& attempt);

}  // namespace Shopping
