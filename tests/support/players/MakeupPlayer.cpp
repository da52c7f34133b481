/*
 * Plays the make-up game by touches sent through the `Driver`, as one chain of moves in which the
 * first failure ends the play with false. Places on the doll are measured from the middle of the
 * layout's "model" node, so they follow it wherever it stands. Liner, lashes, blusher, shadow and
 * lips go through `scribble`, while earrings and necklace are picked from a list through
 * `Shopping`. Between steps `changeStep` waits a fixed time, so the tools must have arrived by
 * then.
 */
#include "support/players/MakeupPlayer.h"

#include "app/config/Tables.h"
#include "engine/core/Text.h"
#include "framework/DQSprite.h"
#include "host/headless/Driver.h"
#include "layout/DQLayerJson.h"
#include "player/SelectUILayer.h"
#include "player/UnlockUtils.h"
#include "scenes/common/MiniGameBase.h"
#include "scenes/makeup/MakeupBrush.h"
#include "support/players/Shopping.h"

using namespace engine;

namespace {

constexpr double kEntrySeconds = 2.2;
constexpr double kBreathSeconds = 0.6;
constexpr int kTries = 4;

/// From the middle of the doll, and how far it reaches to either side.
struct Patch {
    float height;
    float reach;
};
// Indexed by the value of `Feature`, so the rows must stay in its order: eyes, cheeks, lips.
constexpr Patch kPatches[] = {{150, 110}, {80, 100}, {44, 40}};

Node* layoutNode(const char* name) { return PBase::current()->getSceneJson()->getSubNode(name); }

// A priced item counts as 0 and only a higher score replaces the best, so a tie keeps the lower
// number. When no free item scores above 0, the answer is 1.
int bestFreeItem(const char* keyPrefix, int count, MatchStyle style) {
    int best = 1;
    float bestScore = 0;
    for (int number = 1; number <= count; ++number) {
        const std::string key = format("%s%03i", keyPrefix, number);
        const float score = UnlockUtils::getToolPrice(key) > 0 ? 0 : MiniGameBase::getToolMatchScore(key, style);
        if (score > bestScore) std::tie(best, bestScore) = std::pair(number, score);
    }
    return best;
}

}  // namespace

MakeupPlayer::Look MakeupPlayer::wishOf(const PlayerTask& task) {
    return {task.eye, task.shadow, task.lip, task.earrings, task.necklace};
}

MakeupPlayer::Look MakeupPlayer::bestFor(MatchStyle style) {
    return {bestFreeItem("makeupEye", 6, style), bestFreeItem("makeupShadow", 12, style),
            bestFreeItem("makeupLip", 9, style), bestFreeItem("makeupEarrings", 24, style),
            bestFreeItem("makeupNecklace", 15, style)};
}

bool MakeupPlayer::play(const Look& look) {
    return waitForEyes() && chooseEye(look.eye) && next() && applyBasics() && next() && paintShadow(look.shadow) &&
           next() && paintLips(look.lip) && next() && chooseEarrings(look.earrings) && chooseNecklace(look.necklace) &&
           game_.tap("next");
}

bool MakeupPlayer::waitForEyes() {
    if (!game_.waitUntil([&] { return game_.find("eyeThum01"); })) return false;
    game_.wait(1.3);
    return true;
}

bool MakeupPlayer::changeStep(const char* button) {
    if (!game_.tap(button)) return false;
    game_.wait(kEntrySeconds);
    return true;
}

// True means that no tag shows, so an item without a tag passes without a tap. After the offer's
// button the same tag is looked at again, and the purchase counts only once it is hidden.
bool MakeupPlayer::buyIfTagged(const std::string& key) {
    const DQSprite* tag = UnlockUtils::getLockSprite(key);
    if (!tag || !tag->isVisible()) return true;

    game_.tap(tag);
    game_.wait(1);
    game_.tap("bottom02");
    game_.wait(1.2);
    return !tag->isVisible();
}

Vec2 MakeupPlayer::placeOf(Feature feature) const {
    return Driver::boxOf(layoutNode("model")).middle() + Vec2(0, kPatches[static_cast<int>(feature)].height);
}

bool MakeupPlayer::chooseEye(int number) {
    const std::string name = format("eyeThum%02i", number);
    const Node* eye = game_.find(name);
    if (!eye || !buyIfTagged(name)) return false;

    game_.drag(Driver::boxOf(eye).middle(), placeOf(Feature::Eyes) + Vec2(45, -25), 0.7);
    game_.wait(kBreathSeconds);
    return true;
}

bool MakeupPlayer::scribble(const std::string& name, Feature feature) {
    const Node* tool = game_.find(name);
    if (!tool || !buyIfTagged(name)) return false;

    // The tip's offset is taken off so that the tip, not the tool's middle, runs over the feature.
    // Only the sideways turns grow with the reach: over the eyes, {0.4, -28} becomes 44 across and
    // 28 down.
    const Vec2 middle = placeOf(feature) - MakeupBrush::find(name)->tip;
    const float reach = kPatches[static_cast<int>(feature)].reach;
    constexpr Vec2 kZigZag[] = {{1, 20}, {0.4f, -28}, {-0.3f, 30}, {-1, -18}, {-0.6f, 26}, {0.1f, -22}, {0.9f, -8}};
    std::vector<Vec2> points{Driver::boxOf(tool).middle() + Vec2(0, 15)};
    for (const Vec2 turn : kZigZag) points.push_back(middle + Vec2(turn.x * reach, turn.y));

    game_.stroke(points, 2);
    game_.wait(kBreathSeconds);
    return true;
}

// The finished mark alone decides. What `scribble` answers is ignored, so a failed go uses up one
// of the four tries, and a tool already marked gets no stroke.
bool MakeupPlayer::applyBasics() {
    const auto apply = [this](const char* tool, Feature feature) {
        const auto isDone = [&] { return game_.find(MakeupBrush::find(tool)->finishedMark) != nullptr; };
        for (int tries = 0; tries < kTries && !isDone(); ++tries) scribble(tool, feature);
        return isDone();
    };
    return apply("linerApplier", Feature::Eyes) && apply("lashApplier", Feature::Eyes) &&
           apply("blusherApplier", Feature::Cheeks);
}

bool MakeupPlayer::paintShadow(int number) { return scribble(format("shadowApplier%02i", number), Feature::Eyes); }

bool MakeupPlayer::paintLips(int number) { return scribble(format("lipStick%02i", number), Feature::Lips); }

bool MakeupPlayer::chooseJewel(const char* tab, int number) {
    if (!game_.find(tab)) {
        game_.tap(layoutNode(tab));
        game_.wait(1.2);
    }
    // Item numbers start at 1 and the list's places at 0, so earrings 5 are at place 4.
    const DQSprite* item = Shopping::itemAt(number - 1);
    if (!item) return false;

    // Tapping what she wears would take it off. The first item, "none", is never lit.
    const auto isLit = [item] { return item->getChildByTag(SelectUILayer::kLightTag) != nullptr; };
    return isLit() || (Shopping::pickItem(game_, number - 1) && (number == 1 || isLit()));
}
