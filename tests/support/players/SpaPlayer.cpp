/*
 * Plays the spa with one finger, guided by which named nodes are on show. The main loop waits for
 * a tool to lie ready and hands it to one of several ways of working: placing pieces, treating
 * spots, painting, or dropping the tool on the face and rubbing. Each of these repeats small moves
 * until a node appears, vanishes or changes its picture, with a cap on the tries so that a stuck
 * game cannot hold it for ever. They share the finger's position, where each slide starts, so a
 * slide belongs between a press and a release.
 */
#include "support/players/SpaPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "framework/DQSprite.h"
#include "host/headless/Driver.h"
#include "scenes/spa/SpaTreatment.h"

using namespace engine;

namespace {

// Her pace: points a second, and seconds.
constexpr float kFingerSpeed = 600;
// Passes between a tool lying ready and her first move towards it.
constexpr double kNoticing = 0.7;
// Follows each release, before anything else is pressed.
constexpr double kReaching = 0.45;
constexpr double kAiming = 0.2;
constexpr float kAimError = 16;

/// How far from her finger she sees a tool or a piece, and the tips that work on spots.
constexpr Vec2 kHeld{-40, 40};
constexpr Vec2 kTip{-60, 52};
constexpr float kScribblePitch = 75;
constexpr int kMostTries = 60;

// Empty for a null node as well as for one that is not a sprite, so callers may pass the result of
// a search straight in.
std::string pictureOf(const Node* node) {
    const auto* sprite = dynamic_cast<const DQSprite*>(node);
    return sprite ? sprite->getSpriteFileName() : "";
}

}  // namespace

bool SpaPlayer::play() {
    // Milk is the last tool: once it has been used the loop ends without waiting for another. It
    // also ends when no tool comes, and then only the wait for the result remains.
    for (std::string tool; tool != SpaTool::kMilk && !(tool = waitForTool()).empty();) use(tool);
    return game_.waitUntil([this] { return isOver(); }, 80);
}

std::string SpaPlayer::waitForTool() {
    // She sees that a tool is ready once it lies still on the screen over its shadow, not while it slides in.
    std::map<std::string, Rect> lastSeen;
    std::string ready;
    const auto look = [&] {
        for (const std::string key : SpaTool::kAll) {
            const Rect box = boxOf(key);
            const auto last = lastSeen.find(key);
            // A first sight never counts as still; the box must be the same at two looks running.
            // An absent tool has an equal, empty box each time and would pass, which is why the
            // next test also asks whether it is on the screen. If several are ready at one look,
            // the last in the list wins.
            const bool isStill = last != lastSeen.end() && last->second == box;
            lastSeen[key] = box;
            if (isStill && isOnScreen(key) && shows(key + "Image")) ready = key;
        }
        return !ready.empty() || isOver();
    };
    game_.waitUntil(look, 10);
    // The result takes precedence over a tool found at the same look.
    return isOver() ? "" : ready;
}

void SpaPlayer::use(const std::string& tool) {
    game_.wait(kNoticing);
    if (tool == SpaTool::kIce || tool == SpaTool::kStone) return place(tool);
    if (tool == SpaTool::kNeedle || tool == SpaTool::kPimpleOil) return treatSpots(tool);
    if (tool == SpaTool::kOil || tool == SpaTool::kClean) return paint(tool);

    // The other tools are carried to the face and let go there. The rubbing that follows is a
    // press of its own.
    press(roughly(boxOf(tool).middle()));
    slideTo(roughly(boxOf("theBackLayer").middle()));
    release();
    onWorking(tool);
    if (tool == SpaTool::kTowel) return rub(tool, "towel001", [this] { return !shows("towelUp"); });
    rubInLotion(tool);
}

void SpaPlayer::rubInLotion(const std::string& tool) {
    // The answer is not used: rubbing starts even if this picture does not show in time.
    game_.waitUntil([&] { return shows(tool + "001"); }, 2);
    game_.wait(kAiming);
    onWorking(tool);
    bool hasSpread = false;
    rub(tool, "theBackLayer", [&] {
        // The third picture is missing before the lotion has spread as well as after it is rubbed
        // in. Remembering that it was once on show tells the two apart.
        hasSpread = hasSpread || shows(tool + "003");
        return hasSpread && !shows(tool + "003");
    });
}

