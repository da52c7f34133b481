/*
 * Plays the designer in its fixed order: the ruler is carried to the bride four times, the bottom
 * bar appears, and then each part gets a style and a colour. Nodes are found by layout name and
 * touched at the middle of their box on the screen. A step that finds its node missing answers
 * false, and the steps after it are not tried.
 */
#include "support/players/DesignerPlayer.h"

#include "engine/core/Text.h"
#include "host/headless/Driver.h"
#include "support/players/Shopping.h"

using namespace engine;
using namespace DressDesign;

namespace {

constexpr const char* kTabs[] = {"coatTab", "dressTab", "drapeTab"};
constexpr int kMeasurements = 4;
constexpr double kMeasurementSeconds = 4.5;

Vec2 middleOf(const Node* node) {
    const Rect box = Driver::boxOf(node);
    return {box.midX(), box.midY()};
}

}  // namespace

// The design is indexed by part, so it needs an entry for the coat, the dress and the drape. A
// part whose code is kNone is left alone.
bool DesignerPlayer::make(const std::vector<int>& design) {
    if (!waitForRuler()) return false;
    for (int i = 0; i < kMeasurements; ++i)
        if (!measureOnce()) return false;
    if (!waitFor("bottomBar")) return false;

    for (const Part part : {kCoat, kDress, kDrape})
        if (design[part] != kNone && !choose(part, design[part])) return false;
    return game_.tap("next");
}

bool DesignerPlayer::waitFor(const char* name) {
    if (!game_.waitUntil([&] { return game_.find(name) != nullptr; })) return false;
    game_.wait(0.6);
    return true;
}

bool DesignerPlayer::waitForRuler() { return waitFor("rulerSk"); }

// Does not wait for the ruler beforehand. The pause after the drag is what has it ready for the
// next call.
bool DesignerPlayer::measureOnce() {
    const Node* ruler = game_.find("rulerSk");
    const Node* bride = game_.find("modelDress");
    if (!ruler || !bride) return false;

    game_.drag(middleOf(ruler), middleOf(bride), 0.8);
    game_.wait(kMeasurementSeconds);
    return true;
}

bool DesignerPlayer::skipMeasuring() { return waitForRuler() && game_.tap("skip") && waitFor("bottomBar"); }

bool DesignerPlayer::open(Part part) {
    game_.wait(0.6);
    // An unselected tab carries the suffix: "coatTabPlain" is tapped, and finding "coatTab"
    // afterwards shows that the tab has opened.
    return game_.tap(std::string(kTabs[part]) + "Plain") && game_.find(kTabs[part]);
}

// One code holds both choices, which styleOf and colourOf take apart. Only the tap on the colour
// is wrapped in payingIfAsked.
bool DesignerPlayer::choose(Part part, int code) {
    return open(part) && Shopping::pickItem(game_, styleOf(code)) &&
           Shopping::payingIfAsked(game_, [&] { return game_.tap(format("color%03i", colourOf(code))); });
}
