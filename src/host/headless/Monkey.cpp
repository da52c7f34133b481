/*
 * Plays the game at random through a Driver until a given stretch of game time has passed. Each
 * round act picks one thing to do, and aim picks where, from the nodes visible at that moment. All
 * choices draw on random_ in a fixed order, so adding, removing or reordering a draw changes
 * everything a seed does afterwards.
 */
#include "host/headless/Monkey.h"

#include "engine/core/Clock.h"
#include "engine/input/TextInput.h"
#include "engine/scene/Director.h"
#include "host/headless/Driver.h"

using namespace engine;

namespace {

// How often each thing is done, in percent of the times it is considered.
constexpr int kTyping = 40;
constexpr int kLeaving = 2;
constexpr int kBackKey = 3;
constexpr int kDragging = 20;
constexpr int kScribbling = 15;
constexpr int kAimingAtNodes = 85;
constexpr int kPreferringControls = 60;
// Serves twice: for going on without a pause, and for leaving the game with a finger down.
constexpr int kHurrying = 30;

constexpr float kLongestPause = 0.7f;
constexpr float kLongestStroke = 1.2f;
constexpr float kLongestAbsence = 2;
constexpr int kScribbleTurns = 5;
constexpr Size kScribbleArea{240, 240};
constexpr const char* kTypings[] = {"a", "Rose ", "\b", "\b\b\b", "\n", "가게", "%s|,!"};

}  // namespace

void Monkey::play(double seconds) {
    const double end = Clock::seconds() + seconds;
    if (game_.isInBackground()) game_.foreground();
    if (game_.isDown()) game_.up();
    // The clock moves only with frames, and every act steps at least one, so the loop ends. Time
    // is checked between acts, so the last one may run over.
    while (Clock::seconds() < end) {
        act();
        if (!chance(kHurrying)) game_.wait(random_.between(0, kLongestPause));
    }
}

// Each chance applies only to what the earlier ones left over. With no text field active, 2%
// leave, 2.94% press back (3% of 98), about 19% drag, 11.4% scribble and 64.6% tap.
void Monkey::act() {
    if (TextInput::instance().isActive() && chance(kTyping)) {
        game_.type(kTypings[random_.below(std::size(kTypings))]);
    } else if (chance(kLeaving)) {
        leaveForAWhile();
    } else if (chance(kBackKey)) {
        game_.back();
    } else if (chance(kDragging)) {
        // A braced list is evaluated from left to right. As two function arguments, the order of
        // the aims, and so the run of a seed, would be up to the compiler.
        const std::vector<Vec2> ends{aim(), aim()};
        game_.stroke(ends, random_.between(0, kLongestStroke));
    } else if (chance(kScribbling)) {
        scribble();
    } else {
        game_.tap(aim());
    }
}

/// Picks something up, carries it somewhere and rubs it about, as tools are used.
void Monkey::scribble() {
    std::vector<Vec2> points{aim(), aim()};
    // The area is centred on the second point: around (500, 300) it spans 380 to 620 and 180 to
    // 420. It is not cut to the screen, so a stroke may leave it.
    const Rect area(points.back() - kScribbleArea.middle(), kScribbleArea);
    for (int turn = 0; turn < kScribbleTurns; ++turn) points.push_back(pointIn(area));
    game_.stroke(points, random_.between(0, kLongestStroke));
}

void Monkey::leaveForAWhile() {
    // A call does not wait for the finger to lift.
    if (chance(kHurrying)) game_.down(aim());
    game_.background();
    game_.wait(random_.between(0, kLongestAbsence));
    game_.foreground();
}

Vec2 Monkey::aim() {
    const Rect screen = Director::instance().getVisibleRect();
    if (!chance(kAimingAtNodes)) return pointIn(screen);

    // Drawn once per aim, not per node. Overall 51% of aims want an enabled control (60% of 85),
    // 34% any named node and 15% any point.
    const bool controlsOnly = chance(kPreferringControls);
    std::vector<NodeInfo> nodes = game_.nodes();
    std::erase_if(nodes, [&](const NodeInfo& node) {
        // A node without an enabled state is no control, and is dropped together with the disabled
        // ones.
        return !node.box.intersects(screen) || (controlsOnly && !node.enabled.value_or(false));
    });
    if (nodes.empty()) return pointIn(screen);
    return pointIn(nodes[random_.below(static_cast<int>(nodes.size()))].box.intersection(screen));
}

Vec2 Monkey::pointIn(const Rect& box) {
    return {random_.between(box.minX(), box.maxX()), random_.between(box.minY(), box.maxY())};
}
