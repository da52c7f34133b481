/*
 * Turns a caller's taps, strokes, keys and questions into engine input and node lookups. Touches
 * are handed to stepAfter as closures, so the dispatcher gets each one just before the frame it
 * belongs to, and taps and strokes are built from down, move and up. Looking walks the running
 * scene afresh each time, in drawing order. fingers_ keeps the held positions between calls, and a
 * lift does nothing but pass a frame unless a down came first.
 */
#include "host/headless/Driver.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "engine/input/EventDispatcher.h"
#include "engine/input/TextInput.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// Rounds to the nearest frame: 0.01 s is 0.6 of a frame and gives 1, while 0.005 s is 0.3 and
// gives 0, so a wait that short does not step at all.
long framesIn(double seconds) { return std::lround(seconds * HeadlessHost::kFramesPerSecond); }

EventDispatcher& dispatcher() { return Director::instance().events(); }

std::optional<Vec2> placeOfFinger(int finger) {
    for (const Touch& touch : dispatcher().getTouchesDown()) {
        if (touch.id == finger) return touch.location;
    }
    return std::nullopt;
}

NodeInfo infoOf(const Node* node) {
    NodeInfo info;
    node->describe(info);
    return info;
}

bool isOnScreen(const Rect& box) { return Director::instance().getVisibleRect().intersects(box); }

// Appends the node and its visible descendants from back to front: children with a negative local
// z, then the node itself, then the rest. Children at z 2, -1 and 0 give -1, the node, 0, 2; equal
// z goes by arrival. A hidden node cuts off its whole subtree.
void collectVisible(Node* node, std::vector<Node*>& nodes) {
    if (!node || !node->isVisible()) return;

    // Sorts a copy: looking must not change the order in which the game finds the children.
    std::vector<Node*> children(node->getChildren().begin(), node->getChildren().end());
    std::ranges::sort(children, {},
                      [](Node* child) { return std::pair(child->getLocalZOrder(), child->getArrival()); });
    const auto inFront =
        std::ranges::partition_point(children, [](Node* child) { return child->getLocalZOrder() < 0; });

    for (auto child = children.begin(); child != inFront; ++child) collectVisible(*child, nodes);
    nodes.push_back(node);
    for (auto child = inFront; child != children.end(); ++child) collectVisible(*child, nodes);
}

std::vector<Node*> visibleInDrawingOrder() {
    std::vector<Node*> nodes;
    collectVisible(Director::instance().getRunningScene(), nodes);
    // The global order outranks the tree's. The sort has to be stable, since nodes of equal global
    // z must keep the order of the walk.
    std::ranges::stable_sort(nodes, {}, &Node::getGlobalZOrder);
    return nodes;
}

}  // namespace

void Driver::wait(double seconds) {
    for (long frames = framesIn(seconds); frames > 0; --frames) step();
}

// The condition is tested before the first step and again after the last. The default 30 seconds
// thus allow 1800 steps and 1801 tests, and 0 seconds tests once without stepping.
bool Driver::waitUntil(const std::function<bool()>& condition, double seconds) {
    for (long frames = framesIn(seconds); !condition(); --frames) {
        if (frames <= 0) return false;
        step();
    }
    return true;
}

void Driver::down(Vec2 point, int finger) {
    fingers_[finger] = point;
    stepAfter([&] { dispatcher().touchDown(finger, point); });
}

void Driver::move(Vec2 point, int finger) {
    // A finger that is not down is not added here, so a stray move cannot make a later up count as
    // a lift.
    if (const auto held = fingers_.find(finger); held != fingers_.end()) held->second = point;
    stepAfter([&] { dispatcher().touchMove(finger, point); });
}

void Driver::up(int finger) {
    // Kept here as well as by the dispatcher, which takes no touches while a video plays.
    const auto held = fingers_.extract(finger);
    stepAfter([&] {
        if (!held) return;
        // Read before the lift is delivered: the lift may itself start a video, whose card must
        // not take the same touch.
        const bool isVideoPlaying = platform().isVideoPlaying();
        dispatcher().touchUp(finger, held.mapped());
        if (isVideoPlaying) tapWaitingCard(held.mapped());
    });
}

// Asks the dispatcher, not fingers_, so it tells what the game has taken rather than what the
// driver holds.
bool Driver::isDown(int finger) const { return placeOfFinger(finger).has_value(); }

void Driver::tap(Vec2 point) {
    down(point);
    up();
}

bool Driver::tap(const Node* node) {
    if (!node || !isOnScreen(boxOf(node))) return false;
    const Rect box = boxOf(node);
    const Rect screen = Director::instance().getVisibleRect();
    // With a box from x 900 to 1100 and a screen that ends at 960, the middle at 1000 is outside,
    // so the tap goes to 930, the middle of the visible part.
    tap(screen.contains(box.middle()) ? box.middle() : box.intersection(screen).middle());
    return true;
}

void Driver::stroke(const std::vector<Vec2>& points, double seconds) {
    if (points.empty()) return;
    down(points.front());
    for (size_t leg = 1; leg < points.size(); ++leg) {
        // A single point never gets here, so the divisor is at least 1. Each leg takes at least
        // one frame, so even a stroke of 0 seconds visits every point. Two points in 0.5 s make 30
        // moves, 32 frames with the down and the up.
        const long frames = std::max(1L, framesIn(seconds / static_cast<double>(points.size() - 1)));
        for (long frame = 1; frame < frames; ++frame) {
            move(mix(points[leg - 1], points[leg], static_cast<float>(frame) / static_cast<float>(frames)));
        }
        // The leg ends on the exact point, free of any rounding in the mix.
        move(points[leg]);
    }
    up();
}

void Driver::back() {
    if (platform().isVideoPlaying()) {
        platform().closeVideo(false);
    } else {
        dispatcher().keyReleased(Key::Back);
    }
    step();
}

void Driver::menu() {
    dispatcher().keyReleased(Key::Menu);
    step();
}

void Driver::type(const std::string& text) {
    // One character at a time, as from a keyboard.
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    for (auto start = text.begin(); start != text.end();) {
        const auto end = std::find_if_not(start + 1, text.end(), continuesCharacter);
        const AutoreleaseScope scope;
        if (*start == '\b') {
            TextInput::instance().deleteBackward();
        } else {
            TextInput::instance().insertText({start, end});
        }
        start = end;
    }
    step();
}

void Driver::background() {
    enterBackground();
    step();
}

void Driver::foreground() {
    enterForeground();
    step();
}

std::vector<NodeInfo> Driver::nodes() const {
    std::vector<NodeInfo> named;
    for (const Node* node : visibleInDrawingOrder()) {
        if (NodeInfo info = infoOf(node); !info.name.empty()) named.push_back(std::move(info));
    }
    return named;
}

Node* Driver::find(const std::string& name) const {
    Node* onScreen = nullptr;
    Node* offScreen = nullptr;
    for (Node* node : visibleInDrawingOrder()) {
        // Later nodes are drawn over earlier ones, so overwriting leaves the top-most match of
        // each kind.
        if (const NodeInfo info = infoOf(node); info.name == name) (isOnScreen(info.box) ? onScreen : offScreen) = node;
    }
    return onScreen ? onScreen : offScreen;
}

Rect Driver::boxOf(const Node* node) { return infoOf(node).box; }

bool Driver::shot(const std::string& file) {
    std::error_code ignored;
    return screenshot()->saveToFile(std::filesystem::absolute(file, ignored), true);
}