void SpaPlayer::rub(const std::string& tool, const std::string& area, const std::function<bool()>& isDone) {
    const Vec2 middle = boxOf(area).middle();
    press(roughly(middle));
    for (int swipe = 1; swipe < kMostTries && !isDone() && !isOver(); ++swipe) {
        // Odd swipes go 100 to the right of the middle, even ones 100 to the left. The condition
        // also goes to the slide, so a stroke ends in midway once the work is done.
        slideTo(roughly(middle + Vec2(swipe % 2 ? 100 : -100, 0)), isDone);
        if (swipe % 5 == 0) onWorking(tool);
    }
    release();
}

void SpaPlayer::place(const std::string& tool) {
    const auto freeSlots = [&] { return shown(tool + "Choose"); };
    // One piece a trip. The free slots are read anew each time, because a filled one no longer
    // shows.
    for (int trip = 0; trip < kMostTries && !freeSlots().empty() && !isOver(); ++trip) {
        const std::vector<std::string> slots = freeSlots();
        const auto nearest =
            std::ranges::max(slots, {}, [this](const std::string& slot) { return boxOf(slot).minX(); });
        // The piece is seen beside the finger, so the offset is taken off: for a slot at (300,
        // 400) the finger goes to (340, 360).
        const Vec2 target = boxOf(nearest).middle() - kHeld;
        press(roughly(boxOf(tool).middle()));
        // The slide stops as soon as fewer slots are free than when the trip began.
        slideTo(roughly(target), [&] { return freeSlots().size() < slots.size(); });
        if (trip % 2) onWorking(tool);
        release();
    }
    // Gives the used tool time to vanish, or the next wait for a tool could take it for a new one.
    game_.waitUntil([&] { return !shows(tool + "Image"); }, 5);
}

void SpaPlayer::treatSpots(const std::string& tool) {
    // The oil works on a spot until it is gone. The needle is also done when the spot has changed
    // to its second picture. Visibility is tested first, as a missing spot has no picture to
    // compare.
    const auto needsWork = [&](const std::string& spot) {
        return shows(spot) && (tool == SpaTool::kPimpleOil || !pictureOf(game_.find(spot)).ends_with("india002.png"));
    };
    // One press lasts for all the spots; the tool is not put down between them.
    press(roughly(boxOf(tool).middle()));
    for (const std::string& spot : shown("india")) {
        for (int attempt = 0; attempt < kMostTries && needsWork(spot) && !isOver(); ++attempt) {
            slideTo(roughly(boxOf(spot).middle() - kTip));
            game_.wait(kAiming);
        }
        if (spot.ends_with('2')) onWorking(tool);
    }
    release();
}

/// Scribbles down her face and up again, until the tool is taken out of her hand.
void SpaPlayer::paint(const std::string& tool) {
    const Rect face = boxOf("theBackLayer");
    const auto isDone = [&] { return !shows(tool) || isOver(); };
    // Counts the rows of one pass. A face 450 tall holds 6 pitches, which gives 10 rows. It must
    // be at least 150 tall for the count to be positive, as the modulo and the division below
    // require.
    const int rows = static_cast<int>(face.size.height / kScribblePitch) * 2 - 2;

    press(roughly(boxOf(tool).middle()));
    for (int swipe = 0; swipe < kMostTries && !isDone(); ++swipe) {
        // Folds the swipe number into a walk there and back. With 10 rows, swipe 0 is row 0, swipe
        // 10 is row 10, swipe 15 is row 5 and swipe 20 is row 0 again.
        const int row = rows - std::abs(swipe % (2 * rows) - rows);
        const Vec2 turn{
            swipe % 2 ? face.minX() + 50 : face.maxX() - 50,
            face.minY() + 50 + (face.size.height - 100) * static_cast<float>(row) / static_cast<float>(rows)};
        slideTo(roughly(turn - kHeld), isDone);
        if (swipe == rows / 2) onWorking(tool);
    }
    release();
}

// ---- The tool selection ----

