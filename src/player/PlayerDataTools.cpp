/*
 * Collects the tool states of a game scene from the config table, as a list of groups. The scene
 * picks a builder, which composes the table keys from a prefix and a running number and looks each
 * one up. Nothing is kept between calls, so every call reads the table again. Callers get groups
 * by position alone, so the order in each builder is part of the result.
 */
#include "app/config/Tables.h"
#include "bridge/DQUtils.h"
#include "engine/core/Text.h"
#include "player/PlayerData.h"

using engine::format;

namespace {

using Group = std::vector<int>;
using ToolStates = PlayerData::ToolStates;

constexpr int kHairStyles = 10;
constexpr int kHairColors = 4;
constexpr int kDesignedParts = 3;
constexpr int kDesignStyles = 5;
constexpr int kDesignColors = 9;

int stateOf(const std::string& key) {
    return ConfigDataTemplateXml<ToolInitCountAndBuyGoldForMoreGerFree>::require(key).toolState;
}

/// The tools "<prefix>001" to `count`.
Group numbered(const std::string& prefix, int count) {
    Group states;
    // Numbers start at 1 and are padded to three digits: "nailRing" with 10 reads nailRing001 to
    // nailRing010.
    for (int number = 1; number <= count; ++number)
        states.push_back(stateOf(DQUtils::stringAddInt(prefix.c_str(), number, 3)));
    return states;
}

ToolStates hairTools() {
    // Group 0 holds the styles, so the colours of style n land in group n, and 10 styles give 11
    // groups.
    ToolStates groups{numbered("hairStyle", kHairStyles)};
    for (int style = 1; style <= kHairStyles; ++style)
        groups.push_back(numbered(format("hairColor%03i_", style), kHairColors));
    return groups;
}

ToolStates nailTools() {
    // The nail shapes have no numbers in their keys, so they are listed one by one.
    return {{stateOf("circularNail"), stateOf("pointedNail"), stateOf("squareNail")},
            numbered("nailBottle", 15),
            numbered("nailDecorate", 10),
            numbered("nailRing", 10)};
}

ToolStates makeupTools() {
    return {numbered("makeupEye", 6),       {stateOf("makeupLiner"), stateOf("makeupLash"), stateOf("makeupBlusher")},
            numbered("makeupShadow", 12),   numbered("makeupLip", 9),
            numbered("makeupEarrings", 24), numbered("makeupNecklace", 15)};
}

ToolStates dressupTools() {
    return {numbered("dressButtom", 36), numbered("shoeButtom", 18),   numbered("tiaraButtom", 14),
            numbered("veilButtom", 17),  numbered("glovesButtom", 12), numbered("handFlower", 10)};
}

ToolStates designerTools() {
    ToolStates groups;
    // Styles run inside parts, giving 3 * 5 = 15 groups of 9 states. Part 2, style 3 is group (2 -
    // 1) * 5 + (3 - 1) = 7, and its first key is dress02Buttom003_001.
    for (int part = 1; part <= kDesignedParts; ++part)
        for (int style = 1; style <= kDesignStyles; ++style)
            groups.push_back(numbered(format("dress%02iButtom%03i_", part, style), kDesignColors));
    return groups;
}

}  // namespace

ToolStates PlayerData::getMoreGetFreeCount(GameNumber scene) const {
    switch (scene) {
        case GameNumber::Hair: return hairTools();
        case GameNumber::Nail: return nailTools();
        case GameNumber::Makeup: return makeupTools();
        case GameNumber::Dressup: return dressupTools();
        case GameNumber::Designer: return designerTools();
        // Scenes without tools here, such as the hub, get an empty list.
        default: return {};
    }
}
