#include "framework/DQVScrollLayer.h"

#include <algorithm>

using namespace engine;

DQVScrollLayer* DQVScrollLayer::create() { return makeAndInit<DQVScrollLayer>(); }

DQVScrollLayer::DQVScrollLayer() {
    setHorizontalMove(false);
    setVerticalMove(true);
}

float DQVScrollLayer::getItemScrollPosition(int index) const {
    // Capped so that late items do not scroll past the end: a length of 300 with a maximum of 250
    // gives 250.
    return std::min(getLengthThrough(index), getMaxPosition());
}