bool SpaPlayer::chooseTools() {
    // A slot that is not on show counts as filled. Each is looked at just before its turn, and the
    // first failure ends the search.
    return std::ranges::all_of(std::array{"spaStyle001_Tool001", "spaStyle001_Tool002", "spaStyle002_Tool001",
                                          "spaStyle002_Tool002", "spaStyle003_Tool001"},
                               [this](const char* slot) { return !shows(slot) || chooseToolFor(slot); });
}

bool SpaPlayer::chooseToolFor(const std::string& slot) {
    // The slot shows the cut-out picture of the tool it wants, and that picture identifies the
    // tool.
    const auto* key = std::ranges::find_if(SpaTool::kAll, [&](const std::string& tool) {
        return pictureOf(game_.find(slot)) == SpaTreatment::picture(tool + "Cut");
    });
    if (key == std::end(SpaTool::kAll)) return false;

    const Rect window = boxOf("runner");
    const auto placeInList = [&] {
        const auto nodes = game_.nodes();
        const auto item = std::ranges::find(nodes, SpaTreatment::picture(*key), &NodeInfo::picture);
        // An item that is not found counts as lying in the middle, which ends the swiping below at
        // once. The place is asked for anew at each use, because swipes move the list.
        return item == nodes.end() ? window.middle() : item->box.middle();
    };
    for (int swipe = 0; swipe < kMostTries && std::abs(placeInList().y - window.middle().y) > 280; ++swipe) {
        // The drag moves in the direction the item has to go: one below the middle, with a smaller
        // y, is pulled towards larger y.
        const Vec2 way{0, placeInList().y < window.middle().y ? 200.0f : -200.0f};
        game_.drag(window.middle() - way, window.middle() + way, 0.7);
        game_.wait(1);
    }
    press(roughly(placeInList()));
    // Starts straight sideways, across the direction in which the list scrolls.
    slideTo(finger_ - Vec2(80, 0));
    slideTo(roughly(boxOf(slot).middle() - kHeld));
    onWorking(*key);
    release();
    game_.wait(kAiming);
    return !shows(slot);
}

// ---- Her hand and her eyes ----

void SpaPlayer::press(Vec2 point) { game_.down(finger_ = point); }

void SpaPlayer::slideTo(Vec2 point, const std::function<bool()>& isDone) {
    const Vec2 start = finger_;
    // Sixty moves to the second: 300 points at this pace take 30. At least one move is made, even
    // when the finger is already there.
    const int frames = std::max(1, static_cast<int>(start.distanceTo(point) / kFingerSpeed * 60));
    for (int frame = 1; frame <= frames && !(isDone && isDone()); ++frame)
        game_.move(finger_ = mix(start, point, static_cast<float>(frame) / static_cast<float>(frames)));
}

void SpaPlayer::release() {
    game_.up();
    game_.wait(kReaching);
}

// The error comes from a running count and not from chance, so the same calls give the same aims
// in each run. It stays within 16 on either axis: the first aim at (100, 100) lands near (110.8,
// 97.9).
Vec2 SpaPlayer::roughly(Vec2 point) {
    const auto aim = static_cast<float>(++aims_);
    return point + Vec2(std::sin(aim * 2.4f), std::cos(aim * 1.7f)) * kAimError;
}

bool SpaPlayer::shows(const std::string& name) const { return game_.find(name) != nullptr; }

bool SpaPlayer::isOnScreen(const std::string& name) const {
    const Node* node = game_.find(name);
    return node && Director::instance().getVisibleRect().intersects(Driver::boxOf(node));
}

bool SpaPlayer::isOver() const { return shows("spaEnd") || shows("faildedEnd"); }

Rect SpaPlayer::boxOf(const std::string& name) const {
    const Node* node = game_.find(name);
    if (!node) return {};
    // Not the hit area: a layer's is that of its children.
    const Rect box = node->getBoundingBox();
    // Only the origin is converted, the size stays as the parent sees it, so the box holds where
    // no ancestor scales or turns the node. A name that is not found gives an empty box at zero.
    return {node->getParent()->toWorldSpace(box.origin), box.size};
}

std::vector<std::string> SpaPlayer::shown(const std::string& prefix) const {
    std::vector<std::string> names;
    // Gaps are passed over: a missing 002 does not hide 003.
    for (int number = 1; number <= 8; ++number)
        if (const std::string name = prefix + format("%03i", number); shows(name)) names.push_back(name);
    return names;
}
