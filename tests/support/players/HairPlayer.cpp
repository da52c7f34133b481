/*
 * Washes, cuts and dyes the hair by dragging each tool in zig-zags until the screen shows that its
 * step is done. The steps of the wash are all one routine, scribble, with a different tool, reach
 * and sign of completion, and that sign is mostly the next tool or button coming on offer. The
 * order is therefore fixed, and a step called too early fails while waiting for its tool. The
 * scribble counter is kept for the life of the player, so repeated strokes fall in other places.
 */
#include "support/players/HairPlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/DQBase.h"
#include "host/headless/Driver.h"
#include "support/players/Shopping.h"

using namespace engine;

namespace {

// Sets how long a stroke takes: 400 points last half a second.
constexpr double kPointsPerSecond = 800;
/// A zig and a zag together drop further than the paint is wide, so one scribble leaves gaps.
constexpr float kZigZagDrop = 70;
/// The brush is judged only when it is let go, so one move from turn to turn paints as much as many.
constexpr int kFramesPerBrushMove = 40;
/// Of the brush, with the finger still on the screen.
constexpr float kLowestReach = 110;
// A limit on the tries, so that a step which never completes ends as a failure and not as an
// endless loop.
constexpr int kMostScribbles = 8;
constexpr double kToolReturnSeconds = 0.5;

}  // namespace

bool HairPlayer::play(int style, int color) {
    return wash() && pickStyle(style) && press("next") && pickColor(color) && paint() && game_.tap("next");
}

// ---- The wash ----

bool HairPlayer::wash() {
    // Each step ends on what a later one needs: rub waits for the shower that rinseFoam takes, and
    // comb for the arrow that the last turnHer taps.
    return turnHer() && shampoo() && rub() && rinseFoam() && condition() && rinseConditioner() && dry() && comb() &&
           turnHer();
}

bool HairPlayer::turnHer() {
    if (!waitToUse("arrow") || !game_.tap("arrow")) return false;
    game_.wait(1.2);
    // The arrow must be gone by now. If it is still there, the tap had no effect and the step has
    // failed.
    return !shows("arrow");
}

// The pair is the offset from the finger to the working end of the tool. To bring that end to
// (300, 500), the finger goes to (400, 420).
bool HairPlayer::shampoo() {
    return scribble("shampoo", {-100, 80}, hair(), [&] { return shows("useButton01"); });
}

bool HairPlayer::rub() {
    // The hand has no tool to carry, so the finger itself is the tip and the offset is zero.
    return scribble("hairTouchLayer", {}, hair(), [&] { return isUsable("shower"); });
}

bool HairPlayer::rinseFoam() {
    return scribble("shower", {-130, 40}, hair(), [&] { return isUsable("conditionerApplie"); });
}

bool HairPlayer::condition() {
    return scribble("conditionerApplie", {-60, 70}, hair(), [&] { return shows("useButton02"); });
}

bool HairPlayer::rinseConditioner() {
    return scribble("shower", {-130, 40}, hair(), [&] { return shows("dryer"); });
}

bool HairPlayer::dry() {
    return scribble("dryer", {-140, 110}, hair(), [&] { return shows("comb"); });
}

bool HairPlayer::comb() {
    return scribble("comb", {-70, 30}, hair(), [&] { return shows("arrow"); });
}

// ---- Style and colour ----

bool HairPlayer::pickStyle(int style) { return Shopping::pickItem(game_, style - 1) && shows("next"); }

bool HairPlayer::pickColor(int color) { return Shopping::pickItem(game_, color - 1); }

bool HairPlayer::press(const std::string& button) {
    if (!waitToUse(button) || !game_.tap(button)) return false;
    game_.wait(1.2);
    return true;
}

bool HairPlayer::paint() {
    const auto chimes = [&] { return std::ranges::count(game_.events().sounds, "sound/hair_006.mp3"); };
    // Earlier chimes may still be in the list of sounds, so only a count above this one means that
    // the paint is complete.
    const auto before = chimes();
    // The tallest and the widest styles reach this far beyond the hair that was washed.
    const Rect washed = hair();
    // Reaches 40 points beyond the washed hair on each side and 85 above it, and down to
    // kLowestReach whatever the lower edge of the hair is.
    const Rect area{washed.minX() - 40, kLowestReach, washed.size.width + 80, washed.maxY() + 85 - kLowestReach};
    return scribble(
        "applie02", {-140, 70}, area, [&] { return chimes() > before; }, kFramesPerBrushMove);
}

// ---- Looking and scribbling ----

bool HairPlayer::shows(const std::string& name) const { return game_.find(name) != nullptr; }

bool HairPlayer::isUsable(const std::string& name) const {
    const DQBase* node = DQBase::convertToDQBase(game_.find(name));
    // A tool that is on the screen but can be neither moved nor clicked does not count as usable
    // yet.
    return node && node->isEnabled() && (node->isMoveAble() || node->isClickAble());
}

bool HairPlayer::waitToUse(const std::string& name) {
    return game_.waitUntil([&] { return isUsable(name); }, 10);
}

Rect HairPlayer::hair() const {
    const Node* layer = game_.find("hairTouchLayer");
    return layer ? Rect{layer->toWorldSpace({}), layer->getContentSize()} : Rect{};
}

bool HairPlayer::scribble(const std::string& tool, Vec2 reach, Rect area, const std::function<bool()>& isDone,
                          int framesPerMove) {
    for (int tries = 0; tries < kMostScribbles; ++tries) {
        // The tool is looked up again for every try, because it goes back to its place when the
        // finger lets go.
        if (!waitToUse(tool)) return false;
        Vec2 finger = Driver::boxOf(game_.find(tool)).middle();
        const auto slideTo = [&](Vec2 to) {
            const Vec2 from = std::exchange(finger, to);
            const double seconds = std::hypot(to.x - from.x, to.y - from.y) / kPointsPerSecond;
            // At least one move is made, however short the way. Half a second gives 1 + 6 = 7
            // moves at 5 frames each, but a single one at 40 frames.
            const int moves = 1 + static_cast<int>(seconds * 60 / framesPerMove);
            for (int move = 1; move <= moves; ++move) {
                game_.move(mix(from, to, static_cast<float>(move) / static_cast<float>(moves)));
                game_.wait((framesPerMove - 1) / 60.0);
            }
        };

        game_.down(finger);
        // A height of 350 gives 350 / 70 + 1 = 6 turns.
        const int turns = static_cast<int>(area.size.height / kZigZagDrop) + 1;
        // Shifts the rows of each scribble down by 0, 17, 34, 11 and so on, so that a later one
        // crosses the gaps of an earlier one.
        const auto slip = static_cast<float>(scribbles_++ * 17 % 40);
        for (int turn = 0; turn < turns; ++turn) {
            const auto wobble = static_cast<float>((turn * 23 + scribbles_ * 11) % 30);
            // The sides alternate with each turn, and the counter flips the side on which the next
            // scribble starts.
            const float x = (turn + scribbles_) % 2 ? area.minX() + wobble : area.maxX() - wobble;
            slideTo(Vec2(x, area.maxY() - slip - kZigZagDrop * static_cast<float>(turn)) - reach);
            // Called while the finger is still down, so the listener sees the tool in use.
            if (turn == turns / 2 && onScribble) onScribble(tool);
        }
        game_.up();
        game_.wait(kToolReturnSeconds);
        // Asked only after the release and the pause, since a step may be judged when the tool is
        // let go.
        if (isDone()) return true;
    }
    return false;
}
