#include "support/players/Shopping.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/DQHScrollLayer.h"
#include "framework/DQSprite.h"
#include "host/headless/Driver.h"
#include "player/PlayerData.h"
#include "player/SelectUILayer.h"

using namespace engine;

namespace {

/// Longer than any tap's throttle, a glide, and a dialog's opening or closing.
constexpr double kPause = 1.1;
constexpr float kLongestSwipe = 400;

SelectUILayer* carouselUnder(Node* node) {
    if (!node->isVisible()) return nullptr;
    if (auto* carousel = dynamic_cast<SelectUILayer*>(node)) return carousel;
    for (Node* child : node->getChildren())
        if (SelectUILayer* carousel = carouselUnder(child)) return carousel;
    return nullptr;
}

}  // namespace

SelectUILayer* Shopping::carousel() { return carouselUnder(Director::instance().getRunningScene()); }

DQSprite* Shopping::itemAt(int index) {
    const SelectUILayer* carousel = Shopping::carousel();
    const DQScrollItem* item = carousel ? carousel->getScrollLayer()->getItem(index) : nullptr;
    return item ? static_cast<DQSprite*>(item->getContentNode()) : nullptr;
}

bool Shopping::swipeTo(Driver& game, int index, const Swipe& swipe, float closeEnough, int mostSwipes) {
    for (int swipes = 0; swipes < mostSwipes; ++swipes) {
        game.wait(kPause);
        const DQSprite* item = itemAt(index);
        if (!item) return false;

        const SelectUILayer* carousel = Shopping::carousel();
        const Rect window = carousel->getScrollLayer()->getScrollRect();
        const Vec2 middle = carousel->toWorldSpace({window.midX(), window.midY()});
        const float distance = item->getPositionWorld().x - middle.x;
        if (std::abs(distance) < closeEnough) return true;

        const Vec2 reach(std::clamp(distance, -kLongestSwipe, kLongestSwipe) / 2, 0);
        if (swipe) {
            swipe(middle + reach, middle - reach);
        } else {
            game.stroke({middle + reach, middle - reach, middle - reach}, 0.8);
        }
    }
    return false;
}

bool Shopping::tapItem(Driver& game, int index) {
    if (!swipeTo(game, index)) return false;
    game.tap(itemAt(index)->getPositionWorld());
    return true;
}

bool Shopping::pickItem(Driver& game, int index) {
    return payingIfAsked(game, [&] { return tapItem(game, index); });
}

bool Shopping::payingIfAsked(Driver& game, const std::function<bool()>& attempt) {
    if (!attempt()) return false;
    game.wait(kPause);
    if (!game.find("bottom02")) return true;

    const int gold = PlayerData::getInstance()->getPlayerGoldCount();
    game.tap("bottom02");
    game.wait(kPause);
    if (PlayerData::getInstance()->getPlayerGoldCount() == gold || !attempt()) return false;
    game.wait(kPause);
    return true;
}
