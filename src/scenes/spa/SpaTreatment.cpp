/*
 * Chooses the treatment, turns its table row into a list of tools and rates an unfinished game.
 * The style number is a shared global that the drawing functions write and toolsOfCurrentStyle
 * reads, so a style must have been settled before the tools are asked for.
 */
#include "scenes/spa/SpaTreatment.h"

#include <algorithm>

#include "app/config/Tables.h"
#include "bridge/DQUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

using namespace engine;

namespace {

constexpr int kStyleCount = 6;
constexpr int kToolsForOneStar = 2;
constexpr int kToolsForTwoStars = 4;

// One side has to be a std::string, as in both calls below; two plain C strings would be compared
// by address and not by text.
template <class Keys, class Key>
bool holds(const Keys& keys, const Key& key) {
    return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

}  // namespace

namespace SpaTreatment {

void drawStyle() { g_randomSpaStyleInt = 1 + DQUtils::randomInt(kStyleCount); }

void drawStyleUnlessChosen() {
    if (g_randomSpaStyleInt < 1 || g_randomSpaStyleInt > kStyleCount) drawStyle();
}

// Order and repeated keys are kept. From "clean#oil#clean" come oil and clean: the first clean has
// no oil before it and is dropped.
std::vector<std::string> toolsOf(std::string_view sequence) {
    std::vector<std::string> keys, tools;
    DQUtils::split(sequence, "#", keys);
    for (const std::string& key : keys) {
        if (holds(SpaTool::kAll, key) && (key != SpaTool::kClean || holds(tools, SpaTool::kOil)))
            tools.push_back(key);
        else
            log("GR : spa tool \"%s\" cannot be used here", key.c_str());
    }
    return tools;
}

// Style 3 reads the row "spa003".
std::vector<std::string> toolsOfCurrentStyle() {
    return toolsOf(ConfigDataTemplateXml<SpaToolSequence>::require(format("spa%03i", g_randomSpaStyleInt)).spaSequence);
}

// 0 or 1 tools give no star, 2 or 3 give one, and 4 or more give two. Three stars cannot come from
// here.
int starsAtTimeOut(int enteredToolCount) {
    if (enteredToolCount >= kToolsForTwoStars) return 2;
    return enteredToolCount >= kToolsForOneStar ? 1 : 0;
}

std::string picture(const std::string& name) { return "game/p003_spa/" + name + ".png"; }

}  // namespace SpaTreatment
