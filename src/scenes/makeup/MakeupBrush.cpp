/*
 * Looks up which painting tool a layout key belongs to by its beginning, so that "lipStick003"
 * finds the lipstick's entry in a fixed table.
 */
#include "scenes/makeup/MakeupBrush.h"

namespace {

constexpr MakeupBrush kBrushes[] = {
    {"linerApplier", MakeupRules::kLiner, {-85, 81}, "useButton01"},
    {"lashApplier", MakeupRules::kLash, {-47, 77}, "useButton02"},
    {"blusherApplier", MakeupRules::kBlusher, {-21, 35}, "useButton03"},
    {"shadowApplier", MakeupRules::kShadow, {-76, 54}},
    {"lipStick", MakeupRules::kLip, {-60, 79}},
};

}  // namespace

const MakeupBrush* MakeupBrush::find(std::string_view toolKey) {
    // No key begins another, so the order does not matter.
    for (const MakeupBrush& brush : kBrushes)
        if (toolKey.starts_with(brush.key)) return &brush;
    return nullptr;
}
