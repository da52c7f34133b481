#pragma once

#include <string>
#include <string_view>
#include <vector>

// The rules of the spa that need no screen.

/// The treatment that the spa and its tool selection share, from 1 to 6. With any other value, the next of the two to
/// open draws one.
inline int g_randomSpaStyleInt = 1;

/// The keys of the tool table, which also name the tools in the layout.
namespace SpaTool {
inline constexpr const char* kTowel = "towel";
inline constexpr const char* kIce = "ice";
inline constexpr const char* kStone = "stone";
inline constexpr const char* kNeedle = "needle";
inline constexpr const char* kPimpleOil = "pimpleOil";
inline constexpr const char* kOil = "oil";
inline constexpr const char* kClean = "clean";
inline constexpr const char* kAttar = "attar";
inline constexpr const char* kMilk = "milk";
/// The oil's bowl. It comes and goes with the oil, and takes no touch.
inline constexpr const char* kOilOther = "oilOther";

/// All that a treatment may list.
inline constexpr const char* kAll[] = {kTowel, kIce, kStone, kNeedle, kPimpleOil, kOil, kClean, kAttar, kMilk};
}  // namespace SpaTool

namespace SpaTreatment {

void drawStyle();
void drawStyleUnlessChosen();

/// The tools of a table row, in order. An unknown one, and a sponge with no oil before it, is logged and left out.
std::vector<std::string> toolsOf(std::string_view sequence);
std::vector<std::string> toolsOfCurrentStyle();

/// The stars for running out of time when that many tools have been called in.
int starsAtTimeOut(int enteredToolCount);

/// The path of one of the spa's pictures.
std::string picture(const std::string& name);

}  // namespace SpaTreatment
