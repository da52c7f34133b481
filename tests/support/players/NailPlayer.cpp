/*
 * Plays the nail game as strokes, drags and taps: clipping, shape, polish, decoration, ring. What
 * she carries hangs beside her finger, so where a tool's working end must meet a nail, the finger
 * is aimed off by that tool's offset. Priced tools are bought through `Shopping` before use, and
 * `changeTools` holds each new step back until the scene takes input again and the tools have come
 * in. A move that fails answers false, which ends `play`.
 */
#include "support/players/NailPlayer.h"

#include "app/config/Tables.h"
#include "engine/core/Text.h"
#include "framework/DQSprite.h"
#include "host/headless/Driver.h"
#include "player/UnlockUtils.h"
#include "scenes/nail/P005.h"
#include "support/players/Shopping.h"

using namespace engine;

namespace {

/// From her finger to what it carries.
constexpr Vec2 kHeld{-40, 40};
/// Longer than a choice's throttle and a tool's way back.
constexpr double kPause = 0.7;
/// After the input block, until the last tool has arrived.
constexpr double kArrival = 0.8;

/// About the middle of a nail: up and down, and never twice the same.
constexpr Vec2 kZigZag[] = {{-34, -52}, {-20, 58}, {-2, -56}, {9, 64}, {27, -44}, {38, 50}};

// Takes the key maker as a function, so one loop serves shapes, polishes, decorations and rings.
// Answers `NailRules::kNone` when no free tool scores above 0, and a tie keeps the lower number.
int bestFreeTool(std::string (*keyOf)(int), int count, MatchStyle style) {
    int best = NailRules::kNone;
    float bestScore = 0;
    for (int number = 1; number <= count; ++number) {
        const float score = MiniGameBase::getToolMatchScore(keyOf(number), style);
        if (UnlockUtils::getToolPrice(keyOf(number)) > 0 || score <= bestScore) continue;
        best = number;
        bestScore = score;
    }
    return best;
}

}  // namespace

NailPlayer::Manicure NailPlayer::wishOf(const PlayerTask& task) {
    return {task.nailStyle, task.nailPolish, task.nailDecorate, task.nailRing};
}

NailPlayer::Manicure NailPlayer::bestFor(MatchStyle style) {
    return {bestFreeTool(NailRules::shapeKey, NailRules::kPointed, style),
            bestFreeTool(NailRules::polishKey, P005::kPolishCount, style),
            bestFreeTool(NailRules::decorationKey, P005::kDecorationCount, style),
            bestFreeTool(NailRules::ringKey, P005::kRingCount, style)};
}

// A negative polish, decoration or ring skips that choice, but "next" is still tapped so that the
// steps stay in line. The shape has no such skip.
bool NailPlayer::play(const Manicure& wanted) {
    return waitForClippers() && clip() && chooseShape(wanted.shape) && next() &&
           (wanted.polish < 0 || polish(wanted.polish)) && next() &&
           (wanted.decoration < 0 || decorate(wanted.decoration)) && next() &&
           (wanted.ring < 0 || putOnRing(wanted.ring, P005::kRingFinger)) && game_.tap("next");
}

// Answers the zero point when there is no such node, so `polish`, `decorate` and `putOnRing` make
// sure of the tool before they aim from it.
Vec2 NailPlayer::placeOf(const std::string& name) const {
    const Node* node = game_.find(name);
    return node ? node->toWorldSpace(node->getContentSize().middle()) : Vec2();
}

Vec2 NailPlayer::nailOf(int finger) const { return placeOf(format("nailCheckLayer%03i", finger)); }

bool NailPlayer::waitForClippers() {
    if (!game_.waitUntil([this] { return game_.find("clippersSprite"); })) return false;
    game_.wait(kPause);
    return true;
}

