#pragma once

#include <string_view>

#include "engine/core/Geometry.h"
#include "scenes/doll/ModelPart.h"
#include "scenes/makeup/MakeupRules.h"

/// A kind of painting tool on the make-up table. The three appliers come in one colour, cost nothing, and are put
/// down for good once their part is done. Shadows and lipsticks are numbered, and are judged when the finger lifts.
struct MakeupBrush {
    /// The kind of the tool with that layout key; null when it does not paint.
    static const MakeupBrush* find(std::string_view toolKey);

    bool isApplier() const { return finishedMark != nullptr; }
    const char* partName() const { return ModelPart::kMakeup[part]; }

    /// How its layout keys begin.
    std::string_view key;
    MakeupRules::Part part;
    /// From the finger to where the paint lands. content/makeup/tools.py draws the tips there.
    engine::Vec2 tip;
    /// The tick that an applier earns.
    const char* finishedMark = nullptr;
};
