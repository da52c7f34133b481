/*
 * Works the side bar's carousel and the purchase dialog through strokes and taps on a Driver, and
 * reads the scene graph to learn where things lie and what a gesture has done. No state is kept
 * between calls: the carousel and its items are looked up again from the running scene, since the
 * game moves on during waits. The gestures build on one another: a pick is a tap wrapped in the
 * payment check, and a tap is a swipe followed by one touch. The edge check only reads the scene.
 */
#include "support/players/Shopping.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Text.h"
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

// Searches depth first and returns the first carousel met. A hidden node ends the search of its
// whole branch, so a carousel that is itself visible but has a hidden ancestor is not found. The
// node must not be null.
SelectUILayer* carouselUnder(Node* node) {
    if (!node->isVisible()) return nullptr;
    if (auto* carousel = dynamic_cast<SelectUILayer*>(node)) return carousel;
    for (Node* child : node->getChildren())
        if (SelectUILayer* carousel = carouselUnder(child)) return carousel;
    return nullptr;
}

/// Less than a pixel, at any of the window's sizes.
constexpr float kEdgeSlack = 0.5f;

// A tag is known by its picture alone. The slash in the suffix makes the whole file name count:
// "shop/priceTag.png" matches, "shop/oldpriceTag.png" does not.
bool isTag(const Node* node) {
    const auto* sprite = dynamic_cast<const DQSprite*>(node);
    return sprite && sprite->getSpriteFileName().ends_with("/priceTag.png");
}

// A node counts as being under itself.
bool isUnder(const Node* node, const Node* ancestor) {
    for (; node; node = node->getParent())
        if (node == ancestor) return true;
    return false;
}

void collectTags(Node* node, std::vector<const Node*>& tags) {
    if (!node->isVisible()) return;
    if (isTag(node)) tags.push_back(node);
    for (Node* child : node->getChildren()) collectTags(child, tags);
}

bool isInside(const Rect& box, const Rect& area) {
    const Rect inner(area.minX() - kEdgeSlack, area.minY() - kEdgeSlack, area.size.width + 2 * kEdgeSlack,
                     area.size.height + 2 * kEdgeSlack);
    return inner.minX() <= box.minX() && box.maxX() <= inner.maxX() && inner.minY() <= box.minY() &&
           box.maxY() <= inner.maxY();
}

/// Empty when the box lies wholly inside the area or wholly outside it.
std::string cut(const std::string& what, const Rect& box, const Rect& area) {
    if (box.size.width <= 0 || box.size.height <= 0) return {};
    const bool inside = isInside(box, area);
    // Here the slack narrows the area instead: with an edge at 100, a box that starts at 99.6 is
    // outside although it reaches in a little.
    const bool outside = box.maxX() <= area.minX() + kEdgeSlack || area.maxX() - kEdgeSlack <= box.minX() ||
                         box.maxY() <= area.minY() + kEdgeSlack || area.maxY() - kEdgeSlack <= box.minY();
    if (inside || outside) return {};
    return format("%s [%.1f, %.1f, %.1f, %.1f] is cut by the edge of [%.1f, %.1f, %.1f, %.1f]", what.c_str(),
                  box.minX(), box.minY(), box.size.width, box.size.height, area.minX(), area.minY(), area.size.width,
                  area.size.height);
}

}  // namespace

SelectUILayer* Shopping::carousel() { return carouselUnder(Director::instance().getRunningScene()); }

// The cast is unchecked and relies on the content of each carousel item being a DQSprite.
DQSprite* Shopping::itemAt(int index) {
    const SelectUILayer* carousel = Shopping::carousel();
    const DQScrollItem* item = carousel ? carousel->getScrollLayer()->getItem(index) : nullptr;
    return item ? static_cast<DQSprite*>(item->getContentNode()) : nullptr;
}