bool NailPlayer::clip() {
    std::vector<Vec2> sweep{placeOf("clippersSprite")};
    // One stroke passes all the fingers without letting go. Before the jaws' offset, finger 1 is
    // aimed at its nail plus (28, -15) and finger 2 at its nail plus (28, -60), so the sweep also
    // moves up and down between neighbours.
    for (int finger = 1; finger <= P005::kFingerCount; ++finger)
        sweep.push_back(nailOf(finger) - kHeld - P005::kClippersJaws + Vec2(-12, finger % 2 ? 25 : -20));
    game_.stroke(sweep, 3);

    if (!game_.waitUntil([this] { return game_.find("thumsquare"); }, 3)) return false;
    game_.wait(1 + kArrival);
    return true;
}

bool NailPlayer::chooseShape(int shape) {
    game_.tap(shape == NailRules::kSquare    ? "thumsquare"
              : shape == NailRules::kPointed ? "thumpointed"
                                             : "thumcircular");
    game_.wait(kPause);
    return game_.find("next");
}

bool NailPlayer::changeTools(const std::string& button) {
    if (!game_.tap(button) || !game_.waitUntil([] { return PBase::current()->isEnabled(); })) return false;
    game_.wait(kArrival);
    return true;
}

// The tag is looked up anew at each check, so one that has gone or is hidden both count as paid.
// An untagged tool is not tapped at all.
bool NailPlayer::buyIfTagged(const std::string& tool) {
    const auto isTagged = [&tool] {
        const DQSprite* tag = UnlockUtils::getLockSprite(tool);
        return tag && tag->isVisible();
    };
    if (!game_.find(tool)) return false;
    return Shopping::payingIfAsked(game_, [&] { return !isTagged() || game_.tap(tool); }) && !isTagged();
}

// Turns at most one page and does not look again; `polish` learns from `buyIfTagged` whether the
// applier is there now.
bool NailPlayer::findPolish(int polish) {
    return game_.find(format("nailApplier%02i", polish)) || changeTools(game_.find("pgDown") ? "pgDown" : "pgUp");
}

std::vector<Vec2> NailPlayer::scribble(int nails) const {
    std::vector<Vec2> points;
    for (int finger = 1; finger <= nails; ++finger)
        for (const Vec2 turn : kZigZag) points.push_back(nailOf(finger) + turn - P005::kBrushTip);
    return points;
}

bool NailPlayer::polish(int polish, int nails, double secondsPerNail) {
    const std::string applier = format("nailApplier%02i", polish);
    if (!findPolish(polish) || !buyIfTagged(applier)) return false;

    std::vector<Vec2> stroke = scribble(nails);
    // The stroke has to begin on the applier to pick it up. Its place is read only now, after any
    // page turn or purchase.
    stroke.insert(stroke.begin(), placeOf(applier));
    game_.stroke(stroke, nails * secondsPerNail);
    game_.wait(kPause);
    return true;
}

bool NailPlayer::decorate(int decoration) {
    const std::string tray = format("decorateTray%02i", decoration);
    if (!buyIfTagged(tray)) return false;

    // She aims her finger, not the sticker.
    game_.drag(placeOf(tray), nailOf(2), 0.8);
    game_.wait(kPause);
    return game_.find("decorateSprite");
}

bool NailPlayer::findRing(int ring) {
    const Node* sprite = game_.find(format("ring%02i", ring));
    if (!sprite) return false;
    // Only a ring whose parent is scaled below 1 is tapped first. The pause follows either way,
    // and `putOnRing` reads the ring's place after it.
    if (sprite->getParent()->getScale() < 1) game_.tap(sprite);
    game_.wait(kPause);
    return true;
}

bool NailPlayer::putOnRing(int ring, int finger) {
    const std::string name = format("ring%02i", ring);
    if (!findRing(ring) || !buyIfTagged(name)) return false;

    // The offsets add up to the finger's check layer plus (58, -65): 40 + 18 across, and -40 - 25
    // in height.
    game_.drag(placeOf(name), placeOf(format("ringCheckLayer%02i", finger)) - kHeld + Vec2(18, -25), 0.8);
    game_.wait(kPause);
    return game_.find(format("handRingPos%02i", finger));
}
