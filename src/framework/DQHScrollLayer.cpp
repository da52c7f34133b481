/*
 * Scrolls a left-to-right list to a given item.
 */
#include "framework/DQHScrollLayer.h"

#include <algorithm>

using namespace engine;

DQHScrollLayer* DQHScrollLayer::create() { return makeAndInit<DQHScrollLayer>(); }

float DQHScrollLayer::getItemScrollPosition(int index) const {
    // The list moves left, hence the minus, but not below the minimum position.
    return std::max(-getLengthThrough(index), getMinPosition());
}
