#pragma once

#include <functional>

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
/// Swipes until the item rests in the middle.
bool swipeTo(Driver& game, int index);
/// Swipes to the item and taps it once, whatever comes of that.
bool tapItem(Driver& game, int index);
/// Swipes to the item and taps it, buying it first if it has a price.
bool pickItem(Driver& game, int index);

/// Makes the `attempt`. When that brings an offer to buy, she pays and makes it again. False when gold is short.
bool payingIfAsked(Driver& game, const std::function<bool()>& attempt);

}  // namespace Shopping