bool Shopping::swipeTo(Driver& game, int index) {
    for (int swipes = 0; swipes < kMostSwipes; ++swipes) {
        // The wait comes before the measuring, so that a glide left by the last stroke or by the
        // caller is over when the distance is taken.
        game.wait(kPause);
        const DQSprite* item = itemAt(index);
        // This also covers a missing carousel, which is why the pointer fetched next needs no
        // check.
        if (!item) return false;

        const SelectUILayer* carousel = Shopping::carousel();
        const Rect window = carousel->getScrollLayer()->getScrollRect();
        const Vec2 middle = carousel->toWorldSpace({window.midX(), window.midY()});
        const float distance = item->getPositionWorld().x - middle.x;
        if (std::abs(distance) < kCloseEnough) return true;

        // The stroke is centred on the middle and runs against the item's offset. An item 300 to
        // the right gives a reach of 150, a stroke from 150 right of the middle to 150 left of it.
        // One that is 1000 away is clamped to 400, and the next round measures what is left.
        const Vec2 reach(std::clamp(distance, -kLongestSwipe, kLongestSwipe) / 2, 0);
        game.stroke({middle + reach, middle - reach, middle - reach}, 0.8);
    }
    return false;
}

void Shopping::swipeToEnd(Driver& game, bool last) {
    for (int swipes = 0; swipes < kMostSwipes; ++swipes) {
        const SelectUILayer* shown = carousel();
        if (!shown) return;
        const Vec2 before = shown->getScrollLayer()->getPosition();
        const Rect window = shown->getNodeToWorld().apply(shown->getScrollLayer()->getScrollRect());
        // Two thirds of the window's width in all: 600 wide gives 200 on either side of the
        // middle. Towards the last item the finger moves left, towards the first it moves right.
        const Vec2 reach(window.size.width / 3 * (last ? 1.0f : -1.0f), 0);
        game.stroke({window.middle() + reach, window.middle() - reach, window.middle() - reach}, 0.5);
        game.wait(kPause);
        // A stroke that leaves the strip where it was has met the end. The pointers are compared
        // first, so that the old carousel is not read once another has taken its place.
        if (carousel() == shown && shown->getScrollLayer()->getPosition() == before) return;
    }
}

bool Shopping::tapItem(Driver& game, int index) {
    if (!swipeTo(game, index)) return false;
    game.tap(itemAt(index)->getPositionWorld());
    return true;
}

// The attempt may run twice, so after a purchase the item is swiped to the middle again before the
// second tap.
bool Shopping::pickItem(Driver& game, int index) {
    return payingIfAsked(game, [&] { return tapItem(game, index); });
}

std::vector<std::string> Shopping::cutByAnEdge(Checked checked) {
    const Rect view = Director::instance().getVisibleRect();
    const SelectUILayer* shown = carousel();
    const DQHScrollLayer* strip = shown ? shown->getScrollLayer() : nullptr;
    // The strip's window is cut down to the visible part of the screen, since what lies beyond
    // that is not seen either. Without a carousel everything is held against the screen.
    const Rect list = strip ? shown->getNodeToWorld().apply(strip->getScrollRect()).intersection(view) : view;

    std::vector<std::string> cuts;
    const auto check = [&](const std::string& what, const Node* node) {
        // What scrolls with the strip is judged by the strip's window, the rest by the screen.
        const Rect area = strip && isUnder(node, strip) ? list : view;
        if (std::string line = cut(what, Driver::boxOf(node), area); !line.empty()) cuts.push_back(std::move(line));
    };
    std::vector<const Node*> tags;
    collectTags(Director::instance().getRunningScene(), tags);
    for (const Node* tag : tags) check("the tag of " + static_cast<const DQSprite*>(tag)->getUserString(), tag);
    // Ends at the first index that has no item, so no count is needed, and a missing carousel
    // gives no rounds at all.
    for (int index = 0; const DQSprite* item = itemAt(index); ++index) {
        if (!item->isVisible()) continue;
        // A thumbnail's picture has room around what it draws; its mat, where it has one, is what shows.
        const Node* mat = item->getChildByTag(SelectUILayer::kBackgroundTag);
        if (checked == Checked::TagsAndItems) check(format("item %i", index), mat ? mat : item);
    }
    return cuts;
}

bool Shopping::payingIfAsked(Driver& game, const std::function<bool()>& attempt) {
    if (!attempt()) return false;
    game.wait(kPause);
    if (!game.find("bottom02")) return true;

    const int gold = PlayerData::getInstance()->getPlayerGoldCount();
    game.tap("bottom02");
    game.wait(kPause);
    // Gold tells whether the purchase went through. If it goes from 500 to 400 the attempt is made
    // again; if it stays at 500 the function gives up without a second attempt.
    if (PlayerData::getInstance()->getPlayerGoldCount() == gold || !attempt()) return false;
    game.wait(kPause);
    return true;
}
